/*
 * Paints the large widget top to bottom in one pass: header, dial, rule, two columns of statistics
 * and the practice card. paint() first measures the texts on the painter's device, then has
 * place() turn those sizes into slots, and finally draws into the slots. The height methods and
 * their paint counterparts share the same style constants and must change together, since the
 * heights reserve the room that the paint methods fill. Nothing is cached, so each call lays
 * everything out again from the snapshot.
 */
#include "LargeWidgetView.h"

#include "Practice.h"
#include "Symbols.h"
#include "WidgetBrandMark.h"
#include "WidgetQuietDial.h"
#include "WidgetStack.h"
#include "WidgetStatus.h"
#include "WidgetStatusBadge.h"
#include "WidgetStrings.h"
#include "WidgetText.h"

namespace {
constexpr qreal padding = 20;
constexpr qreal markSize = 13.5;
constexpr qreal headerSpacing = 6;
constexpr qreal headerGap = 8;
constexpr qreal dialSize = 172;
constexpr qreal dialTopSpacer = 10;
constexpr qreal dialBottomSpacer = 12;
constexpr qreal statsPadding = 12;
constexpr qreal ruleHeight = 32;
constexpr qreal rulePadding = 14;
constexpr qreal columnSpacing = 4;
constexpr qreal rowSpacing = 3;
constexpr qreal slashPadding = 2;
constexpr qreal rowMinimumScale = 0.85;
constexpr qreal moonSize = 9.5;
constexpr qreal captionSpacing = 4;
constexpr qreal cardHorizontalPadding = 12;
constexpr qreal cardVerticalPadding = 9;
constexpr qreal cardSpacing = 10;
constexpr qreal cardRadius = 12;
constexpr qreal cardBorder = 0.75;
constexpr qreal tileSize = 30;
constexpr qreal tileRadius = 8;
constexpr qreal tileSymbolSize = 14;
constexpr qreal cardTextSpacing = 2;
constexpr qreal cardGap = 6;
constexpr WidgetText::Style nameStyle{13, QFont::DemiBold};
constexpr WidgetText::Style captionStyle{10.5, QFont::Medium};
constexpr WidgetText::Style numberStyle{18, QFont::Light, true};
constexpr WidgetText::Style unitStyle{10.5};
constexpr WidgetText::Style slashStyle{11};
constexpr WidgetText::Style intervalStyle{13.5, QFont::Medium};
constexpr WidgetText::Style cardCaptionStyle{9.5, QFont::Medium};
constexpr WidgetText::Style cardTitleStyle{13, QFont::DemiBold};
constexpr WidgetText::Style cardLengthStyle{11, QFont::Normal, true};

// The style is taken by value, so the shared constants stay untouched.
WidgetText::Style scaled(WidgetText::Style style, qreal scale)
{
    style.size *= scale;
    return style;
}

// One run of the baseline-aligned "3 breaks / 15 min" row.
struct Run
{
    QString text;
    WidgetText::Style style;
    QColor color;
    // Added on both the left and the right of the text, and not reduced when the row is scaled
    // down.
    qreal sidePadding = 0;
};
} // namespace

