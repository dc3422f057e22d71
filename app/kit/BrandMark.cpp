#include "BrandMark.h"

#include "Theme.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <memory>

BrandMark::BrandMark(qreal size, QWidget *parent)
    : QWidget(parent)
    , m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSvgRenderer *BrandMark::image()
{
    static const std::unique_ptr<QSvgRenderer> renderer = [] {
        auto svg = std::make_unique<QSvgRenderer>(QStringLiteral(":/images/BrandIcon.svg"));
        return svg->isValid() ? std::move(svg) : nullptr;
    }();
    return renderer.get();
}

QImage BrandMark::render(qreal size, const QColor &color, qreal devicePixelRatio)
{
    QSvgRenderer *artwork = image();
    if (!artwork)
        return {};
    const int pixels = std::max(1, int(std::ceil(size * devicePixelRatio)));
    QImage mark(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaled to fit, centred, keeping the artwork's proportions.
    const QSizeF fitted = QSizeF(artwork->defaultSize()).scaled(pixels, pixels, Qt::KeepAspectRatio);
    artwork->render(&painter,
                    QRectF(QPointF((pixels - fitted.width()) / 2, (pixels - fitted.height()) / 2), fitted));
    // A template keeps only the artwork's shape and takes the colour it is drawn in.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(mark.rect(), color);
    painter.end();
    mark.setDevicePixelRatio(devicePixelRatio);
    return mark;
}

QSize BrandMark::sizeHint() const
{
    const int side = int(std::ceil(m_size));
    return {side, side};
}

void BrandMark::paintEvent(QPaintEvent *)
{
    const QColor color = Theme::accent.resolve();
    const qreal ratio = devicePixelRatioF();
    if (m_cache.isNull() || m_cacheColor != color.rgba() || m_cache.devicePixelRatio() != ratio) {
        m_cache = render(m_size, color, ratio);
        m_cacheColor = color.rgba();
    }
    if (m_cache.isNull())
        return;
    QPainter painter(this);
    const QSizeF side(m_size, m_size);
    painter.drawImage(QRectF(QPointF((width() - m_size) / 2, (height() - m_size) / 2), side), m_cache);
}
