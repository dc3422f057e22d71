#include "QuietDial.h"

#include "Clock.h"
#include "Localization.h"
#include "Theme.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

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

QPointF onCircle(QPointF centre, qreal radius, qreal degrees)
{
    const qreal radians = degrees * std::numbers::pi / 180;
    return centre + QPointF(radius * std::cos(radians), radius * std::sin(radians));
}

void paintTicks(QPainter &painter, const QuietDial::Geometry &geometry, const QuietDial::Reading &reading)
{
    // One stroke per colour and width rather than one per tick: four batches at most.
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
        const bool completed = reading.progress > 0 && i < reading.completedTicks;
        const qreal length = isMajor ? geometry.majorTickLength : geometry.minorTickLength;
        const qreal angle = 6.0 * i - 90;
        batches[std::size_t((completed ? 2 : 0) + (isMajor ? 0 : 1))].lines.append(
            QLineF(onCircle(geometry.centre, geometry.outerRadius - length, angle),
                   onCircle(geometry.centre, geometry.outerRadius, angle)));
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
        painter.drawLines(batch.lines);
    }
}

/// The face and the ring, which nothing else overlaps before the arc: drawn directly.
void drawBase(QPainter &painter, QPointF centre, qreal radius, const QColor &face, const QColor &ring)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ring, ringWidth));
    painter.drawEllipse(centre, radius, radius);
}

/// The face and the ring from an image made once per size, colours and position on the pixel
/// grid: filling the large antialiased circle anew would cost more than the rest of a frame.
void paintBase(QPainter &painter, QPointF centre, qreal radius)
{
    const QColor face = Theme::dialFace.resolve(faceOpacity);
    const QColor ring = Theme::line.resolve();
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() != device.m22()) {
        drawBase(painter, centre, radius, face, ring);
        return;
    }
    const qreal scale = device.m11();
    const QPointF deviceCentre = device.map(centre);
    const QPointF cell(std::floor(deviceCentre.x()), std::floor(deviceCentre.y()));
    const QPointF offset = deviceCentre - cell;
    const int extent = int(std::ceil((radius + ringWidth) * scale)) + 1;

    struct Base
    {
        QImage image;
        qreal radius = -1;
        qreal scale = 0;
        QPointF offset;
        QRgb face = 0;
        QRgb ring = 0;
    };
    thread_local Base base;
    if (base.radius != radius || base.scale != scale || base.offset != offset || base.face != face.rgba() ||
        base.ring != ring.rgba()) {
        QImage image(2 * extent + 1, 2 * extent + 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        imagePainter.setRenderHint(QPainter::Antialiasing);
        imagePainter.scale(scale, scale);
        drawBase(imagePainter, (QPointF(extent, extent) + offset) / scale, radius, face, ring);
        imagePainter.end();
        image.setDevicePixelRatio(scale);
        base = {image, radius, scale, offset, face.rgba(), ring.rgba()};
    }
    // At the image's own pixel ratio, its pixels land exactly on the device's.
    painter.drawImage(device.inverted().map(cell - QPointF(extent, extent)), base.image);
}

/// The arc from 12 o'clock and the knob at its end.
void paintProgress(QPainter &painter, const QuietDial::Geometry &geometry, double progress)
{
    const qreal rho = geometry.ringRadius;
    const bool started = progress > arcThreshold;
    if (started) {
        // Qt's angles turn counter-clockwise from 3 o'clock: start at 12, sweep clockwise.
        const QRectF circle(geometry.centre - QPointF(rho, rho), QSizeF(2 * rho, 2 * rho));
        QPainterPath arc;
        arc.arcMoveTo(circle, 90);
        arc.arcTo(circle, 90, -360 * progress);
        painter.strokePath(arc, QPen(Theme::accent.resolve(), arcWidth, Qt::SolidLine, Qt::RoundCap));
    }
    const qreal radius = started ? knobRadius : idleKnobRadius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(started ? Theme::accent.resolve() : Theme::accent.resolve(idleKnobOpacity));
    painter.drawEllipse(onCircle(geometry.centre, rho, 360 * progress - 90), radius, radius);
}

void paintText(QPainter &painter, const QRectF &frame, const QuietDial::Geometry &geometry, double remaining,
               const QString &status)
{
    const QPaintDevice *device = painter.device();
    const QFont timeFont =
        sizedFont(Theme::mono(), geometry.timeFontSize, QFont::Light, timeLetterSpacing, device);
    const QFont statusFont =
        sizedFont(Theme::font(12), geometry.statusFontSize, QFont::Medium, statusLetterSpacing, device);
    const qreal timeHeight = QFontMetricsF(timeFont, device).height();
    const qreal statusHeight = QFontMetricsF(statusFont, device).height();
    const qreal top = geometry.centre.y() - (timeHeight + textSpacing + statusHeight) / 2;

    painter.setFont(timeFont);
    painter.setPen(Theme::ink.resolve());
    painter.drawText(QRectF(frame.left(), top, frame.width(), timeHeight), Qt::AlignHCenter | Qt::AlignTop,
                     QuietDial::timeString(remaining));
    painter.setFont(statusFont);
    painter.setPen(Theme::secondary.resolve());
    painter.drawText(QRectF(frame.left(), top + timeHeight + textSpacing, frame.width(), statusHeight),
                     Qt::AlignHCenter | Qt::AlignTop, status);
}

} // namespace

QuietDial::QuietDial(const Clock &clock, QWidget *parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_frameTimer(this)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setInterval(frameIntervalMs);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] {
        update();
        updateAccessibleName();
    });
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

void QuietDial::paint(QPainter &painter, const QRectF &frame, const Reading &reading, const QString &status)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Geometry shape = geometry(frame.size());
    shape.centre += frame.topLeft();

    // The ticks lie outside the ring, so the base may go first as one image.
    paintBase(painter, shape.centre, shape.ringRadius);
    paintTicks(painter, shape, reading);
    paintProgress(painter, shape, reading.progress);
    paintText(painter, frame, shape, reading.remaining, status);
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

void QuietDial::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, QRectF(QPointF((width() - m_size) / 2, (height() - m_size) / 2), QSizeF(m_size, m_size)),
          currentReading(), m_status);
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
    update();
}

void QuietDial::updateSchedule()
{
    const bool animate = m_running && m_deadline && isVisible();
    if (animate && !m_frameTimer.isActive())
        m_frameTimer.start();
    else if (!animate)
        m_frameTimer.stop();
}

void QuietDial::updateAccessibleName()
{
    const QString label = accessibilityLabel();
    if (label != accessibleName())
        setAccessibleName(label);
}
