#include "BreakLog.h"

#include "Json.h"
#include "JsonFile.h"

#include <QDir>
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
    if (occupied(current) || !occupied(legacy))
        return;
    QDir().rename(legacy, current);
}

std::optional<QList<BreakSession>> decode(const QByteArray &bytes)
{
    const std::optional<QJsonDocument> document = Json::parse(bytes);
    if (!document || !document->isArray())
        return std::nullopt;
    const QJsonArray array = document->array();
    QList<BreakSession> sessions;
    sessions.reserve(array.size());
    for (const QJsonValue &element : array) {
        auto session = BreakSession::fromJson(element);
        if (!session)
            return std::nullopt;
        sessions.append(std::move(*session));
    }
    return sessions;
}

QByteArray encode(const QList<BreakSession> &sessions)
{
    QJsonArray array;
    for (const BreakSession &session : sessions)
        array.append(session.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

QList<BreakSession> load(const QString &path)
{
    const auto bytes = JsonFile::read(path);
    if (!bytes)
        return {};
    std::optional<QList<BreakSession>> sessions = decode(*bytes);
    if (!sessions)
        return {};
    JsonFile::markReadable(path);
    return std::move(*sessions);
}

SaveResult save(const QList<BreakSession> &sessions, const QString &path,
                const JsonFile::SetAsideReport &setAside)
{
    return JsonFile::write(
        path, encode(sessions), [](const QByteArray &bytes) { return decode(bytes).has_value(); }, setAside);
}

} // namespace BreakLog
