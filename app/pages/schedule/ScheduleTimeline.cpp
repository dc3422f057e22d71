/*
 * Maps a day of 540 minutes onto a strip of fixed height and keeps a now line moving over it. The
 * static functions turn times into instants, fractions and vertical positions without needing a
 * widget, and painting and child placement share them, so blocks, markers and hour lines keep one
 * scale. Labels, lines and blocks are painted here; markers and the now line are child widgets
 * placed on each resize. A timer stores a fresh date from the clock and passes the fraction
 * derived from it to the now line.
 */
#include "ScheduleTimeline.h"

#include "KitPainting.h"
#include "Localization.h"
#include "RestEventMarker.h"
#include "ScheduleNowLine.h"
#include "Theme.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
constexpr double blockRadius = 6;
constexpr double blockInset = 3;
constexpr double blockMinimumHeight = 18;
constexpr double blockTextPadding = 14;
constexpr double blockBorder = 0.75;
constexpr double markerLift = 8;
constexpr double hourLabelHeight = 14;
constexpr double hourLabelLift = 7;
constexpr double nowTagLift = 20;
constexpr double nowTagMinimumTop = 2;
constexpr qint64 secondsPerDay = 24 * 60 * 60;

QDateTime fromSeconds(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}
} // namespace

std::optional<Date> ScheduleTimeline::wallClockTime(QDate day, QTime time, const QTimeZone &calendar)
{
    if (!calendar.isValid() || !day.isValid() || !time.isValid())
        return std::nullopt;
    // The wall time read as if it were UTC; each offset the zone uses around it gives one
    // candidate instant, which exists when the zone really has that offset then.
    const qint64 wall = QDateTime(day, time, QTimeZone::utc()).toSecsSinceEpoch();
    // Sampled a day to either side, so a clock change near the wanted time shows up as two
    // different offsets. On an ordinary day both are equal and the loop merely tries one candidate
    // twice.
    const int before = calendar.offsetFromUtc(fromSeconds(wall - secondsPerDay));
    const int after = calendar.offsetFromUtc(fromSeconds(wall + secondsPerDay));
    std::optional<qint64> first;
    for (const int offset : {before, after}) {
        // If 02:30 occurs first at UTC+2 and again at UTC+1, the candidates are 00:30 and 01:30
        // UTC; both exist and the earlier is kept.
        const qint64 instant = wall - offset;
        if (calendar.offsetFromUtc(fromSeconds(instant)) == offset && (!first || instant < *first))
            first = instant;
    }
    if (!first) {
        // Skipped by the clock: the next existing time is the moment the clock jumps.
        const auto jump = calendar.nextTransition(fromSeconds(wall - std::max(before, after) - 1));
        // If the zone goes from UTC+1 to UTC+2 at 01:00 UTC, 02:30 is skipped. The search starts
        // at 00:29:59 UTC, before the jump, and finds 01:00 UTC, which is 03:00 on the wall.
        if (!jump.atUtc.isValid())
            return std::nullopt;
        return Date::fromDateTime(jump.atUtc);
    }
    return Date::fromDateTime(fromSeconds(*first));
}

std::optional<double> ScheduleTimeline::currentProgress(Date date, const QTimeZone &calendar)
{
    if (!calendar.isValid())
        return std::nullopt;
    // The day is taken in the calendar's zone, since the same instant can fall on another date
    // elsewhere.
    const QDate day = date.toDateTime(calendar).date();
    const auto start = wallClockTime(day, QTime(9, 0), calendar);
    if (!start)
        return std::nullopt;
    const auto end = wallClockTime(day, QTime(18, 0), calendar);
    // Also keeps the divisor below positive. With nine real hours between the ends, 13:30 gives
    // 0.5.
    if (!end || !(*end > *start))
        return std::nullopt;
    if (date < *start || date > *end)
        return std::nullopt;
    return (date - *start) / (*end - *start);
}

double ScheduleTimeline::hourLabelTop(double height, double progress)
{
    // Centres the label on its line, then keeps it inside the day. At height 430, 12:00 lands at
    // about 136.3, while 09:00 is held at 0 instead of -7 and 18:00 at 416 instead of 423.
    return std::max(std::min(height * progress - hourLabelLift, height - hourLabelHeight), 0.0);
}

double ScheduleTimeline::blockTop(double height, const FocusBlock &block)
{
    return height * block.start / dayMinutes + blockInset;
}

double ScheduleTimeline::blockHeight(double height, const FocusBlock &block)
{
    // The inset comes off both ends, leaving 6 between touching blocks. At height 430, 55 minutes
    // give about 43.8 - 6 = 37.8; the minimum takes over below roughly 30 minutes.
    return std::max(height * (block.end - block.start) / dayMinutes - 2 * blockInset, blockMinimumHeight);
}

