/*
 * Paints a one-line rounded card by hand: background, dot, figures at the right, caption in what
 * is left, then the border. setContent() is the one way to change what it shows. The size hint and
 * paintEvent() both build on the stored strings and the shared constants, so a change of padding
 * or font has to suit both.
 */
#include "SidebarTodayCard.h"

#include "Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int horizontalPadding = 10;
constexpr int verticalPadding = 8;
constexpr int spacing = 8;
constexpr int minimumGap = 4;
constexpr qreal dotDiameter = 6;
constexpr qreal cornerRadius = 10;
constexpr qreal backgroundOpacity = 0.62;
constexpr qreal borderOpacity = 0.8;
constexpr qreal faintDotOpacity = 0.4;

QFont captionFont()
{
    return Theme::font(11, QFont::Medium);
}
} // namespace

SidebarTodayCard::SidebarTodayCard(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SidebarTodayCard::setContent(const QString &caption, const QString &figures, bool restedToday)
{
    // SidebarView calls this on every model change, so equal content stops here without a new
    // layout or repaint.
    if (caption == m_caption && figures == m_figures && restedToday == m_restedToday)
        return;
    m_caption = caption;
    m_figures = figures;
    m_restedToday = restedToday;
    updateGeometry();
    update();
}

QSize SidebarTodayCard::sizeHint() const
{
    const QFontMetrics caption(captionFont());
    const QFontMetrics figures(Theme::monoSmall());
    // Apart from the two texts the width is fixed: 10 + 6 + 8 before the caption, 8 + 4 + 8
    // between the texts and 10 after the figures, 54 in all.
    const int width = horizontalPadding + int(dotDiameter) + spacing + caption.horizontalAdvance(m_caption) +
                      spacing + minimumGap + spacing + figures.horizontalAdvance(m_figures) +
                      horizontalPadding;
    return {width, verticalPadding + std::max(caption.height(), figures.height()) + verticalPadding};
}

QSize SidebarTodayCard::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void SidebarTodayCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QPainterPath shape;
    shape.addRoundedRect(bounds, cornerRadius, cornerRadius);
    painter.setClipPath(shape);
    painter.fillPath(shape, Theme::app.resolve(backgroundOpacity));

    const QRectF content =
        bounds.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    const QRectF dot(content.left(), content.center().y() - dotDiameter / 2, dotDiameter, dotDiameter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_restedToday ? Theme::accent.resolve() : Theme::secondary.resolve(faintDotOpacity));
    painter.drawEllipse(dot);

    // The figures keep their width; the caption gives way when the card is narrow.
    painter.setFont(Theme::monoSmall());
    painter.setPen(Theme::ink.resolve());
    const qreal figuresWidth = QFontMetricsF(Theme::monoSmall()).horizontalAdvance(m_figures);
    const QRectF figuresFrame(content.right() - figuresWidth, content.top(), figuresWidth, content.height());
    painter.drawText(figuresFrame, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, m_figures);

    painter.setFont(captionFont());
    painter.setPen(Theme::secondary.resolve());
    const qreal captionLeft = dot.right() + spacing;
    // On a card 188 wide with figures 90 wide, the figures start at 178 - 90 = 88 and the caption
    // at 24, which leaves it 88 - 12 - 24 = 52.
    const QRectF captionFrame(captionLeft, content.top(),
                              figuresFrame.left() - spacing - minimumGap - captionLeft, content.height());
    // On a very narrow card the frame's width turns negative, so the elision width is held at 0.
    const QString caption =
        QFontMetricsF(captionFont())
            .elidedText(m_caption, Qt::ElideRight, std::max<qreal>(captionFrame.width(), 0));
    painter.drawText(captionFrame, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);

    // The border lies inside the outline.
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Theme::line.resolve(borderOpacity), 1));
    // A pen 1 wide is centred on its path, so moving the path in by 0.5 keeps the whole stroke
    // within the bounds. The radius shrinks by the same 0.5 to stay parallel to the background's
    // corner.
    painter.drawRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius - 0.5, cornerRadius - 0.5);
}
