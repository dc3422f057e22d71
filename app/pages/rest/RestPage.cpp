/*
 * Builds the page of a running break once and then keeps it in step with the model. The
 * constructor creates the widgets with empty texts, and refresh fills them, first at the end of
 * construction and again on AppModel::changed. Texts that depend on the language alone go through
 * retranslate, which refresh calls when the language differs from the one last shown. Button
 * presses are passed to the model; the page stores no phase or remaining time of its own.
 */
#include "RestPage.h"

#include "AppModel.h"
#include "EndControlButton.h"
#include "Localization.h"
#include "PageContainer.h"
#include "PageHeader.h"
#include "PageLayout.h"
#include "PracticeChip.h"
#include "PrimaryButton.h"
#include "QuietCapsuleButton.h"
#include "QuietCard.h"
#include "QuietDial.h"
#include "QuietDivider.h"
#include "RoundControlButton.h"
#include "SectionTitle.h"
#include "StatusPill.h"
#include "SymbolLabel.h"
#include "Theme.h"
#include "ThemedLabel.h"
#include "TipRow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <array>

namespace {

using Phase = BreakTimer::Phase;

// The order here is the order on screen. buildStopCard makes one row per key and retranslate fills
// row i from key i, so a key added here needs no other change in this class.
constexpr std::array<QStringView, 3> tipKeys{u"rest.tip.breath", u"rest.tip.shoulders", u"rest.tip.eyes"};

} // namespace

