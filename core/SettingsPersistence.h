#pragma once

#include "AppSettings.h"

#include <QByteArray>
#include <optional>

/// The settings file "settings.json".
namespace SettingsPersistence {

/// Never fails: a missing or unreadable file gives AppSettings::defaults().
AppSettings load(const QString &path);
/// Returns the platform's description of a failure, nothing on success.
[[nodiscard]] std::optional<QString> save(const AppSettings &settings, const QString &path);

/// The record in the file's bytes (normalized), or nothing when they do not read.
std::optional<AppSettings> decode(const QByteArray &bytes);
QByteArray encode(const AppSettings &settings);

} // namespace SettingsPersistence
