/*
 * Receives launcher activations and links over D-Bus and turns both into the same reopen
 * notification. The slots Activate() and Open() forward to the static handleReopen() and open(),
 * which need no bus and can be called directly.
 */
#include "AppDelegate.h"

#include "ReopenNotification.h"

namespace {
// QChar::isLetter() would also accept letters such as é, which a URI scheme may not contain.
bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
} // namespace

AppDelegate::AppDelegate(QObject *object)
    : QDBusAbstractAdaptor(object)
{}

std::optional<QStringView> AppDelegate::scheme(QStringView uri)
{
    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":" — read by hand because QUrl
    // folds the scheme to lower case and the rule compares it exactly.
    if (uri.isEmpty() || !isAsciiLetter(uri.front()))
        return std::nullopt;
    for (qsizetype i = 1; i < uri.size(); ++i) {
        const QChar c = uri[i];
        if (c == u':')
            return uri.first(i);
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != u'+' && c != u'-' && c != u'.')
            return std::nullopt;
    }
    // No colon was found, so a plain word such as "ostrel" has no scheme.
    return std::nullopt;
}

void AppDelegate::handleReopen()
{
    ReopenNotification::instance().post();
}

bool AppDelegate::open(const QStringList &uris)
{
    for (const QString &uri : uris) {
        const std::optional<QStringView> found = scheme(uri);
        if (found && *found == QLatin1StringView(urlScheme)) {
            ReopenNotification::instance().post();
            return true;
        }
    }
    return false;
}

void AppDelegate::Activate(const QVariantMap &platformData)
{
    Q_UNUSED(platformData)
    handleReopen();
}

void AppDelegate::Open(const QStringList &uris, const QVariantMap &platformData)
{
    Q_UNUSED(platformData)
    open(uris);
}

void AppDelegate::ActivateAction(const QString &actionName, const QVariantList &parameter,
                                 const QVariantMap &platformData)
{
    Q_UNUSED(actionName)
    Q_UNUSED(parameter)
    Q_UNUSED(platformData)
}
