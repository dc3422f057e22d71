#pragma once

#include "Theme.h"

#include <QWidget>
#include <optional>

/// One symbol painted in a Theme colour, alone or centred on a rounded tile.
class SymbolLabel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SymbolLabel)

public:
    SymbolLabel(const QString &symbol, qreal pixelSize, const ThemeColor &color, QWidget *parent = nullptr);

    QString symbol() const { return m_symbol; }
    /// Puts the symbol on a tile of `size` filled with `fill`.
    void setTile(const ThemeColor &fill, qreal cornerRadius, QSize size);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Tile
    {
        ThemeColor fill;
        qreal cornerRadius;
        QSize size;
    };

    QString m_symbol;
    qreal m_pixelSize;
    ThemeColor m_color;
    std::optional<Tile> m_tile;
};
