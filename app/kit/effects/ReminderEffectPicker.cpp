/*
 * Shows a capsule with one selectable pill per reminder effect. The constructor creates the pills
 * in the order of allCases and m_pills keeps that order, so showSelection can match pills to
 * effects by index. A click only emits effectPicked; the picker itself moves the highlight when
 * ReminderEffectState next reports a change. The capsule behind the pills is painted into an image
 * and copied on each repaint until the size, the pixel ratio or the dark setting changes.
 */
#include "ReminderEffectPicker.h"

#include "EffectPickerPill.h"
#include "KitPainting.h"
#include "Localization.h"
#include "ReminderEffectState.h"
#include "Theme.h"
#include "WidgetShadow.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

struct PillContent
{
    const char *symbol;
    const char16_t *titleKey;
};

PillContent content(ReminderEffect effect)
{
    switch (effect) {
    case ReminderEffect::soundRipple:
        return {"waveform", u"reminder.effect.soundRipple"};
    case ReminderEffect::pixelPets:
        return {"pawprint", u"reminder.effect.pixelPets"};
    case ReminderEffect::breathingAura:
        return {"circle.dotted", u"reminder.effect.breathingAura"};
    case ReminderEffect::fireflies:
        return {"sparkles", u"reminder.effect.fireflies"};
    }
    // Reached only by a value outside the four cases. An effect added to the enum needs its own
    // case above, or its pill gets an empty symbol and title key.
    return {"", u""};
}

} // namespace

ReminderEffectPicker::ReminderEffectPicker(ReminderEffectState *state, AppLanguage language, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    new WidgetShadow(this, Theme::cardShadow, {.blurRadius = shadowBlur, .offset = QPointF(0, shadowOffset)});

    auto *row = new QHBoxLayout(this);
    const int margin = int(inset);
    row->setContentsMargins(margin, margin, margin, margin);
    row->setSpacing(int(spacing));
    // The layout holds the widget at its size hint, so the capsule follows the widths of its
    // pills.
    row->setSizeConstraint(QLayout::SetFixedSize);
    const auto effects = allCases<ReminderEffect>();
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const ReminderEffect effect = effects[i];
        const PillContent pill = content(effect);
        m_pills[i] = new EffectPickerPill(QString::fromLatin1(pill.symbol),
                                          Localization::text(pill.titleKey, language), this);
        m_pills[i]->setObjectName(rawValue(effect));
        row->addWidget(m_pills[i], 0, Qt::AlignVCenter);
        connect(m_pills[i], &QAbstractButton::clicked, this, [this, effect] { Q_EMIT effectPicked(effect); });
    }

    if (m_state)
        connect(m_state, &ReminderEffectState::changed, this, &ReminderEffectPicker::showSelection);
    showSelection();
}

void ReminderEffectPicker::showSelection()
{
    // The QPointer turns null if the state is destroyed first; the pills then keep their last
    // selection.
    if (!m_state)
        return;
    const auto effects = allCases<ReminderEffect>();
    for (std::size_t i = 0; i < effects.size(); ++i)
        m_pills[i]->setSelected(effects[i] == m_state->effect());
}

void ReminderEffectPicker::paintEvent(QPaintEvent *)
{
    // Kept as an image: the effect below repaints through the picker on every frame, and the
    // capsule's antialiased edges, drawn anew, would wake Qt's helper threads each time.
    const qreal ratio = devicePixelRatioF();
    // The image is measured in device pixels: a picker of 200 by 40 at ratio 2 needs 400 by 80.
    if (m_background.size() != size() * ratio || m_background.devicePixelRatio() != ratio ||
        m_backgroundDark != Theme::isDark()) {
        m_background = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_background.setDevicePixelRatio(ratio);
        // A new QImage has uninitialised pixels, and those outside the capsule must end up clear.
        m_background.fill(Qt::transparent);
        QPainter layer(&m_background);
        layer.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds = rect();
        KitPainting::fill(layer, bounds, -1, Theme::app.resolve(backgroundOpacity));
        KitPainting::strokeInside(layer, bounds, -1, 1, Theme::line.resolve());
        m_backgroundDark = Theme::isDark();
    }
    QPainter painter(this);
    KitPainting::inStrips(painter, rect(), [&] { painter.drawImage(QPointF(), m_background); });
}
