#include "QuietDial.h"

#include "Clock.h"
#include "FrameClock.h"
#include "KitPainting.h"
#include "Localization.h"
#include "Painting.h"
#include "ScreenCovers.h"
#include "ShapedText.h"
#include "Theme.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr qreal outerRadiusRatio = 0.485;
constexpr qreal majorTickRatio = 0.044;
constexpr qreal majorTickMinimum = 9;
constexpr qreal minorTickRatio = 0.025;
constexpr qreal minorTickMinimum = 5;
constexpr qreal ringGapRatio = 0.038;
constexpr qreal ringGapMinimum = 9;
constexpr qreal timeFontRatio = 0.205;
constexpr qreal statusFontRatio = 0.042;
constexpr qreal statusFontMinimum = 11;
constexpr qreal timeLetterSpacing = -1;
constexpr qreal statusLetterSpacing = 0.8;
constexpr qreal textSpacing = 8;

constexpr qreal faceOpacity = 0.65;
constexpr qreal majorTickOpacity = 0.45;
constexpr qreal majorTickWidth = 1.7;
constexpr qreal minorTickWidth = 1.05;
constexpr qreal ringWidth = 1.2;
constexpr qreal arcWidth = 2.6;
constexpr qreal arcThreshold = 0.0005;
constexpr qreal knobRadius = 3.5;
constexpr qreal idleKnobRadius = 2.6;
constexpr qreal idleKnobOpacity = 0.75;

// Larger second counts cannot be displayed meaningfully and would overflow the integer.
constexpr double maximumSeconds = 1e15;

/// Whole seconds rounded up; none for a negative or not-a-number time.
qint64 secondsRoundedUp(double seconds)
{
    return seconds > 0 ? qint64(std::ceil(std::min(seconds, maximumSeconds))) : 0;
}

/// A font at a fractional pixel size: QFont takes whole pixel sizes only, so the size is given
/// in points for the device the dial is drawn on.
QFont sizedFont(QFont font, qreal pixelSize, QFont::Weight weight, qreal letterSpacing,
                const QPaintDevice *device)
{
    font.setPointSizeF(pixelSize * 72.0 / device->logicalDpiY());
    font.setWeight(weight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

void paintTicks(QPainter &painter, const QuietDial::Geometry &geometry, int completedTicks)
{
    // One pen per colour and width: four batches at most.
    struct Batch
    {
        QColor color;
        qreal width;
        QList<QLineF> lines;
    };
    std::array<Batch, 4> batches{{
        {Theme::secondary.resolve(majorTickOpacity), majorTickWidth, {}},
        {Theme::line.resolve(), minorTickWidth, {}},
        {Theme::accent.resolve(), majorTickWidth, {}},
        {Theme::accent.resolve(), minorTickWidth, {}},
    }};
    for (int i = 0; i < QuietDial::tickCount; ++i) {
        const bool isMajor = i % 5 == 0;
        const bool completed = i < completedTicks;
        const qreal length = isMajor ? geometry.majorTickLength : geometry.minorTickLength;
        const qreal angle = 6.0 * i - 90;
        batches[std::size_t((completed ? 2 : 0) + (isMajor ? 0 : 1))].lines.append(
            QLineF(Painting::onCircle(geometry.centre, geometry.outerRadius - length, angle),
                   Painting::onCircle(geometry.centre, geometry.outerRadius, angle)));
    }
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10);
    for (const Batch &batch : batches) {
        if (batch.lines.isEmpty())
            continue;
        pen.setColor(batch.color);
        pen.setWidthF(batch.width);
        painter.setPen(pen);
        // A tick at a time: one stroke around the whole ring covers enough rows for Qt to split
        // its fill among a pool of threads, waking each of them.
        for (const QLineF &line : batch.lines)
            painter.drawLine(line);
    }
}

/// The face and the ring, which nothing else overlaps before the arc.
void drawBase(QPainter &painter, QPointF centre, qreal radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::dialFace.resolve(faceOpacity));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Theme::line.resolve(), ringWidth));
    painter.drawEllipse(centre, radius, radius);
}

/// A still layer of the dial (the face and ring, the tick ring), kept as an image per size,
/// colours, progress and position on the pixel grid: antialiased strokes and the large circle
/// cost far more to draw again than to copy. Dials of several sizes may be on screen at once,
/// so each keeps its own images.
class LayerCache final
{
public:
    struct Key
    {
        int layer;
        qreal extent;
        qreal scale;
        QPointF offset;
        int completedTicks;
        bool dark;
        bool operator==(const Key &) const = default;
    };

