#include "QuietCapsuleButton.h"

#include "KitPainting.h"
#include "Symbols.h"
#include "Theme.h"

#include <QPainter>
#include <cmath>

namespace {

struct CapsuleLook
{
    QColor fill;
    QColor border;
    QColor label;
};

/// The look of one emphasis for eased hover and press amounts (pressed wins over hovered for the
/// fill; the border follows hover alone).
CapsuleLook look(QuietCapsuleButton::Emphasis emphasis, qreal hover, qreal press)
{
    using KitPainting::mix;
    if (emphasis == QuietCapsuleButton::Emphasis::tinted) {
        const QColor fill = mix(Theme::pale.resolve(0.75), Theme::pale.resolve(), hover);
        return {mix(fill, Theme::pale.resolve(0.85), press),
                mix(Theme::accent.resolve(0.18), Theme::accent.resolve(0.35), hover),
                Theme::accent.resolve()};
    }
    const QColor fill = mix(Theme::app.resolve(), Theme::soft.resolve(), hover);
    return {mix(fill, Theme::softHover.resolve(), press), Theme::line.resolve(),
            mix(Theme::secondary.resolve(), Theme::ink.resolve(), hover)};
}

} // namespace

QuietCapsuleButton::QuietCapsuleButton(const QString &text, Emphasis emphasis, qreal verticalPadding,
                                       qreal horizontalPadding, QWidget *parent)
    : KitButton(hoverDurationMs, pressDurationMs, parent)
    , m_emphasis(emphasis)
    , m_verticalPadding(verticalPadding)
    , m_horizontalPadding(horizontalPadding)
{
    setText(text);
    setFont(Theme::font(int(fontSize), QFont::Medium));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void QuietCapsuleButton::setSymbol(const QString &name, SymbolPlacement placement, qreal pixelSize)
{
    m_symbol = name;
    m_symbolPlacement = placement;
    m_symbolSize = pixelSize;
    updateGeometry();
    update();
}

qreal QuietCapsuleButton::symbolWidth() const
{
    if (m_symbol.isEmpty())
        return 0;
    const qreal spacing =
        m_symbolPlacement == SymbolPlacement::leading ? leadingSymbolSpacing : trailingSymbolSpacing;
    return m_symbolSize + (text().isEmpty() ? 0 : spacing);
}

QSize QuietCapsuleButton::sizeHint() const
{
    const QFontMetricsF metrics(font());
    const qreal width = metrics.horizontalAdvance(text()) + symbolWidth() + 2 * m_horizontalPadding;
    const qreal height = std::max(metrics.height(), m_symbolSize) + 2 * m_verticalPadding;
    return {int(std::ceil(width)), int(std::ceil(height))};
}

QSize QuietCapsuleButton::minimumSizeHint() const
{
    return sizeHint();
}

void QuietCapsuleButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    if (!isEnabled())
        painter.setOpacity(disabledOpacity);
    KitPainting::scaleAbout(painter, bounds, 1 - (1 - pressedScale) * pressAmount());

    const CapsuleLook colors = look(m_emphasis, hoverAmount(), pressAmount());
    KitPainting::fill(painter, bounds, -1, colors.fill);
    KitPainting::strokeInside(painter, bounds, -1, 1, colors.border);

    const QRectF content =
        bounds.adjusted(m_horizontalPadding, m_verticalPadding, -m_horizontalPadding, -m_verticalPadding);
    const qreal textWidth = QFontMetricsF(font()).horizontalAdvance(text());
    qreal x = content.center().x() - (textWidth + symbolWidth()) / 2;
    const bool leading = m_symbolPlacement == SymbolPlacement::leading;
    if (!m_symbol.isEmpty() && leading) {
        Symbols::paint(painter, QRectF(x, content.top(), m_symbolSize, content.height()), m_symbol,
                       colors.label, m_symbolSize);
        x += symbolWidth();
    }
    painter.setFont(font());
    painter.setPen(colors.label);
    painter.drawText(QRectF(x, content.top(), textWidth, content.height()),
                     Qt::AlignCenter | Qt::TextSingleLine, text());
    if (!m_symbol.isEmpty() && !leading) {
        const qreal symbolX = x + textWidth + symbolWidth() - m_symbolSize;
        Symbols::paint(painter, QRectF(symbolX, content.top(), m_symbolSize, content.height()), m_symbol,
                       colors.label, m_symbolSize);
    }
}