void LargeWidgetView::paint(QPainter &painter, const QRectF &rect) const
{
    using namespace WidgetStack;
    // Font metrics depend on the device, so texts are measured on the one they are drawn to. The
    // painter must therefore be active.
    const QPaintDevice &device = *painter.device();
    const QRectF content = rect.adjusted(padding, padding, -padding, -padding);
    const QString name = QStringLiteral("Ostrel");

    const WidgetStatusBadge badge{snapshot, true, theme};
    const QSizeF badgeSize = badge.size(device);
    const QSizeF nameSize = WidgetText::size(name, nameStyle, device);
    const qreal headerHeight = std::max({markSize, nameSize.height(), badgeSize.height()});
    // The tallest of both columns and the rule sets one common height, which lets each of them be
    // centred on the same line.
    const qreal statsHeight = std::max({todayHeight(device), ruleHeight, intervalHeight(device)});

    // Later code picks these slots by index: 0 header, 2 dial, 4 rule, 5 statistics, 6 card, with
    // the spacers at 1 and 3. Inserting or removing an item shifts the indices used below. The
    // spacing is 0, so the distance between statistics and card comes only from the statsPadding
    // counted into slot 5.
    const QList<Slot> lines =
        place(content.top(), content.height(), 0,
              {fixed(headerHeight), spacer(dialTopSpacer), fixed(dialSize), spacer(dialBottomSpacer),
               fixed(1), fixed(statsHeight + 2 * statsPadding), fixed(cardHeight(device))});

    // Header: mark, name, status capsule.
    const qreal headerMiddle = lines[0].start + headerHeight / 2;
    // Slot 2 is just the gap, so the badge is drawn into slot 3. Name and badge are the
    // compressible items, while the mark keeps its size.
    const QList<Slot> header = place(content.left(), content.width(), headerSpacing,
                                     {fixed(markSize), compressible(nameSize.width()), spacer(headerGap),
                                      compressible(badgeSize.width())});
    WidgetBrandMark{markSize, theme}.paint(painter, inRow(header[0], headerMiddle, markSize));
    WidgetText::draw(painter, inRow(header[1], headerMiddle, nameSize.height()), name, nameStyle,
                     theme.ink());
    badge.paint(painter, inRow(header[3], headerMiddle, badgeSize.height()));

    const QRectF dial = inColumn(lines[2], content.left(), content.width());
    WidgetQuietDial{snapshot, date, now, dialSize, 30, 22, 10.5, theme, liveCountdown}.paint(painter, dial);

    painter.fillRect(QRectF(content.left(), lines[4].start, content.width(), 1), theme.line());

    // Statistics: today's numbers and the interval, two equal columns split by a rule.
    const qreal statsTop = lines[5].start + statsPadding;
    // The middle slot is 1 + 2 * 14 = 29 wide. The rule is drawn 14 inside it, which leaves 14
    // free on either side, and the two equal spacers become the columns.
    const QList<Slot> stats =
        place(content.left(), content.width(), 0, {spacer(), fixed(1 + 2 * rulePadding), spacer()});
    paintToday(painter, QRectF(stats[0].start, statsTop, stats[0].length, statsHeight));
    // The vertical offset cannot be negative, because statsHeight is at least ruleHeight. With a
    // height of 40 the rule starts (40 - 32) / 2 = 4 below the top.
    painter.fillRect(
        QRectF(stats[1].start + rulePadding, statsTop + (statsHeight - ruleHeight) / 2, 1, ruleHeight),
        theme.line());
    paintInterval(painter, QRectF(stats[2].start, statsTop, stats[2].length, statsHeight));

    paintCard(painter, inColumn(lines[6], content.left(), content.width()));
}

// Measures at full scale, with "0" standing for any number because only the line height matters.
// paintToday() may shrink its row but never enlarges it, so the reserved height still holds.
qreal LargeWidgetView::todayHeight(const QPaintDevice &device) const
{
    const QString caption = WidgetStrings::text(u"today", snapshot.language);
    return WidgetText::size(caption, captionStyle, device).height() + columnSpacing +
           WidgetText::size(QStringLiteral("0"), numberStyle, device).height();
}

