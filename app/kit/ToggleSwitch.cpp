/*
 * Draws the switch from one number, the progress of m_knob, which sets both the track's tint and
 * the knob's place. A click, a key press and setChecked() all reach the transition through the
 * button's toggled signal, and each value it then reports asks for a repaint.
 */
#include "ToggleSwitch.h"

#include "KitPainting.h"
#include "Theme.h"

#include <QPainter>

namespace {
constexpr qreal focusRingWidth = 2;
constexpr qreal knobBorderWidth = 0.5;
} // namespace

ToggleSwitch::ToggleSwitch(QWidget *parent)
    : QAbstractButton(parent)
    , m_knob(durationMs)
{
    setCheckable(true);
    // Tab reaches the switch but a click does not focus it, so clicking alone does not bring up
    // the focus ring.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        m_knob.setOn(on, *this);
        update();
    });
    connect(&m_knob, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

QSize ToggleSwitch::sizeHint() const
{
    return {int(trackWidth), int(trackHeight)};
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(QPointF(0, 0), QSizeF(trackWidth, trackHeight))
                             .translated((width() - trackWidth) / 2, (height() - trackHeight) / 2);
    const qreal amount = m_knob.progress();
    KitPainting::fill(painter, track, -1,
                      KitPainting::mix(Theme::line.resolve(), Theme::accent.resolve(), amount));
    if (hasFocus())
        KitPainting::strokeInside(painter, track, -1, focusRingWidth, Theme::accentPressed.resolve(0.6));

    const qreal knobSize = trackHeight - 2 * knobInset;
    // The knob is 22 - 4 = 18 wide and travels 38 - 4 - 18 = 16, so its left edge runs from 2 to
    // 18 within the track and is at 10 halfway.
    const qreal travel = trackWidth - 2 * knobInset - knobSize;
    const QRectF knob(track.left() + knobInset + travel * amount, track.top() + knobInset, knobSize,
                      knobSize);
    KitPainting::fill(painter, knob, -1, Theme::app.resolve());
    KitPainting::strokeInside(painter, knob, -1, knobBorderWidth, Theme::line.resolve());
}
