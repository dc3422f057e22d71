/*
 * Paints a symbol, over a filled tile if one has been set. The tile's size then replaces the
 * symbol's own as the size hint, so setTile() has to update the geometry as well as repaint.
 */
#include "SymbolLabel.h"

#include "KitPainting.h"
#include "Symbols.h"

#include <QPainter>
#include <cmath>

SymbolLabel::SymbolLabel(const QString &symbol, qreal pixelSize, const ThemeColor &color, QWidget *parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_pixelSize(pixelSize)
    , m_color(color)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolLabel::setTile(const ThemeColor &fill, qreal cornerRadius, QSize size)
{
    m_tile = Tile{fill, cornerRadius, size};
    updateGeometry();
    update();
}

QSize SymbolLabel::sizeHint() const
{
    if (m_tile)
        return m_tile->size;
    // Rounded up to whole pixels so the symbol fits: 10.5 gives a square of 11.
    const int side = int(std::ceil(m_pixelSize));
    return {side, side};
}

void SymbolLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_tile)
        KitPainting::fill(painter, rect(), m_tile->cornerRadius, m_tile->fill.resolve());
    Symbols::paint(painter, rect(), m_symbol, m_color.resolve(), m_pixelSize);
}
