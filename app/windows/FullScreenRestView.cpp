/*
 * Shows the break over the whole screen and draws its timer state from the model. Presses go to
 * the `AppModel`, and its `changed` signal brings control back to `refresh`, which reads the
 * values again and writes them to the widgets. A resize runs `applyGeometry` instead. Both paths
 * end in `placePicker`, because the texts as well as the width decide where the picker fits. The
 * builders must run before either path, since both use the widgets created there.
 */
#include "FullScreenRestView.h"

#include "AppModel.h"
#include "CoverGeometry.h"
#include "EndControlButton.h"
#include "KitPainting.h"
#include "Localization.h"
#include "PracticeChip.h"
#include "QuietCapsuleButton.h"
#include "QuietDial.h"
#include "RadialVeil.h"
#include "ReminderEffectPicker.h"
#include "ReminderEffectStage.h"
#include "RoundControlButton.h"
#include "StatusPill.h"
#include "Theme.h"
#include "ThemedLabel.h"

#include <QGridLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace {
using Phase = BreakTimer::Phase;

constexpr double veilInnerOpacity = 0.72;
constexpr double veilMiddleOpacity = 0.28;
// Both ends of the veil scale with the dial, not with the window: a dial of 400 gives 100 and 460.
constexpr double veilStartPerDial = 0.25;
constexpr double veilEndPerDial = 1.15;

} // namespace

FullScreenRestView::FullScreenRestView(AppModel &model, const Clock &clock, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_clock(clock)
    , m_stage(new ReminderEffectStage(&model.reminderEffectState(), clock, this))
    , m_veil(new RadialVeil(this))
    , m_column(new QWidget(this))
    , m_dial(new QuietDial(clock))
    , m_belowControls(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding))
{
    setFocusPolicy(Qt::StrongFocus);
    // The board colour fills every pixel: nothing under the view needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_veil->setEffect(m_stage);
    // The duration is set once; the time left and the deadline follow in `refresh`.
    m_dial->setDuration(AppModel::breakDuration);

    m_columnLayout = new QVBoxLayout(m_column);
    m_columnLayout->setContentsMargins(columnInset, 0, columnInset, CoverGeometry::columnBottomInset);
    m_columnLayout->setSpacing(columnSpacing);
    m_columnLayout->addWidget(buildTopBar());
    m_columnLayout->addStretch(1);
    m_columnLayout->addWidget(m_dial, 0, Qt::AlignHCenter);
    m_columnLayout->addWidget(buildGuidance());
    m_columnLayout->addLayout(buildControls());
    m_columnLayout->addSpacerItem(m_belowControls);

    // Escape stands for the exit button, so it calls `exitFullScreenRest` and not `endBreak`.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, m_exit,
            &QAbstractButton::click);
    connect(&m_model, &AppModel::changed, this, &FullScreenRestView::refresh);
    // Fills in the texts the builders left empty and creates the picker. It has to precede
    // `applyGeometry`, which ends in `placePicker` and needs that picker.
    refresh();
    applyGeometry();
}