void LargeWidgetView::paintToday(QPainter &painter, const QRectF &rect) const
{
    const QPaintDevice &device = *painter.device();
    const QString caption = WidgetStrings::text(u"today", snapshot.language);
    const qreal captionHeight = WidgetText::size(caption, captionStyle, device).height();
    // The block is centred with the full-scale height even when the row below is shrunk, so the
    // caption does not move as the numbers grow.
    const qreal top = rect.center().y() - todayHeight(device) / 2;
    WidgetText::draw(painter, QRectF(rect.left(), top, rect.width(), captionHeight), caption, captionStyle,
                     theme.secondary(), Qt::AlignLeft | Qt::AlignTop);

    const QList<Run> runs{
        {QString::number(snapshot.completedCount), numberStyle, theme.ink()},
        {WidgetStrings::text(u"breaks", snapshot.language), unitStyle, theme.secondary()},
        {QStringLiteral("/"), slashStyle, theme.tertiary(), slashPadding},
        {QString::number(snapshot.completedMinutes), numberStyle, theme.ink()},
        {WidgetStrings::text(u"minutes", snapshot.language), unitStyle, theme.secondary()},
    };
    // Gaps and side padding are added unscaled: five runs have four gaps of 3, and the slash adds
    // 2 on each side, so 16 of the width is the same at every scale.
    const auto rowWidth = [&](qreal scale) {
        qreal width = rowSpacing * qreal(runs.size() - 1);
        for (const Run &run : runs)
            width +=
                WidgetText::size(run.text, scaled(run.style, scale), device).width() + 2 * run.sidePadding;
        return width;
    };
    const qreal natural = rowWidth(1);
    // A natural width of 125 in a column of 120 gives 120 / 125 = 0.96. A natural width of 160
    // would give 0.75 and is held at 0.85 to stay readable, which leaves the row wider than the
    // column.
    const qreal scale = natural > rect.width() ? std::max(rowMinimumScale, rect.width() / natural) : 1.0;

    // The runs share the baseline of the tallest.
    const qreal rowTop = top + captionHeight + columnSpacing;
    // The numbers have the largest font, so their ascent, taken at the scale in use, places the
    // baseline for the whole row.
    const qreal baseline = rowTop + WidgetText::ascent(scaled(numberStyle, scale), device);
    painter.save();
    // At the minimum scale the row can still be too wide. The clip keeps it out of the rule and
    // the other column, and restore() lifts it again for the later drawing.
    painter.setClipRect(rect);
    qreal x = rect.left();
    for (const Run &run : runs) {
        const WidgetText::Style style = scaled(run.style, scale);
        const QSizeF size = WidgetText::size(run.text, style, device);
        // Each run is lowered by the difference in ascent: if the numbers have 17 and a unit has
        // 10, the unit's box starts 7 further down and both stand on one baseline.
        const qreal runTop = baseline - WidgetText::ascent(style, device);
        WidgetText::draw(painter, QRectF(x + run.sidePadding, runTop, size.width(), size.height()), run.text,
                         style, run.color, Qt::AlignLeft | Qt::AlignTop);
        // The advance has to match rowWidth() term by term, or the scale chosen above would no
        // longer fit the row that is drawn.
        x += size.width() + 2 * run.sidePadding + rowSpacing;
    }
    painter.restore();
}

// The moon's size counts as a minimum for the caption line even when no moon is shown, so the
// reserved height does not depend on whether reminders are deferred.
qreal LargeWidgetView::intervalHeight(const QPaintDevice &device) const
{
    const QString interval = WidgetStrings::everyMinutes(snapshot.intervalMinutes, snapshot.language);
    return std::max(WidgetText::size(QStringLiteral("0"), captionStyle, device).height(), moonSize) +
           columnSpacing + WidgetText::size(interval, intervalStyle, device).height();
}

void LargeWidgetView::paintInterval(QPainter &painter, const QRectF &rect) const
{
    const QPaintDevice &device = *painter.device();
    // This one flag selects the caption, its colour and whether the moon is drawn, so the three
    // cannot disagree.
    const bool deferred = WidgetStatus::isDeferred(snapshot);
    const QString caption = WidgetStrings::text(deferred ? u"quietDeferred" : u"cadence", snapshot.language);
    const qreal captionHeight = std::max(WidgetText::size(caption, captionStyle, device).height(), moonSize);
    const qreal top = rect.center().y() - intervalHeight(device) / 2;
    const qreal captionMiddle = top + captionHeight / 2;

    QRectF captionRect(rect.left(), top, rect.width(), captionHeight);
    if (deferred) {
        Symbols::paint(painter, QRectF(rect.left(), captionMiddle - moonSize / 2, moonSize, moonSize),
                       u"moon.zzz", theme.accent(), moonSize);
        // Moving only the left edge keeps the right edge in place: the caption begins 9.5 + 4 =
        // 13.5 further in and has that much less width.
        captionRect.setLeft(rect.left() + moonSize + captionSpacing);
    }
    WidgetText::draw(painter, captionRect, caption, captionStyle,
                     deferred ? theme.accent() : theme.secondary());

    const QString interval = WidgetStrings::everyMinutes(snapshot.intervalMinutes, snapshot.language);
    const qreal intervalTop = top + captionHeight + columnSpacing;
    // The interval may shrink to the same minimum scale as today's row. Its text stays visible
    // when reminders are off and only takes the fainter colour.
    WidgetText::draw(painter, QRectF(rect.left(), intervalTop, rect.width(), rect.bottom() - intervalTop),
                     interval, intervalStyle, snapshot.remindersEnabled ? theme.ink() : theme.tertiary(),
                     Qt::AlignLeft | Qt::AlignTop, rowMinimumScale);
}

