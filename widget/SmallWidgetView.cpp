/*
 * Lays out the small widget in two passes: it measures the header, middle and footer first, then
 * stacks them in a column and draws them in that order. The middle block is placed as one piece
 * and walked down by hand. Time enters twice: the scale uses the entry's date, while the countdown
 * also gets the current moment. The countdown can be handed to the caller instead of being
 * painted.
 */
#include "SmallWidgetView.h"

#include "WidgetBrandMark.h"
#include "WidgetCountdown.h"
#include "WidgetQuietScale.h"
#include "WidgetStack.h"
#include "WidgetStatus.h"
#include "WidgetStatusBadge.h"
#include "WidgetStrings.h"
#include "WidgetTargetLabel.h"
#include "WidgetText.h"

namespace {
constexpr qreal padding = 15;
constexpr qreal markSize = 12;
constexpr qreal headerSpacing = 5;
constexpr qreal sectionSpacer = 8;
constexpr qreal middleSpacing = 5;
constexpr qreal scaleHeight = 14;
constexpr qreal scaleTopPadding = 2;
constexpr qreal footerSpacing = 6;
constexpr qreal barWidth = 8;
constexpr qreal barHeight = 1.2;
constexpr qreal barSpacing = 5;
constexpr qreal minimumGap = 4;
constexpr WidgetText::Style nameStyle{11.5, QFont::DemiBold};
constexpr WidgetText::Style footerStyle{10.5, QFont::Medium};
} // namespace

void SmallWidgetView::paint(QPainter &painter, const QRectF &rect) const
{
    using namespace WidgetStack;
    // The painter must already be active, since its device is dereferenced here; text is measured
    // for the device it will be drawn on.
    const QPaintDevice &device = *painter.device();
    const QRectF content = rect.adjusted(padding, padding, -padding, -padding);
    const QString name = QStringLiteral("Ostrel");

    const WidgetTargetLabel target{snapshot, 10.5, theme};
    const QSizeF nameSize = WidgetText::size(name, nameStyle, device);
    const QSizeF targetSize = target.size(device);
    const qreal headerHeight = std::max({markSize, nameSize.height(), targetSize.height()});

    const WidgetStatusBadge badge{snapshot, false, theme};
    // The font size is 31 below an hour and 25 from an hour on; 142 caps the line's width, so a
    // narrower content area wins.
    const WidgetCountdown countdown{snapshot, date, now, 31, 25, 142, WidgetCountdown::Alignment::leading,
                                    theme};
    const QSizeF badgeSize = badge.size(device);
    const qreal countdownHeight = countdown.size(device).height();
    // Must add up to the same steps by which top moves down below: the fixed parts are 5 + 5 + 2 +
    // 14 = 26, plus the badge and the countdown.
    const qreal middleHeight =
        badgeSize.height() + middleSpacing + countdownHeight + middleSpacing + scaleTopPadding + scaleHeight;

    const QString title = snapshot.practiceTitle;
    const QString count =
        QString::number(snapshot.completedCount) + u' ' + WidgetStrings::text(u"breaks", snapshot.language);
    const QSizeF titleSize = WidgetText::size(title, footerStyle, device);
    const QSizeF countSize = WidgetText::size(count, footerStyle, device);
    const qreal footerHeight = std::max({barHeight, titleSize.height(), countSize.height()});

    // Slots are read by index later: 0 is the header, 2 the middle block and 4 the footer, with
    // the spacers at 1 and 3.
    const QList<Slot> column = place(content.top(), content.height(), 0,
                                     {fixed(headerHeight), spacer(sectionSpacer), fixed(middleHeight),
                                      spacer(sectionSpacer), fixed(footerHeight)});

    // Header: mark, name, target.
    const qreal headerMiddle = column[0].start + headerHeight / 2;
    const QList<Slot> header = place(
        content.left(), content.width(), headerSpacing,
        {fixed(markSize), compressible(nameSize.width()), spacer(minimumGap), fixed(targetSize.width())});
    WidgetBrandMark{markSize, theme}.paint(painter, inRow(header[0], headerMiddle, markSize));
    WidgetText::draw(painter, inRow(header[1], headerMiddle, nameSize.height()), name, nameStyle,
                     theme.ink());
    target.paint(painter, inRow(header[3], headerMiddle, targetSize.height()));

    // Status, countdown, scale.
    qreal top = column[2].start;
    // Capped at the content's width, since the badge's measured width is not limited by the
    // widget.
    badge.paint(painter, QRectF(content.left(), top, std::min(badgeSize.width(), content.width()),
                                badgeSize.height()));
    top += badgeSize.height() + middleSpacing;
    const QRectF countdownArea(content.left(), top, content.width(), countdownHeight);
    // With a receiver the area stays unpainted, and the caller gets both the rectangle and the
    // countdown to draw there.
    if (liveCountdown)
        *liveCountdown = WidgetLiveCountdown{countdownArea, countdown};
    else
        countdown.paint(painter, countdownArea);
    top += countdownHeight + middleSpacing + scaleTopPadding;
    // Taken at the entry's date, so the scale moves from entry to entry and not with the live
    // timer.
    WidgetQuietScale{snapshot.progress(date), WidgetStatus::isMuted(snapshot), theme}.paint(
        painter, QRectF(content.left(), top, content.width(), scaleHeight));

    // Footer: practice and today's breaks.
    const qreal footerMiddle = column[4].start + footerHeight / 2;
    const QList<Slot> footer = place(content.left(), content.width(), footerSpacing,
                                     {compressible(barWidth + barSpacing + titleSize.width()),
                                      spacer(minimumGap), compressible(countSize.width())});
    painter.fillRect(QRectF(footer[0].start, footerMiddle - barHeight / 2, barWidth, barHeight),
                     theme.accent());
    // The bar and its gap take 8 + 5 = 13 off the slot; one squeezed to 10 leaves the title a
    // width of 0 and not -3.
    const Slot titleSlot{footer[0].start + barWidth + barSpacing,
                         std::max(footer[0].length - barWidth - barSpacing, 0.0)};
    WidgetText::draw(painter, inRow(titleSlot, footerMiddle, titleSize.height()), title, footerStyle,
                     theme.secondary());
    WidgetText::draw(painter, inRow(footer[2], footerMiddle, countSize.height()), count, footerStyle,
                     theme.secondary());
}
