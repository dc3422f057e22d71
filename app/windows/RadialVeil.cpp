/*
 * Paints a radial gradient of the board colour from a kept image and shares the gradient's values
 * with the effect stage below. The paint event draws the image anew when the veiled square, the
 * pixel ratio or the dark look changes, then copies the strips that need repainting and that the
 * stage leaves to the veil.
 */
#include "RadialVeil.h"

#include "KitPainting.h"
#include "ReminderEffectStage.h"
#include "Theme.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>

RadialVeil::RadialVeil(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RadialVeil::setGradient(const Gradient &gradient)
{
    if (gradient == m_gradient)
        return;
    m_gradient = gradient;
    m_image = QImage();
    if (m_stage)
        m_stage->setVeil(gradient);
    update();
}

void RadialVeil::setEffect(ReminderEffectStage *stage)
{
    m_stage = stage;
    // Both setters pass the gradient on, so the stage and the gradient can be set in either order.
    if (m_stage)
        m_stage->setVeil(m_gradient);
}

QRect RadialVeil::veiledSquare(const QRectF &rect, const Gradient &gradient)
{
    const QPointF corner(gradient.endRadius, gradient.endRadius);
    // An end radius of 100 in a 300 by 150 rectangle gives a 200 by 200 square, cut to 200 by 150.
    return (rect & QRectF(rect.center() - corner, rect.center() + corner)).toAlignedRect();
}

void RadialVeil::paint(QPainter &painter, const QRectF &rect, const Gradient &gradient, const QRegion &areas)
{
    if (gradient.endRadius <= 0)
        return;
    // Two concentric circles: the colours run from the start circle out to the end circle.
    QRadialGradient brush(rect.center(), gradient.endRadius, rect.center(),
                          std::min(gradient.startRadius, gradient.endRadius));
    // Stops are measured between the two circles: with radii of 100 and 300, the stop at 0.5 lies
    // 200 from the centre.
    brush.setColorAt(0, Theme::board.resolve(gradient.innerOpacity));
    brush.setColorAt(0.5, Theme::board.resolve(gradient.middleOpacity));
    brush.setColorAt(1, Theme::board.resolve(0));
    // Clear beyond the end circle: only its square needs filling.
    KitPainting::fillAreas(painter, veiledSquare(rect, gradient), areas, brush);
}

void RadialVeil::paintEvent(QPaintEvent *event)
{
    if (m_gradient.endRadius <= 0)
        return;
    // The image holds only the square the veil colours; the effect shows through unblended
    // everywhere else.
    const QRect veiled = veiledSquare(rect(), m_gradient);
    const qreal ratio = devicePixelRatioF();
    if (m_imageArea != veiled || m_image.devicePixelRatio() != ratio || m_imageDark != Theme::isDark()) {
        m_image = QImage(veiled.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(ratio);
        m_image.fill(Qt::transparent);
        QPainter imagePainter(&m_image);
        // The gradient is centred in the whole widget, while the image begins at the veiled
        // square's corner; the shift lines them up.
        imagePainter.translate(-veiled.topLeft());
        paint(imagePainter, rect(), m_gradient, veiled);
        m_imageArea = veiled;
        m_imageDark = Theme::isDark();
    }
    QPainter painter(this);
    // Without a stage, or once it is destroyed, the veil draws all of its square that needs
    // repainting.
    const QRegion areas = (m_stage ? event->region() & m_stage->unveiledArea() : event->region()) & veiled;
    KitPainting::forEachStrip(areas, [&](const QRect &strip) {
        painter.drawImage(
            strip, m_image,
            QRectF(QPointF(strip.topLeft() - veiled.topLeft()) * ratio, QSizeF(strip.size()) * ratio));
    });
}
