#pragma once

#include <QComboBox>

/// A pop-up menu button: a rounded field showing the chosen item, with up-and-down chevrons;
/// a click opens the list of items.
class PopUpMenuButton final : public QComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PopUpMenuButton)

public:
    explicit PopUpMenuButton(QWidget *parent = nullptr);

    static constexpr int fieldHeight = 28;
    static constexpr qreal cornerRadius = 7;
    static constexpr qreal fontSize = 13;
    static constexpr qreal horizontalPadding = 10;
    static constexpr qreal chevronWidth = 8;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