// The page keeps references to the model and its clock, so both must outlive it. The build methods
// have to run before refresh, which uses the widget pointers they set.
RestPage::RestPage(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_clock(model.clock())
    , m_header(new PageHeader(QString(), QString(), QString()))
{
    m_header->setTrailing(buildHeaderTrailing());

    PageContainer *container = PageLayout::frame(this, maxContentWidth, spacing);
    container->contentLayout()->addWidget(m_header);
    // C++ leaves open which of the two build calls runs first. That does no harm as long as
    // neither uses a widget that the other creates.
    container->contentLayout()->addWidget(
        PageLayout::sideBySide(buildDialCard(), 1, buildColumn(), 0, bodySpacing));

    connect(&m_model, &AppModel::changed, this, &RestPage::refresh);
    // m_language is still empty at this point, so this first call also runs retranslate and no
    // label stays blank.
    refresh();
}

// Looks the key up in the language the model has now, not in m_language, so callers need not pass
// or update a language first.
QString RestPage::text(QStringView key) const
{
    return Localization::text(key, m_model.settings().language);
}

QWidget *RestPage::buildHeaderTrailing()
{
    // The inactive look is a starting value; refresh sets the text and the active state from the
    // phase.
    m_status = new StatusPill(QString(), {.active = false});
    m_status->setObjectName(QStringLiteral("status"));
    m_enterFullScreen = new QuietCapsuleButton(QString(), {.emphasis = QuietCapsuleButton::Emphasis::tinted});
    m_enterFullScreen->setObjectName(QStringLiteral("enterFullScreen"));
    m_enterFullScreen->setSymbol(QStringLiteral("arrow.up.left.and.arrow.down.right"));
    connect(m_enterFullScreen, &QAbstractButton::clicked, &m_model, &AppModel::enterFullScreenRest);

    auto *trailing = new QWidget;
    auto *layout = new QHBoxLayout(trailing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(trailingSpacing);
    layout->addWidget(m_status, 0, Qt::AlignVCenter);
    layout->addWidget(m_enterFullScreen, 0, Qt::AlignVCenter);
    return trailing;
}

// Creates the dial, the guidance with its chip, and the two controls, and stacks them in one card.
// What depends on the phase or the practice is left to refresh.
QWidget *RestPage::buildDialCard()
{
    m_dial = new QuietDial(m_clock);
    m_dial->setObjectName(QStringLiteral("dial"));
    m_dial->setDialSize(dialSize);
    // Every break has the same length, so the duration is set once; refresh passes on just the
    // remaining time and the deadline.
    m_dial->setDuration(AppModel::breakDuration);

    m_guidance = new ThemedLabel(QString(), Theme::font(guidanceSize), Theme::ink);
    m_guidance->setObjectName(QStringLiteral("guidance"));
    m_guidance->setWordWrap(true);
    m_guidance->setLineSpacing(guidanceLineSpacing);
    m_guidance->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Reserves room for the text, so that the chip and the controls below stay in place when the
    // guidance changes between texts that fit this height.
    m_guidance->setMinimumHeight(guidanceMinimumHeight);
    m_chip = new PracticeChip(PracticeChip::Look::pale);
    m_chip->setObjectName(QStringLiteral("chip"));
    auto *guidance = new QWidget;
    QVBoxLayout *guidanceLayout = PageLayout::stack(guidance, guidanceSpacing);
    guidanceLayout->addWidget(m_guidance);
    guidanceLayout->addWidget(m_chip, 0, Qt::AlignHCenter);

    m_toggle = new RoundControlButton(QString(), QString());
    m_toggle->setObjectName(QStringLiteral("toggle"));
    connect(m_toggle, &QAbstractButton::clicked, &m_model, &AppModel::toggleTimer);
    m_end = new EndControlButton(QString());
    m_end->setObjectName(QStringLiteral("end"));
    // Goes through endPressed and not straight to the model, because the button means two
    // different things depending on the phase.
    connect(m_end, &QAbstractButton::clicked, this, &RestPage::endPressed);
    auto *controls = new QHBoxLayout;
    controls->setContentsMargins(0, controlsTopInset, 0, 0);
    controls->setSpacing(controlsSpacing);
    // Equal stretches before and after the buttons keep the pair centred at any card width.
    controls->addStretch(1);
    controls->addWidget(m_toggle, 0, Qt::AlignVCenter);
    controls->addWidget(m_end, 0, Qt::AlignVCenter);
    controls->addStretch(1);

    auto *card = new QuietCard({.padding = dialCardPadding, .cornerRadius = cardCornerRadius});
    card->setObjectName(QStringLiteral("dialCard"));
    QVBoxLayout *content = card->contentLayout();
    content->setSpacing(dialCardSpacing);
    content->addWidget(m_dial, 0, Qt::AlignHCenter);
    content->addWidget(guidance);
    content->addLayout(controls);
    return card;
}

QWidget *RestPage::buildColumn()
{
    m_finish = new PrimaryButton(QString());
    m_finish->setObjectName(QStringLiteral("finish"));
    // This can call finishCompletedBreak without checking the phase, since refresh shows the
    // button in the completed phase alone.
    connect(m_finish, &QAbstractButton::clicked, &m_model, &AppModel::finishCompletedBreak);

    auto *column = new QWidget;
    column->setFixedWidth(columnWidth);
    QVBoxLayout *layout = PageLayout::stack(column, columnSpacing);
    layout->addWidget(buildPracticeCard());
    layout->addWidget(buildStopCard());
    // The button comes last in the column. While hidden it takes no room in the layout, so it
    // leaves no gap between the cards.
    layout->addWidget(m_finish);
    return column;
}

QWidget *RestPage::buildPracticeCard()
{
    m_practiceTitle = new SectionTitle(QString(), QString());
    m_practiceSymbol = new SymbolLabel(QString(), practiceSymbolSize, Theme::accent);
    m_practiceSymbol->setObjectName(QStringLiteral("practiceSymbol"));
    m_practiceSymbol->setTile(Theme::pale, practiceTileSide, practiceTileRadius);
    m_practiceName = new ThemedLabel(QString(), Theme::font(practiceTitleSize, QFont::Medium), Theme::ink);
    m_practiceName->setObjectName(QStringLiteral("practiceName"));
    m_practiceName->setWordWrap(true);
    m_practiceDetail = new ThemedLabel(QString(), Theme::font(detailSize), Theme::secondary);
    m_practiceDetail->setObjectName(QStringLiteral("practiceDetail"));
    m_practiceDetail->setWordWrap(true);
    m_practiceDetail->setLineSpacing(detailLineSpacing);

    // Name and length are stacked in their own layout beside the symbol, so a name that wraps
    // grows downwards and pushes the length down with it.
    auto *names = new QVBoxLayout;
    names->setSpacing(practiceTextSpacing);
    names->addWidget(m_practiceName);
    // The length of every break, not a countdown.
    names->addWidget(
        new ThemedLabel(QuietDial::timeString(AppModel::breakDuration), Theme::mono(), Theme::secondary));
    auto *practice = new QHBoxLayout;
    practice->setSpacing(practiceRowSpacing);
    practice->addWidget(m_practiceSymbol, 0, Qt::AlignVCenter);
    practice->addLayout(names, 1);

    auto *card = new QuietCard({.padding = sideCardPadding, .cornerRadius = cardCornerRadius});
    card->setObjectName(QStringLiteral("practiceCard"));
    QVBoxLayout *content = card->contentLayout();
    content->setSpacing(practiceCardSpacing);
    content->addWidget(m_practiceTitle);
    content->addLayout(practice);
    content->addWidget(new QuietDivider);
    content->addWidget(m_practiceDetail);
    return card;
}

QWidget *RestPage::buildStopCard()
{
    m_stopTitle = new SectionTitle(QString(), QString());
    auto *tips = new QVBoxLayout;
    tips->setSpacing(tipSpacing);
    // The rows start empty and are kept in key order, because retranslate finds them by index.
    for (std::size_t i = 0; i < tipKeys.size(); ++i) {
        auto *tip = new TipRow(QString());
        m_tips.append(tip);
        tips->addWidget(tip);
    }

    auto *card = new QuietCard({.padding = sideCardPadding, .cornerRadius = cardCornerRadius});
    card->setObjectName(QStringLiteral("stopCard"));
    QVBoxLayout *content = card->contentLayout();
    content->setSpacing(stopCardSpacing);
    content->addWidget(m_stopTitle);
    // The rows were added to a layout that had no widget yet; joining the card's layout is what
    // gives them a parent and so an owner.
    content->addLayout(tips);
    return card;
}

// Handles the texts that change with the language alone. A text that also depends on the phase or
// the practice, such as the label of the end button, belongs in refresh, or it would go stale
// between language changes.
void RestPage::retranslate()
{
    m_header->setTitle(text(u"rest.title"));
    m_header->setSubtitle(text(u"rest.subtitle"));
    m_enterFullScreen->setText(text(u"rest.enterFullScreen"));
    m_practiceTitle->setTitle(text(u"rest.practiceTitle"));
    m_practiceTitle->setSubtitle(text(u"rest.practiceSubtitle"));
    m_stopTitle->setTitle(text(u"rest.stopTitle"));
    m_stopTitle->setSubtitle(text(u"rest.stopSubtitle"));
    for (std::size_t i = 0; i < tipKeys.size(); ++i)
        m_tips[qsizetype(i)]->setText(text(tipKeys[i]));
    m_finish->setText(text(u"rest.finish"));
}

// Reads the current state from the model and sets it on the widgets without relying on what
// changed, so it may be called at any time after construction and as often as needed.
void RestPage::refresh()
{
    const AppLanguage language = m_model.settings().language;
    // An empty optional is unequal to any language, so the first call translates too. Later calls
    // skip the fixed texts until the language changes.
    if (m_language != language) {
        m_language = language;
        retranslate();
    }

    const BreakTimer &timer = m_model.timer();
    const Phase phase = timer.state().phase;
    const bool running = phase == Phase::running;
    const bool completed = phase == Phase::completed;
    const QString status = m_model.timerStatusText();

    // Many changes leave the status as it was; comparing first spares the pill a needless update.
    if (m_status->text() != status)
        m_status->setText(status);
    m_status->setActive(running);
    // In the ready phase no break is under way, so there is nothing to move into full screen.
    m_enterFullScreen->setEnabled(phase != Phase::ready);

    // The remaining time is taken at this moment from the same clock the dial was built with, so
    // the dial and the timer measure against one source of time.
    m_dial->setRemaining(timer.remainingTime(m_clock.now()));
    m_dial->setDeadline(timer.deadline());
    m_dial->setStatus(status);
    m_dial->setRunning(running);
    m_dial->setLanguage(language);

    const Practice &practice = m_model.currentPractice();
    // Text keys are put together from the practice id: an id of x gives practice.x.title and
    // practice.x.detail. A new practice therefore needs both texts under its id.
    const QString key = QStringLiteral("practice.") + practice.id;
    m_guidance->setText(m_model.timerGuidance());
    m_chip->setPractice(practice, language);
    m_toggle->setText(m_model.timerActionText());
    m_toggle->setSymbol(RoundControlButton::toggleSymbol(phase));
    // Set here and not in retranslate because the label follows the phase: rest.complete once the
    // break is completed, rest.end in the other phases.
    m_end->setText(text(completed ? u"rest.complete" : u"rest.end"));

    m_practiceSymbol->setSymbol(practice.symbol);
    m_practiceName->setText(text(key + QStringLiteral(".title")));
    m_practiceDetail->setText(text(key + QStringLiteral(".detail")));
    m_finish->setVisible(completed);
}

// Serves both labels that refresh gives the end button. In the completed phase it does the same as
// the finish button; in the others it ends the break early.
void RestPage::endPressed()
{
    // The phase at the moment of the press decides: a completed break is already recorded.
    if (m_model.timer().state().phase == Phase::completed)
        m_model.finishCompletedBreak();
    else
        m_model.endBreak();
}
