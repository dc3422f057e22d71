/*
 * Paints one symbol, over a tile if one was set. Theme colours are stored unresolved and looked up
 * at each paint.
 */
#include "SymbolLabel.h"

#include "KitPainting.h"
#include "Symbols.h"

#include <QPainter>
#include <cmath>

SymbolLabel::SymbolLabel(const QString &symbol, qreal symbolSize, const ThemeColor &color, QWidget *parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_symbolSize(symbolSize)
    , m_color(color)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolLabel::setSymbol(const QString &symbol)
{
    // An unchanged symbol costs no repaint, so callers may set it at every refresh.
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    update();
}

void SymbolLabel::setTile(const ThemeColor &fill, qreal side, qreal cornerRadius)
{
    m_tile = Tile{fill, side, cornerRadius};
    // The tile's side replaces the symbol's size in `sizeHint`, so layouts must ask again: a 22
    // symbol on a 42 tile grows from 22 to 42.
    updateGeometry();
    update();
}

QSize SymbolLabel::sizeHint() const
{
    const int side = int(std::ceil(m_tile ? m_tile->side : m_symbolSize));
    return {side, side};
}

void SymbolLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    if (m_tile)
        KitPainting::fill(painter, bounds, m_tile->cornerRadius, m_tile->fill.resolve());
    Symbols::paint(painter, bounds, m_symbol, m_color.resolve(), m_symbolSize);
}
