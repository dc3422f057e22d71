#include "WidgetBrandMark.h"

#include "Symbols.h"

namespace {
QImage loadIcon()
{
    for (const auto *name : {":/MenuBarIcon@2x.png", ":/MenuBarIcon.png"}) {
        QImage image(QString::fromLatin1(name));
        if (!image.isNull())
            return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return {};
}
} // namespace

const QImage &WidgetBrandMark::icon()
{
    static const QImage image = loadIcon();
    return image;
}

void WidgetBrandMark::paint(QPainter &painter, const QRectF &rect) const
{
    const QRectF frame(rect.center().x() - size / 2, rect.center().y() - size / 2, size, size);
    const QImage &image = icon();
    if (image.isNull()) {
        Symbols::paint(painter, frame, u"circle.dotted", theme.accent(), size);
        return;
    }
    // A template image: only its shape counts, filled with the accent colour.
    QImage tinted = image;
    {
        QPainter tint(&tinted);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(tinted.rect(), theme.accent());
    }
    const QSizeF fitted = QSizeF(image.size()).scaled(frame.size(), Qt::KeepAspectRatio);
    const QRectF target(frame.center().x() - fitted.width() / 2, frame.center().y() - fitted.height() / 2,
                        fitted.width(), fitted.height());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, tinted);
    painter.restore();
}
