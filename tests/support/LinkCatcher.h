#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

/// Takes the links of one scheme that the code under test hands to the desktop, for as long as
/// it lives, instead of the desktop's own programs.
class LinkCatcher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkCatcher)

public:
    explicit LinkCatcher(const QString &scheme)
        : m_scheme(scheme)
    {
        QDesktopServices::setUrlHandler(m_scheme, this, "open");
    }
    ~LinkCatcher() override { QDesktopServices::unsetUrlHandler(m_scheme); }

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }

private:
    QString m_scheme;
};
