/*
 * Paints a whole list row by hand as one button, without child widgets. Two amounts from 0 to 1,
 * selection and hover, drive the colours through `look`: painting passes the animated values, the
 * getters the settled ones. `sizeHint` and `paintButton` each work out the geometry from the same
 * constants and fonts, so a change in one must be matched in the other. The title and guidance are
 * empty until `setLanguage` is called.
 */
#include "PracticeOptionRow.h"

#include "AppModel.h"
#include "KitPainting.h"
#include "Localization.h"
#include "QuietDial.h"
#include "Symbols.h"
#include "Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
/// Every break lasts five minutes; the row names that length, it does not count down.
QString breakLength()
{
    return QuietDial::timeString(AppModel::breakDuration);
}

// An id of `walk` and the field `title` would give the key `practice.walk.title`. The page builds
// its detail keys in the same pattern, so the two must change together.
QString practiceText(const Practice &practice, const char *field, AppLanguage language)
{
    return Localization::text(
        QStringLiteral("practice.") + practice.id + QLatin1Char('.') + QLatin1StringView(field), language);
}
} // namespace

PracticeOptionRow::PracticeOptionRow(const Practice &practice, QWidget *parent)
    : KitButton({.hoverDurationMs = transitionMs, .pressDurationMs = transitionMs}, parent)
    , m_practice(practice)
    , m_selection(transitionMs)
{
    setFont(Theme::font(guidanceSize));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The animation only changes a number, so each of its steps has to ask for a repaint.
    connect(&m_selection, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void PracticeOptionRow::setLanguage(AppLanguage language)
{
    m_title = practiceText(m_practice, "title", language);
    m_guidance = practiceText(m_practice, "guidance", language);
    // The title is painted from `m_title`; the button's own text gives the row its name for
    // assistive technology.
    setText(m_title);
    update();
}

void PracticeOptionRow::setSelected(bool selected)
{
    // Setting the same state again does nothing, so a refresh does not disturb a running
    // transition.
    if (selected == m_selection.isOn())
        return;
    m_selection.setOn(selected, *this);
    // Selection makes the title semi-bold, which can change the size hint.
    updateGeometry();
    update();
}

// Hover is mixed in first and selection last, so a fully selected row looks the same with or
// without the pointer over it. The tile, symbol and mark ignore hover altogether.
PracticeOptionRow::Look PracticeOptionRow::look(qreal selection, qreal hover)
{
    using KitPainting::mix;
    return {
        mix(mix(Theme::app.resolve(), Theme::soft.resolve(), hover), Theme::pale.resolve(), selection),
        mix(mix(Theme::line.resolve(), Theme::secondary.resolve(hoveredBorderOpacity), hover),
            Theme::accent.resolve(selectedBorderOpacity), selection),
        mix(Theme::soft.resolve(), Theme::app.resolve(selectedTileOpacity), selection),
        mix(Theme::secondary.resolve(), Theme::accent.resolve(), selection),
        mix(Theme::line.resolve(), Theme::accent.resolve(), selection),
    };
}

QColor PracticeOptionRow::background()
{
    return look(isSelected() ? 1 : 0, hover().isHovered() && canChange() ? 1 : 0).background;
}

QColor PracticeOptionRow::borderColor()
{
    return look(isSelected() ? 1 : 0, hover().isHovered() && canChange() ? 1 : 0).border;
}

qreal PracticeOptionRow::opacity() const
{
    // The settled counterpart of the fade in `paintButton`: only a row that is both locked and
    // unselected is dimmed.
    return isSelected() || canChange() ? 1.0 : lockedOpacity;
}

QFont PracticeOptionRow::titleFont() const
{
    return Theme::font(titleSize, isSelected() ? QFont::DemiBold : QFont::Normal);
}

// The taller of the two text lines and the tile: lines of 17 and 13 with 2 between them make 32,
// so the tile's 34 decides.
qreal PracticeOptionRow::contentHeight() const
{
    const qreal text = QFontMetricsF(titleFont()).height() + textSpacing + QFontMetricsF(font()).height();
    return std::max(text, tileSide);
}

QSize PracticeOptionRow::sizeHint() const
{
    const qreal text = std::max(QFontMetricsF(titleFont()).horizontalAdvance(m_title),
                                QFontMetricsF(font()).horizontalAdvance(m_guidance));
    const qreal time = QFontMetricsF(Theme::monoSmall()).horizontalAdvance(breakLength());
    // Of the four spacings, one follows the tile, one precedes the mark, and two, with the minimum
    // gap, part the text from the time. Without text and time this comes to 24 + 34 + 14 + 48 + 8
    // = 128.
    const qreal width = 2 * padding + tileSide + text + time + markSize + 4 * spacing + minimumGap;
    return {int(std::ceil(width)), int(std::ceil(contentHeight() + 2 * padding))};
}

QSize PracticeOptionRow::minimumSizeHint() const
{
    // The guidance is cut short rather than the row growing past its list.
    return {int(std::ceil(2 * padding + tileSide + markSize)), sizeHint().height()};
}

bool PracticeOptionRow::hitButton(const QPoint &position) const
{
    return KitPainting::roundedPath(rect(), cornerRadius).contains(position);
}

void PracticeOptionRow::paintButton(QPainter &painter)
{
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Dimmed while locked, unless it is the break's own practice.
    const qreal selection = m_selection.progress();
    // While locked, the opacity follows the selection progress: 0.55 at 0, 0.775 at 0.5 and 1 at
    // 1.
    painter.setOpacity(canChange() ? 1.0 : lockedOpacity + (1 - lockedOpacity) * selection);

    const Look colours = look(selection, hoverAmount());
    const QRectF bounds = rect();
    painter.setClipPath(KitPainting::roundedPath(bounds, cornerRadius));
    KitPainting::fill(painter, bounds, cornerRadius, colours.background);
    KitPainting::strokeInside(painter, bounds, cornerRadius, 1, colours.border);

    const QRectF content = bounds.adjusted(padding, padding, -padding, -padding);
    const qreal middle = content.center().y();
    const QRectF tile(content.left(), middle - tileSide / 2, tileSide, tileSide);
    KitPainting::fill(painter, tile, tileRadius, colours.tile);
    Symbols::paint(painter, tile, m_practice.symbol, colours.symbol, tileSymbolSize);

    const QRectF mark(content.right() - markSize, middle - markSize / 2, markSize, markSize);
    // The shape follows the selection flag, which has no state in between, while its colour
    // follows the animated progress.
    Symbols::paint(painter, mark,
                   isSelected() ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"),
                   colours.mark, markSize);

    // The row is laid out inwards from both ends: the time's left edge must be known before the
    // width left for the text.
    const QFontMetricsF timeMetrics(Theme::monoSmall());
    const qreal timeWidth = timeMetrics.horizontalAdvance(breakLength());
    const QRectF time(mark.left() - spacing - timeWidth, content.top(), timeWidth, content.height());
    painter.setFont(Theme::monoSmall());
    painter.setPen(Theme::secondary.resolve());
    painter.drawText(time, Qt::AlignCenter | Qt::TextSingleLine, breakLength());

    const qreal textLeft = tile.right() + spacing;
    // Clamped because the minimum width of 72 covers only the padding, tile and mark; at that
    // width the subtraction goes below zero.
    const qreal textWidth = std::max(time.left() - 2 * spacing - minimumGap - textLeft, 0.0);
    const QFont title = titleFont();
    const QFontMetricsF titleMetrics(title);
    const QFontMetricsF guidanceMetrics(font());
    // Centres the two lines as one block on the same middle as the tile and the mark.
    const qreal blockTop = middle - (titleMetrics.height() + textSpacing + guidanceMetrics.height()) / 2;
    painter.setFont(title);
    painter.setPen(Theme::ink.resolve());
    painter.drawText(QRectF(textLeft, blockTop, textWidth, titleMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     titleMetrics.elidedText(m_title, Qt::ElideRight, textWidth));
    painter.setFont(font());
    painter.setPen(Theme::secondary.resolve());
    painter.drawText(
        QRectF(textLeft, blockTop + titleMetrics.height() + textSpacing, textWidth, guidanceMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        guidanceMetrics.elidedText(m_guidance, Qt::ElideRight, textWidth));
}
