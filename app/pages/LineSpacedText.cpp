/*
 * Splits the text at "\n", wraps each paragraph, stacks the lines with a gap between them and
 * paints the result. The size hints, heightForWidth() and paintEvent() all go through a fresh
 * layOut(), so no cached layout can fall behind the text, font or width. A change that affects the
 * measured size must also call updateGeometry(), or the surrounding layout keeps using the old
 * hints.
 */
#include "LineSpacedText.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace {
// Wide enough for a few words; the paragraph may be squeezed to this.
constexpr int minimumWrapWidth = 80;
// So wide that in practice only "\n" ends a line, which makes the measured width the natural one.
constexpr qreal unlimitedWidth = 1e6;
} // namespace

LineSpacedText::LineSpacedText(const QString &text, const QFont &font, const ThemeColor &color,
                               qreal lineSpacing, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_color(color)
    , m_lineSpacing(lineSpacing)
{
    setFont(font);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

LineSpacedText::~LineSpacedText() = default;

void LineSpacedText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void LineSpacedText::setAlignment(Qt::Alignment alignment)
{
    // Alignment shifts lines sideways but leaves their size alone, so a repaint is enough.
    m_alignment = alignment;
    update();
}

LineSpacedText::Layout LineSpacedText::layOut(qreal width) const
{
    Layout result;
    QTextOption option(m_alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = 0;
    bool first = true;
    for (const QString &paragraph : m_text.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font());
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            if (!first)
                y += m_lineSpacing;
            first = false;
            line.setPosition(QPointF(0, y));
            y += line.height();
            result.width = std::max(result.width, line.naturalTextWidth());
        }
        layout->endLayout();
        result.paragraphs.push_back(std::move(layout));
    }
    result.height = y;
    return result;
}

QSize LineSpacedText::sizeHint() const
{
    const Layout layout = layOut(unlimitedWidth);
    return {int(std::ceil(layout.width)), std::max(int(std::ceil(layout.height)), minimumHeight())};
}

QSize LineSpacedText::minimumSizeHint() const
{
    // Layouts give the paragraph its height for the width they settle on; the height at the
    // narrowest width would only make scroll areas scroll for room nobody uses.
    const QSize natural = sizeHint();
    return {std::min(natural.width(), minimumWrapWidth), natural.height()};
}

int LineSpacedText::heightForWidth(int width) const
{
    // Rounded up so that the last line is not cut; a width of 0 or less is laid out as 1.
    return std::max(int(std::ceil(layOut(std::max(width, 1)).height)), minimumHeight());
}

void LineSpacedText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(m_color.resolve());
    const Layout layout = layOut(width());
    // Text 40 high in a widget 60 high starts at 10; text taller than the widget starts at 0, so
    // its first line stays visible.
    const QPointF origin(0, std::max((height() - layout.height) / 2, 0.0));
    for (const auto &paragraph : layout.paragraphs)
        paragraph->draw(&painter, origin);
}

void LineSpacedText::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}
