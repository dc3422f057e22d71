/*
 * Keeps one application-wide list of cover windows: shown() and hidden() edit it and then emit
 * changed(), and isOnScreen() tests a view's whole window against it through covers().
 */
#include "ScreenCovers.h"

#include <QWidget>

ScreenCovers &ScreenCovers::instance()
{
    static ScreenCovers covers;
    return covers;
}

void ScreenCovers::shown(const QWidget &cover)
{
    if (!m_covers.contains(&cover))
        m_covers.append(&cover);
    Q_EMIT changed();
}

void ScreenCovers::hidden(const QWidget &cover)
{
    m_covers.removeAll(&cover);
    Q_EMIT changed();
}

bool ScreenCovers::isOnScreen(const QWidget &view) const
{
    return view.isVisible() && !covers(*view.window());
}

bool ScreenCovers::covers(const QWidget &window) const
{
    const QRect area = window.frameGeometry();
    for (const QPointer<const QWidget> &cover : m_covers) {
        // A destroyed cover leaves a null pointer in the list, which is skipped; partial overlap
        // does not count.
        if (cover && cover != &window && cover->isVisible() && cover->frameGeometry().contains(area))
            return true;
    }
    return false;
}
