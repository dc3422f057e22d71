/*
 * Draws the brand artwork in the accent colour from an image kept between paints. Each paint
 * compares the accent and the device pixel ratio with those the image was made for, so after a
 * change of appearance or screen a plain repaint is enough to renew it.
 */
#include "BrandMark.h"

#include "TemplateArtwork.h"
#include "Theme.h"

#include <QPainter>
#include <cmath>

BrandMark::BrandMark(qreal size, QWidget *parent)
    : QWidget(parent)
    , m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSvgRenderer *BrandMark::image()
{
    return TemplateArtwork::brandIcon();
}

QSize BrandMark::sizeHint() const
{
    // Rounded up so that a fractional size is not cut off: 22.5 gives 23, and paintEvent() centres
    // the mark in the spare half point.
    const int side = int(std::ceil(m_size));
    return {side, side};
}

void BrandMark::paintEvent(QPaintEvent *)
{
    const QColor color = Theme::accent.resolve();
    const qreal ratio = devicePixelRatioF();
    if (m_cache.isNull() || m_cacheColor != color.rgba() || m_cache.devicePixelRatio() != ratio) {
        m_cache = image() ? TemplateArtwork::render(*image(), m_size, color, ratio) : QImage();
        m_cacheColor = color.rgba();
    }
    if (m_cache.isNull())
        return;
    QPainter painter(this);
    const QSizeF side(m_size, m_size);
    painter.drawImage(QRectF(QPointF((width() - m_size) / 2, (height() - m_size) / 2), side), m_cache);
}
