#pragma once

#include "BreakLog.h"

#include <QString>
#include <future>

/// The history file read on a thread of its own from the start of the program, while the
/// application connects to the display, so that a long history is ready when the model needs it.
class HistoryPreload final
{
public:
    /// Starts reading `path` at once.
    explicit HistoryPreload(QString path);
    /// Waits for the reading, when nobody took it.
    ~HistoryPreload();
    Q_DISABLE_COPY_MOVE(HistoryPreload)

    /// What BreakLog::load(path) gives now, once the reading is done. A file changed since the
    /// reading began, or another path, is read again.
    QList<BreakSession> take(const QString &path);

private:
    QString m_path;
    std::future<BreakLog::FileRead> m_reading;
};
