#pragma once

#include <QtGlobal>

class PageContainer;
class QVBoxLayout;
class QWidget;

/// How the pages arrange their parts.
namespace PageLayout {

/// Fills `page` with a scrolling page frame and returns the frame, for the page's parts.
PageContainer *frame(QWidget *page, qreal maxWidth, qreal spacing);

/// A vertical stack on `owner`, edge to edge, its children `spacing` apart.
QVBoxLayout *stack(QWidget *owner, int spacing);

/// `leading` and `trailing` side by side, `spacing` apart and top-aligned, sharing the width
/// by their stretch factors.
QWidget *sideBySide(QWidget *leading, int leadingStretch, QWidget *trailing, int trailingStretch,
                    int spacing);

} // namespace PageLayout
