#pragma once

#include <QWidget>

class QPainter;

/// A radial veil of the board colour around the centre that fades out towards the edges,
/// laid over the animated effect so the content stays readable. Lets every click through.
class RadialVeil final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RadialVeil)

public:
    /// The board colour at `innerOpacity` inside `startRadius`, at `middleOpacity` halfway, and
    /// clear from `endRadius` outwards.
    struct Gradient
    {
        double innerOpacity = 0;
        double middleOpacity = 0;
        double startRadius = 0;
        double endRadius = 0;
        bool operator==(const Gradient &) const = default;
    };

    explicit RadialVeil(QWidget *parent = nullptr);

    void setGradient(const Gradient &gradient);

    /// Draws the veil centred in `rect`.
    static void paint(QPainter &painter, const QRectF &rect, const Gradient &gradient);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Gradient m_gradient;
};