    /// Draws `layer` centred on `centre` within `areas`; it reaches no farther than `extent`
    /// from it.
    template <typename Draw>
    void draw(QPainter &painter, const QRegion &areas, QPointF centre, qreal extent, int layer,
              int completedTicks, Draw &&drawLayer)
    {
        const QTransform device = painter.deviceTransform();
        if (device.type() > QTransform::TxScale || device.m11() != device.m22()) {
            drawLayer(painter, centre);
            return;
        }
        const qreal scale = device.m11();
        const QPointF deviceCentre = device.map(centre);
        const QPointF cell(std::floor(deviceCentre.x()), std::floor(deviceCentre.y()));
        const Key key{layer, extent, scale, deviceCentre - cell, completedTicks, Theme::isDark()};
        const int half = int(std::ceil(extent * scale)) + 1;
        const QImage &image = find(key, [&] {
            QImage made(2 * half + 1, 2 * half + 1, QImage::Format_ARGB32_Premultiplied);
            made.fill(Qt::transparent);
            QPainter imagePainter(&made);
            imagePainter.setRenderHint(QPainter::Antialiasing);
            imagePainter.scale(scale, scale);
            drawLayer(imagePainter, (QPointF(half, half) + key.offset) / scale);
            imagePainter.end();
            made.setDevicePixelRatio(scale);
            return made;
        });
        // At the image's own pixel ratio, its pixels land exactly on the device's.
        KitPainting::drawImage(painter, device.inverted().map(cell - QPointF(half, half)), image, areas);
    }

    void clear() { m_entries.clear(); }

private:
    template <typename Make> const QImage &find(const Key &key, Make &&make)
    {
        const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                        [&](const Entry &entry) { return entry.key == key; });
        if (found != m_entries.end()) {
            std::rotate(m_entries.begin(), found, found + 1);
        } else {
            if (m_entries.size() == capacity)
                m_entries.removeLast();
            m_entries.prepend({key, make()});
        }
        return m_entries.first().image;
    }

    struct Entry
    {
        Key key;
        QImage image;
    };
    // The pages, the overlay and the full-screen rest, each with both layers.
    static constexpr qsizetype capacity = 8;
    QList<Entry> m_entries;
};

/// The dials alive: the last one gone takes the images with it, as a closed window hands its
/// memory back.
int liveDials = 0;

LayerCache &layerCache()
{
    static LayerCache cache;
    return cache;
}

enum Layer { baseLayer, tickLayer };

/// The arc from 12 o'clock and the knob at its end.
void paintProgress(QPainter &painter, const QRegion &areas, const QuietDial::Geometry &geometry,
                   double progress)
{
    const qreal rho = geometry.ringRadius;
    const bool started = progress > arcThreshold;
    if (started) {
        // Qt's angles turn counter-clockwise from 3 o'clock: start at 12, sweep clockwise.
        const QRectF circle(geometry.centre - QPointF(rho, rho), QSizeF(2 * rho, 2 * rho));
        QPainterPath arc;
        arc.arcMoveTo(circle, 90);
        arc.arcTo(circle, 90, -360 * progress);
        const QPen pen(Theme::accent.resolve(), arcWidth, Qt::SolidLine, Qt::RoundCap);
        const QRect reach =
            arc.boundingRect().adjusted(-arcWidth, -arcWidth, arcWidth, arcWidth).toAlignedRect();
        painter.save();
        KitPainting::forEachStrip(areas & reach, [&](const QRect &strip) {
            painter.setClipRect(strip);
            painter.strokePath(arc, pen);
        });
        painter.restore();
    }
    const qreal radius = started ? knobRadius : idleKnobRadius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(started ? Theme::accent.resolve() : Theme::accent.resolve(idleKnobOpacity));
    painter.drawEllipse(Painting::onCircle(geometry.centre, rho, 360 * progress - 90), radius, radius);
}

/// The remaining time over the status, centred in the dial.
struct TextLayout
{
    QFont timeFont;
    QFont statusFont;
    QRectF timeLine;
    QRectF statusLine;

