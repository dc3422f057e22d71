/*
 * Lays out the break reminder as three layers of equal size: the animated effect, a veil over it
 * and a column of controls on top. The constructor builds the column from top to bottom, binds the
 * keys to the finished buttons and then sizes everything. From then on each resize runs
 * `applyGeometry` again. A click, or a key that stands for one, leaves through the callbacks, and
 * the view itself never closes its window.
 */
#include "BreakReminderView.h"

#include "CoverGeometry.h"
#include "KitPainting.h"
#include "Localization.h"
#include "QuietDial.h"
#include "RadialVeil.h"
#include "ReminderActionButton.h"
#include "ReminderEffectPicker.h"
#include "ReminderEffectStage.h"
#include "ReminderEffectState.h"
#include "ReminderPracticeCard.h"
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
// The veil: opaque enough around the dial to read the column, gone towards the edges.
constexpr double veilInnerOpacity = 0.76;
constexpr double veilMiddleOpacity = 0.32;
// The veil starts at a share of the dial size and ends at a share of the view's longer side. At
// 1280 × 720 the dial is 200, so it runs from 60 to 576.
constexpr double veilStartPerDial = 0.3;
constexpr double veilEndPerSide = 0.45;
} // namespace

// Siblings are stacked in order of creation and members are initialised in order of declaration,
// so stage, veil and column must stay declared in that order, back to front. The dial and the card
// have no parent yet and get one when they join the column's layout.
BreakReminderView::BreakReminderView(const Practice &practice, AppLanguage language,
                                     ReminderEffectState &effectState, ReminderOverlayCallbacks callbacks,
                                     const Clock &clock, QWidget *parent)
    : QWidget(parent)
    , m_language(language)
    , m_callbacks(std::move(callbacks))
    , m_stage(new ReminderEffectStage(&effectState, clock, this))
    , m_veil(new RadialVeil(this))
    , m_column(new QWidget(this))
    , m_dial(new QuietDial(clock))
    , m_card(new ReminderPracticeCard(practice, language))
    , m_belowControls(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding))
{
    setFocusPolicy(Qt::StrongFocus);
    // The board colour fills every pixel: nothing under the view needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_veil->setEffect(m_stage);

    // Remaining time and duration are the same 300 seconds and there is no deadline, so the dial
    // has nothing to count down.
    m_dial->setRemaining(dialDuration);
    m_dial->setDeadline(std::nullopt);
    m_dial->setDuration(dialDuration);
    m_dial->setStatus(Localization::text(u"dial.status", language));
    m_dial->setRunning(false);
    m_dial->setLanguage(language);

    m_columnLayout = new QVBoxLayout(m_column);
    m_columnLayout->setContentsMargins(32, 0, 32, CoverGeometry::columnBottomInset);
    m_columnLayout->addWidget(buildTopBar(effectState));
    m_columnLayout->addStretch(1);
    m_columnLayout->addWidget(m_dial, 0, Qt::AlignHCenter);
    m_columnLayout->addWidget(buildTitleBlock());
    m_columnLayout->addWidget(m_card, 0, Qt::AlignHCenter);
    m_columnLayout->addLayout(buildButtons());
    m_columnLayout->addSpacerItem(m_belowControls);

    // Escape is the cancel action and Return (or Enter) the default one anywhere in the window.
    const auto bind = [this](QKeySequence key, ReminderActionButton *button) {
        // Going through `click` gives a key the same path as the mouse, and a disabled button
        // ignores both.
        connect(new QShortcut(key, this), &QShortcut::activated, button, &QAbstractButton::click);
    };
    bind(QKeySequence(Qt::Key_Escape), m_snooze);
    bind(QKeySequence(Qt::Key_Return), m_start);
    // Qt reports the keypad's Enter as a key of its own, so it needs a second shortcut.
    bind(QKeySequence(Qt::Key_Enter), m_start);

    // Needs the title, dial and spacer in place, so it comes after the builders.
    applyGeometry();
}

