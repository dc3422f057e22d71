#pragma once

#include "BreakSession.h"
#include "JsonFile.h"

#include <QList>
#include <QString>
#include <optional>

/// The data folder and the history file "sessions.json".
namespace BreakLog {

inline constexpr auto folderName = "Ostrel";
inline constexpr auto legacyFolderName = "Tarvel";
inline constexpr auto fileName = "sessions.json";

/// The user's Application Support folder (the XDG data home).
QString applicationSupportDirectory();

/// The file in the data folder under `base`, after moving a legacy data folder into place.
QString applicationSupportURL(const QString &filename, const QString &base = applicationSupportDirectory());

/// Renames "Tarvel" to "Ostrel" when only the former exists; a failure is dropped.
void migrateLegacyDataIfNeeded(const QString &applicationSupportDirectory);

/// Never fails: a missing or unreadable file gives an empty history.
QList<BreakSession> load(const QString &path);

/// The history file as read at one moment: its stamp just before, and its sessions, nothing
/// when it did not read.
struct FileRead
{
    std::optional<JsonFile::Stamp> stamp;
    std::optional<QList<BreakSession>> sessions;
};
/// The first half of load(), which may run on any thread.
FileRead read(const QString &path);
/// The second half of load(), on the thread that writes the file: the sessions of what was read
/// of `path`, which is marked readable (JsonFile::markReadable) when it was.
QList<BreakSession> accept(const QString &path, FileRead read);

/// `setAside` is told when an unreadable file had to be moved aside first.
SaveResult save(const QList<BreakSession> &sessions, const QString &path,
                const JsonFile::SetAsideReport &setAside = {});

std::optional<QList<BreakSession>> decode(const QByteArray &bytes);
/// What decode() gives, always through a JSON document: the judge of every text that the plain
/// reader (PlainBreakLog) leaves to it.
std::optional<QList<BreakSession>> decodeJson(const QByteArray &bytes);
QByteArray encode(const QList<BreakSession> &sessions);
/// What encode() gives, always through a JSON document: the writer of every history that the
/// plain writer (PlainBreakLog) leaves to it.
QByteArray encodeJson(const QList<BreakSession> &sessions);

} // namespace BreakLog
