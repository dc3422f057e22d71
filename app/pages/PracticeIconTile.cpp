/*
 * Fills a rounded tile and paints the symbol over it, so the order in paintEvent() matters. The
 * size is fixed whatever the symbol, which is why setSymbol() repaints without updating the
 * geometry.
 */
#include "PracticeIconTile.h"

#include "KitPainting.h"
#include "Symbols.h"
#include "Theme.h"

#include <QPainter>

PracticeIconTile::PracticeIconTile(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(tileSize, tileSize);
}

void PracticeIconTile::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    update();
}

void PracticeIconTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    KitPainting::fill(painter, rect(), cornerRadius, Theme::pale.resolve());
    Symbols::paint(painter, rect(), m_symbol, Theme::accent.resolve(), symbolSize);
}
