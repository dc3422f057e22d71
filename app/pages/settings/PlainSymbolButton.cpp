#include "PlainSymbolButton.h"

#include "Symbols.h"
#include "Theme.h"

#include <QPainter>
#include <cmath>

namespace {
// The colour switches at once, so neither flag is eased.
constexpr int noEasingMs = 0;
// Room around the glyph, so the pointer finds it easily.
constexpr qreal hitMargin = 2;
} // namespace

PlainSymbolButton::PlainSymbolButton(const QString &symbol, qreal pixelSize, QWidget *parent)
    : KitButton({.hoverDurationMs = noEasingMs, .pressDurationMs = noEasingMs}, parent)
    , m_symbol(symbol)
    , m_pixelSize(pixelSize)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&hover(), &HoverState::changed, this, [this] { update(); });
}

QSize PlainSymbolButton::sizeHint() const
{
    const int side = int(std::ceil(m_pixelSize + 2 * hitMargin));
    return {side, side};
}

void PlainSymbolButton::paintButton(QPainter &painter)
{
    const ThemeColor &color = hover().isHovered() ? Theme::ink : Theme::secondary;
    Symbols::paint(painter, rect(), m_symbol, color.resolve(), m_pixelSize);
}
