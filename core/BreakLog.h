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

/// The user's Application Support folder (the XDG data home).
QString applicationSupportDirectory();

/// The file in the data folder under `base`, after moving a legacy data folder into place.
QString applicationSupportURL(const QString &filename, const QString &base = applicationSupportDirectory());

/// Renames "Tarvel" to "Ostrel" when only the former exists; a failure is dropped.
void migrateLegacyDataIfNeeded(const QString &applicationSupportDirectory);

/// Never fails: a missing or unreadable file gives an empty history.
QList<BreakSession> load(const QString &path);
/// `setAside` is told when an unreadable file had to be moved aside first.
SaveResult save(const QList<BreakSession> &sessions, const QString &path,
                const JsonFile::SetAsideReport &setAside = {});

std::optional<QList<BreakSession>> decode(const QByteArray &bytes);
QByteArray encode(const QList<BreakSession> &sessions);

} // namespace BreakLog
