#pragma once

#include <QColor>
#include <QImage>

class QSvgRenderer;

/// The embedded template images, of which only the shape counts: each program draws them in a
/// colour of its own theme.
namespace TemplateArtwork {

/// "BrandIcon", the application's mark; loaded once per process, nullptr when unreadable.
QSvgRenderer *brandIcon();
/// "MenuBarIcon", the mark drawn heavier for small sizes; loaded once per process, nullptr when
/// unreadable.
QSvgRenderer *menuBarIcon();

/// The shape of `artwork` fitted into a `size` square, centred, in `color`, at `devicePixelRatio`.
QImage render(QSvgRenderer &artwork, qreal size, const QColor &color, qreal devicePixelRatio);

} // namespace TemplateArtwork
