#include "Symbols.h"

#include <QFontDatabase>
#include <QResource>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// Material Design Icons code points (font version 1.6) for each symbol name the interface draws.
// Where the font has no icon of that exact shape, the one closest in meaning is drawn instead.
constexpr std::array<std::pair<const char *, char16_t>, 33> glyphs{{
    {"arrow.clockwise", 0xF450},                    // refresh
    {"arrow.counterclockwise", 0xF459},             // replay
    {"arrow.down.right.and.arrow.up.left", 0xF615}, // arrow-compress
    {"arrow.up.left.and.arrow.down.right", 0xF616}, // arrow-expand
    {"arrow.up.right", 0xF05C},                     // arrow-top-right
    {"bell.badge", 0xF09F},                         // bell-ring-outline
    {"calendar", 0xF0ED},                           // calendar
    {"checkmark.circle.fill", 0xF5E0},              // check-circle
    {"chevron.right", 0xF142},                      // chevron-right
    {"circle", 0xF130},                             // checkbox-blank-circle-outline
    {"circle.dotted", 0xF0B8},                      // blur-radial
    {"dial.low", 0xF29A},                           // gauge
    {"exclamationmark.circle", 0xF5D6},             // alert-circle-outline
    {"eye", 0xF208},                                // eye
    {"figure.mind.and.body", 0xF64C},               // human-handsup
    {"figure.walk", 0xF583},                        // walk
    {"gearshape", 0xF493},                          // settings
    {"info.circle", 0xF2FD},                        // information-outline
    {"lock.shield", 0xF483},                        // security
    {"minus.circle.fill", 0xF376},                  // minus-circle
    {"moon.zzz", 0xF594},                           // weather-night
    {"pause.circle", 0xF3E6},                       // pause-circle-outline
    {"pause.fill", 0xF3E4},                         // pause
    {"pawprint", 0xF3E9},                           // paw
    {"play.fill", 0xF40A},                          // play
    {"plus", 0xF415},                               // plus
    {"safari", 0xF18C},                             // compass-outline
    {"sparkles", 0xF068},                           // auto-fix
    {"square.grid.2x2", 0xF570},                    // view-grid
    {"timer", 0xF51B},                              // timer
    {"waveform", 0xF430},                           // pulse
    {"wind", 0xF59D},                               // weather-windy
    {"window.vertical.open", 0xF5B1},               // window-open
}};

QString loadFontFamily()
{
    // The resource is stored uncompressed: the font database reads it where it lies in the
    // program, which lives as long as the process, instead of a copy on the heap.
    const QResource resource(QStringLiteral(":/symbols/SymbolFont.ttf"));
    const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
                                ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                                          qsizetype(resource.size()))
                                : resource.uncompressedData();
    const int id = data.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(data);
    if (id < 0)
        qWarning("Cannot load the symbol font %s", qUtf8Printable(resource.fileName()));
    return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
}

const QString &fontFamily()
{
    static const QString family = loadFontFamily();
    return family;
}

} // namespace

namespace Symbols {

QString glyph(QStringView name)
{
    const auto found = std::find_if(glyphs.begin(), glyphs.end(), [name](const auto &entry) {
        return name == QLatin1StringView(entry.first);
    });
    return found == glyphs.end() ? QString() : QString(QChar(found->second));
}

QFont font(qreal pixelSize)
{
    QFont font(fontFamily());
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void paint(QPainter &painter, const QRectF &rect, QStringView name, const QColor &color, qreal pixelSize)
{
    const QString text = glyph(name);
    if (text.isEmpty() || pixelSize <= 0)
        return;
    // Pixel sizes of a QFont are whole; a fractional size is drawn at the next whole size scaled down.
    const qreal wholeSize = std::ceil(pixelSize);
    const qreal scale = pixelSize / wholeSize;
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(color);
    painter.setFont(font(wholeSize));
    painter.translate(rect.center());
    painter.scale(scale, scale);
    const QRectF box(-rect.width() / (2 * scale), -rect.height() / (2 * scale), rect.width() / scale,
                     rect.height() / scale);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace Symbols
