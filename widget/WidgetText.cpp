#include "WidgetText.h"

#include "ScriptFonts.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <cmath>

namespace WidgetText {

namespace {
struct Line
{
    QString text;
    qreal width = 0;
};

// Breaks `text` into at most `maxLines` lines of `width`; the last kept line is elided when
// text remains.
QList<Line> wrap(const QString &text, const QFont &font, const QPaintDevice &device, qreal width,
                 int maxLines)
{
    const QFontMetricsF metrics(font, &device);
    QTextLayout layout(text, font, &device);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<Line> lines;
    while (lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        QString shown = text.mid(line.textStart(), line.textLength()).trimmed();
        if (lines.size() + 1 == maxLines && line.textStart() + line.textLength() < text.size())
            shown = metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
        lines.append({shown, metrics.horizontalAdvance(shown)});
    }
    layout.endLayout();
    return lines;
}
} // namespace

QFont font(const Style &style, const QPaintDevice &device, qreal scale)
{
    QFont font = ScriptFonts::font(style.monospaced ? ScriptFonts::Design::monospaced
                                                    : ScriptFonts::Design::proportional);
    // Point sizes keep fractions where pixel sizes do not; converted at the device's resolution
    // they give exactly the pixel size asked for.
    font.setPointSizeF(style.size * scale * 72.0 / qreal(device.logicalDpiY()));
    font.setWeight(style.weight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.tracking * scale);
    return font;
}

QSizeF size(const QString &text, const Style &style, const QPaintDevice &device)
{
    const QFontMetricsF metrics(font(style, device), &device);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

qreal ascent(const Style &style, const QPaintDevice &device)
{
    return QFontMetricsF(font(style, device), &device).ascent();
}

void draw(QPainter &painter, const QRectF &rect, const QString &text, const Style &style, const QColor &color,
          Qt::Alignment alignment, qreal minimumScale)
{
    const QPaintDevice &device = *painter.device();
    QFont chosen = font(style, device);
    QFontMetricsF metrics(chosen, &device);
    qreal natural = metrics.horizontalAdvance(text);
    if (natural > rect.width() && minimumScale < 1 && natural > 0) {
        const qreal scale = std::max(minimumScale, rect.width() / natural);
        chosen = font(style, device, scale);
        metrics = QFontMetricsF(chosen, &device);
        natural = metrics.horizontalAdvance(text);
    }
    // The countdown draws every second: text that fits is measured once.
    const bool elided = natural > rect.width() + 0.01;
    const QString shown = elided ? metrics.elidedText(text, Qt::ElideRight, rect.width()) : text;
    const qreal width = elided ? metrics.horizontalAdvance(shown) : natural;

    qreal x = rect.left();
    if (alignment & Qt::AlignHCenter)
        x = rect.center().x() - width / 2;
    else if (alignment & Qt::AlignRight)
        x = rect.right() - width;
    qreal top = rect.top();
    if (alignment & Qt::AlignVCenter)
        top = rect.center().y() - metrics.height() / 2;
    else if (alignment & Qt::AlignBottom)
        top = rect.bottom() - metrics.height();

    painter.save();
    painter.setFont(chosen);
    painter.setPen(color);
    painter.drawText(QPointF(x, top + metrics.ascent()), shown);
    painter.restore();
}

QSizeF wrappedSize(const QString &text, const Style &style, const QPaintDevice &device, qreal width,
                   int maxLines)
{
    const QFont chosen = font(style, device);
    const QList<Line> lines = wrap(text, chosen, device, width, maxLines);
    qreal widest = 0;
    for (const Line &line : lines)
        widest = std::max(widest, line.width);
    return {widest, QFontMetricsF(chosen, &device).height() * qreal(lines.size())};
}

void drawWrapped(QPainter &painter, const QRectF &rect, const QString &text, const Style &style,
                 const QColor &color, int maxLines)
{
    const QPaintDevice &device = *painter.device();
    const QFont chosen = font(style, device);
    const QFontMetricsF metrics(chosen, &device);
    const QList<Line> lines = wrap(text, chosen, device, rect.width(), maxLines);
    painter.save();
    painter.setFont(chosen);
    painter.setPen(color);
    qreal top = rect.center().y() - metrics.height() * qreal(lines.size()) / 2;
    for (const Line &line : lines) {
        painter.drawText(QPointF(rect.center().x() - line.width / 2, top + metrics.ascent()), line.text);
        top += metrics.height();
    }
    painter.restore();
}

} // namespace WidgetText
