#include "WidgetText.h"

#include "ScriptFonts.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace WidgetText {

namespace {
QSet<QFont> &keptFonts()
{
    static QSet<QFont> kept;
    return kept;
}

struct Line
{
    QString text;
    qreal width = 0;
};

// Breaks `text` into at most `maxLines` lines of `width`; the last kept line is elided when
// text remains.
QList<Line> wrap(const QString &text, const QFont &font, const QPaintDevice &device, qreal width,
                 int maxLines)
{
    const QFontMetricsF metrics(font, &device);
    QTextLayout layout(text, font, &device);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<Line> lines;
    while (lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        QString shown = text.mid(line.textStart(), line.textLength()).trimmed();
        if (lines.size() + 1 == maxLines && line.textStart() + line.textLength() < text.size())
            shown = metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
        lines.append({shown, metrics.horizontalAdvance(shown)});
    }
    layout.endLayout();
    return lines;
}

// The countdown draws its digits every second. Shaping them again each time is most of what the
// widget does while it waits, so digits and colons are placed from the font's own advances
// wherever its shaping would leave them as they are.
bool isClockText(const QString &text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return clockCharacters.contains(c); });
}

// The font's own glyphs, and whether shaping keeps each digit and colon as its own glyph at its own
// advance, found once per font.
struct ClockFace
{
    QRawFont raw;
    bool placesLikeShaping = false;
};

QGlyphRun placedGlyphs(const QRawFont &raw, qreal spacing, const QString &text)
{
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    positions.reserve(advances.size() + 1);
    qreal x = 0;
    for (const QPointF &advance : advances) {
        positions.append(QPointF(x, 0));
        x += advance.x() + spacing;
    }
    positions.append(QPointF(x, 0));
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

// Keyed by the font itself: spelling out its key each second costs more than the check saves.
QHash<std::pair<QFont, int>, ClockFace> &clockFaces()
{
    static QHash<std::pair<QFont, int>, ClockFace> known;
    return known;
}

const ClockFace &clockFace(const QFont &font, const QPaintDevice &device)
{
    QHash<std::pair<QFont, int>, ClockFace> &known = clockFaces();
    const std::pair<QFont, int> key{font, device.logicalDpiY()};
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    ClockFace face{QRawFont::fromFont(font)};
    const QString probe = QStringLiteral("0123456789:00:11:23");
    QTextLayout layout(probe, font, &device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> shaped = layout.glyphRuns();
    const QGlyphRun placed = placedGlyphs(face.raw, font.letterSpacing(), probe);
    bool same = shaped.size() == 1 && shaped.front().glyphIndexes() == placed.glyphIndexes();
    for (qsizetype i = 0; same && i < placed.glyphIndexes().size(); ++i)
        same = qFuzzyCompare(1 + shaped.front().positions()[i].x() - shaped.front().positions()[0].x(),
                             1 + placed.positions()[i].x());
    face.placesLikeShaping = same;
    return *known.insert(key, face);
}

struct Measured
{
    qreal width = 0;
    /// The glyphs as placed, for clock text its font's shaping leaves alone.
    std::optional<QGlyphRun> glyphs;
};

Measured measure(const QString &text, const QFont &font, const QFontMetricsF &metrics,
                 const QPaintDevice &device)
{
    if (!isClockText(text))
        return {metrics.horizontalAdvance(text), std::nullopt};
    const ClockFace &face = clockFace(font, device);
    if (!face.placesLikeShaping)
        return {metrics.horizontalAdvance(text), std::nullopt};
    QGlyphRun run = placedGlyphs(face.raw, font.letterSpacing(), text);
    QList<QPointF> positions = run.positions();
    const qreal width = positions.takeLast().x();
    run.setPositions(positions);
    return {width, run};
}

// The glyphs of `run` whose ink reaches into `bounds`: the countdown draws a digit or two a
// second, clipped to them.
QGlyphRun reaching(const QGlyphRun &run, const QRectF &bounds)
{
    const QRawFont raw = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    QList<quint32> keptGlyphs;
    QList<QPointF> keptPositions;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // Antialiasing reaches a pixel past the outline.
        if (raw.boundingRect(glyphs[i]).translated(positions[i]).adjusted(-1, -1, 1, 1).intersects(bounds)) {
            keptGlyphs.append(glyphs[i]);
            keptPositions.append(positions[i]);
        }
    }
    QGlyphRun kept = run;
    kept.setGlyphIndexes(keptGlyphs);
    kept.setPositions(keptPositions);
    return kept;
}

// One line as draw() lays it out: the font, what is shown from where, and for clock text the
// glyphs as placed.
struct Placed
{
    QFont font;
    QString shown;
    QPointF baseline;
    std::optional<QGlyphRun> glyphs;
};

Placed place(const QPaintDevice &device, const QRectF &rect, const QString &text, const Style &style,
             Qt::Alignment alignment, qreal minimumScale)
{
    QFont chosen = font(style, device);
    QFontMetricsF metrics(chosen, &device);
    Measured measured = measure(text, chosen, metrics, device);
    if (measured.width > rect.width() && minimumScale < 1 && measured.width > 0) {
        const qreal scale = std::max(minimumScale, rect.width() / measured.width);
        chosen = font(style, device, scale);
        metrics = QFontMetricsF(chosen, &device);
        measured = measure(text, chosen, metrics, device);
    }
    // The countdown draws every second: text that fits is measured once.
    const bool elided = measured.width > rect.width() + 0.01;
    const QString shown = elided ? metrics.elidedText(text, Qt::ElideRight, rect.width()) : text;
    const qreal width = elided ? metrics.horizontalAdvance(shown) : measured.width;

    qreal x = rect.left();
    if (alignment & Qt::AlignHCenter)
        x = rect.center().x() - width / 2;
    else if (alignment & Qt::AlignRight)
        x = rect.right() - width;
    qreal top = rect.top();
    if (alignment & Qt::AlignVCenter)
        top = rect.center().y() - metrics.height() / 2;
    else if (alignment & Qt::AlignBottom)
        top = rect.bottom() - metrics.height();
    return {chosen, shown, QPointF(x, top + metrics.ascent()), elided ? std::nullopt : measured.glyphs};
}
} // namespace

