#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

/// The application's reopen and URL callbacks, offered on the session bus as
/// org.freedesktop.Application so that later launches hand their request to this process.
class AppDelegate final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
    Q_DISABLE_COPY_MOVE(AppDelegate)

public:
    static constexpr auto urlScheme = "ostrel";

    /// `object` is the object exported on the bus; the delegate is its adaptor.
    explicit AppDelegate(QObject *object);

    /// The scheme of `uri` as written, letter case kept; nothing when it has none.
    static std::optional<QStringView> scheme(QStringView uri);

    /// A reopen (a launcher click or a second start): posts the reopen notification, whatever
    /// windows are visible.
    static void handleReopen();

    /// Walks the URLs in order and, at the first whose scheme is exactly "ostrel", posts the
    /// reopen notification once; host, path and query are not looked at. Returns whether it posted.
    static bool open(const QStringList &uris);

public Q_SLOTS:
    void Activate(const QVariantMap &platformData);
    void Open(const QStringList &uris, const QVariantMap &platformData);
    /// The application exports no actions.
    void ActivateAction(const QString &actionName, const QVariantList &parameter,
                        const QVariantMap &platformData);
};
