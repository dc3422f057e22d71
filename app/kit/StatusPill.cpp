/*
 * Sizes and paints the capsule from its text, font and active flag. The setters return early for
 * an unchanged value; otherwise both ask for a repaint, and setText() also for a new layout, as
 * the width follows the text. paintEvent() passes paintPill() to m_drawing as the way to draw the
 * picture.
 */
#include "StatusPill.h"

#include "KitPainting.h"
#include "Theme.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

StatusPill::StatusPill(const QString &text, Options options, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_active(options.active)
{
    setFont(Theme::font(12, QFont::Medium));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StatusPill::setText(const QString &text)
{
    // Views hand their values over on every tick of a running break; the same one repaints nothing.
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void StatusPill::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    update();
}

QSize StatusPill::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // A text 50 wide gives 6 + 7 + 50 + 24 = 87. The result is rounded up so that a fraction of a
    // pixel is not lost from the text.
    const qreal width = dotSize + spacing + metrics.horizontalAdvance(m_text) + 2 * horizontalPadding;
    return {int(std::ceil(width)), int(std::ceil(metrics.height() + 2 * verticalPadding))};
}

void StatusPill::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Whatever paintPill() reads besides the size must be part of this key, the appearance
    // included, since the colours resolve against it.
    m_drawing.paint(painter, size(), event->region(), {m_text, m_active, Theme::isDark(), font()},
                    [this](QPainter &drawn) { paintPill(drawn); });
}

void StatusPill::paintPill(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    KitPainting::fill(painter, bounds, -1, (m_active ? Theme::pale : Theme::soft).resolve());
    KitPainting::strokeInside(painter, bounds, -1, 1,
                              m_active ? Theme::accent.resolve(0.22) : Theme::line.resolve(0.8));

    const QFontMetricsF metrics(font());
    const qreal textWidth = metrics.horizontalAdvance(m_text);
    // Dot, gap and text are centred as one group: in a pill 87 wide with a text of 50 the group
    // takes 63, so the dot starts at 43.5 - 31.5 = 12, the horizontal padding.
    const qreal left = bounds.center().x() - (dotSize + spacing + textWidth) / 2;
    const QRectF dot(left, bounds.center().y() - dotSize / 2, dotSize, dotSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_active ? Theme::accent.resolve() : Theme::secondary.resolve(0.45));
    painter.drawEllipse(dot);

    painter.setFont(font());
    painter.setPen((m_active ? Theme::accent : Theme::secondary).resolve());
    painter.drawText(QRectF(dot.right() + spacing, bounds.top(), textWidth, bounds.height()),
                     Qt::AlignCenter | Qt::TextSingleLine, m_text);
}
