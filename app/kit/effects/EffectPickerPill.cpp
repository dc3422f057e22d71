#include "EffectPickerPill.h"

#include "KitPainting.h"
#include "Symbols.h"
#include "Theme.h"

#include <QPainter>
#include <cmath>

EffectPickerPill::EffectPickerPill(const QString &symbol, const QString &title, QWidget *parent)
    // A plain button: no pressed look of its own.
    : KitButton(hoverDurationMs, 0, parent)
    , m_symbol(symbol)
    , m_selection(selectionDurationMs)
{
    setText(title);
    setToolTip(title);
    setFont(Theme::font(int(fontSize), QFont::Medium));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&m_selection, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void EffectPickerPill::setSelected(bool selected)
{
    if (isVisible())
        m_selection.setOn(selected);
    else
        m_selection.jumpTo(selected);
    update();
}

QSize EffectPickerPill::sizeHint() const
{
    const QFontMetricsF metrics(font());
    const qreal width = symbolSize + spacing + metrics.horizontalAdvance(text()) + 2 * horizontalPadding;
    const qreal height = std::max(metrics.height(), symbolSize) + 2 * verticalPadding;
    return {int(std::ceil(width)), int(std::ceil(height))};
}

QSize EffectPickerPill::minimumSizeHint() const
{
    return sizeHint();
}

void EffectPickerPill::paintEvent(QPaintEvent *)
{
    using KitPainting::mix;
    const qreal selection = m_selection.progress();
    const qreal hover = hoverAmount();
    const QColor idleLabel = mix(Theme::secondary.resolve(), Theme::ink.resolve(), hover);
    const QColor idleFill = mix(Theme::softHover.resolve(0), Theme::softHover.resolve(), hover);
    const QColor label = mix(idleLabel, Theme::app.resolve(), selection);
    const QColor fill = mix(idleFill, Theme::accent.resolve(), selection);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    KitPainting::fill(painter, bounds, -1, fill);

    const QRectF content =
        bounds.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    const qreal textWidth = QFontMetricsF(font()).horizontalAdvance(text());
    const qreal left = content.center().x() - (symbolSize + spacing + textWidth) / 2;
    Symbols::paint(painter, QRectF(left, content.top(), symbolSize, content.height()), m_symbol, label,
                   symbolSize);
    painter.setFont(font());
    painter.setPen(label);
    painter.drawText(QRectF(left + symbolSize + spacing, content.top(), textWidth, content.height()),
                     Qt::AlignCenter | Qt::TextSingleLine, text());
}
