/*
 * Gathers the pointer, press, focus and enabled state of painted buttons and turns it into
 * repaints. The hover and press transitions call update() as they move; paintEvent() then draws
 * directly or goes through the kept image, and both ways end in paintWhole(), which puts the focus
 * ring over the subclass's drawing. The focus and mouse handlers maintain m_keyboardFocus, which
 * decides whether focus shows that ring.
 */
#include "KitButton.h"

#include "KitPainting.h"
#include "Theme.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {
/// Focus that comes back with the window or after a popup keeps the look it had.
bool keepsFocusLook(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}
} // namespace

KitButton::KitButton(Options options, QWidget *parent)
    : QAbstractButton(parent)
    , m_hover(options.hoverDurationMs)
    , m_press(options.pressDurationMs)
{
    // A click leaves the keyboard focus where it is.
    setFocusPolicy(Qt::TabFocus);
    const auto repaint = [this] { update(); };
    connect(&m_hover.transition(), &QVariantAnimation::valueChanged, this, repaint);
    connect(&m_press, &QVariantAnimation::valueChanged, this, repaint);
    connect(this, &QAbstractButton::pressed, this, [this] { m_press.setOn(true); });
    // The base class also emits released when the pointer is dragged off a held button, so the
    // look eases back before the mouse button goes up.
    connect(this, &QAbstractButton::released, this, [this] { m_press.setOn(false); });
}

void KitButton::enterEvent(QEnterEvent *event)
{
    m_hover.setHovered(true);
    QAbstractButton::enterEvent(event);
}

void KitButton::leaveEvent(QEvent *event)
{
    m_hover.setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void KitButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

void KitButton::hideEvent(QHideEvent *event)
{
    // Shown again, a control starts from rest, whatever the pointer did while it was away.
    m_hover.setHovered(false);
    // setHovered() has just started an ease towards rest, which would otherwise run on while the
    // button is hidden; the jump ends it.
    m_hover.transition().jumpTo(false);
    m_press.jumpTo(false);
    QAbstractButton::hideEvent(event);
}

void KitButton::applyEnabledAndPressed(QPainter &painter, qreal disabledOpacity, qreal pressedScale) const
{
    if (!isEnabled())
        painter.setOpacity(disabledOpacity);
    // With a pressed scale of 0.96 and the press half eased in, the factor is 1 - 0.04 × 0.5 =
    // 0.98; at rest it is 1.
    KitPainting::scaleAbout(painter, rect(), 1 - (1 - pressedScale) * pressAmount());
}

void KitButton::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!keepsDrawing()) {
        // keepsDrawing() is asked on each paint, so an image kept under an earlier answer is let
        // go here.
        m_drawing.forget();
        paintWhole(painter);
        return;
    }
    // Whatever the painting reads must be part of this key, or an outdated image would be copied
    // back. While an ease runs, its progress changes the key and the button is drawn afresh until
    // it settles.
    const DrawingKey key{.dark = Theme::isDark(),
                         .enabled = isEnabled(),
                         .focusRing = showsFocusRing(),
                         .hover = m_hover.progress(),
                         .press = m_press.progress(),
                         .text = text(),
                         .font = font(),
                         .details = drawnFrom()};
    m_drawing.paint(painter, size(), event->region(), key, [this](QPainter &drawn) { paintWhole(drawn); });
}

void KitButton::paintWhole(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Undoes the opacity and scale a subclass may set, so that the ring stays opaque and full size
    // on a pressed button.
    painter.save();
    paintButton(painter);
    painter.restore();
    if (!showsFocusRing())
        return;
    // An accent ring with a line of the surface inside it, so the ring also shows on an accent fill.
    const qreal radius = focusCornerRadius();
    const QRectF bounds = rect();
    KitPainting::strokeInside(painter, bounds, radius, focusRingWidth, Theme::accent.resolve());
    // The inner line starts where the ring ends: a corner radius of 10 becomes 8, and one of 1
    // stops at 0. A capsule keeps -1, as its radius is worked out anew from the smaller rectangle.
    const qreal inset = focusRingWidth;
    KitPainting::strokeInside(painter, bounds.adjusted(inset, inset, -inset, -inset),
                              radius < 0 ? -1 : std::max(radius - inset, 0.0), focusRingInnerWidth,
                              Theme::app.resolve());
}

void KitButton::keyPressEvent(QKeyEvent *event)
{
    // Space presses the button (the base class); Return and Enter press it too where no window
    // shortcut has claimed them first.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, so that one is masked out; with Ctrl, Shift or
    // Alt held the key goes to the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A held key clicks once. Its repeats are still accepted, so they do not travel on to the
        // parent widget.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void KitButton::mousePressEvent(QMouseEvent *event)
{
    // Clicking a button that already has focus brings no focus event, so the ring is taken away
    // here.
    if (m_keyboardFocus) {
        m_keyboardFocus = false;
        update();
    }
    QAbstractButton::mousePressEvent(event);
}

void KitButton::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (!keepsFocusLook(reason)) {
        // Other reasons, such as a plain setFocus() from code, give focus without the ring.
        m_keyboardFocus = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                          reason == Qt::ShortcutFocusReason;
    }
    update();
    QAbstractButton::focusInEvent(event);
}

void KitButton::focusOutEvent(QFocusEvent *event)
{
    // When the window is deactivated or a popup opens, the flag survives and the ring returns with
    // the focus; meanwhile showsFocusRing() hides it through hasFocus().
    if (!keepsFocusLook(event->reason()))
        m_keyboardFocus = false;
    update();
    QAbstractButton::focusOutEvent(event);
}
