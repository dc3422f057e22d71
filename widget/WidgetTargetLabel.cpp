/*
 * Chooses the text for the countdown's target and draws it centred, behind a moon when the
 * reminder is deferred. size() and paint() compute the moon's extent separately with the same
 * formula, so a change to one must be made in the other.
 */
#include "WidgetTargetLabel.h"

#include "Symbols.h"
#include "WidgetStatus.h"
#include "WidgetStrings.h"

namespace {
const QString dash = QStringLiteral("—");
}

QString WidgetTargetLabel::text() const
{
    if (snapshot.breakPhase)
        return QStringLiteral("05:00");
    if (!snapshot.remindersEnabled || !snapshot.nextBreakDate)
        return dash;
    return WidgetStrings::clockTime(*snapshot.nextBreakDate, snapshot.language);
}

bool WidgetTargetLabel::showsMoon() const
{
    return WidgetStatus::isDeferred(snapshot);
}

QSizeF WidgetTargetLabel::size(const QPaintDevice &device) const
{
    QSizeF result = WidgetText::size(text(), style(), device);
    if (showsMoon()) {
        // At the default 10.5 font size the moon is 9 wide and, with the spacing of 3, adds 12 to
        // the width.
        const qreal moon = fontSize - 1.5;
        result = QSizeF(result.width() + moon + spacing, std::max(result.height(), moon));
    }
    return result;
}

void WidgetTargetLabel::paint(QPainter &painter, const QRectF &rect) const
{
    const QSizeF natural = size(*painter.device());
    // In a narrower rect the moon keeps its size and the text alone gives way, ending in an
    // ellipsis because draw() gets no smaller scale.
    const qreal width = std::min(natural.width(), rect.width());
    QRectF content(rect.center().x() - width / 2, rect.top(), width, rect.height());
    if (showsMoon()) {
        const qreal moon = fontSize - 1.5;
        Symbols::paint(painter, QRectF(content.left(), content.center().y() - moon / 2, moon, moon),
                       u"moon.zzz", theme.accent(), moon);
        content.setLeft(content.left() + moon + spacing);
    }
    WidgetText::draw(painter, content, text(), style(), theme.secondary());
}
