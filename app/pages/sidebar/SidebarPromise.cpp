/*
 * Draws a multi-line text, one elided line under another, and sizes itself with the same font and
 * line spacing that painting uses. setText() stores the string, and both the size hint and
 * paintEvent() split it again at its newlines, so no line list can go stale.
 */
#include "SidebarPromise.h"

#include "Theme.h"

#include <QPainter>

namespace {
constexpr int horizontalPadding = 2;

QFont promiseFont()
{
    return Theme::font(11);
}
} // namespace

SidebarPromise::SidebarPromise(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SidebarPromise::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

QSize SidebarPromise::sizeHint() const
{
    const QFontMetrics metrics(promiseFont());
    const QStringList all = lines();
    int width = 0;
    for (const QString &line : all)
        width = std::max(width, metrics.horizontalAdvance(line));
    // Gaps lie only between lines: three lines take 3 heights plus 2 * 4. Empty text splits into
    // one empty line, so the gap count never falls below 0.
    const int height = int(all.size()) * metrics.height() + int(all.size() - 1) * lineSpacing;
    return {horizontalPadding + width + horizontalPadding, height};
}

QSize SidebarPromise::minimumSizeHint() const
{
    // Width 0 lets a layout squeeze the lines, which painting then elides.
    return {0, sizeHint().height()};
}

void SidebarPromise::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(promiseFont());
    painter.setPen(Theme::secondary.resolve());
    const QFontMetricsF metrics(promiseFont());
    const qreal textWidth = width() - 2 * horizontalPadding;
    qreal top = 0;
    for (const QString &line : lines()) {
        const QString shown = metrics.elidedText(line, Qt::ElideRight, textWidth);
        painter.drawText(QRectF(horizontalPadding, top, textWidth, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        top += metrics.height() + lineSpacing;
    }
}
