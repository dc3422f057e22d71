#pragma once

#include "ClockJumpDetector.h"
#include "Provider.h"

#include <QDBusConnection>
#include <QObject>
#include <QTimer>

/// Runs the widget's timeline: keeps the provider's timeline, shows each entry from its date, asks
/// again after the reload date, when the application reloads the widget's kind, or when the wall
/// clock jumped or the time zone changed, and ticks every second while a live countdown is shown.
class WidgetHost final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WidgetHost)

public:
    static constexpr auto reloadPath = "/app/kemb/ostrel/Widget";
    static constexpr auto reloadInterface = "app.kemb.ostrel.Widget";
    static constexpr auto reloadSignal = "ReloadTimelines";

    /// `clock` and `zone` must outlive the host.
    explicit WidgetHost(const Clock &clock, const TimeZoneProvider &zone = TimeZoneProvider::system(),
                        QObject *parent = nullptr);

    /// Listens for the reload signal on `bus`; false when the bus cannot deliver it.
    bool listen(QDBusConnection bus);

    const Provider::Timeline &timeline() const { return m_timeline; }
    /// The entry due at the last advance.
    const OstrelEntry &currentEntry() const;
    /// Whether the shown entry counts down live, so it is redrawn every second.
    bool isTicking() const { return m_tickTimer.isActive(); }

public Q_SLOTS:
    /// Asks the provider for a new timeline and shows its entry for now.
    void reloadTimeline();
    /// Shows the entry due now, or reloads once the reload date has come or the timeline's dates
    /// no longer hold.
    void advance();
    /// The application's reload request; only this widget's kind reloads it.
    void reloadTimelines(const QString &kind);

Q_SIGNALS:
    void timelineReloaded();
    /// The shown entry is another one.
    void entryChanged();
    /// A second of a live countdown has passed.
    void tick();

private:
    /// The last entry whose date has come (the first one before any has).
    qsizetype dueEntry() const;
    void schedule();
    void scheduleTick();

    /// Whether the clock jumped or the zone changed since the timeline was made.
    bool timelineOutdated();

    const Clock &m_clock;
    const TimeZoneProvider &m_zone;
    Provider m_provider;
    Provider::Timeline m_timeline;
    QTimeZone m_timelineZone;
    ClockJumpDetector m_clockJumps;
    qsizetype m_current = 0;
    QTimer m_entryTimer;
    QTimer m_tickTimer;
};