QFont font(const Style &style, const QPaintDevice &device, qreal scale)
{
    QFont font = ScriptFonts::font(style.monospaced ? ScriptFonts::Design::monospaced
                                                    : ScriptFonts::Design::proportional);
    // Point sizes keep fractions where pixel sizes do not; converted at the device's resolution
    // they give exactly the pixel size asked for.
    font.setPointSizeF(style.size * scale * 72.0 / qreal(device.logicalDpiY()));
    font.setWeight(style.weight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.tracking * scale);
    // Qt finds a font's glyphs anew for each new QFont it measures or draws; the countdown asks
    // for the same few fonts every second, so the ones asked for are kept until forgotten.
    QSet<QFont> &kept = keptFonts();
    if (kept.size() > 32)
        kept.clear();
    return *kept.insert(font);
}

void forgetKeptFonts()
{
    keptFonts().clear();
    clockFaces().clear();
    // Qt's cache keeps every face it loaded, and its file mapped, until it holds megabytes.
    QFont::cleanup();
}

QSizeF size(const QString &text, const Style &style, const QPaintDevice &device)
{
    const QFontMetricsF metrics(font(style, device), &device);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

qreal ascent(const Style &style, const QPaintDevice &device)
{
    return QFontMetricsF(font(style, device), &device).ascent();
}

void draw(QPainter &painter, const QRectF &rect, const QString &text, const Style &style, const QColor &color,
          Qt::Alignment alignment, qreal minimumScale)
{
    const Placed placed = place(*painter.device(), rect, text, style, alignment, minimumScale);
    painter.save();
    painter.setPen(color);
    if (placed.glyphs) {
        painter.drawGlyphRun(
            placed.baseline,
            painter.hasClipping()
                ? reaching(*placed.glyphs, painter.clipBoundingRect().translated(-placed.baseline))
                : *placed.glyphs);
    } else {
        painter.setFont(placed.font);
        painter.drawText(placed.baseline, placed.shown);
    }
    painter.restore();
}

QList<QRectF> characterInk(const QPaintDevice &device, const QRectF &rect, const QString &text,
                           const Style &style, Qt::Alignment alignment, qreal minimumScale)
{
    const Placed placed = place(device, rect, text, style, alignment, minimumScale);
    if (!placed.glyphs)
        return {};
    const QRawFont raw = placed.glyphs->rawFont();
    const QList<quint32> glyphs = placed.glyphs->glyphIndexes();
    const QList<QPointF> positions = placed.glyphs->positions();
    QList<QRectF> ink;
    ink.reserve(glyphs.size());
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        ink.append(raw.boundingRect(glyphs[i]).translated(placed.baseline + positions[i]));
    return ink;
}

std::optional<ClockPlaces> clockPlaces(const QPaintDevice &device, const QRectF &rect, const QString &text,
                                       const Style &style, Qt::Alignment alignment, qreal minimumScale)
{
    const Placed placed = place(device, rect, text, style, alignment, minimumScale);
    if (!placed.glyphs)
        return std::nullopt;
    const QRawFont raw = placed.glyphs->rawFont();
    const QList<QPointF> advances =
        raw.advancesForGlyphIndexes(raw.glyphIndexesForString(QString(clockCharacters)));
    if (std::adjacent_find(advances.begin(), advances.end(), std::not_equal_to<>()) != advances.end())
        return std::nullopt;
    ClockPlaces places{raw, placed.glyphs->positions()};
    for (QPointF &pen : places.pens)
        pen += placed.baseline;
    return places;
}

QSizeF wrappedSize(const QString &text, const Style &style, const QPaintDevice &device, qreal width,
                   int maxLines)
{
    const QFont chosen = font(style, device);
    const QList<Line> lines = wrap(text, chosen, device, width, maxLines);
    qreal widest = 0;
    for (const Line &line : lines)
        widest = std::max(widest, line.width);
    return {widest, QFontMetricsF(chosen, &device).height() * qreal(lines.size())};
}

void drawWrapped(QPainter &painter, const QRectF &rect, const QString &text, const Style &style,
                 const QColor &color, int maxLines)
{
    const QPaintDevice &device = *painter.device();
    const QFont chosen = font(style, device);
    const QFontMetricsF metrics(chosen, &device);
    const QList<Line> lines = wrap(text, chosen, device, rect.width(), maxLines);
    painter.save();
    painter.setFont(chosen);
    painter.setPen(color);
    qreal top = rect.center().y() - metrics.height() * qreal(lines.size()) / 2;
    for (const Line &line : lines) {
        painter.drawText(QPointF(rect.center().x() - line.width / 2, top + metrics.ascent()), line.text);
        top += metrics.height();
    }
    painter.restore();
}

} // namespace WidgetText