    TextLayout(const QPaintDevice *device, const QRectF &frame, const QuietDial::Geometry &geometry)
        : timeFont(sizedFont(Theme::mono(), geometry.timeFontSize, QFont::Light, timeLetterSpacing, device))
        , statusFont(
              sizedFont(Theme::font(12), geometry.statusFontSize, QFont::Medium, statusLetterSpacing, device))
    {
        const qreal timeHeight = QFontMetricsF(timeFont, device).height();
        const qreal statusHeight = QFontMetricsF(statusFont, device).height();
        const qreal top = geometry.centre.y() - (timeHeight + textSpacing + statusHeight) / 2;
        timeLine = QRectF(frame.left(), top, frame.width(), timeHeight);
        statusLine = QRectF(frame.left(), top + timeHeight + textSpacing, frame.width(), statusHeight);
    }

    /// Where the text may leave colour: its lines, with room for glyphs that reach past them.
    QRect area() const
    {
        const qreal overhang = 0.25 * (timeLine.height() + statusLine.height());
        return (timeLine | statusLine).adjusted(0, -overhang, 0, overhang).toAlignedRect();
    }
};

void paintText(QPainter &painter, const TextLayout &layout, double remaining, const QString &status)
{
    painter.setFont(layout.timeFont);
    painter.setPen(Theme::ink.resolve());
    ShapedText::drawLine(painter, layout.timeLine, Qt::AlignHCenter | Qt::AlignTop,
                         QuietDial::timeString(remaining));
    painter.setFont(layout.statusFont);
    painter.setPen(Theme::secondary.resolve());
    ShapedText::drawLine(painter, layout.statusLine, Qt::AlignHCenter | Qt::AlignTop, status);
}

/// Where the arc and the knob look different at progress `to` than at `from`, with room for
/// their antialiased edges. Qt draws the arc as one curve per quarter of the dial, and the
/// quarter that holds the end is split afresh as it grows: its pixels may all move a little.
QRect aroundTheArcEnd(const QuietDial::Geometry &geometry, double from, double to)
{
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    const double quarterStart = std::floor(4 * low) / 4;
    // Points every few degrees stray less than a pixel from the circle between them.
    constexpr double step = 5.0 / 360;
    QPolygonF points;
    for (double p = quarterStart; p < high; p += step)
        points.append(Painting::onCircle(geometry.centre, geometry.ringRadius, 360 * p - 90));
    points.append(Painting::onCircle(geometry.centre, geometry.ringRadius, 360 * high - 90));
    const qreal reach = knobRadius + arcWidth + 2;
    return points.boundingRect().adjusted(-reach, -reach, reach, reach).toAlignedRect();
}

} // namespace

QuietDial::QuietDial(const Clock &clock, QWidget *parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_redrawTimer(this)
{
    ++liveDials;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_redrawTimer.setTimerType(Qt::PreciseTimer);
    m_redrawTimer.setSingleShot(true);
    connect(&m_redrawTimer, &QTimer::timeout, this, &QuietDial::redraw);
    connect(&ScreenCovers::instance(), &ScreenCovers::changed, this, &QuietDial::updateSchedule);
    connect(&FrameClock::instance(), &FrameClock::frame, this, [this] {
        if (m_redrawDue && m_clock.now() >= *m_redrawDue)
            redraw();
    });
    connect(&FrameClock::instance(), &FrameClock::runningChanged, this, &QuietDial::updateSchedule);
    updateAccessibleName();
}

void QuietDial::setRemaining(double seconds)
{
    // Views set every value on each refresh; an unchanged one repaints nothing.
    if (m_remaining == seconds)
        return;
    m_remaining = seconds;
    changed();
}

void QuietDial::setDeadline(std::optional<Date> deadline)
{
    if (m_deadline == deadline)
        return;
    m_deadline = deadline;
    changed();
}

void QuietDial::setDuration(double seconds)
{
    if (m_duration == seconds)
        return;
    m_duration = seconds;
    changed();
}

void QuietDial::setStatus(const QString &status)
{
    if (m_status == status)
        return;
    m_status = status;
    changed();
}

void QuietDial::setDialSize(qreal size)
{
    m_size = size;
    updateGeometry();
    changed();
}

void QuietDial::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    changed();
}

void QuietDial::setLanguage(AppLanguage language)
{
    m_language = language;
    updateAccessibleName();
}

QuietDial::~QuietDial()
{
    if (--liveDials == 0)
        layerCache().clear();
}

