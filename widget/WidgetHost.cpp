#include "WidgetHost.h"

#include "WidgetCountdown.h"

#include <QDBusConnection>
#include <cmath>
#include <utility>

namespace {
// Timers run on the monotonic clock, which stands still in suspend and ignores changes of the
// wall clock; waking at least this often notices either.
constexpr double longestWait = 60;

// Waits at least a millisecond past the target, so the moment has come when the timer fires.
int millisecondsUntil(Date target, Date now)
{
    return int(std::max(std::ceil((target - now) * 1000) + 1, 0.0));
}
} // namespace

WidgetHost::WidgetHost(const Clock &clock, const TimeZoneProvider &zone, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_zone(zone)
    , m_provider(clock, zone)
    , m_clockJumps(clock)
{
    m_entryTimer.setSingleShot(true);
    m_tickTimer.setSingleShot(true);
    m_tickTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_entryTimer, &QTimer::timeout, this, &WidgetHost::advance);
    connect(&m_tickTimer, &QTimer::timeout, this, [this] {
        advance();
        Q_EMIT tick();
    });
    reloadTimeline();
}

bool WidgetHost::listen(QDBusConnection bus)
{
    if (!bus.isConnected())
        return false;
    // QtDBus delivers bus signals only to slots named by signature.
    const bool listening =
        bus.connect(QString(), QLatin1StringView(reloadPath), QLatin1StringView(reloadInterface),
                    QLatin1StringView(reloadSignal), this, SLOT(reloadTimelines(QString)));
    if (!listening)
        qWarning("ostrel-widget: cannot hear the application's reload signal: the widget keeps to its own "
                 "schedule");
    return listening;
}

const OstrelEntry &WidgetHost::currentEntry() const
{
    return m_timeline.entries.at(m_current);
}

void WidgetHost::reloadTimeline()
{
    m_timelineZone = m_zone.timeZone();
    m_timeline = m_provider.timeline();
    m_current = dueEntry();
    Q_EMIT timelineReloaded();
    Q_EMIT entryChanged();
    schedule();
}

void WidgetHost::advance()
{
    if (timelineOutdated() || m_clock.now() >= m_timeline.reloadDate) {
        reloadTimeline();
        return;
    }
    const qsizetype due = dueEntry();
    if (due != m_current) {
        m_current = due;
        Q_EMIT entryChanged();
    }
    schedule();
}

bool WidgetHost::timelineOutdated()
{
    // The entries' dates and the next midnight were reckoned by the old clock or zone.
    return m_clockJumps.jumpSeconds() != 0 || m_zone.timeZone() != m_timelineZone;
}

qsizetype WidgetHost::dueEntry() const
{
    const Date now = m_clock.now();
    qsizetype due = 0;
    while (due + 1 < m_timeline.entries.size() && m_timeline.entries.at(due + 1).date <= now)
        ++due;
    return due;
}

void WidgetHost::reloadTimelines(const QString &kind)
{
    if (kind == QLatin1StringView(Provider::kind))
        reloadTimeline();
}

void WidgetHost::schedule()
{
    const Date now = m_clock.now();
    Date next = std::min(m_timeline.reloadDate, now + longestWait);
    if (m_current + 1 < m_timeline.entries.size())
        next = std::min(next, m_timeline.entries.at(m_current + 1).date);
    m_entryTimer.start(millisecondsUntil(next, now));
    scheduleTick();
}

void WidgetHost::scheduleTick()
{
    const OstrelEntry &entry = currentEntry();
    const std::optional<Date> deadline = entry.snapshot && entry.snapshot->desktopWidgetEnabled
                                             ? WidgetCountdown::liveDeadline(*entry.snapshot, entry.date)
                                             : std::nullopt;
    const Date now = m_clock.now();
    if (!deadline || now >= *deadline) {
        m_tickTimer.stop();
        return;
    }
    // The shown seconds are rounded up, so they change when the time left crosses a whole second.
    const double left = *deadline - now;
    const double fraction = left - std::floor(left);
    m_tickTimer.start(millisecondsUntil(now + (fraction > 0 ? fraction : 1.0), now));
}
