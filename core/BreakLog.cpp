/*
 * Finds the data folder and turns the history file into sessions and back. Loading has two halves:
 * read() takes the file's stamp and decodes its bytes without touching shared state here, then
 * accept() marks the file readable and hands the sessions over. In both directions the plain
 * format code is tried first and the JSON document route takes whatever it declines, so the two
 * routes have to agree on the format.
 */
#include "BreakLog.h"

#include "Json.h"
#include "JsonFile.h"
#include "PlainBreakLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

namespace BreakLog {

QString applicationSupportDirectory()
{
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return locations.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : locations.first();
}

QString applicationSupportURL(const QString &filename, const QString &base)
{
    // Has to come before the path is used, so that a file still lying in the legacy folder is
    // found under the current one.
    migrateLegacyDataIfNeeded(base);
    return QDir(base).filePath(QLatin1StringView(folderName) + u'/' + filename);
}

void migrateLegacyDataIfNeeded(const QString &applicationSupportDirectory)
{
    const QDir base(applicationSupportDirectory);
    const QString current = base.filePath(QLatin1StringView(folderName));
    const QString legacy = base.filePath(QLatin1StringView(legacyFolderName));
    // exists() follows links; a dangling link still occupies the name.
    const auto occupied = [](const QString &path) {
        const QFileInfo info(path);
        return info.exists() || info.isSymLink();
    };
    // A folder already under the current name is never replaced, which also makes repeated calls
    // harmless: after the first rename the name is occupied.
    if (occupied(current) || !occupied(legacy))
        return;
    QDir().rename(legacy, current);
}

std::optional<QList<BreakSession>> decode(const QByteArray &bytes)
{
    // Nothing from the plain reader means only that it declined the text; whether the text is bad
    // is settled by decodeJson().
    if (std::optional<QList<BreakSession>> plain = PlainBreakLog::read(bytes))
        return plain;
    return decodeJson(bytes);
}

std::optional<QList<BreakSession>> decodeJson(const QByteArray &bytes)
{
    const std::optional<QJsonDocument> document = Json::parse(bytes);
    if (!document || !document->isArray())
        return std::nullopt;
    const QJsonArray array = document->array();
    QList<BreakSession> sessions;
    sessions.reserve(array.size());
    for (const QJsonValue &element : array) {
        // One bad element rejects the whole text, so a partial list never passes for the full
        // history.
        auto session = BreakSession::fromJson(element);
        if (!session)
            return std::nullopt;
        sessions.append(std::move(*session));
    }
    return sessions;
}

QByteArray encode(const QList<BreakSession> &sessions)
{
    if (std::optional<QByteArray> plain = PlainBreakLog::write(sessions))
        return std::move(*plain);
    return encodeJson(sessions);
}

QByteArray encodeJson(const QList<BreakSession> &sessions)
{
    QJsonArray array;
    for (const BreakSession &session : sessions)
        array.append(session.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

QList<BreakSession> load(const QString &path)
{
    return accept(path, read(path));
}

FileRead read(const QString &path)
{
    // The stamp is taken before the contents. If a save lands in between, the stamp is the older
    // one and a later comparison notices the change; the other order could pair old sessions with
    // a new stamp.
    FileRead result{JsonFile::stampOf(path), std::nullopt};
    if (!result.stamp)
        return result;
    // Mapped rather than copied: a long history then costs neither a copy nor the faulting-in of
    // as much fresh memory, which slows the rest of the start. Saves replace the file by renaming
    // another over it and never shorten it in place, so the mapping stays whole while it is read.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        if (const uchar *mapped = file.map(0, file.size())) {
            // The byte array borrows the mapping without copying, and the mapping ends with
            // `file`. Decoding must finish inside this scope, and its result must not point into
            // these bytes.
            result.sessions =
                decode(QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), file.size()));
            return result;
        }
    }
    // Reached when the file could not be opened or mapped.
    if (const std::optional<QByteArray> bytes = JsonFile::read(path))
        result.sessions = decode(*bytes);
    return result;
}

QList<BreakSession> accept(const QString &path, FileRead read)
{
    if (!read.sessions)
        return {};
    JsonFile::markReadable(path);
    return std::move(*read.sessions);
}

SaveResult save(const QList<BreakSession> &sessions, const QString &path,
                const JsonFile::SetAsideReport &setAside)
{
    // The check passed along is the same decode() that loading uses, so both agree on what counts
    // as readable.
    return JsonFile::write(
        path, encode(sessions), [](const QByteArray &bytes) { return decode(bytes).has_value(); }, setAside);
}

} // namespace BreakLog
