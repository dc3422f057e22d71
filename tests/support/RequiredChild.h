#pragma once

#include <QObject>
#include <QString>

/// The child of `parent` of type `T` named `name`. Tests reach into a view by its parts' names,
/// so a missing part ends the run naming it, rather than failing later on a null pointer.
template <typename T> T *requiredChild(const QObject &parent, const QString &name)
{
    T *child = parent.findChild<T *>(name);
    if (!child)
        qFatal("%s has no child named %s", parent.metaObject()->className(), qPrintable(name));
    return child;
}
