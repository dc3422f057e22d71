#pragma once

#include "SaveResult.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

/// The files of the data folder: whole reads and atomic writes.
namespace JsonFile {

/// The whole file, or nothing when it cannot be read.
std::optional<QByteArray> read(const QString &path);

/// What tells one version of a file from another: its size and the times its content and its
/// owner or mode last changed.
struct Stamp
{
    qint64 size;
    QDateTime modified;
    QDateTime statusChanged;
    bool operator==(const Stamp &) const = default;
};

/// The stamp of the file at `path`; nothing when there is no file there.
std::optional<Stamp> stampOf(const QString &path);

/// A file that was there and did not read, moved aside by a write so that none of it is lost.
struct SetAside
{
    enum class Cause { damaged, noPermission };

    QString path;
    /// Where it is kept now (see setAsideName).
    QString keptAs;
    Cause cause = Cause::damaged;

    bool operator==(const SetAside &) const = default;
};

/// Told of the file a write set aside.
using SetAsideReport = std::function<void(const SetAside &)>;

/// Writes `bytes` atomically to `path`, creating its folder first. A file already there
/// that cannot be read or that `decodes` rejects is moved aside first and `report` is told;
/// temporary files that an interrupted save of `path` left behind are removed.
SaveResult write(const QString &path, const QByteArray &bytes,
                 const std::function<bool(const QByteArray &)> &decodes, const SetAsideReport &report = {});

/// Notes that the file at `path` was just read and decoded: until it changes (size or time of
/// last change), the next write need not decode it again to know it is readable.
void markReadable(const QString &path);

/// "<path>.unreadable-YYYYMMDD-HHMMSS" for a file set aside at `when` (local time).
QString setAsideName(const QString &path, const QDateTime &when);

} // namespace JsonFile
