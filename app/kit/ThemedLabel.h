#pragma once

#include "Theme.h"

#include <QWidget>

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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_wordWrap; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int textFlags() const;
    void relayout();

    QString m_text;
    ThemeColor m_color;
    qreal m_opacity = 1.0;
    bool m_wordWrap = false;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};
