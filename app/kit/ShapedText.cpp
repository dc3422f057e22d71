/*
 * Draws a line of text from glyph runs kept in a short list of recent lines, the latest used
 * first. drawLine() leaves special characters and layouts to QPainter; other text goes through
 * laidOut(), which calls layOut() on a miss, and is then placed and clipped here. The list is
 * shared by all callers without a lock, so calls must stay on one thread.
 */
#include "ShapedText.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace ShapedText {

namespace {

/// One line laid out as the painter's text drawing lays it out: no wrapping, trailing spaces
/// kept.
struct Line
{
    QFont font;
    QString text;
    QList<QGlyphRun> glyphs;
    // The advance centres the glyphs; the natural width gives the box that is tested for clipping.
    qreal advance;
    qreal naturalWidth;
    qreal height;
};

Line layOut(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Far wider than a screen, so that the single createLine() takes in the whole text.
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF());
    layout.endLayout();
    return {font,
            text,
            layout.glyphRuns(),
            line.horizontalAdvance(),
            line.naturalTextWidth(),
            line.ascent() + line.descent()};
}

QList<Line> &recentLines()
{
    static QList<Line> recent;
    return recent;
}

// The reference points into the shared list, so it holds only until the next call or clear(). With
// 32 lines kept, a new one pushes out the line unused for longest.
const Line &laidOut(const QFont &font, const QString &text)
{
    QList<Line> &recent = recentLines();
    constexpr qsizetype kept = 32;
    const auto found = std::find_if(recent.begin(), recent.end(),
                                    [&](const Line &line) { return line.text == text && line.font == font; });
    if (found != recent.end()) {
        // Moves the hit to the front and the lines before it back by one: A, B, C with a hit on C
        // becomes C, A, B.
        std::rotate(recent.begin(), found, found + 1);
        return recent.first();
    }
    if (recent.size() == kept)
        recent.removeLast();
    recent.prepend(layOut(font, text));
    return recent.first();
}

/// What the painter's text drawing handles in ways of its own: line breaks, tabs, mnemonics,
/// length variants, right-to-left layouts and right or justified alignment.
bool drawnByThePainter(const QPainter &painter, Qt::Alignment alignment, const QString &text)
{
    const bool special = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\t' || c == u'&' || c == QChar(0x9c) ||
               c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
    return special || painter.layoutDirection() != Qt::LeftToRight ||
           (alignment & (Qt::AlignRight | Qt::AlignJustify | Qt::AlignAbsolute));
}

} // namespace

void drawLine(QPainter &painter, const QRectF &rect, Qt::Alignment alignment, const QString &text)
{
    if (drawnByThePainter(painter, alignment, text)) {
        painter.drawText(rect, int(alignment) | Qt::TextSingleLine, text);
        return;
    }
    if (text.isEmpty())
        return;
    const Line &line = laidOut(painter.font(), text);
    qreal top = rect.top();
    if (alignment & Qt::AlignBottom)
        top += rect.height() - line.height;
    else if (alignment & Qt::AlignVCenter)
        top += (rect.height() - line.height) / 2;
    const bool centred = alignment & Qt::AlignHCenter;
    const QRectF bounds(rect.left() + (centred ? (rect.width() - line.naturalWidth) / 2 : 0), top,
                        line.naturalWidth, line.height);
    const QPointF origin(rect.left() + (centred ? (rect.width() - line.advance) / 2 : 0), top);
    // As the painter does, the text is cut at the rectangle only where it does not fit.
    const bool clipped = !rect.contains(bounds);
    if (clipped) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    // The runs hold baseline positions relative to the layout's top-left corner, so the origin is
    // the top of the line, not its baseline.
    for (const QGlyphRun &run : line.glyphs)
        painter.drawGlyphRun(origin, run);
    if (clipped)
        painter.restore();
}

void clear()
{
    recentLines().clear();
}

} // namespace ShapedText
