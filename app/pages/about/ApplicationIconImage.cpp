/*
 * Paints the window icon, scaled and centred, inside a rounded clip. The icon is read again at
 * each paint, so nothing is cached here.
 */
#include "ApplicationIconImage.h"

#include "KitPainting.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

ApplicationIconImage::ApplicationIconImage(Options options, QWidget *parent)
    : QWidget(parent)
    , m_side(options.side)
    , m_cornerRadius(options.cornerRadius)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ApplicationIconImage::sizeHint() const
{
    // Rounded up so that a fractional side still fits: 63.5 gives 64.
    const int side = int(std::ceil(m_side));
    return {side, side};
}

void ApplicationIconImage::paintEvent(QPaintEvent *)
{
    const QIcon icon = QGuiApplication::windowIcon();
    if (icon.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds = rect();
    painter.setClipPath(KitPainting::roundedPath(bounds, m_cornerRadius));
    // The largest rendition that fits, drawn scaled to fit and centred.
    const QPixmap image = icon.pixmap(size(), devicePixelRatioF());
    // The pixmap may be smaller than asked for and is measured in device pixels, so its logical
    // size is what gets scaled: 128 pixels at a ratio of 2 count as 64.
    QSizeF fitted = image.deviceIndependentSize();
    fitted.scale(bounds.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), fitted);
    target.moveCenter(bounds.center());
    painter.drawPixmap(target, image, image.rect());
}
