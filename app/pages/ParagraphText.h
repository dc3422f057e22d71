#pragma once

#include "Theme.h"

#include <QWidget>

/// A wrapping paragraph in a Theme colour with extra space between its lines, never truncated:
/// it is always as tall as its width needs.
class ParagraphText final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ParagraphText)

public:
    ParagraphText(const QFont &font, const ThemeColor &color, qreal lineSpacing, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    /// Lays the text out in `width`; draws it when `painter` is given. Returns the height.
    qreal layOut(qreal width, QPainter *painter) const;

    QString m_text;
    ThemeColor m_color;
    qreal m_lineSpacing;
};
