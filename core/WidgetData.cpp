/*
 * Keeps one snapshot as JSON bytes under a single settings key, so each save replaces the one
 * before.
 */
#include "WidgetData.h"

#include <QSettings>

namespace WidgetData {

bool save(const WidgetSnapshot &snapshot)
{
    const QByteArray bytes = snapshot.toJson();
    QSettings suite(QSettings::NativeFormat, QSettings::UserScope, QLatin1StringView(suiteName));
    const QString key = QLatin1StringView(snapshotKey);
    suite.setValue(key, bytes);
    suite.sync();
    // The status is asked only after sync(), since setValue() alone may leave the write pending.
    if (suite.status() != QSettings::NoError)
        return false;
    return suite.value(key).typeId() == QMetaType::QByteArray;
}

std::optional<WidgetSnapshot> loadSnapshot()
{
    QSettings suite(QSettings::NativeFormat, QSettings::UserScope, QLatin1StringView(suiteName));
    const QVariant value = suite.value(QLatin1StringView(snapshotKey));
    // A missing key gives an invalid QVariant and ends here too.
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return WidgetSnapshot::fromJson(value.toByteArray());
}

} // namespace WidgetData
