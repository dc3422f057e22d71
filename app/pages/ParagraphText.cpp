/*
 * Measures and paints wrapped text with one routine, layOut(), so the height reported for a width
 * matches the lines drawn at it. The size hints and heightForWidth() call it without a painter,
 * paintEvent() with one. No layout is kept between calls.
 */
#include "ParagraphText.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace {
// Narrow enough to sit beside an icon, wide enough for a few words.
constexpr int narrowestWidth = 80;
} // namespace

ParagraphText::ParagraphText(const QFont &font, const ThemeColor &color, qreal lineSpacing, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
    , m_lineSpacing(lineSpacing)
{
    setFont(font);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ParagraphText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

QSize ParagraphText::sizeHint() const
{
    // Rounded up, as a width even slightly below the text's advance would wrap its last word.
    const int width = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(m_text)));
    return {width, heightForWidth(width)};
}

QSize ParagraphText::minimumSizeHint() const
{
    // Text 300 wide may shrink to 80, while text 50 wide keeps 50; the height is then the one for
    // that width.
    const int width = std::min(sizeHint().width(), narrowestWidth);
    return {width, heightForWidth(width)};
}

int ParagraphText::heightForWidth(int width) const
{
    return int(std::ceil(layOut(std::max(width, 1), nullptr)));
}

void ParagraphText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_color.resolve());
    layOut(width(), &painter);
}

qreal ParagraphText::layOut(qreal width, QPainter *painter) const
{
    QTextLayout layout(m_text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    qreal bottom = QFontMetricsF(font()).height();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        bottom = y + line.height();
        // The extra space goes between lines, not after the last one.
        y = bottom + m_lineSpacing;
    }
    layout.endLayout();
    if (painter)
        layout.draw(painter, QPointF(0, 0));
    return bottom;
}
