#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

/// The files of the data folder: whole reads and atomic writes.
namespace JsonFile {

/// The whole file, or nothing when it cannot be read.
std::optional<QByteArray> read(const QString &path);

/// Writes `bytes` atomically to `path`, creating its folder first. A file already there
/// that `decodes` rejects is moved aside (see setAsideName) so no unreadable data is lost;
/// temporary files that an interrupted save of `path` left behind are removed.
/// Returns the platform's description of a failure, nothing on success.
std::optional<QString> write(const QString &path, const QByteArray &bytes,
                             const std::function<bool(const QByteArray &)> &decodes);

/// "<path>.unreadable-YYYYMMDD-HHMMSS" for a file set aside at `when` (local time).
QString setAsideName(const QString &path, const QDateTime &when);

} // namespace JsonFile
