#pragma once

#include <QObject>

/// The in-process "OstrelReopenWindow" notification: a reopen request (a launcher click or a
/// second start) or an "ostrel" URL asks for the main window. Delivered synchronously on the
/// main thread; carries nothing.
class ReopenNotification final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReopenNotification)

public:
    static constexpr auto name = "OstrelReopenWindow";

    /// The process-wide instance, created on first use.
    static ReopenNotification &instance();

    void post();

Q_SIGNALS:
    void reopenOstrelWindow();

private:
    ReopenNotification();
};