QuietDial::Geometry QuietDial::geometry(const QSizeF &canvas)
{
    const qreal m = std::min(canvas.width(), canvas.height());
    const qreal outer = outerRadiusRatio * m;
    const qreal major = std::max(majorTickRatio * m, majorTickMinimum);
    const qreal minor = std::max(minorTickRatio * m, minorTickMinimum);
    return {QPointF(canvas.width() / 2, canvas.height() / 2),
            outer,
            major,
            minor,
            outer - major - std::max(ringGapRatio * m, ringGapMinimum),
            timeFontRatio * m,
            std::max(statusFontRatio * m, statusFontMinimum)};
}

QuietDial::Reading QuietDial::reading(double remaining, std::optional<Date> deadline, double duration,
                                      bool running, Date now)
{
    double r = remaining;
    if (running) {
        if (deadline)
            r = *deadline - now;
        if (!(r >= 0))
            r = 0;
    }
    double p = 1 - r / std::max(duration, 1.0);
    if (!(p >= 0))
        p = 0;
    p = std::min(p, 1.0);
    // The epsilon absorbs rounding: 10 s of 300 must give exactly 2 ticks, not 1.999….
    const int n = std::clamp(int(std::floor(tickCount * p + 1e-9)), 0, tickCount);
    return {r, p, n};
}

QuietDial::Reading QuietDial::currentReading() const
{
    return reading(m_remaining, m_deadline, m_duration, m_running, m_clock.now());
}

void QuietDial::paint(QPainter &painter, const QRectF &frame, const Reading &reading, const QString &status,
                      const QRegion &areas)
{
    // The large layers are drawn a strip at a time, so none of them wakes helper threads.
    const QRegion within = areas.isEmpty() ? QRegion(frame.toAlignedRect()) : areas;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Geometry shape = geometry(frame.size());
    shape.centre += frame.topLeft();

    // The ticks lie outside the ring, so the base may go first; neither overlaps the other.
    LayerCache &cache = layerCache();
    cache.draw(painter, within, shape.centre, shape.ringRadius + ringWidth, baseLayer, 0,
               [&](QPainter &layer, QPointF centre) { drawBase(layer, centre, shape.ringRadius); });
    const int completed = reading.progress > 0 ? reading.completedTicks : 0;
    cache.draw(painter, within, shape.centre, shape.outerRadius + majorTickWidth, tickLayer, completed,
               [&](QPainter &layer, QPointF centre) {
                   QuietDial::Geometry local = shape;
                   local.centre = centre;
                   paintTicks(layer, local, completed);
               });
    paintProgress(painter, within, shape, reading.progress);
    // Repaints around the knob leave the text alone: shaping it is much of a dial's cost.
    const TextLayout text(painter.device(), frame, shape);
    if (within.intersects(text.area()))
        paintText(painter, text, reading.remaining, status);
    painter.restore();
}

QString QuietDial::timeString(double seconds)
{
    const qint64 s = secondsRoundedUp(seconds);
    return QString::asprintf("%02lld:%02lld", s / 60, s % 60);
}

QString QuietDial::spokenTime(qint64 seconds, AppLanguage language)
{
    const qint64 s = std::max<qint64>(seconds, 0);
    return Localization::text(u"time.spoken", language).arg(s / 60).arg(s % 60);
}

QString QuietDial::accessibilityLabel() const
{
    const qint64 seconds = secondsRoundedUp(currentReading().remaining);
    return Localization::text(u"dial.accessibility", m_language)
        .arg(spokenTime(seconds, m_language), m_status);
}

QSize QuietDial::sizeHint() const
{
    const int side = int(std::ceil(m_size));
    return {side, side};
}

QRectF QuietDial::dialFrame() const
{
    return {QPointF((width() - m_size) / 2, (height() - m_size) / 2), QSizeF(m_size, m_size)};
}

void QuietDial::paintEvent(QPaintEvent *event)
{
    if (!m_onScreen)
        m_onScreen = shown();
    QPainter painter(this);
    paint(painter, dialFrame(), m_onScreen->reading(), m_onScreen->status, event->region());
}

void QuietDial::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateSchedule();
}

void QuietDial::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateSchedule();
}

void QuietDial::changed()
{
    updateSchedule();
    updateAccessibleName();
    // Under a cover, or hidden, it draws nothing: what changed meanwhile shows once it is back.
    if (!ScreenCovers::instance().isOnScreen(*this)) {
        m_changedOffScreen = true;
        return;
    }
    // Views hand over every value on each refresh, the remaining time too while the deadline
    // drives the drawing: only a change that shows costs a repaint.
    if (m_onScreen && m_onScreen->looksLike(shown(), ringPixels()))
        return;
    // Behind a running animation it waits for the next frame rather than repaint on its own.
    if (m_redrawDue)
        m_redrawDue = m_clock.now();
    else
        repaintWhatMoved();
}

