/*
 * Builds the page's cards once, with mostly empty texts, and fills them from the model in
 * refresh(). The build methods create widgets, name them, connect the buttons and store pointers
 * in the members; refresh() then uses those pointers without checks, so the cards must all exist
 * before it first runs. Buttons call operations of the model, whose changed signal leads back to
 * refresh(). No state of the break or the reminder is kept here: it is read again each time.
 */
#include "TodayPage.h"

#include "AppModel.h"
#include "BaselineRow.h"
#include "FilledRule.h"
#include "Localization.h"
#include "PageContainer.h"
#include "PageFonts.h"
#include "PageHeader.h"
#include "PageLayout.h"
#include "PrimaryButton.h"
#include "QuietCapsuleButton.h"
#include "QuietCard.h"
#include "QuietDial.h"
#include "QuietDivider.h"
#include "QuietNoticeBanner.h"
#include "ReminderCountdownView.h"
#include "SectionTitle.h"
#include "StatBlock.h"
#include "StatusPill.h"
#include "SymbolLabel.h"
#include "ThemedLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int dialCardSpacing = 20;
constexpr int dialSpacerMinimum = 4;
constexpr int practiceLineSpacing = 8;
constexpr QSize practiceRuleSize(16, 1);
constexpr int nextCardSpacing = 14;
constexpr int countdownRowSpacing = 12;
constexpr int countdownSpacerMinimum = 8;
constexpr int clockStackSpacing = 3;
constexpr int statusRowSpacing = 10;
constexpr int rhythmCardSpacing = 14;
constexpr QSize rhythmDividerSize(1, 42);
constexpr int minutesInset = 20;
constexpr int practiceCardSpacing = 12;
constexpr int practiceHeadSpacing = 12;
constexpr int practiceNameSpacing = 3;
constexpr qreal practiceIconSide = 40;
constexpr qreal practiceIconRadius = 11;
constexpr qreal practiceSymbolSize = 19;
constexpr qreal practiceGuidanceLineSpacing = 4;
constexpr qreal countdownSize = 38;
constexpr qreal countdownLetterSpacing = -1.4;
constexpr qreal offOpacity = 0.65;
// These two stand in for the countdown and the clock time while reminders are off.
const auto offCountdown = QStringLiteral("--:--");
const auto offClock = QStringLiteral("\u2014");

QFont countdownFont()
{
    return PageFonts::monospaced(int(countdownSize), QFont::Light, countdownLetterSpacing);
}

QFont clockFont()
{
    return PageFonts::monospaced(13, QFont::Medium);
}

