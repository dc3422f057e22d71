/*
 * Measures and paints a one-line text button whose colour eases with the hover and press amounts
 * kept by its base class. The hint fixes the height, while the width may grow beyond it.
 */
#include "PrimaryButton.h"

#include "KitPainting.h"
#include "Theme.h"

#include <QPainter>
#include <cmath>

namespace {
QFont labelFont()
{
    return Theme::font(int(PrimaryButton::fontSize), QFont::Medium);
}
} // namespace

PrimaryButton::PrimaryButton(const QString &text, QWidget *parent)
    : KitButton({.hoverDurationMs = hoverDurationMs, .pressDurationMs = pressDurationMs}, parent)
{
    setText(text);
    setFont(labelFont());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize PrimaryButton::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // The font's line height sets the height whatever the text says, so buttons with different
    // texts match: 17.2 + 2 * 13 = 43.2 becomes 44.
    return {int(std::ceil(metrics.horizontalAdvance(text()) + 2 * horizontalPadding)),
            int(std::ceil(metrics.height() + 2 * verticalPadding))};
}

void PrimaryButton::paintButton(QPainter &painter)
{
    const QRectF bounds = rect();
    applyEnabledAndPressed(painter, disabledOpacity, pressedScale);

    const QColor resting = Theme::accent.resolve();
    const QColor hovered = Theme::accent.resolve(hoveredOpacity);
    // The press is mixed in last, over the hover result, so a full press shows the same colour
    // whether or not the pointer's hover has finished easing.
    const QColor fill = KitPainting::mix(KitPainting::mix(resting, hovered, hoverAmount()),
                                         Theme::accentPressed.resolve(), pressAmount());
    KitPainting::fill(painter, bounds, -1, fill);

    painter.setFont(font());
    painter.setPen(Theme::app.resolve());
    painter.drawText(bounds, Qt::AlignCenter | Qt::TextSingleLine, text());
}
