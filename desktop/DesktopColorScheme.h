#pragma once

#include <QDBusConnection>
#include <QObject>
#include <optional>

class QDBusMessage;
class QDBusPendingCallWatcher;

/// The desktop's light or dark preference as the freedesktop settings portal states it
/// ("org.freedesktop.appearance" "color-scheme"): asked for without waiting, then followed through
/// the portal's change signal. An answer that is in before a window shows or is first exposed is
/// taken right then, so that window's first paint already has it.
class DesktopColorScheme final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopColorScheme)

public:
    enum class Scheme { light, dark };

    static constexpr auto portalService = "org.freedesktop.portal.Desktop";
    static constexpr auto portalPath = "/org/freedesktop/portal/desktop";
    static constexpr auto portalInterface = "org.freedesktop.portal.Settings";
    static constexpr auto appearanceNamespace = "org.freedesktop.appearance";
    static constexpr auto colorSchemeKey = "color-scheme";

    /// Subscribes to the portal's changes on `bus` and asks for the current value; without a
    /// connected bus it is settled at once, with no preference.
    explicit DesktopColorScheme(const QDBusConnection &bus, QObject *parent = nullptr);

    /// The preference the portal stated last; none before it answers, without a portal, and for
    /// "no preference" or a value the portal does not define.
    std::optional<Scheme> preference() const { return m_preference; }
    /// Whether the first reading is over, answered or failed.
    bool isSettled() const { return m_settled; }

Q_SIGNALS:
    /// The preference is another one.
    void changed();
    /// The first reading is over.
    void settled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void portalSettingChanged(const QDBusMessage &message);

private:
    QDBusPendingCallWatcher *read(const QString &method);
    /// Takes the answers once they decide the value.
    void takeAnswers();
    void setPreference(std::optional<Scheme> preference);
    void settle();

    QDBusConnection m_bus;
    /// The two readings while under way.
    QDBusPendingCallWatcher *m_readOne = nullptr;
    QDBusPendingCallWatcher *m_read = nullptr;
    std::optional<Scheme> m_preference;
    bool m_settled = false;
};
