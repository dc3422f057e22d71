#pragma once

#include <QFont>

/// Fonts the pages use beyond the Theme's own.
namespace PageFonts {

/// The monospaced design at `pixelSize`: equal-width digits for figures and times.
QFont monospaced(int pixelSize, QFont::Weight weight, qreal letterSpacing = 0);

} // namespace PageFonts
