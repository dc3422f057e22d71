#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

/// The windows that cover a whole screen above all others. A view under one cannot be seen,
/// so views that animate ask here whether they are on screen and pause while covered.
class ScreenCovers final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenCovers)

public:
    static ScreenCovers &instance();

    /// A cover window that has just been shown or hidden.
    void shown(const QWidget &cover);
    void hidden(const QWidget &cover);

    /// Whether `view` is shown and its window does not lie under a cover.
    bool isOnScreen(const QWidget &view) const;
    /// Whether a cover other than `window` itself lies over the whole of `window`.
    bool covers(const QWidget &window) const;

Q_SIGNALS:
    /// A cover came or went: views on screen may have changed.
    void changed();

private:
    ScreenCovers() = default;

    QList<QPointer<const QWidget>> m_covers;
};