QuietDial::Shown QuietDial::shown() const
{
    const Reading now = currentReading();
    return {timeString(now.remaining),
            now.progress > 0 ? now.completedTicks : 0,
            now.progress,
            m_status,
            m_size,
            now.remaining};
}

void QuietDial::repaintWhatMoved()
{
    const Shown next = shown();
    const QRegion moved = m_onScreen ? movedBetween(*m_onScreen, next) : QRegion(rect());
    m_onScreen = next;
    update(moved);
}

QRegion QuietDial::movedBetween(const Shown &before, const Shown &after) const
{
    if (before.size != after.size || before.ticks != after.ticks)
        return rect();
    const QRectF frame = dialFrame();
    Geometry shape = geometry(frame.size());
    shape.centre += frame.topLeft();
    QRegion moved;
    if (before.time != after.time || before.status != after.status)
        moved += TextLayout(this, frame, shape).area();
    if (before.progress != after.progress)
        moved += aroundTheArcEnd(shape, before.progress, after.progress);
    return moved;
}

bool QuietDial::Shown::looksLike(const Shown &other, qreal ringPixels) const
{
    const bool started = progress > arcThreshold;
    const bool otherStarted = other.progress > arcThreshold;
    return time == other.time && ticks == other.ticks && started == otherStarted && status == other.status &&
           size == other.size &&
           2 * std::numbers::pi * ringPixels * std::abs(progress - other.progress) < 0.5;
}

qreal QuietDial::ringPixels() const
{
    return geometry(QSizeF(m_size, m_size)).ringRadius * devicePixelRatioF();
}

void QuietDial::updateSchedule()
{
    const bool onScreen = ScreenCovers::instance().isOnScreen(*this);
    if (m_running && m_deadline && onScreen) {
        // Back on screen, whatever paints it next shows the time of that moment.
        if (!isAnimating())
            m_onScreen.reset();
        scheduleRedraw();
    } else if (isAnimating()) {
        m_redrawTimer.stop();
        m_redrawDue.reset();
        // Uncovered again later, the dial shows the time of that moment at once.
        m_onScreen.reset();
        update();
    }
    if (onScreen && std::exchange(m_changedOffScreen, false))
        repaintWhatMoved();
}

void QuietDial::redraw()
{
    m_redrawDue.reset();
    repaintWhatMoved();
    updateAccessibleName();
    scheduleRedraw();
}

void QuietDial::scheduleRedraw()
{
    const Date now = m_clock.now();
    const std::optional<Date> next = nextChange(m_duration, *m_deadline, now, ringPixels());
    if (!next) {
        m_redrawTimer.stop();
        m_redrawDue.reset();
        return;
    }
    // Behind a running animation the redraw joins its next frame: one repaint for both. A
    // change still waiting for its frame keeps its turn.
    if (FrameClock::instance().isRunning()) {
        m_redrawTimer.stop();
        m_redrawDue = m_redrawDue ? std::min(*m_redrawDue, *next) : *next;
        return;
    }
    m_redrawDue.reset();
    m_redrawTimer.start(std::max(1, int(std::ceil((*next - now) * 1000))));
}

std::optional<Date> QuietDial::nextChange(double duration, Date deadline, Date now, qreal ringPixels)
{
    const double full = std::max(duration, 1.0);
    const Reading shown = reading(full, deadline, full, true, now);
    if (shown.remaining <= 0)
        return std::nullopt;
    // Each candidate is a remaining time below the shown one at which the drawing changes;
    // the largest comes first.
    const double text = std::ceil(shown.remaining) - 1;
    const double tick = full * (1 - double(shown.completedTicks + 1) / tickCount);
    const double knob =
        full * (1 - shown.progress - 0.5 / (2 * std::numbers::pi * std::max(ringPixels, 1.0)));
    double next = std::max({text, tick, knob, 0.0});
    if (shown.progress <= arcThreshold)
        next = std::max(next, std::nextafter(full * (1 - arcThreshold), 0.0));
    return deadline - next;
}

void QuietDial::updateAccessibleName()
{
    const QString label = accessibilityLabel();
    if (label != accessibleName())
        setAccessibleName(label);
}
