#pragma once

#include "AppSettings.h"
#include "JsonFile.h"

#include <QByteArray>
#include <optional>

/// The settings file "settings.json".
namespace SettingsPersistence {

/// Never fails: a missing or unreadable file gives AppSettings::defaults().
AppSettings load(const QString &path);
/// `setAside` is told when an unreadable file had to be moved aside first.
SaveResult save(const AppSettings &settings, const QString &path,
                const JsonFile::SetAsideReport &setAside = {});

/// The record in the file's bytes (normalized), or nothing when they do not read.
std::optional<AppSettings> decode(const QByteArray &bytes);
QByteArray encode(const AppSettings &settings);

} // namespace SettingsPersistence
