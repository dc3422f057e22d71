/*
 * Measures and paints a notice whose height depends on the width it gets. Layouts ask
 * heightForWidth, which wraps the text into the space right of the icon, and both size hints take
 * their height from it. paintEvent draws with the same font, flags and insets, so measuring and
 * painting have to change together or lines get clipped.
 */
#include "QuietNoticeBanner.h"

#include "KitPainting.h"
#include "Symbols.h"
#include "Theme.h"

#include <QPainter>
#include <cmath>

namespace {
constexpr int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr int minimumTextWidth = 80;
} // namespace

QuietNoticeBanner::QuietNoticeBanner(const QString &icon, const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_text(text)
{
    setFont(Theme::font(12, QFont::Medium));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void QuietNoticeBanner::setIcon(const QString &icon)
{
    m_icon = icon;
    update();
}

void QuietNoticeBanner::setText(const QString &text)
{
    m_text = text;
    // A new text can wrap to another number of lines, so the layout has to ask for the height
    // again; a new icon keeps its fixed box and needs only a repaint.
    updateGeometry();
    update();
}

QSize QuietNoticeBanner::sizeHint() const
{
    // The width at which nothing wraps: a text 100 wide asks for 31 + 100 + 11 = 142.
    const int width =
        int(std::ceil(textLeft() + QFontMetricsF(font()).horizontalAdvance(m_text) + horizontalPadding));
    return {width, heightForWidth(width)};
}

QSize QuietNoticeBanner::minimumSizeHint() const
{
    const int width = int(std::ceil(textLeft() + minimumTextWidth + horizontalPadding));
    return {width, heightForWidth(width)};
}

int QuietNoticeBanner::heightForWidth(int width) const
{
    const QFontMetricsF metrics(font());
    // Below a width of 43 the text is measured as if 1 were left, so the rectangle is never empty
    // or negative.
    const qreal textWidth = std::max(width - textLeft() - horizontalPadding, 1.0);
    const qreal textHeight = metrics.boundingRect(QRectF(0, 0, textWidth, 1e6), textFlags, m_text).height();
    const qreal content = std::max({textHeight, metrics.height(), iconTopPadding + iconSize});
    return int(std::ceil(content + 2 * verticalPadding));
}

void QuietNoticeBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    KitPainting::fill(painter, bounds, cornerRadius, Theme::pale.resolve());

    const QColor color = Theme::accent.resolve();
    const QFontMetricsF metrics(font());
    // The icon sits on the first line of text, one point lower.
    const QRectF iconRect(horizontalPadding, verticalPadding + iconTopPadding, iconSize,
                          std::max(metrics.height() - iconTopPadding, iconSize));
    Symbols::paint(painter, iconRect, m_icon, color, iconSize);
    painter.setFont(font());
    painter.setPen(color);
    painter.drawText(bounds.adjusted(textLeft(), verticalPadding, -horizontalPadding, -verticalPadding),
                     textFlags, m_text);
}