QWidget *FullScreenRestView::buildTopBar()
{
    // Text and active state are provisional until the first `refresh`.
    m_status = new StatusPill(QString(), {.active = false});
    m_exit = new QuietCapsuleButton(QString(), {.emphasis = QuietCapsuleButton::Emphasis::subtle});
    m_exit->setSymbol(QStringLiteral("arrow.down.right.and.arrow.up.left"));
    m_exit->setObjectName(QStringLiteral("exit"));
    connect(m_exit, &QAbstractButton::clicked, &m_model, &AppModel::exitFullScreenRest);

    auto *bar = new QWidget;
    m_topBar = new QGridLayout(bar);
    m_topBar->setContentsMargins(topBarInset, topBarTop, topBarInset, 0);
    m_topBar->setVerticalSpacing(pickerLineSpacing);
    auto *row = new QHBoxLayout;
    row->addWidget(m_status, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(m_exit, 0, Qt::AlignVCenter);
    m_topBar->addLayout(row, 0, 0);
    return bar;
}

// Runs on each refresh, but builds a picker only the first time and after a change of language.
void FullScreenRestView::showPicker(AppLanguage language)
{
    // The picker's titles are fixed at construction, so a new language takes a new picker.
    if (m_picker && language == m_pickerLanguage)
        return;
    // Deleting the old picker also takes it out of the grid. On the first call there is none, and
    // deleting null does nothing.
    delete m_picker;
    m_picker = new ReminderEffectPicker(&m_model.reminderEffectState(), language);
    m_pickerLanguage = language;
    connect(m_picker, &ReminderEffectPicker::effectPicked, &m_model, &AppModel::setReminderEffect);
    // The new picker starts on the line of the old one; `placePicker`, at the end of `refresh`,
    // then checks whether its new width still fits there.
    m_topBar->addWidget(m_picker, m_pickerLine, 0, Qt::AlignCenter);
}

void FullScreenRestView::placePicker()
{
    // Centred over the row while it clears the status and the exit button on both sides; on a
    // narrow screen it takes a line of its own below them instead of covering either.
    const int rowWidth = width() - 2 * (columnInset + topBarInset);
    const int beside = std::max(m_status->sizeHint().width(), m_exit->sizeHint().width()) + pickerClearance;
    const int line = rowWidth - m_picker->sizeHint().width() >= 2 * beside ? 0 : 1;
    // Most refreshes change nothing here, and returning early spares the grid a new layout.
    if (line == m_pickerLine)
        return;
    m_pickerLine = line;
    // This removes only the layout item. The picker remains a child of the bar and is placed again
    // as it is.
    m_topBar->removeWidget(m_picker);
    m_topBar->addWidget(m_picker, line, 0, Qt::AlignCenter);
}

QWidget *FullScreenRestView::buildGuidance()
{
    auto *block = new QWidget;
    // While the text and chip need less than this height, a change of guidance does not move the
    // dial or the buttons.
    block->setMinimumHeight(guidanceMinimumHeight);
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    m_guidance = new ThemedLabel(QString(), Theme::font(guidanceSize), Theme::ink);
    m_guidance->setWordWrap(true);
    m_guidance->setAlignment(Qt::AlignCenter);
    m_guidance->setLineSpacing(guidanceLineSpacing);
    m_chip = new PracticeChip(PracticeChip::Look::frosted);
    layout->addWidget(m_guidance);
    layout->addWidget(m_chip, 0, Qt::AlignHCenter);
    return block;
}

QBoxLayout *FullScreenRestView::buildControls()
{
    // Texts and symbol stay empty until `refresh` sets them, as they depend on the phase and the
    // language.
    m_toggle = new RoundControlButton(QString(), QString());
    m_end = new EndControlButton(QString());
    m_toggle->setObjectName(QStringLiteral("toggle"));
    m_end->setObjectName(QStringLiteral("end"));
    connect(m_toggle, &QAbstractButton::clicked, &m_model, &AppModel::toggleTimer);
    connect(m_end, &QAbstractButton::clicked, this, &FullScreenRestView::endPressed);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 4, 0, 0);
    row->setSpacing(18);
    row->addStretch(1);
    row->addWidget(m_toggle, 0, Qt::AlignVCenter);
    row->addWidget(m_end, 0, Qt::AlignVCenter);
    row->addStretch(1);
    return row;
}

// Asks the timer and not the button's text, which dates from the last refresh.
void FullScreenRestView::endPressed()
{
    // The phase at the moment of the press decides: a finished break is already recorded.
    if (m_model.timer().state().phase == Phase::completed)
        m_model.finishCompletedBreak();
    else
        m_model.endBreak();
}

// Writes all the values without tracking which one changed. Phase and status text are read once at
// the top, so the pill, dial and buttons agree with each other within one pass.
void FullScreenRestView::refresh()
{
    const AppLanguage language = m_model.settings().language;
    const Phase phase = m_model.timer().state().phase;
    const bool running = phase == Phase::running;
    const QString status = m_model.timerStatusText();

    m_status->setText(status);
    m_status->setActive(running);
    m_exit->setText(Localization::text(u"rest.exitFullScreen", language));
    showPicker(language);

    // Uses the clock the dial was built with, so the time left and the dial's own reading share
    // one source.
    m_dial->setRemaining(m_model.timer().remainingTime(m_clock.now()));
    m_dial->setDeadline(m_model.timer().deadline());
    m_dial->setStatus(status);
    m_dial->setRunning(running);
    m_dial->setLanguage(language);

    m_guidance->setText(m_model.timerGuidance());
    m_chip->setPractice(m_model.currentPractice(), language);

    m_toggle->setText(m_model.timerActionText());
    m_toggle->setSymbol(RoundControlButton::toggleSymbol(phase));
    // Splits on the same phase as `endPressed`, so the label matches the action of the button.
    m_end->setText(Localization::text(phase == Phase::completed ? u"rest.complete" : u"rest.end", language));
    // Comes last, because the new texts change the widths it compares.
    placePicker();
}

void FullScreenRestView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The whole exposed region must be filled here, since Qt erases nothing first. The colour is
    // looked up at each paint and so follows the appearance.
    KitPainting::fillAreas(painter, rect(), event->region(), Theme::board.resolve());
}

void FullScreenRestView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyGeometry();
}

void FullScreenRestView::applyGeometry()
{
    m_dialSize = CoverGeometry::restDialSize(size());
    // The three layers overlap outside any layout, so each gets the full area by hand.
    for (QWidget *layer : {static_cast<QWidget *>(m_stage), static_cast<QWidget *>(m_veil), m_column})
        layer->setGeometry(rect());
    m_veil->setGradient(
        {veilInnerOpacity, veilMiddleOpacity, veilStartPerDial * m_dialSize, veilEndPerDial * m_dialSize});
    m_dial->setDialSize(m_dialSize);
    // Measures the column, so the dial must have its new size by now. At 1280 × 720 that is 273.6,
    // and at 1920 × 1080 it is the upper limit of 400.
    CoverGeometry::keepControlsOffTheGround(*m_columnLayout, *m_belowControls, size());
    placePicker();
}
