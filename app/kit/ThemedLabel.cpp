/*
 * Measures and paints a text in one of two ways. Without extra line spacing, font metrics and
 * QPainter::drawText() share the flags from textFlags(). With it, layOutSpacedLines() serves both
 * heightForWidth() and paintEvent(), so the measured and painted heights agree. The glyphs painted
 * last are kept, and a change of text, font, wrapping, spacing or alignment must reset them; the
 * colour is applied at each painting and needs no reset.
 */
#include "ThemedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace {
// Wide enough for a few words; a wrapping label may be squeezed to this.
constexpr int minimumWrapWidth = 80;
constexpr qreal unlimitedHeight = 1e6;
} // namespace

ThemedLabel::ThemedLabel(const QString &text, const QFont &font, const ThemeColor &color, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_color(color)
{
    setFont(font);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ThemedLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    relayout();
}

void ThemedLabel::setColor(const ThemeColor &color, qreal opacity)
{
    m_color = color;
    m_opacity = opacity;
    update();
}

void ThemedLabel::setWordWrap(bool wrap)
{
    if (wrap == m_wordWrap)
        return;
    m_wordWrap = wrap;
    // A wrapping label may be made taller or shorter than its hint; a single line keeps its
    // height.
    QSizePolicy policy(QSizePolicy::Preferred, wrap ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
    relayout();
}

void ThemedLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    // Horizontal alignment is part of the kept glyph positions, so they must go. The size does not
    // depend on it, so the layout is not asked again.
    m_paintedLines.reset();
    update();
}

void ThemedLabel::setLineSpacing(qreal extraPoints)
{
    if (extraPoints == m_lineSpacing)
        return;
    m_lineSpacing = extraPoints;
    relayout();
}

QSize ThemedLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // Measured without wrapping, so a wrapping label prefers the width of its longest line as
    // broken by newlines alone.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, unlimitedHeight, unlimitedHeight),
                                               textFlags() & ~Qt::TextWordWrap, m_text);
    const int width = int(std::ceil(bounds.width()));
    if (spacesLines())
        return {width, heightForWidth(width)};
    // An empty text has no bounds; the font's height keeps the label one line tall.
    return {width, int(std::ceil(std::max(bounds.height(), metrics.height())))};
}

QSize ThemedLabel::minimumSizeHint() const
{
    if (!m_wordWrap)
        return sizeHint();
    // A text 300 wide may be squeezed to 80, while one 50 wide keeps its 50.
    const int width = std::min(sizeHint().width(), minimumWrapWidth);
    return {width, heightForWidth(width)};
}

int ThemedLabel::heightForWidth(int width) const
{
    if (spacesLines()) {
        QTextLayout layout;
        return int(std::ceil(layOutSpacedLines(layout, std::max(width, 1))));
    }
    const QFontMetricsF metrics(font());
    const QRectF bounds =
        metrics.boundingRect(QRectF(0, 0, std::max(width, 1), unlimitedHeight), textFlags(), m_text);
    return int(std::ceil(std::max(bounds.height(), metrics.height())));
}

void ThemedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(m_color.resolve(m_opacity));
    if (!spacesLines()) {
        painter.drawText(rect(), textFlags(), m_text);
        return;
    }
    // A resize does not reset the kept lines, so the width is compared here. A new height only
    // shifts the block and needs no new layout.
    if (!m_paintedLines || m_paintedWidth != width()) {
        QTextLayout layout;
        m_paintedHeight = layOutSpacedLines(layout, width());
        m_paintedLines = layout.glyphRuns();
        m_paintedWidth = width();
    }
    // Top alignment leaves this at 0. A block taller than the label overflows evenly when centred:
    // 60 in a height of 40 starts at -10.
    qreal top = 0;
    if (m_alignment & Qt::AlignBottom)
        top = height() - m_paintedHeight;
    else if (m_alignment & Qt::AlignVCenter)
        top = (height() - m_paintedHeight) / 2;
    for (const QGlyphRun &run : *m_paintedLines)
        painter.drawGlyphRun(QPointF(0, top), run);
}

void ThemedLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // The kept glyphs belong to the old font, and the size hints change with it.
        m_paintedLines.reset();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

int ThemedLabel::textFlags() const
{
    return int(m_alignment) | (m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
}

qreal ThemedLabel::layOutSpacedLines(QTextLayout &layout, qreal width) const
{
    // As the painter's text drawing does, a newline breaks the line.
    QString text = m_text;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(text);
    layout.setFont(font());
    QTextOption option(m_alignment & Qt::AlignHorizontal_Mask);
    // A word longer than the width breaks rather than runs past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    const QFontMetricsF metrics(font());
    // A font's negative leading counts as none, so it cannot eat into the extra spacing.
    const qreal lineGap = std::max(metrics.leading(), 0.0) + m_lineSpacing;
    qreal y = 0;
    qreal bottom = metrics.height();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        // The gap goes into the next line's position but not into the bottom: three lines of 20
        // with a gap of 4 end at 20, 44 and 68, and 68 is returned.
        bottom = y + line.height();
        y = bottom + lineGap;
    }
    layout.endLayout();
    return bottom;
}

void ThemedLabel::relayout()
{
    m_paintedLines.reset();
    updateGeometry();
    update();
}
