/*
 * Reads the history on another thread and hands it over once, falling back to an ordinary load
 * whenever the early result cannot be used.
 */
#include "HistoryPreload.h"

#include <system_error>

HistoryPreload::HistoryPreload(QString path)
    : m_path(std::move(path))
{
    try {
        // The async policy forces a separate thread; the default one might put the reading off
        // until get().
        m_reading = std::async(std::launch::async, BreakLog::read, m_path);
    } catch (const std::system_error &error) {
        // The future stays invalid here, which sends take() to the ordinary load.
        qWarning("Could not start reading the history ahead: %s", error.what());
    }
}

HistoryPreload::~HistoryPreload() = default;

QList<BreakSession> HistoryPreload::take(const QString &path)
{
    // get() empties the future, so a second take() also ends up here.
    if (!m_reading.valid() || path != m_path)
        return BreakLog::load(path);
    BreakLog::FileRead read = m_reading.get();
    // Another program (or a running instance that just quit) may have saved it meanwhile.
    if (read.stamp != JsonFile::stampOf(path))
        return BreakLog::load(path);
    // Marking the file readable is left to the calling thread, not the reading one.
    return BreakLog::accept(path, std::move(read));
}
