#pragma once

#include "AppSettings.h"
#include "BreakTimer.h"

#include <QMenu>

class AppModel;

/// The tray's pull-down menu: the state in words, then reset, start or pause, end, open and
/// quit. Filled in from the model as it opens, on every change while it is open, and while
/// closed whenever the language, the phase or the reminders switch change.
class MenuBarContent final : public QMenu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuBarContent)

public:
    explicit MenuBarContent(AppModel &model, QWidget *parent = nullptr);

    /// The two text lines: the status (or the reminder line) and, during a break, the remaining time.
    QAction *statusLine() const { return m_status; }
    QAction *remainingLine() const { return m_remaining; }
    QAction *resetAction() const { return m_reset; }
    QAction *toggleAction() const { return m_toggle; }
    QAction *endAction() const { return m_end; }
    QAction *openAction() const { return m_open; }
    QAction *quitAction() const { return m_quit; }

    /// The reminder countdown as minutes and seconds, minutes never folded into hours.
    static QString reminderCountdown(qint64 seconds);

Q_SIGNALS:
    void openRequested();
    void quitRequested();

private:
    /// What the texts other than the two counting lines follow.
    struct Inputs
    {
        AppLanguage language;
        BreakTimer::Phase phase;
        bool remindersEnabled;
        bool operator==(const Inputs &) const = default;
    };
    Inputs inputs() const;
    void refresh();

    AppModel &m_model;
    bool m_shown = false;
    Inputs m_refreshedFor{};
    QAction *m_status = nullptr;
    QAction *m_remaining = nullptr;
    QAction *m_reset = nullptr;
    QAction *m_toggle = nullptr;
    QAction *m_end = nullptr;
    QAction *m_open = nullptr;
    QAction *m_quit = nullptr;
};
