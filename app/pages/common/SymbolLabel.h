#pragma once

#include "Theme.h"

#include <QWidget>
#include <optional>

/// One symbol in a Theme colour, alone at its own size or centred on a square rounded tile.
class SymbolLabel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SymbolLabel)

public:
    SymbolLabel(const QString &symbol, qreal symbolSize, const ThemeColor &color, QWidget *parent = nullptr);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    /// Puts the symbol on a `side` × `side` tile of `fill`, clipped to `cornerRadius`.
    void setTile(const ThemeColor &fill, qreal side, qreal cornerRadius);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Tile
    {
        ThemeColor fill;
        qreal side;
        qreal cornerRadius;
    };

    QString m_symbol;
    qreal m_symbolSize;
    ThemeColor m_color;
    std::optional<Tile> m_tile;
};
