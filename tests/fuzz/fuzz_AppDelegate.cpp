// The check of the links handed to the application: whatever the list, the window is asked for
// once exactly when one link's scheme is "ostrel", letter case kept.
#include "AppDelegate.h"
#include "FuzzTarget.h"
#include "ReopenNotification.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // One link a line, as a launcher hands them over.
    const QStringList uris = QString::fromUtf8(Fuzz::bytes(data, size)).split(u'\n');
    for (const QString &uri : uris) {
        const std::optional<QStringView> scheme = AppDelegate::scheme(uri);
        Fuzz::require(!scheme || (!scheme->isEmpty() && uri.startsWith(scheme->toString() + u':')),
                      "a scheme is what comes before the first colon");
    }

    int posted = 0;
    const QMetaObject::Connection counting = QObject::connect(
        &ReopenNotification::instance(), &ReopenNotification::reopenOstrelWindow, [&] { ++posted; });
    const bool opened = AppDelegate::open(uris);
    QObject::disconnect(counting);

    const bool ours = std::any_of(uris.cbegin(), uris.cend(), [](const QString &uri) {
        return uri.startsWith(QStringLiteral("ostrel:"));
    });
    Fuzz::require(opened == ours, "a link of the scheme ostrel, and only such a link, opens the window");
    Fuzz::require(posted == (ours ? 1 : 0), "the window is asked for at most once");
    return 0;
}
