/*
 * Draws a title button whose colours come from two progress values: hover, supplied by KitButton,
 * and selection, held in m_selection. setSelected() starts the selection transition, each value
 * change asks for a repaint, and paintButton() blends both values into the fill and the label.
 * Nothing here selects the pill on a click; callers do that through setSelected().
 */
#include "SettingPresetPill.h"

#include "KitPainting.h"
#include "Theme.h"

#include <QPainter>
#include <cmath>

namespace {
// The pill has no pressed look of its own.
constexpr int pressDurationMs = 0;
} // namespace

SettingPresetPill::SettingPresetPill(const QString &title, Options options, QWidget *parent)
    : KitButton({.hoverDurationMs = hoverDurationMs, .pressDurationMs = pressDurationMs}, parent)
    , m_selection(selectionDurationMs)
{
    setText(title);
    QFont font = options.monospaced ? Theme::mono() : Theme::font(int(fontSize));
    // Theme::mono() is given no size, so the pixel size is set here for both faces.
    font.setPixelSize(int(fontSize));
    font.setWeight(QFont::Medium);
    setFont(font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&m_selection, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void SettingPresetPill::setSelected(bool selected)
{
    if (selected == isSelected())
        return;
    m_selection.setOn(selected, *this);
    update();
}

QSize SettingPresetPill::sizeHint() const
{
    // Rounded up so the title is not cut: a text 40.3 wide and 14.5 high gives 66.3 by 30.5, hence
    // 67 by 31.
    const QFontMetricsF metrics(font());
    return {int(std::ceil(metrics.horizontalAdvance(text()) + 2 * horizontalPadding)),
            int(std::ceil(metrics.height() + 2 * verticalPadding))};
}

void SettingPresetPill::paintButton(QPainter &painter)
{
    using KitPainting::mix;
    const qreal hover = hoverAmount();
    const qreal selected = m_selection.progress();
    // A selected pill keeps its accent look whether or not the pointer is over it.
    const QColor fill =
        mix(mix(Theme::soft.resolve(), Theme::softHover.resolve(), hover), Theme::accent.resolve(), selected);
    const QColor label =
        mix(mix(Theme::secondary.resolve(), Theme::ink.resolve(), hover), Theme::app.resolve(), selected);
    KitPainting::fill(painter, rect(), -1, fill);
    painter.setFont(font());
    painter.setPen(label);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}
