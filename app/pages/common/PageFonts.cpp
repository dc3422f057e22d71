/*
 * Derives a monospaced font from the Theme's; a letter spacing of zero keeps the Theme font's own.
 */
#include "PageFonts.h"

#include "Theme.h"

namespace PageFonts {

QFont monospaced(int pixelSize, QFont::Weight weight, qreal letterSpacing)
{
    QFont font = Theme::mono();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

} // namespace PageFonts
