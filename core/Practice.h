#pragma once

#include <QList>
#include <QString>

/// One of the four built-in guided practices; its texts here are the Simplified Chinese ones.
struct Practice final
{
    QString id;
    QString title;
    QString guidance;
    QString detail;
    QString symbol;

    /// The fixed catalogue, in display order; the first entry is the default.
    static const QList<Practice> &all();
    /// The practice with exactly this id, or the first one.
    static const Practice &with(QStringView id);

    bool operator==(const Practice &) const = default;
};
