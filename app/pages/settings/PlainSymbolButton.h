#pragma once

#include "KitButton.h"

/// A symbol as a button without chrome: `Theme::secondary` at rest, `Theme::ink` while the
/// pointer is over it, switched without easing.
class PlainSymbolButton final : public KitButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlainSymbolButton)

public:
    PlainSymbolButton(const QString &symbol, qreal pixelSize, QWidget *parent = nullptr);

    QString symbol() const { return m_symbol; }

    QSize sizeHint() const override;

protected:
    void paintButton(QPainter &painter) override;

private:
    QString m_symbol;
    qreal m_pixelSize;
};
