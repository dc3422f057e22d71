/*
 * Builds the schedule page from a timeline card and a column of three cards, and fills it from the
 * model. Construction creates the widgets, mostly without text, and ends with a first refresh;
 * AppModel::changed triggers the later ones. refresh sets texts, figures and the next break's time
 * together, with no record of what was shown before. A start from the timeline and one from the
 * button both end in AppModel::startBreak.
 */
#include "SchedulePage.h"

#include "AppModel.h"
#include "BaselineRow.h"
#include "Localization.h"
#include "PageContainer.h"
#include "PageFonts.h"
#include "PageHeader.h"
#include "PageLayout.h"
#include "PrimaryButton.h"
#include "QuietCard.h"
#include "QuietNoticeBanner.h"
#include "ScheduleLegend.h"
#include "ScheduleTimeline.h"
#include "SectionTitle.h"
#include "StatusPill.h"
#include "ThemedLabel.h"

#include <QVBoxLayout>

namespace {
constexpr int timelineCardSpacing = 18;
// Between the timeline's title and its legend.
constexpr int headRowSpacing = 8;
constexpr int completedCardSpacing = 14;
constexpr int completedRowSpacing = 8;
constexpr int nextCardSpacing = 14;
constexpr int hintCardSpacing = 10;
// Dims the placeholder time, so that it reads as switched off and not as a real time.
constexpr qreal offOpacity = 0.65;
const auto offTime = QStringLiteral("--:--");

// Gives both the label's font and its baseline in the figures row; using one function for both
// keeps them in agreement.
QFont countFont()
{
    return PageFonts::monospaced(38, QFont::Light);
}

QFont minutesFont()
{
    return PageFonts::monospaced(28, QFont::Light);
}

QFont nextTimeFont()
{
    return PageFonts::monospaced(34, QFont::Light, -1);
}

// Gives the page's cards one corner radius. The card is returned without a parent, so the caller
// must place it in a layout that takes it over.
QuietCard *card(qreal padding, int spacing)
{
    auto *card = new QuietCard({.padding = padding, .cornerRadius = SchedulePage::cardCornerRadius});
    card->contentLayout()->setSpacing(spacing);
    return card;
}
} // namespace

// Picks one of three sentences, and the order of the checks matters: with reminders off, quiet
// hours have nothing to delay, so they are not mentioned even when enabled.
QString SchedulePage::nextDetailText(const AppSettings &settings)
{
    const AppLanguage language = settings.language;
    if (!settings.remindersEnabled)
        return Localization::text(u"today.reminderOff", language);
    if (settings.quietHoursEnabled) {
        const auto quietHours = settings.quietHours();
        // The quiet hours can be absent even though the switch is on; the sentence then gets an
        // empty text in place of the range.
        return Localization::text(u"schedule.quietOn", language)
            .arg(quietHours ? quietHours->display() : QString());
    }
    return Localization::text(u"schedule.quietOff", language);
}

