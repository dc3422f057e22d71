/*
 * Paints a round button with a symbol above its title and lets one hover progress drive its look.
 * KitButton supplies that progress; paintButton mixes the face and border colours from it, while
 * the constructor's connection passes it on to the shadow. toggleSymbol is separate from any
 * instance and maps a break timer's phase to a symbol name, which a caller can hand to setSymbol.
 */
#include "RoundControlButton.h"

#include "KitPainting.h"
#include "Symbols.h"
#include "Theme.h"
#include "WidgetShadow.h"

#include <QPainter>
#include <QPainterPath>

RoundControlButton::RoundControlButton(const QString &symbol, const QString &title, QWidget *parent)
    : KitButton({.hoverDurationMs = hoverDurationMs, .pressDurationMs = hoverDurationMs}, parent)
    , m_symbol(symbol)
    , m_shadow(new WidgetShadow(this, Theme::cardShadow,
                                {.blurRadius = restingShadowBlur, .offset = QPointF(0, 2)}))
{
    setText(title);
    setFont(Theme::font(int(titleSize), QFont::Medium));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&hover().transition(), &QVariantAnimation::valueChanged, this, [this] {
        // The shadow holds its own radius, so each step of the transition has to set it; halfway
        // through, it is midway between the resting and hovered blur.
        m_shadow->setBlurRadius(restingShadowBlur +
                                (hoveredShadowBlur - restingShadowBlur) * hover().progress());
    });
}

void RoundControlButton::setSymbol(const QString &symbol)
{
    m_symbol = symbol;
    update();
}

QSize RoundControlButton::sizeHint() const
{
    return {int(diameter), int(diameter)};
}

void RoundControlButton::paintButton(QPainter &painter)
{
    const QRectF bounds = rect();
    const qreal amount = hover().progress();
    // Face and border use the same amount as the shadow, so all three move together.
    KitPainting::fill(painter, bounds, -1,
                      KitPainting::mix(Theme::app.resolve(), Theme::pale.resolve(), amount));
    KitPainting::strokeInside(painter, bounds, -1, 1,
                              KitPainting::mix(Theme::line.resolve(), Theme::accent.resolve(0.4), amount));

    // A title too long for the circle is cut off by it.
    QPainterPath circle;
    circle.addEllipse(bounds);
    // Set after the face and border are drawn, so the clip applies to the symbol and title alone.
    painter.setClipPath(circle);
    const QFontMetricsF metrics(font());
    const qreal stackHeight = symbolSize + spacing + metrics.height();
    // Symbol, gap and title line are centred as one block: with a block 40 high in a button 60
    // high, it starts at 10.
    const qreal top = bounds.center().y() - stackHeight / 2;
    const QColor color = Theme::accent.resolve();
    Symbols::paint(painter, QRectF(bounds.left(), top, bounds.width(), symbolSize), m_symbol, color,
                   symbolSize);
    painter.setFont(font());
    painter.setPen(color);
    painter.drawText(QRectF(bounds.left(), top + symbolSize + spacing, bounds.width(), metrics.height()),
                     Qt::AlignCenter | Qt::TextSingleLine, text());
}

QString RoundControlButton::toggleSymbol(BreakTimer::Phase phase)
{
    // Without a default case, a compiler that checks enum switches can point out a phase added
    // later; until it is handled, such a phase gets the play symbol, as ready and paused do.
    switch (phase) {
    case BreakTimer::Phase::running:
        return QStringLiteral("pause.fill");
    case BreakTimer::Phase::completed:
        return QStringLiteral("arrow.clockwise");
    case BreakTimer::Phase::ready:
    case BreakTimer::Phase::paused:
        break;
    }
    return QStringLiteral("play.fill");
}
