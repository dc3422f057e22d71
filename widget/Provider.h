#pragma once

#include "Clock.h"
#include "OstrelEntry.h"
#include "TimeZoneProvider.h"

#include <QList>
#include <QTimeZone>

/// Builds the widget's entries from the stored snapshot; reads the store, never writes it.
class Provider final
{
public:
    /// The entries to show and the date after which to ask for new ones.
    struct Timeline
    {
        QList<OstrelEntry> entries;
        Date reloadDate;

        bool operator==(const Timeline &) const = default;
    };

    /// The widget kind the application reloads.
    static constexpr auto kind = "OstrelDesktopWidget";
    static constexpr double reloadInterval = 900;
    static constexpr double runningStep = 60;
    static constexpr double waitingStep = 300;

    /// `clock` and `zone` must outlive the provider.
    explicit Provider(const Clock &clock = Clock::system(),
                      const TimeZoneProvider &zone = TimeZoneProvider::system());

    /// An entry for now with the sample snapshot in the system's language.
    OstrelEntry placeholder() const;
    /// An entry for now with the stored snapshot; a preview without one gets the sample.
    OstrelEntry snapshot(bool isPreview) const;
    /// The timeline from now with the stored snapshot.
    Timeline timeline() const;

    /// The timeline for `snapshot` seen at `now` in `zone`.
    static Timeline timeline(const std::optional<WidgetSnapshot> &snapshot, Date now, const QTimeZone &zone);
    /// The first local midnight after `now` (its first occurrence when repeated, the first existing
    /// time after it when skipped); nothing for an unusable zone.
    static std::optional<Date> nextMidnight(Date now, const QTimeZone &zone);

private:
    const Clock &m_clock;
    const TimeZoneProvider &m_zone;
};