SchedulePage::SchedulePage(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_calendar(model.timeZoneProvider())
{
    PageContainer *container = PageLayout::frame(this, maxContentWidth, spacing);

    m_header = new PageHeader({}, {}, {});
    // No member keeps this pill, so refresh cannot reach it: its text is set once, here.
    m_header->setTrailing(new StatusPill(dayText(), {.active = false}));
    container->contentLayout()->addWidget(m_header);

    auto *column = new QWidget;
    column->setFixedWidth(columnWidth);
    QVBoxLayout *columnLayout = PageLayout::stack(column, columnSpacing);
    columnLayout->addWidget(buildCompletedCard());
    columnLayout->addWidget(buildNextCard());
    columnLayout->addWidget(buildHintCard());
    container->contentLayout()->addWidget(PageLayout::sideBySide(
        buildTimelineCard(model.clock(), model.timeZoneProvider()), 1, column, 0, bodySpacing));
    // Takes up spare height below the cards, so they stay at the top of a tall window.
    container->contentLayout()->addStretch(1);

    connect(&m_model, &AppModel::changed, this, &SchedulePage::refresh);
    // Must come after all cards are built, since refresh uses the widgets of each of them.
    refresh();
}

QString SchedulePage::text(QStringView key) const
{
    return Localization::text(key, m_model.settings().language);
}

QWidget *SchedulePage::buildTimelineCard(const Clock &clock, const TimeZoneProvider &calendar)
{
    // The timeline draws a few points past its top and bottom; the card takes them back.
    QuietCard *timelineCard = card(timelineCardPadding, timelineCardSpacing - ScheduleTimeline::overflow);
    const int padding = int(timelineCardPadding);
    // The bottom margin is smaller by the timeline's overflow, as is the spacing above the
    // timeline. What it draws past its edges fills the difference, so the visible gaps stay at the
    // full padding and at 18.
    timelineCard->contentLayout()->setContentsMargins(padding, padding, padding,
                                                      padding - ScheduleTimeline::overflow);

    auto *head = new BaselineRow(headRowSpacing);
    m_timelineTitle = new SectionTitle({});
    m_legend = new ScheduleLegend(m_model.settings().language);
    // The row lines its items up by the baseline passed with each, here worked out from a font,
    // while the legend reports its own.
    head->addWidget(m_timelineTitle, BaselineRow::baselineOf(Theme::font(13, QFont::DemiBold)));
    head->addStretch(0);
    head->addWidget(m_legend, m_legend->baseline());
    timelineCard->contentLayout()->addWidget(head);

    m_timeline = new ScheduleTimeline(m_model.settings().language, clock, calendar);
    // Needs no check here: the request goes to the same model slot as the start button's click.
    connect(m_timeline, &ScheduleTimeline::startRequested, &m_model, &AppModel::startBreak);
    timelineCard->contentLayout()->addWidget(m_timeline);
    return timelineCard;
}

QWidget *SchedulePage::buildCompletedCard()
{
    QuietCard *completedCard = card(cardPadding, completedCardSpacing);
    m_completedTitle = new SectionTitle({}, {});
    completedCard->contentLayout()->addWidget(m_completedTitle);

    m_completedCount = new ThemedLabel({}, countFont(), Theme::ink);
    m_completedCount->setObjectName(QStringLiteral("completedCount"));
    m_timesLabel = new ThemedLabel({}, Theme::font(13), Theme::secondary);
    m_completedMinutes = new ThemedLabel({}, minutesFont(), Theme::ink);
    m_completedMinutes->setObjectName(QStringLiteral("completedMinutes"));
    m_minutesLabel = new ThemedLabel({}, Theme::font(12), Theme::secondary);

    // Large figures and small labels share one baseline, though their fonts differ in height. The
    // stretch in the middle keeps the count with its label on the left and the minutes with theirs
    // on the right.
    auto *figures = new BaselineRow(completedRowSpacing);
    figures->addWidget(m_completedCount, BaselineRow::baselineOf(countFont()));
    // Reading the font back from the label keeps its baseline right if the label's font is changed
    // above.
    figures->addWidget(m_timesLabel, BaselineRow::baselineOf(m_timesLabel->font()));
    figures->addStretch(0);
    figures->addWidget(m_completedMinutes, BaselineRow::baselineOf(minutesFont()));
    figures->addWidget(m_minutesLabel, BaselineRow::baselineOf(m_minutesLabel->font()));
    completedCard->contentLayout()->addWidget(figures);
    return completedCard;
}

QWidget *SchedulePage::buildNextCard()
{
    QuietCard *nextCard = card(cardPadding, nextCardSpacing);
    QVBoxLayout *layout = nextCard->contentLayout();
    m_nextTitle = new SectionTitle({});
    layout->addWidget(m_nextTitle);

    m_nextTime = new ThemedLabel({}, nextTimeFont(), Theme::ink);
    m_nextTime->setObjectName(QStringLiteral("nextTime"));
    layout->addWidget(m_nextTime);

    m_quietNotice = new QuietNoticeBanner(QStringLiteral("moon.zzz"), {});
    m_quietNotice->setObjectName(QStringLiteral("quietNotice"));
    // Placed in the layout for good; refresh shows or hides it, and while hidden it takes no room.
    layout->addWidget(m_quietNotice);

    m_nextDetail = new ThemedLabel({}, Theme::font(12), Theme::secondary);
    m_nextDetail->setObjectName(QStringLiteral("nextDetail"));
    // The sentences from nextDetailText differ in length, and the longer ones must wrap inside the
    // fixed column width.
    m_nextDetail->setWordWrap(true);
    layout->addWidget(m_nextDetail);

    m_startButton = new PrimaryButton({});
    m_startButton->setObjectName(QStringLiteral("startButton"));
    connect(m_startButton, &QAbstractButton::clicked, &m_model, &AppModel::startBreak);
    layout->addWidget(m_startButton);
    return nextCard;
}

QWidget *SchedulePage::buildHintCard()
{
    QuietCard *hintCard = card(cardPadding, hintCardSpacing);
    m_hintTitle = new SectionTitle({}, {});
    hintCard->contentLayout()->addWidget(m_hintTitle);
    // Held by no member, so this line keeps the text it is given here, while the title above it is
    // set in refresh.
    auto *hint = new ThemedLabel(hintText(), Theme::mono(), Theme::secondary);
    hint->setObjectName(QStringLiteral("hintLine"));
    hintCard->contentLayout()->addWidget(hint);
    return hintCard;
}

// Translates and updates in one pass, so a change of language needs no special case. It changes
// widgets and not the model.
void SchedulePage::refresh()
{
    const AppSettings &settings = m_model.settings();
    const AppLanguage language = settings.language;
    // Asked for on each refresh and not stored, so the next break is shown in the zone that
    // applies at that time.
    const QTimeZone zone = m_calendar.timeZone();
    const bool reminders = settings.remindersEnabled;

    m_header->setTitle(text(u"schedule.title"));
    m_header->setSubtitle(text(u"schedule.subtitle"));
    m_timelineTitle->setTitle(text(u"schedule.todayRhythm"));
    m_legend->setLanguage(language);
    m_timeline->setLanguage(language);

    const DailySummary &summary = m_model.todaySummary();
    m_completedTitle->setTitle(text(u"schedule.completedTitle"));
    m_completedTitle->setSubtitle(text(u"schedule.completedSubtitle"));
    m_completedCount->setText(QString::number(summary.completedCount));
    m_timesLabel->setText(text(u"schedule.times"));
    m_completedMinutes->setText(QString::number(summary.minutes));
    m_minutesLabel->setText(text(u"schedule.minutes"));

    m_nextTitle->setTitle(text(u"schedule.next"));
    if (reminders) {
        // The leading :: is needed because inside a widget the plain name would find
        // QWidget::locale(), which takes no language. HH counts to 23 and pads to two digits, so
        // five past nine in the morning has the form 09:05.
        m_nextTime->setText(
            ::locale(language).toString(m_model.nextBreakDate().toDateTime(zone).time(), u"HH:mm"));
        // Undoes the dimmed colour of the other branch; without it the time would stay grey after
        // reminders are turned on again.
        m_nextTime->setColor(Theme::ink);
    } else {
        m_nextTime->setText(offTime);
        m_nextTime->setColor(Theme::secondary, offOpacity);
    }
    m_quietNotice->setText(text(u"today.quietDelayed"));
    // Shown when both hold: reminders are on and quiet hours have put the next one off. The text
    // is set even while hidden, so it is ready in the right language when the banner appears.
    m_quietNotice->setVisible(reminders && m_model.reminderDeferredByQuietHours());
    m_nextDetail->setText(nextDetailText(settings));
    m_startButton->setText(text(u"schedule.startNow"));

    m_hintTitle->setTitle(text(u"schedule.timelineTitle"));
    m_hintTitle->setSubtitle(text(u"schedule.timelineSubtitle"));
}
