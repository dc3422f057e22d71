#pragma once

#include "Theme.h"

#include <QGlyphRun>
#include <QList>
#include <QWidget>
#include <optional>

class QTextLayout;

/// A line or a wrapping paragraph of text painted in a Theme colour, resolved at every drawing
/// so an appearance switch recolours it without any refresh by the caller.
class ThemedLabel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ThemedLabel)

public:
    explicit ThemedLabel(const QString &text, const QFont &font, const ThemeColor &color,
                         QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setColor(const ThemeColor &color, qreal opacity = 1.0);
    /// Wrapping text takes as many lines as its width needs; a single line never wraps.
    void setWordWrap(bool wrap);
    bool wordWrap() const { return m_wordWrap; }
    void setAlignment(Qt::Alignment alignment);
    /// Extra space between the lines of a wrapping text (none after the last line).
    void setLineSpacing(qreal extraPoints);
    qreal lineSpacing() const { return m_lineSpacing; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_wordWrap; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int textFlags() const;
    /// Lines spaced apart need a text layout of their own; the painter's text flags cannot space them.
    bool spacesLines() const { return m_wordWrap && m_lineSpacing > 0; }
    /// Lays the text out in `width` with the extra line spacing; returns the height it takes.
    qreal layOutSpacedLines(QTextLayout &layout, qreal width) const;
    void relayout();

    QString m_text;
    ThemeColor m_color;
    qreal m_opacity = 1.0;
    bool m_wordWrap = false;
    qreal m_lineSpacing = 0;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    /// The glyphs of the spaced lines as painted last, kept while the text, its look and the
    /// width stay: an animation passing under the label repaints it on every frame, and laying
    /// the lines out is most of what drawing them costs.
    std::optional<QList<QGlyphRun>> m_paintedLines;
    int m_paintedWidth = 0;
    qreal m_paintedHeight = 0;
};