// The tile sets the lower bound: with texts no taller than 30 the card is 30 + 2 * 9 = 48 high.
// Taller texts make it grow, and paint() reserves that height before placing the card.
qreal LargeWidgetView::cardHeight(const QPaintDevice &device) const
{
    const qreal texts = WidgetText::size(QStringLiteral("0"), cardCaptionStyle, device).height() +
                        cardTextSpacing +
                        WidgetText::size(snapshot.practiceTitle, cardTitleStyle, device).height();
    return std::max(tileSize, texts) + 2 * cardVerticalPadding;
}

void LargeWidgetView::paintCard(QPainter &painter, const QRectF &rect) const
{
    using namespace WidgetStack;
    const QPaintDevice &device = *painter.device();
    // The pen, brush and antialiasing set for the card are undone before the texts and the symbol
    // are drawn.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.card());
    painter.drawRoundedRect(rect, cardRadius, cardRadius);
    painter.setPen(QPen(theme.line(0.85), cardBorder));
    painter.setBrush(Qt::NoBrush);
    // A pen stroke is centred on its path, so the outline is inset by half its width, 0.375, to
    // stay inside the filled shape. The radius drops by the same amount, to 11.625, which keeps
    // the two curves parallel.
    painter.drawRoundedRect(rect.adjusted(cardBorder / 2, cardBorder / 2, -cardBorder / 2, -cardBorder / 2),
                            cardRadius - cardBorder / 2, cardRadius - cardBorder / 2);
    painter.restore();

    const QRectF inner = rect.adjusted(cardHorizontalPadding, cardVerticalPadding, -cardHorizontalPadding,
                                       -cardVerticalPadding);
    const QString caption = WidgetStrings::text(u"practice", snapshot.language);
    const QString title = snapshot.practiceTitle;
    // A fixed text: it does not come from the snapshot and is the same for every practice.
    const QString length = QStringLiteral("05:00");
    const QSizeF captionSize = WidgetText::size(caption, cardCaptionStyle, device);
    const QSizeF titleSize = WidgetText::size(title, cardTitleStyle, device);
    const QSizeF lengthSize = WidgetText::size(length, cardLengthStyle, device);
    const qreal middle = inner.center().y();
    // Caption and title share slot 1, so the wider of the two sets the width it asks for. The
    // length in slot 3 is fixed, so it is the texts that give way in a narrow card.
    const QList<Slot> row =
        place(inner.left(), inner.width(), cardSpacing,
              {fixed(tileSize), compressible(std::max(captionSize.width(), titleSize.width())),
               spacer(cardGap), fixed(lengthSize.width())});

    const QRectF tile = inRow(row[0], middle, tileSize);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.accentSoft());
    painter.drawRoundedRect(tile, tileRadius, tileRadius);
    painter.restore();
    // The symbol is looked up by the practice's id, while the title comes ready-made from the
    // snapshot.
    Symbols::paint(painter, tile, Practice::with(snapshot.practiceID).symbol, theme.accent(), tileSymbolSize);

    // The two lines are centred as one block. With heights 12 and 16 the block is 12 + 2 + 16 =
    // 30, so the caption starts 15 above the middle and the title 1 above it.
    const qreal textsTop = middle - (captionSize.height() + cardTextSpacing + titleSize.height()) / 2;
    WidgetText::draw(painter, QRectF(row[1].start, textsTop, row[1].length, captionSize.height()), caption,
                     cardCaptionStyle, theme.secondary());
    WidgetText::draw(painter,
                     QRectF(row[1].start, textsTop + captionSize.height() + cardTextSpacing, row[1].length,
                            titleSize.height()),
                     title, cardTitleStyle, theme.ink());
    WidgetText::draw(painter, inRow(row[3], middle, lengthSize.height()), length, cardLengthStyle,
                     theme.secondary());
}