QWidget *BreakReminderView::buildTopBar(ReminderEffectState &effectState)
{
    auto *bar = new QWidget;
    auto *layers = new QGridLayout(bar);
    layers->setContentsMargins(32, 24, 32, 0);
    auto *leading = new QHBoxLayout;
    leading->addWidget(new StatusPill(Localization::text(u"reminder.status", m_language), {.active = true}));
    leading->addStretch(1);
    layers->addLayout(leading, 0, 0);
    auto *picker = new ReminderEffectPicker(&effectState, m_language);
    connect(picker, &ReminderEffectPicker::effectPicked, this, [this](ReminderEffect effect) {
        // Copied before the call for the same reason as in `invoke`; an unset callback is skipped.
        if (const auto change = m_callbacks.onEffectChange)
            change(effect);
    });
    // Shares the cell of the status row, so the picker is centred in the whole bar whatever the
    // width of the pill.
    layers->addWidget(picker, 0, 0, Qt::AlignCenter);
    return bar;
}

QWidget *BreakReminderView::buildTitleBlock()
{
    auto *block = new QWidget;
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // The default font is a placeholder: `applyGeometry` sets the real one, whose size depends on
    // the height of the view.
    m_title = new ThemedLabel(Localization::text(u"reminder.title", m_language), QFont(), Theme::ink);
    m_title->setObjectName(QStringLiteral("title"));
    auto *subtitle = new ThemedLabel(Localization::text(u"reminder.subtitle", m_language), Theme::font(15),
                                     Theme::secondary);
    for (ThemedLabel *label : {m_title, subtitle}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    return block;
}

QBoxLayout *BreakReminderView::buildButtons()
{
    // Both buttons get their parent when the constructor adds the returned row to the column's
    // layout.
    m_snooze =
        new ReminderActionButton(Localization::text(u"reminder.snooze", m_language), {.primary = false});
    m_start = new ReminderActionButton(Localization::text(u"reminder.start", m_language), {.primary = true});
    m_snooze->setObjectName(QStringLiteral("snooze"));
    m_start->setObjectName(QStringLiteral("start"));
    connect(m_snooze, &QAbstractButton::clicked, this, [this] { invoke(m_callbacks.onSnooze); });
    connect(m_start, &QAbstractButton::clicked, this, [this] { invoke(m_callbacks.onStart); });

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 4, 0, 0);
    row->setSpacing(14);
    row->addStretch(1);
    row->addWidget(m_snooze, 0, Qt::AlignVCenter);
    row->addWidget(m_start, 0, Qt::AlignVCenter);
    row->addStretch(1);
    return row;
}

// An empty function is skipped, so a callback may be left unset.
void BreakReminderView::invoke(const std::function<void()> &action) const
{
    // A copy: the action may close the window, and with it this view, before it returns.
    if (const std::function<void()> call = action)
        call();
}

void BreakReminderView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Qt erases nothing beforehand, as the constructor asked, so this fill has to cover the
    // exposed region. Resolving the colour here lets a change of appearance show at the next
    // paint.
    KitPainting::fillAreas(painter, rect(), event->region(), Theme::board.resolve());
}

void BreakReminderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyGeometry();
}

void BreakReminderView::applyGeometry()
{
    const QSizeF available = size();
    m_compact = CoverGeometry::reminderIsCompact(available);
    m_dialSize = CoverGeometry::reminderDialSize(available);

    // No layout manages these overlapping layers, so each is stretched over the view by hand. The
    // casts give the braced list a single element type.
    for (QWidget *layer : {static_cast<QWidget *>(m_stage), static_cast<QWidget *>(m_veil), m_column})
        layer->setGeometry(rect());
    m_veil->setGradient({veilInnerOpacity, veilMiddleOpacity, veilStartPerDial * m_dialSize,
                         veilEndPerSide * std::max(available.width(), available.height())});

    m_columnLayout->setSpacing(int(m_compact ? compactColumnSpacing : columnSpacing));
    QFont titleFont = Theme::font(m_compact ? compactTitleSize : titleSize, QFont::Medium);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    m_title->setFont(titleFont);
    m_dial->setDialSize(m_dialSize);
    // Comes last because it measures the column, whose height depends on the spacing, title font
    // and dial size set above.
    CoverGeometry::keepControlsOffTheGround(*m_columnLayout, *m_belowControls, size());
}