double ScheduleTimeline::markerTop(double height, const RestEvent &event)
{
    return height * event.minute / dayMinutes - markerLift;
}

double ScheduleTimeline::nowTagTop(double lineTop)
{
    return std::max(lineTop - nowTagLift, nowTagMinimumTop);
}

ScheduleTimeline::ScheduleTimeline(AppLanguage language, const Clock &clock, const TimeZoneProvider &calendar,
                                   QWidget *parent)
    : QWidget(parent)
    , m_language(language)
    , m_clock(clock)
    , m_calendar(calendar)
    , m_scheduledDate(clock.now())
    , m_rebuildTimer(new QTimer(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (const RestEvent &event : restEvents) {
        auto *marker = new RestEventMarker(event, language, this);
        connect(marker, &RestEventMarker::clicked, this, &ScheduleTimeline::startRequested);
        // Appended in the order of restEvents, because placeChildren() pairs markers and events by
        // index.
        m_markers.append(marker);
    }
    m_nowLine = new ScheduleNowLine(language, this);
    // Set at once, as the timer first fires only after a full interval.
    m_nowLine->setProgress(nowProgress());
    m_nowLine->raise();

    m_rebuildTimer->setObjectName(QStringLiteral("rebuild"));
    m_rebuildTimer->setInterval(rebuildIntervalMs);
    connect(m_rebuildTimer, &QTimer::timeout, this, &ScheduleTimeline::rebuild);
    m_rebuildTimer->start();
}

void ScheduleTimeline::setLanguage(AppLanguage language)
{
    if (language == m_language)
        return;
    m_language = language;
    for (RestEventMarker *marker : std::as_const(m_markers))
        marker->setLanguage(language);
    m_nowLine->setLanguage(language);
    // Block labels are looked up while painting, so a repaint is enough to translate them.
    update();
}

std::optional<double> ScheduleTimeline::nowProgress() const
{
    // Uses the stored date but asks for the zone on each call, so the result can change between
    // ticks if the zone does.
    return currentProgress(m_scheduledDate, m_calendar.timeZone());
}

QSize ScheduleTimeline::sizeHint() const
{
    return {railWidth + railSpacing + 320, timelineHeight + 2 * overflow};
}

QSize ScheduleTimeline::minimumSizeHint() const
{
    return {railWidth + railSpacing + 160, timelineHeight + 2 * overflow};
}

void ScheduleTimeline::rebuild()
{
    // Must come first: nowProgress() reads this date, not the clock.
    m_scheduledDate = m_clock.now();
    m_nowLine->setProgress(nowProgress());
}

QRect ScheduleTimeline::dayArea() const
{
    const int left = railWidth + railSpacing;
    // Starts at x = 62 and y = 4. A widget narrower than 62 gets an empty width, not a negative
    // one.
    return {left, overflow, std::max(width() - left, 0), timelineHeight};
}

void ScheduleTimeline::placeChildren()
{
    const QRect area = dayArea();
    for (qsizetype i = 0; i < m_markers.size(); ++i) {
        RestEventMarker *marker = m_markers.at(i);
        const int top = area.top() + qRound(markerTop(area.height(), restEvents.at(std::size_t(i))));
        marker->move(area.left(), top);
    }
    // Covers the whole widget, so the day area passed next holds in the line's own coordinates
    // too.
    m_nowLine->setGeometry(rect());
    m_nowLine->setDayArea(area);
}

void ScheduleTimeline::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void ScheduleTimeline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = dayArea();
    const double height = area.height();

    painter.setFont(Theme::mono());
    painter.setPen(Theme::secondary.resolve());
    const qreal labelHeight = QFontMetricsF(Theme::mono()).height();
    for (const HourMark &mark : hours) {
        const QRectF label(0, area.top() + hourLabelTop(height, mark.progress), railWidth, labelHeight);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(mark.label));
    }

    // Drawn before the blocks, so the 15:00 line runs beneath the block from minute 335 to 420.
    // The 18:00 line starts at y = 434, inside the lower overflow.
    for (const HourMark &mark : hours)
        painter.fillRect(
            QRectF(area.left(), area.top() + hourLineTop(height, mark.progress), area.width(), 1),
            Theme::line.resolve());

    painter.setFont(Theme::font(11));
    for (const FocusBlock &block : focusBlocks) {
        const QRectF shape(area.left(), area.top() + blockTop(height, block), area.width(),
                           blockHeight(height, block));
        KitPainting::fill(painter, shape, blockRadius, Theme::pale.resolve(0.85));
        KitPainting::strokeInside(painter, shape, blockRadius, blockBorder, Theme::line.resolve(0.6));
        painter.setPen(Theme::secondary.resolve());
        painter.drawText(shape.adjusted(blockTextPadding, 0, -blockTextPadding, 0),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         Localization::text(QStringView(block.label), m_language));
    }
}
