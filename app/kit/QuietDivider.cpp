/*
 * Fills its whole area with one theme colour, resolved again at each paint, at the fixed height of
 * its size hint.
 */
#include "QuietDivider.h"

#include "Theme.h"

#include <QPainter>

QuietDivider::QuietDivider(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void QuietDivider::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Theme::line.resolve());
}
