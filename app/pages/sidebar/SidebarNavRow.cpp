/*
 * Paints a sidebar row and keeps its hover, selection and break marker up to date. Enter and leave
 * events drive m_hover, setSelected() drives m_selection, and both repaint the row as their
 * progress changes. paintEvent() blends the two values into the background, text and marker
 * colours, with selection applied last so that it covers hover. The row does not select itself
 * when clicked here; its owner calls setSelected(), and setRestPhase() for the marker.
 */
#include "SidebarNavRow.h"

#include "HoverState.h"
#include "Painting.h"
#include "Symbols.h"
#include "Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int horizontalPadding = 12;
constexpr int verticalPadding = 9;
constexpr int spacing = 10;
constexpr int symbolFrameWidth = 20;
constexpr int symbolSize = 14;
constexpr int titleSize = 13;
constexpr int minimumGap = 6;
constexpr qreal dotDiameter = 6;
constexpr qreal ringDiameter = 7;
constexpr qreal ringLineWidth = 1.5;

/// A colour's own hue at no alpha, so fading from "clear" never passes through black.
QColor clear(const QColor &color)
{
    QColor transparent = color;
    transparent.setAlphaF(0);
    return transparent;
}

// Shared by paintEvent() and hitButton(), so the clickable area matches the painted background.
QPainterPath rowShape(const QRectF &bounds)
{
    QPainterPath path;
    path.addRoundedRect(bounds, SidebarNavRow::cornerRadius, SidebarNavRow::cornerRadius);
    return path;
}
} // namespace

SidebarNavRow::SidebarNavRow(AppSection section, QWidget *parent)
    : QAbstractButton(parent)
    , m_section(section)
    , m_hover(new HoverState(hoverDurationMs, this))
    , m_selection(selectionDurationMs)
{
    setObjectName(rawValue(section));
    setCursor(Qt::PointingHandCursor);
    // Clicking or tabbing never moves the keyboard focus to the row.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const auto repaint = [this] { update(); };
    connect(&m_hover->transition(), &QVariantAnimation::valueChanged, this, repaint);
    connect(&m_selection, &QVariantAnimation::valueChanged, this, repaint);
}

QString SidebarNavRow::symbolName(AppSection section)
{
    switch (section) {
    case AppSection::today:
        return QStringLiteral("dial.low");
    case AppSection::rest:
        return QStringLiteral("pause.circle");
    case AppSection::schedule:
        return QStringLiteral("calendar");
    case AppSection::practice:
        return QStringLiteral("figure.walk");
    case AppSection::settings:
        return QStringLiteral("gearshape");
    case AppSection::about:
        return QStringLiteral("info.circle");
    }
    // Reached only by a value outside the listed sections. Without a default case, compilers can
    // warn when a new section is left out of the switch.
    return {};
}

void SidebarNavRow::setTitle(const QString &title)
{
    if (title == text())
        return;
    setText(title);
    // The title's width is part of sizeHint(), so the layout has to ask again.
    updateGeometry();
}

void SidebarNavRow::setSelected(bool selected)
{
    if (selected == m_selection.isOn())
        return;
    m_selection.setOn(selected, *this);
    // Selection switches the title to a heavier weight, which can change the width that sizeHint()
    // reports.
    updateGeometry();
    update();
}

void SidebarNavRow::setRestPhase(std::optional<BreakTimer::Phase> phase)
{
    if (phase == m_restPhase)
        return;
    m_restPhase = phase;
    update();
}

// An empty phase equals neither value compared here, so rows without a phase fall through to none,
// as does any phase other than running and paused.
SidebarNavRow::Marker SidebarNavRow::marker() const
{
    if (m_restPhase == BreakTimer::Phase::running)
        return Marker::dot;
    if (m_restPhase == BreakTimer::Phase::paused)
        return Marker::ring;
    return Marker::none;
}

QFont SidebarNavRow::titleFont() const
{
    // The weight follows the on/off state and changes in one step, while the colours fade with the
    // transition's progress.
    return Theme::font(titleSize, isSelected() ? QFont::DemiBold : QFont::Normal);
}

QSize SidebarNavRow::sizeHint() const
{
    const QFontMetrics title(titleFont());
    const QFontMetrics symbol(Symbols::font(symbolSize));
    const int contentHeight = std::max(title.height(), symbol.height());
    // The fixed parts add up to 12 + 20 + 10 + 10 + 6 + 12 = 70, so a title 40 wide asks for 110.
    // The 16 after the title leaves room for the marker, which is at most 7 wide.
    const int width = horizontalPadding + symbolFrameWidth + spacing + title.horizontalAdvance(text()) +
                      spacing + minimumGap + horizontalPadding;
    return {width, verticalPadding + contentHeight + verticalPadding};
}

void SidebarNavRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    const qreal hovered = m_hover->progress();
    const qreal selected = m_selection.progress();

    const QColor softHover = Theme::softHover.resolve();
    const QColor accent = Theme::accent.resolve();
    const QColor background =
        Painting::mix(Painting::mix(clear(softHover), softHover, hovered), accent, selected);
    // At rest the blend is fully transparent and there is nothing to fill.
    if (background.alpha() > 0)
        painter.fillPath(rowShape(bounds), background);

    const QColor foreground =
        Painting::mix(Painting::mix(Theme::secondary.resolve(), Theme::ink.resolve(), hovered),
                      Theme::app.resolve(), selected);
    const QRectF content =
        bounds.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    const QRectF symbolFrame(content.left(), content.top(), symbolFrameWidth, content.height());
    Symbols::paint(painter, symbolFrame, symbolName(m_section), foreground, symbolSize);

    painter.setFont(titleFont());
    painter.setPen(foreground);
    const qreal titleLeft = symbolFrame.right() + spacing;
    const QRectF titleFrame(titleLeft, content.top(), content.right() - titleLeft, content.height());
    painter.drawText(titleFrame, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());

    const Marker shown = marker();
    if (shown == Marker::none)
        return;
    // The marker moves from the accent to the app colour as the background turns accent, otherwise
    // it would vanish into it.
    const QColor markerColor = Painting::mix(accent, Theme::app.resolve(), selected);
    const qreal diameter = shown == Marker::dot ? dotDiameter : ringDiameter;
    // Set against the right padding and centred vertically: in a row 200 wide the content ends at
    // 188, so a dot spans 182 to 188.
    const QRectF markerFrame(content.right() - diameter, content.center().y() - diameter / 2, diameter,
                             diameter);
    if (shown == Marker::dot) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(markerColor);
        painter.drawEllipse(markerFrame);
    } else {
        // Stroked inside its bounds.
        const qreal inset = ringLineWidth / 2;
        painter.setPen(QPen(markerColor, ringLineWidth));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path. Moving the path in by 0.75 gives an ellipse 5.5 across,
        // and the 1.5 stroke brings the outer edge back to 7.
        painter.drawEllipse(markerFrame.adjusted(inset, inset, -inset, -inset));
    }
}

void SidebarNavRow::enterEvent(QEnterEvent *event)
{
    m_hover->setHovered(true);
    QAbstractButton::enterEvent(event);
}

void SidebarNavRow::leaveEvent(QEvent *event)
{
    m_hover->setHovered(false);
    QAbstractButton::leaveEvent(event);
}

// QAbstractButton asks this to decide whether a press counts, so a press in the cut-off corner
// outside the rounded shape does not click the row.
bool SidebarNavRow::hitButton(const QPoint &pos) const
{
    return rowShape(rect()).contains(pos);
}