/// A spacer with the layout's spacing on both of its sides: the layout puts one, the spacer holds
/// the other.
void addSpacer(QBoxLayout *layout, int minimum)
{
    // Between the practice line and the main button the layout's spacing is 20 and the minimum 4:
    // the spacer asks for 24 and the layout adds 20, so the gap is at least 44, the same as 20 + 4
    // + 20. The layout's spacing must therefore be set before this call.
    layout->addSpacerItem(
        new QSpacerItem(0, minimum + layout->spacing(), QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// Gives the page's cards one corner radius and sets the content spacing, which addSpacer() later
// reads back.
QuietCard *card(qreal padding, int spacing)
{
    auto *card = new QuietCard({.padding = padding, .cornerRadius = TodayPage::cardCornerRadius});
    card->contentLayout()->setSpacing(spacing);
    return card;
}
} // namespace

QString TodayPage::reminderStatusKey(const AppSettings &settings)
{
    // Off is tested first and wins: with reminders disabled, a full-screen setting that is still
    // on has no effect on the text.
    if (!settings.remindersEnabled)
        return QStringLiteral("today.reminderOff");
    if (settings.fullScreenReminderEnabled)
        return QStringLiteral("today.reminderOnFull");
    return QStringLiteral("today.reminderOnBanner");
}

TodayPage::TodayPage(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_clock(model.clock())
    , m_calendar(model.timeZoneProvider())
{
    PageContainer *container = PageLayout::frame(this, maxContentWidth, spacing);

    m_header = new PageHeader({}, {}, {});
    m_statusPill = new StatusPill({}, {.active = false});
    m_statusPill->setObjectName(QStringLiteral("statusPill"));
    m_header->setTrailing(m_statusPill);
    container->contentLayout()->addWidget(m_header);

    auto *column = new QWidget;
    // The fixed width keeps the three cards equally wide, whatever the length of their texts in
    // the current language.
    column->setFixedWidth(columnWidth);
    QVBoxLayout *columnLayout = PageLayout::stack(column, columnSpacing);
    columnLayout->addWidget(buildNextBreakCard());
    columnLayout->addWidget(buildRhythmCard());
    columnLayout->addWidget(buildPracticeCard());
    container->contentLayout()->addWidget(PageLayout::sideBySide(buildDialCard(), 1, column, 0, bodySpacing));
    container->contentLayout()->addStretch(1);

    // This comes after the build methods because refresh() writes to widgets of every card. The
    // direct call shows the model's present state without waiting for its first change.
    connect(&m_model, &AppModel::changed, this, &TodayPage::refresh);
    refresh();
}

QString TodayPage::text(QStringView key) const
{
    // The language is read at each call, so after a language change the next refresh() brings the
    // new texts without rebuilding the page.
    return Localization::text(key, m_model.settings().language);
}

QWidget *TodayPage::buildDialCard()
{
    QuietCard *dialCard = card(dialCardPadding, dialCardSpacing);
    // The minimum height covers content and padding on both sides: 454 + 2 * 26 = 506.
    dialCard->setMinimumHeight(int(dialContentMinimumHeight + 2 * dialCardPadding));
    QVBoxLayout *layout = dialCard->contentLayout();

    m_dial = new QuietDial(m_clock);
    m_dial->setDialSize(dialSize);
    m_dial->setDuration(AppModel::breakDuration);

    auto *practiceLine = new QWidget;
    auto *lineLayout = new QHBoxLayout(practiceLine);
    lineLayout->setContentsMargins(0, 0, 0, 0);
    lineLayout->setSpacing(practiceLineSpacing);
    lineLayout->addWidget(new FilledRule(practiceRuleSize, Theme::accent), 0, Qt::AlignVCenter);
    m_practiceLine = new ThemedLabel({}, Theme::font(13), Theme::secondary);
    m_practiceLine->setObjectName(QStringLiteral("practiceLine"));
    lineLayout->addWidget(m_practiceLine);

    m_mainButton = new PrimaryButton({});
    m_mainButton->setObjectName(QStringLiteral("mainButton"));
    // The click goes to startBreak in every phase. refresh() changes only the button's text, so
    // the \"return\" wording during a break leads to the same operation.
    connect(m_mainButton, &QAbstractButton::clicked, &m_model, &AppModel::startBreak);

    // This spacer and the one below the practice line both expand, so spare height is shared above
    // and below the dial group while the button stays at the bottom.
    addSpacer(layout, dialSpacerMinimum);
    layout->addWidget(m_dial, 0, Qt::AlignHCenter);
    layout->addWidget(practiceLine, 0, Qt::AlignHCenter);
    addSpacer(layout, dialSpacerMinimum);
    layout->addWidget(m_mainButton);
    return dialCard;
}

QWidget *TodayPage::buildNextBreakCard()
{
    QuietCard *nextCard = card(cardPadding, nextCardSpacing);
    QVBoxLayout *layout = nextCard->contentLayout();
    m_nextTitle = new SectionTitle({}, {});
    layout->addWidget(m_nextTitle);

    // The live countdown and its stand-in with reminders off share one place and one font.
    auto *countdown = new QWidget;
    auto *countdownLayout = new QHBoxLayout(countdown);
    countdownLayout->setContentsMargins(0, 0, 0, 0);
    m_countdown = new ReminderCountdownView(m_clock, m_model.nextBreakDate(), countdownFont(), Theme::ink);
    m_countdown->setObjectName(QStringLiteral("countdown"));
    m_countdownOff = new ThemedLabel(offCountdown, countdownFont(), Theme::secondary);
    m_countdownOff->setColor(Theme::secondary, offOpacity);
    m_countdownOff->setObjectName(QStringLiteral("countdownOff"));
    // Both widgets sit in the same row and refresh() shows just one of them. A hidden widget takes
    // no room in a layout, so the visible one always has the place to itself.
    countdownLayout->addWidget(m_countdown);
    countdownLayout->addWidget(m_countdownOff);

    auto *clock = new QWidget;
    auto *clockLayout = PageLayout::stack(clock, clockStackSpacing);
    m_clockText = new ThemedLabel({}, clockFont(), Theme::ink);
    m_clockText->setObjectName(QStringLiteral("clockText"));
    m_intervalText = new ThemedLabel({}, Theme::font(11), Theme::secondary);
    m_intervalText->setObjectName(QStringLiteral("intervalText"));
    clockLayout->addWidget(m_clockText, 0, Qt::AlignRight);
    clockLayout->addWidget(m_intervalText, 0, Qt::AlignRight);

    auto *countdownRow = new BaselineRow(countdownRowSpacing);
    // The 38-point countdown and the 13-point clock time would not line up by their boxes, so each
    // part is added with the baseline of its own font. For the right-hand stack this is the clock
    // font, because the clock text is its first line.
    countdownRow->addWidget(countdown, BaselineRow::baselineOf(countdownFont()));
    countdownRow->addStretch(countdownSpacerMinimum);
    countdownRow->addWidget(clock, BaselineRow::baselineOf(clockFont()));
    layout->addWidget(countdownRow);

    m_quietNotice = new QuietNoticeBanner(QStringLiteral("moon.zzz"), {});
    m_quietNotice->setObjectName(QStringLiteral("quietNotice"));
    layout->addWidget(m_quietNotice);
    layout->addWidget(new QuietDivider);

    auto *statusRow = new QWidget;
    auto *statusLayout = new QHBoxLayout(statusRow);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->setSpacing(statusRowSpacing);
    m_reminderStatus = new ThemedLabel({}, Theme::font(12), Theme::secondary);
    m_reminderStatus->setObjectName(QStringLiteral("reminderStatus"));
    // The status wraps and has the row's only stretch, while the button keeps its fixed size. A
    // long translation therefore grows downwards and does not squeeze the button.
    m_reminderStatus->setWordWrap(true);
    m_resetButton = new QuietCapsuleButton({}, {.verticalPadding = 5, .horizontalPadding = 10});
    m_resetButton->setObjectName(QStringLiteral("resetButton"));
    m_resetButton->setSymbol(QStringLiteral("arrow.counterclockwise"));
    m_resetButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_resetButton, &QAbstractButton::clicked, &m_model, &AppModel::resetReminderCountdown);
    statusLayout->addWidget(m_reminderStatus, 1);
    statusLayout->addWidget(m_resetButton, 0, Qt::AlignVCenter);
    layout->addWidget(statusRow);
    return nextCard;
}

QWidget *TodayPage::buildRhythmCard()
{
    QuietCard *rhythmCard = card(cardPadding, rhythmCardSpacing);
    m_rhythmTitle = new SectionTitle({});
    rhythmCard->contentLayout()->addWidget(m_rhythmTitle);

    auto *figures = new QWidget;
    auto *row = new QHBoxLayout(figures);
    row->setContentsMargins(0, 0, 0, 0);
    // With no row spacing, the distance after the divider comes only from the inset of the minutes
    // block. The two blocks have equal stretch and share the width around the 1-pixel line.
    row->setSpacing(0);
    m_breaks = new StatBlock({.leadingInset = 0});
    m_breaks->setObjectName(QStringLiteral("breaks"));
    m_minutes = new StatBlock({.leadingInset = minutesInset});
    m_minutes->setObjectName(QStringLiteral("minutes"));
    row->addWidget(m_breaks, 1, Qt::AlignVCenter);
    row->addWidget(new FilledRule(rhythmDividerSize, Theme::line), 0, Qt::AlignVCenter);
    row->addWidget(m_minutes, 1, Qt::AlignVCenter);
    rhythmCard->contentLayout()->addWidget(figures);
    return rhythmCard;
}

QWidget *TodayPage::buildPracticeCard()
{
    QuietCard *practiceCard = card(cardPadding, practiceCardSpacing);
    QVBoxLayout *layout = practiceCard->contentLayout();

    auto *head = new QWidget;
    auto *headLayout = new QHBoxLayout(head);
    headLayout->setContentsMargins(0, 0, 0, 0);
    headLayout->setSpacing(practiceHeadSpacing);
    m_practiceIcon = new SymbolLabel({}, practiceSymbolSize, Theme::accent);
    m_practiceIcon->setObjectName(QStringLiteral("practiceIcon"));
    m_practiceIcon->setTile(Theme::pale, practiceIconSide, practiceIconRadius);
    headLayout->addWidget(m_practiceIcon, 0, Qt::AlignVCenter);
    auto *names = new QWidget;
    auto *namesLayout = PageLayout::stack(names, practiceNameSpacing);
    m_practiceCaption = new ThemedLabel({}, Theme::font(11, QFont::Medium), Theme::secondary);
    m_practiceTitle = new ThemedLabel({}, Theme::font(15, QFont::Medium), Theme::ink);
    m_practiceTitle->setObjectName(QStringLiteral("practiceTitle"));
    namesLayout->addWidget(m_practiceCaption);
    namesLayout->addWidget(m_practiceTitle);
    headLayout->addWidget(names, 0, Qt::AlignVCenter);
    // The stretch takes the rest of the width and keeps the icon and names together at the leading
    // edge.
    headLayout->addStretch(1);
    layout->addWidget(head);

    m_practiceGuidance = new ThemedLabel({}, Theme::font(13), Theme::secondary);
    m_practiceGuidance->setObjectName(QStringLiteral("practiceGuidance"));
    m_practiceGuidance->setWordWrap(true);
    m_practiceGuidance->setLineSpacing(practiceGuidanceLineSpacing);
    layout->addWidget(m_practiceGuidance);

    m_changePractice = new QuietCapsuleButton(
        {},
        {.emphasis = QuietCapsuleButton::Emphasis::tinted, .verticalPadding = 5, .horizontalPadding = 11});
    m_changePractice->setObjectName(QStringLiteral("changePractice"));
    m_changePractice->setSymbol(QStringLiteral("chevron.right"),
                                QuietCapsuleButton::SymbolPlacement::trailing, 10);
    // This only sets the model's section, the same value a click on a sidebar row sets.
    connect(m_changePractice, &QAbstractButton::clicked, this,
            [this] { m_model.setSection(AppSection::practice); });
    layout->addWidget(m_changePractice, 0, Qt::AlignLeft);
    return practiceCard;
}

// Writes every changing text, colour and state again from the model, including the values for the
// inactive case, so nothing from an earlier phase, setting or language remains. It can be run at
// any time after construction and in any number.
void TodayPage::refresh()
{
    const AppSettings &settings = m_model.settings();
    const AppLanguage language = settings.language;
    // The leading :: is needed: inside its own initializer the new variable already hides the
    // function of the same name.
    const QLocale locale = ::locale(language);
    const QTimeZone zone = m_calendar.timeZone();
    const BreakTimer &timer = m_model.timer();
    const BreakTimer::Phase phase = timer.state().phase;
    // Two flags, because they differ in reach: active means any phase but ready and picks the
    // texts, while running is true for that one phase and drives the pill's active look and the
    // dial's running state.
    const bool active = phase != BreakTimer::Phase::ready;
    const bool running = phase == BreakTimer::Phase::running;
    const bool reminders = settings.remindersEnabled;
    const Practice &practice = m_model.currentPractice();
    const QString practiceKey = QStringLiteral("practice.") + practice.id;
    // An id \"stretch\" gives the keys \"practice.stretch.title\" and
    // \"practice.stretch.guidance\". The explicit QString turns the concatenation into a real
    // string that the view parameter can refer to; it lives until the call has returned.
    const QString practiceTitle = text(QString(practiceKey + QStringLiteral(".title")));

    // The date is taken in the provider's time zone, as is the clock time below, so both follow
    // the same zone near midnight.
    m_header->setEyebrow(locale.toString(m_model.now().toDateTime(zone).date(), QLocale::LongFormat));
    m_header->setTitle(text(u"today.title"));
    m_statusPill->setText(active ? m_model.timerStatusText() : text(u"today.status"));
    m_statusPill->setActive(running);

    // In the ready phase the dial shows the full break duration instead of asking the timer for a
    // remaining time.
    m_dial->setRemaining(active ? timer.remainingTime(m_clock.now()) : AppModel::breakDuration);
    m_dial->setDeadline(timer.deadline());
    m_dial->setStatus(active ? m_model.timerStatusText() : text(u"dial.status"));
    m_dial->setRunning(running);
    m_dial->setLanguage(language);
    m_practiceLine->setText(text(u"today.nowPractice").arg(practiceTitle));
    m_mainButton->setText(text(active ? u"today.return" : u"today.start"));

    m_nextTitle->setTitle(text(u"today.nextTitle"));
    m_nextTitle->setSubtitle(text(u"today.nextSubtitle"));
    m_countdown->setVisible(reminders);
    m_countdownOff->setVisible(!reminders);
    m_countdown->setTargetDate(m_model.nextBreakDate());
    m_countdown->setEntryDate(m_model.now());
    // The reminder countdown goes on behind a break, quieter.
    m_countdown->setColor(active ? Theme::secondary : Theme::ink);
    // The pattern gives 24-hour time with two digits each in every language, for example 09:05.
    // With reminders off the dash replaces it and takes the secondary colour.
    m_clockText->setText(
        reminders ? locale.toString(m_model.nextBreakDate().toDateTime(zone).time(), u"HH:mm") : offClock);
    m_clockText->setColor(reminders ? Theme::ink : Theme::secondary);
    // The interval is a setting, not a running value, so it stays visible with reminders off.
    m_intervalText->setText(text(u"today.everyMinutes").arg(settings.reminderIntervalMinutes));
    m_quietNotice->setText(text(u"today.quietDelayed"));
    // Both conditions are needed: with reminders off there is no reminder to delay, so the notice
    // stays hidden even if the model reports a deferral.
    m_quietNotice->setVisible(reminders && m_model.reminderDeferredByQuietHours());
    m_reminderStatus->setText(text(reminderStatusKey(settings)));
    m_resetButton->setText(text(u"today.resetCountdown"));
    m_resetButton->setToolTip(text(u"today.resetHelp"));
    // Reset is enabled only with reminders on and no break under way. During a break the countdown
    // is still shown, but it can't be reset from here.
    m_resetButton->setEnabled(reminders && phase == BreakTimer::Phase::ready);

    const DailySummary &summary = m_model.todaySummary();
    m_rhythmTitle->setTitle(text(u"today.rhythm"));
    m_breaks->setValue(QString::number(summary.completedCount));
    m_breaks->setLabel(text(u"today.breaks"));
    m_minutes->setValue(QString::number(summary.minutes));
    m_minutes->setLabel(text(u"today.minutes"));

    m_practiceIcon->setSymbol(practice.symbol);
    m_practiceCaption->setText(text(u"today.currentPractice"));
    m_practiceTitle->setText(practiceTitle);
    // The guidance comes from the same practice id as the title, so the two change together.
    m_practiceGuidance->setText(text(QString(practiceKey + QStringLiteral(".guidance"))));
    m_changePractice->setText(text(u"today.changePractice"));
}
