#pragma once

#include <QWidget>

class ThemedLabel;

/// A bullet line: a small accent ring, then the text.
class TipRow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TipRow)

public:
    explicit TipRow(const QString &text, QWidget *parent = nullptr);

    void setText(const QString &text);

    static constexpr qreal ringSize = 7;
    static constexpr qreal ringWidth = 1.2;
    static constexpr int spacing = 10;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ThemedLabel *m_text;
};
