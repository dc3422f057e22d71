#pragma once

#include "AppSettings.h"
#include "JsonFile.h"

#include <QByteArray>
#include <optional>

/// The settings file "settings.json".
namespace SettingsPersistence {

/// Never fails: a missing or unreadable file gives AppSettings::defaults().
AppSettings load(const QString &path);
/// Returns the platform's description of a failure, nothing on success; `setAside` is told
/// when an unreadable file had to be moved aside first.
[[nodiscard]] std::optional<QString> save(const AppSettings &settings, const QString &path,
                                          const JsonFile::SetAsideReport &setAside = {});

/// The record in the file's bytes (normalized), or nothing when they do not read.
std::optional<AppSettings> decode(const QByteArray &bytes);
QByteArray encode(const AppSettings &settings);

} // namespace SettingsPersistence
