#pragma once

#include "RadialFade.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class QPainter;
class ReminderEffectStage;
class QRegion;

/// A radial veil of the board colour around the centre that fades out towards the edges,
/// laid over the animated effect so the content stays readable. Lets every click through.
class RadialVeil final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RadialVeil)

public:
    /// The board colour at `innerOpacity` inside `startRadius`, at `middleOpacity` halfway, and
    /// clear from `endRadius` outwards.
    using Gradient = RadialFade;

    explicit RadialVeil(QWidget *parent = nullptr);

    void setGradient(const Gradient &gradient);
    /// The effect under the veil. The veil has the colour of the board below the effect, so it
    /// changes nothing where the effect is clear; the effect takes it into the colours of its
    /// circles, and the veil is drawn only over the rest of its colour.
    void setEffect(ReminderEffectStage *stage);

    /// Draws the veil centred in `rect`, within `areas`: each one filled on its own keeps every
    /// fill small enough to stay on this thread.
    static void paint(QPainter &painter, const QRectF &rect, const Gradient &gradient, const QRegion &areas);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    /// The square around the end circle within `rect`: the veil is clear outside it.
    static QRect veiledSquare(const QRectF &rect, const Gradient &gradient);

    Gradient m_gradient;
    QPointer<ReminderEffectStage> m_stage;
    /// The veil as drawn last, kept while the size, the gradient and the look stay: copying it
    /// costs far less than working the gradient out again on every frame of the effect below.
    QImage m_image;
    QRect m_imageArea;
    bool m_imageDark = false;
};
