#pragma once

#include <QStringView>
#include <span>

/// The built-in (key, text) lists behind Localization: one per language, all with the same keys
/// in the same order. Localization turns each into a hash table on its first lookup.
namespace LocalizationTables {

struct Entry
{
    QStringView key;
    QStringView text;
};

std::span<const Entry> english();
std::span<const Entry> simplifiedChinese();
std::span<const Entry> traditionalChinese();
std::span<const Entry> japanese();
std::span<const Entry> french();

} // namespace LocalizationTables
