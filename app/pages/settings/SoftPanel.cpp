/*
 * Paints the whole widget as one antialiased rounded shape, resolving the theme colour at every
 * paint instead of storing it.
 */
#include "SoftPanel.h"

#include "KitPainting.h"
#include "Theme.h"

#include <QPainter>

SoftPanel::SoftPanel(qreal cornerRadius, QWidget *parent)
    : QWidget(parent)
    , m_cornerRadius(cornerRadius)
{}

void SoftPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    KitPainting::fill(painter, rect(), m_cornerRadius, Theme::soft.resolve());
}
