#pragma once

#include "KitPainting.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRegion>
#include <QSize>
#include <cmath>
#include <optional>

/// A widget's drawing kept as a premultiplied image on the device's pixel grid and copied back
/// while everything it is drawn from stays the same: an animation passing under a control
/// repaints the control on every frame, and one copy costs far less than its paths and text.
/// The image is made the second time the same drawing is asked for, so a drawing that changes
/// on every paint (an easing hover) costs no more than before, and one painted once keeps none.
/// `Key` holds all the drawing depends on besides the size and the scale. Only for drawings
/// whose text lies on an opaque fill of their own: text antialiased straight onto the window
/// blends against the colours under it, which text on a transparent image cannot. Where the
/// desktop has text antialiased by subpixels, the drawing is never kept.
template <typename Key> class CachedDrawing final
{
public:
    /// Paints the drawing of a widget of `size` for `key` within `areas`, in the widget's
    /// coordinates; `draw(painter)` draws it afresh from the widget's top left corner.
    template <typename Draw>
    void paint(QPainter &painter, QSize size, const QRegion &areas, const Key &key, Draw &&draw)
    {
        const std::optional<int> scale = gridScale(painter);
        if (!scale) {
            forget();
            draw(painter);
            return;
        }
        const Drawn now{key, size, *scale};
        if (m_drawn != now) {
            m_drawn = now;
            m_image = QImage();
            m_drawsDirectly = false;
            draw(painter);
            return;
        }
        if (m_image.isNull() && !m_drawsDirectly) {
            m_drawsDirectly = KitPainting::drawsSubpixelText(painter.font());
            if (!m_drawsDirectly)
                m_image = render(painter, size, *scale, draw);
        }
        if (m_drawsDirectly)
            draw(painter);
        else
            KitPainting::drawImage(painter, QPointF(), m_image, areas);
    }

    /// Lets the image go; the next paint draws afresh.
    void forget()
    {
        m_drawn.reset();
        m_image = QImage();
    }

private:
    struct Drawn
    {
        Key key;
        QSize size;
        int scale;
        bool operator==(const Drawn &) const = default;
    };

    /// The whole device pixels a point of the widget takes, while its pixels fall on the
    /// device's; none otherwise (a fractional scale or offset, a turned painter): an image
    /// copied there would be resampled.
    static std::optional<int> gridScale(const QPainter &painter)
    {
        const QTransform device = painter.deviceTransform();
        const qreal scale = device.m11();
        const bool onGrid = device.type() <= QTransform::TxScale && scale == device.m22() && scale >= 1 &&
                            scale == std::floor(scale) && device.dx() == std::floor(device.dx()) &&
                            device.dy() == std::floor(device.dy());
        return onGrid ? std::optional<int>(int(scale)) : std::nullopt;
    }

    /// The drawing on a transparent image, started from the widget painter's font, pen and
    /// brush and its device's resolution, as the widget's own drawing is.
    template <typename Draw> static QImage render(const QPainter &painter, QSize size, int scale, Draw &draw)
    {
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        const QPaintDevice *device = painter.device();
        image.setDotsPerMeterX(qRound(device->logicalDpiX() * 100 / 2.54));
        image.setDotsPerMeterY(qRound(device->logicalDpiY() * 100 / 2.54));
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        imagePainter.setFont(painter.font());
        imagePainter.setPen(painter.pen());
        imagePainter.setBrush(painter.brush());
        imagePainter.setLayoutDirection(painter.layoutDirection());
        draw(imagePainter);
        return image;
    }

    std::optional<Drawn> m_drawn;
    QImage m_image;
    /// The drawing's text is antialiased by subpixels: it is drawn afresh each time, not kept.
    bool m_drawsDirectly = false;
};
