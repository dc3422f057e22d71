/*
 * Keeps one renderer per embedded SVG, loaded on first use and null for good if that load fails,
 * and turns a renderer's shape into a square one-colour image by laying the colour over the
 * painted coverage.
 */
#include "TemplateArtwork.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <memory>

namespace TemplateArtwork {

namespace {
std::unique_ptr<QSvgRenderer> load(const QString &path)
{
    auto svg = std::make_unique<QSvgRenderer>(path);
    if (svg->isValid())
        return svg;
    qWarning("Cannot read the artwork %s", qPrintable(path));
    return nullptr;
}
} // namespace

QSvgRenderer *brandIcon()
{
    static const std::unique_ptr<QSvgRenderer> renderer = load(QStringLiteral(":/images/BrandIcon.svg"));
    return renderer.get();
}

QSvgRenderer *menuBarIcon()
{
    static const std::unique_ptr<QSvgRenderer> renderer = load(QStringLiteral(":/images/MenuBarIcon.svg"));
    return renderer.get();
}

QImage render(QSvgRenderer &artwork, qreal size, const QColor &color, qreal devicePixelRatio)
{
    // Rounded up so the mark is not short of pixels: size 18 at ratio 1.25 gives 22.5, hence 23.
    // The floor of 1 avoids a null image for size 0, on which no painter could start.
    const int pixels = std::max(1, int(std::ceil(size * devicePixelRatio)));
    QImage mark(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaled to fit, centred, keeping the artwork's proportions.
    const QSizeF fitted = QSizeF(artwork.defaultSize()).scaled(pixels, pixels, Qt::KeepAspectRatio);
    artwork.render(&painter,
                   QRectF(QPointF((pixels - fitted.width()) / 2, (pixels - fitted.height()) / 2), fitted));
    // A template keeps only the artwork's shape and takes the colour it is drawn in.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(mark.rect(), color);
    painter.end();
    // Set after painting, because the steps above count in device pixels and a painter begun later
    // would scale by it.
    mark.setDevicePixelRatio(devicePixelRatio);
    return mark;
}

} // namespace TemplateArtwork
