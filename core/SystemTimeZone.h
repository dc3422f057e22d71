#pragma once

#include "TimeZoneProvider.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <functional>

class QFileSystemWatcher;

/// The machine's time zone, read again only when it may have changed: when the TZ variable is
/// not what it was at the last reading, or when the zone file or the folder holding it changes
/// (watched while the application object exists; unwatched, every call reads). A zone name the
/// zone database does not know means UTC, as it does to the C library.
class SystemTimeZone final : public TimeZoneProvider
{
public:
    using Reader = std::function<QTimeZone()>;

    static constexpr auto defaultZoneFile = "/etc/localtime";

    explicit SystemTimeZone(QString zoneFile = QLatin1StringView(defaultZoneFile),
                            Reader read = &QTimeZone::systemTimeZone);
    ~SystemTimeZone() override;
    Q_DISABLE_COPY_MOVE(SystemTimeZone)

    QTimeZone timeZone() const override;

    /// `zone`, or UTC when it is not a zone.
    static QTimeZone usable(const QTimeZone &zone);

private:
    bool watching() const;

    const QString m_zoneFile;
    const Reader m_read;
    // A cache of the last reading; filling it does not change what timeZone() answers.
    mutable QTimeZone m_zone;
    mutable QByteArray m_tzVariable;
    mutable bool m_stale = true;
    mutable QPointer<QFileSystemWatcher> m_watcher;
    mutable bool m_watchFailed = false;
};
