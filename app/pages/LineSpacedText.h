#pragma once

#include "Theme.h"

#include <QWidget>
#include <memory>
#include <vector>

class QTextLayout;

/// A wrapping paragraph in a Theme colour with extra space between its lines; "\n" starts a
/// new line. Given more height than it needs, the text sits in the vertical middle.
class LineSpacedText final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LineSpacedText)

public:
    LineSpacedText(const QString &text, const QFont &font, const ThemeColor &color, qreal lineSpacing,
                   QWidget *parent = nullptr);
    ~LineSpacedText() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    /// Qt::AlignLeft (the default) or Qt::AlignHCenter, for every line.
    void setAlignment(Qt::Alignment alignment);
    qreal lineSpacing() const { return m_lineSpacing; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    /// The text's height at `width`, and never less than the minimum height.
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Layout
    {
        std::vector<std::unique_ptr<QTextLayout>> paragraphs;
        qreal width = 0;
        qreal height = 0;
    };
    /// The lines of the text wrapped at `width`, stacked from y = 0.
    Layout layOut(qreal width) const;

    QString m_text;
    ThemeColor m_color;
    qreal m_lineSpacing;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};
