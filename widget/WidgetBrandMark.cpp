#include "WidgetBrandMark.h"

#include "Symbols.h"
#include "TemplateArtwork.h"

QSvgRenderer *WidgetBrandMark::icon()
{
    return TemplateArtwork::menuBarIcon();
}

void WidgetBrandMark::paint(QPainter &painter, const QRectF &rect) const
{
    const QRectF frame(rect.center().x() - size / 2, rect.center().y() - size / 2, size, size);
    QSvgRenderer *artwork = icon();
    if (!artwork) {
        Symbols::paint(painter, frame, u"circle.dotted", theme.accent(), size);
        return;
    }
    // Drawn at the pixels of the device, so the mark stays sharp on a high-density screen.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.drawImage(frame, TemplateArtwork::render(*artwork, size, theme.accent(), ratio));
}
