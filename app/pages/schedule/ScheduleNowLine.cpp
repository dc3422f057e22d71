/*
 * Paints the current time as a line, a dot and a tag over the day area. The setters store a value
 * and ask for a repaint; paintEvent works out the position from the stored progress and area, and
 * draws nothing without a progress.
 */
#include "ScheduleNowLine.h"

#include "KitPainting.h"
#include "Localization.h"
#include "ScheduleTimeline.h"
#include "Theme.h"

#include <QPainter>

namespace {
// How far the dot's top lies above the line's top. The dot of 7 spans y - 3 to y + 4, which
// centres it closely on the line of 1.2.
constexpr double dotLift = 3;
constexpr double tagLeft = 8;
constexpr double tagPaddingH = 6;
constexpr double tagPaddingV = 2;
} // namespace

ScheduleNowLine::ScheduleNowLine(AppLanguage language, QWidget *parent)
    : QWidget(parent)
    , m_language(language)
{
    // The widget lies over the markers; without this it would take their hovers and clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ScheduleNowLine::setLanguage(AppLanguage language)
{
    m_language = language;
    update();
}

void ScheduleNowLine::setProgress(std::optional<double> progress)
{
    // An unchanged position costs no repaint.
    if (progress == m_progress)
        return;
    m_progress = progress;
    update();
}

void ScheduleNowLine::setDayArea(const QRect &area)
{
    m_dayArea = area;
    update();
}

void ScheduleNowLine::paintEvent(QPaintEvent *)
{
    if (!m_progress)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = m_dayArea;
    // Progress is a fraction of the area's height, counted from its top: 0.5 in an area 480 high
    // gives 240. The area's own top is added at each use.
    const double y = area.height() * *m_progress;
    const QColor accent = Theme::accent.resolve();

    painter.fillRect(QRectF(area.left(), area.top() + y, area.width(), lineThickness), accent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawEllipse(QRectF(area.left() - dotSize / 2, area.top() + y - dotLift, dotSize, dotSize));

    const QFont font = Theme::font(10, QFont::DemiBold);
    const QString tag = Localization::text(u"schedule.now", m_language);
    const QFontMetricsF metrics(font);
    const QRectF pill(area.left() + tagLeft, area.top() + ScheduleTimeline::nowTagTop(y),
                      metrics.horizontalAdvance(tag) + 2 * tagPaddingH, metrics.height() + 2 * tagPaddingV);
    // Filled after the line is drawn, so the tag's background covers any part of the line under it
    // and the text stays readable.
    KitPainting::fill(painter, pill, -1, Theme::app.resolve());
    painter.setFont(font);
    painter.setPen(accent);
    painter.drawText(pill, Qt::AlignCenter, tag);
}
