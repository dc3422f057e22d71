#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <utility>

/// Enumerations stored as text: each one specializes RawValues with its cases in order.
template <typename E> struct RawValues;

template <typename E> constexpr auto allCases()
{
    constexpr auto &table = RawValues<E>::table;
    std::array<E, table.size()> cases{};
    for (std::size_t i = 0; i < table.size(); ++i)
        cases[i] = table[i].first;
    return cases;
}

template <typename E> QString rawValue(E value)
{
    for (const auto &[candidate, text] : RawValues<E>::table) {
        if (candidate == value)
            return QString::fromLatin1(text);
    }
    return {};
}

/// Exact, case-sensitive match against the raw values; nothing for any other text.
template <typename E> std::optional<E> fromRawValue(QStringView text)
{
    for (const auto &[candidate, raw] : RawValues<E>::table) {
        if (text == QLatin1StringView(raw))
            return candidate;
    }
    return std::nullopt;
}
