/*
 * Paints the medium widget in one pass, with the dial on the left and a column of text lines on
 * the right. The width is split first, since the column's own rows need its left edge and width.
 * All text heights are then measured on the painter's device and handed to place(), which returns
 * one vertical slot per line. Inside a line a second place() call divides the width, and the items
 * are centred on that line's middle.
 */
#include "MediumWidgetView.h"

#include "Practice.h"
#include "Symbols.h"
#include "WidgetBrandMark.h"
#include "WidgetMetricItem.h"
#include "WidgetQuietDial.h"
#include "WidgetStack.h"
#include "WidgetStatus.h"
#include "WidgetStatusBadge.h"
#include "WidgetStrings.h"
#include "WidgetText.h"

namespace {
constexpr qreal padding = 16;
constexpr qreal dialSize = 132;
constexpr qreal columnSpacing = 18;
constexpr qreal markSize = 12;
constexpr qreal headerSpacing = 5;
constexpr qreal minimumGap = 4;
constexpr qreal sectionSpacer = 6;
constexpr qreal ruleHeight = 28;
constexpr qreal rulePadding = 14;
constexpr qreal intervalTopPadding = 4;
constexpr qreal practiceTopPadding = 9;
constexpr qreal practiceSpacing = 7;
constexpr qreal symbolFrame = 16;
constexpr qreal symbolSize = 12;
constexpr WidgetText::Style nameStyle{12, QFont::DemiBold};
constexpr WidgetText::Style intervalStyle{10};
constexpr WidgetText::Style practiceStyle{12, QFont::Medium};
} // namespace

void MediumWidgetView::paint(QPainter &painter, const QRectF &rect) const
{
    using namespace WidgetStack;
    const QPaintDevice &device = *painter.device();
    const QRectF content = rect.adjusted(padding, padding, -padding, -padding);
    const QString name = QStringLiteral("Ostrel");

    // The dial keeps its 132 and the column gets what is left. In a rect 342 wide the content is
    // 310, and 310 - 132 - 18 = 160 remains for the column.
    const QList<Slot> row =
        place(content.left(), content.width(), columnSpacing, {fixed(dialSize), spacer()});
    const QRectF dial = inRow(row[0], content.center().y(), dialSize);
    WidgetQuietDial{snapshot, date, now, dialSize, 22, 16.5, 9.5, theme, liveCountdown}.paint(painter, dial);
    const QRectF column(row[1].start, content.top(), row[1].length, content.height());

    const WidgetStatusBadge badge{snapshot, WidgetStatus::isRunning(snapshot), theme};
    const QSizeF badgeSize = badge.size(device);
    const QSizeF nameSize = WidgetText::size(name, nameStyle, device);
    // The tallest of mark, name and badge sets the line's height, so centring all three on its
    // middle keeps each one inside the slot.
    const qreal headerHeight = std::max({markSize, nameSize.height(), badgeSize.height()});

    const WidgetMetricItem breaks{QString::number(snapshot.completedCount),
                                  WidgetStrings::text(u"breaks", snapshot.language), theme};
    const WidgetMetricItem minutes{QString::number(snapshot.completedMinutes),
                                   WidgetStrings::text(u"minutes", snapshot.language), theme};
    const QSizeF breaksSize = breaks.size(device);
    const QSizeF minutesSize = minutes.size(device);
    // Includes the rule's height, so the rule fits even if both metrics are lower than 28.
    const qreal metricsHeight = std::max({breaksSize.height(), ruleHeight, minutesSize.height()});

    const QString interval = WidgetStrings::everyMinutes(snapshot.intervalMinutes, snapshot.language);
    const qreal intervalHeight = WidgetText::size(interval, intervalStyle, device).height();

    const QString title = snapshot.practiceTitle;
    const qreal titleHeight = WidgetText::size(title, practiceStyle, device).height();
    const qreal practiceHeight = std::max(titleHeight, symbolSize);

    // The slots are used by index below: 0 header, 2 metrics, 3 interval, 5 rule, 6 practice, with
    // spacers at 1 and 4. The top paddings of the interval and the practice are part of their
    // fixed heights, so the drawing code has to add them to the slot's start again.
    const QList<Slot> lines = place(column.top(), column.height(), 0,
                                    {fixed(headerHeight), spacer(sectionSpacer), fixed(metricsHeight),
                                     fixed(intervalTopPadding + intervalHeight), spacer(sectionSpacer),
                                     fixed(1), fixed(practiceTopPadding + practiceHeight)});

    // Header: mark, name, status.
    const qreal headerMiddle = lines[0].start + headerHeight / 2;
    // The spacer at index 2 pushes the badge towards the right edge, so the badge is found at
    // index 3.
    const QList<Slot> header = place(column.left(), column.width(), headerSpacing,
                                     {fixed(markSize), compressible(nameSize.width()), spacer(minimumGap),
                                      compressible(badgeSize.width())});
    WidgetBrandMark{markSize, theme}.paint(painter, inRow(header[0], headerMiddle, markSize));
    WidgetText::draw(painter, inRow(header[1], headerMiddle, nameSize.height()), name, nameStyle,
                     theme.ink());
    badge.paint(painter, inRow(header[3], headerMiddle, badgeSize.height()));

    // Today's breaks and minutes, split by a rule.
    const qreal metricsMiddle = lines[2].start + metricsHeight / 2;
    const QList<Slot> metrics = place(column.left(), column.width(), 0,
                                      {compressible(breaksSize.width()), fixed(1 + 2 * rulePadding),
                                       compressible(minutesSize.width()), spacer()});
    breaks.paint(painter, inRow(metrics[0], metricsMiddle, breaksSize.height()));
    painter.fillRect(QRectF(metrics[1].start + rulePadding, metricsMiddle - ruleHeight / 2, 1, ruleHeight),
                     theme.line());
    minutes.paint(painter, inRow(metrics[2], metricsMiddle, minutesSize.height()));

    // Skips the 4 of padding at the top of the slot; without that the text would touch the metrics
    // and leave the gap below it.
    WidgetText::draw(
        painter, QRectF(column.left(), lines[3].start + intervalTopPadding, column.width(), intervalHeight),
        interval, intervalStyle, theme.tertiary());

    painter.fillRect(QRectF(column.left(), lines[5].start, column.width(), 1), theme.line());

    // The practice: its symbol and title.
    const qreal practiceMiddle = lines[6].start + practiceTopPadding + practiceHeight / 2;
    const qreal titleWidth = WidgetText::size(title, practiceStyle, device).width();
    // The final spacer keeps symbol and title at the left when the title is short. A long title is
    // the only item here with a compressible text width.
    const QList<Slot> practice = place(column.left(), column.width(), practiceSpacing,
                                       {fixed(symbolFrame), compressible(titleWidth), spacer()});
    Symbols::paint(painter, inRow(practice[0], practiceMiddle, symbolFrame),
                   Practice::with(snapshot.practiceID).symbol, theme.accent(), symbolSize);
    WidgetText::draw(painter, inRow(practice[1], practiceMiddle, titleHeight), title, practiceStyle,
                     theme.ink());
}
