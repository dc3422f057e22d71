#include "WidgetCountdownCells.h"

#include "WidgetCountdown.h"

#include <QGlyphRun>
#include <QPainter>
#include <cstring>

namespace {
// The device pixels `glyph` colours drawn at `pen` as the countdown draws it, at `ratio` device
// pixels per pixel; null where they could not be found. Found by drawing the glyph, since its
// outline does not say where its antialiased edge ends once placed on the pixel grid.
QRect drawnPixels(const QRawFont &font, quint32 glyph, QPointF pen, qreal ratio)
{
    const QRectF outline = font.boundingRect(glyph).translated(pen);
    // Whole device pixels around the outline, so the glyph keeps its place within a pixel.
    constexpr int margin = 3;
    const QRect around = QRectF(outline.topLeft() * ratio, outline.size() * ratio)
                             .toAlignedRect()
                             .adjusted(-margin, -margin, margin, margin);
    QImage scratch(around.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(ratio);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        painter.translate(-QPointF(around.topLeft()) / ratio);
        painter.setPen(Qt::black);
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes({glyph});
        run.setPositions({QPointF()});
        painter.drawGlyphRun(pen, run);
    }
    QRect drawn;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    // Touching the scratch's edge, the glyph may reach further.
    if (drawn.left() <= 0 || drawn.top() <= 0 || drawn.right() >= scratch.width() - 1 ||
        drawn.bottom() >= scratch.height() - 1)
        return {};
    return drawn.translated(around.topLeft());
}
} // namespace

std::optional<WidgetCountdownCells> WidgetCountdownCells::of(const WidgetCountdown &countdown,
                                                             const QRectF &area, const QImage &image,
                                                             qreal ratio, const QRect &rows)
{
    const std::optional<WidgetText::ClockPlaces> places = countdown.places(area, image);
    if (!places)
        return std::nullopt;
    const QList<quint32> glyphs = places->font.glyphIndexesForString(QString(WidgetText::clockCharacters));
    WidgetCountdownCells cells;
    for (const QPointF &pen : places->pens) {
        QRect reach;
        for (const quint32 glyph : glyphs) {
            const QRect drawn = drawnPixels(places->font, glyph, pen, ratio);
            if (drawn.isNull() || !rows.contains(drawn))
                return std::nullopt;
            reach |= drawn;
        }
        if (!cells.m_bands.isEmpty() && cells.m_bands.last().right() >= reach.left())
            return std::nullopt;
        cells.m_bands.append(QRect(reach.left(), rows.top(), reach.width(), rows.height()));
    }
    return cells;
}

void WidgetCountdownCells::keep(const QImage &image, const QString &text)
{
    for (qsizetype place = 0; place < m_bands.size(); ++place) {
        const std::pair key(place, text[place]);
        if (!m_kept.contains(key))
            m_kept.insert(key, image.copy(m_bands[place]));
    }
    m_shown = text;
}

std::optional<QRect> WidgetCountdownCells::changesFor(const QString &text) const
{
    if (!fits(text))
        return std::nullopt;
    QRect changed;
    for (qsizetype place = 0; place < m_bands.size(); ++place) {
        if (text[place] == m_shown[place])
            continue;
        if (!m_kept.contains({place, text[place]}))
            return std::nullopt;
        changed |= m_bands[place];
    }
    return changed;
}

void WidgetCountdownCells::copy(QImage &image, const QString &text)
{
    const int bytesPerPixel = image.depth() / 8;
    // Asked for once: each scanLine() would check the image is not shared again.
    uchar *const pixels = image.bits();
    for (qsizetype place = 0; place < m_bands.size(); ++place) {
        if (text[place] == m_shown[place])
            continue;
        const QRect &band = m_bands[place];
        const QImage &kept = m_kept[{place, text[place]}];
        for (int row = 0; row < band.height(); ++row)
            std::memcpy(pixels + (band.top() + row) * image.bytesPerLine() + band.left() * bytesPerPixel,
                        kept.constScanLine(row), size_t(band.width() * bytesPerPixel));
    }
    m_shown = text;
}
