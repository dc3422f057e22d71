#include "ThemedLabel.h"

#include <QEvent>
#include <QPainter>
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
    QSizePolicy policy(QSizePolicy::Preferred, wrap ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
    relayout();
}

void ThemedLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QSize ThemedLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, unlimitedHeight, unlimitedHeight),
                                               textFlags() & ~Qt::TextWordWrap, m_text);
    return {int(std::ceil(bounds.width())), int(std::ceil(std::max(bounds.height(), metrics.height())))};
}

QSize ThemedLabel::minimumSizeHint() const
{
    if (!m_wordWrap)
        return sizeHint();
    const int width = std::min(sizeHint().width(), minimumWrapWidth);
    return {width, heightForWidth(width)};
}

int ThemedLabel::heightForWidth(int width) const
{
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
    painter.drawText(rect(), textFlags(), m_text);
}

void ThemedLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

int ThemedLabel::textFlags() const
{
    return int(m_alignment) | (m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
}

void ThemedLabel::relayout()
{
    updateGeometry();
    update();
}
