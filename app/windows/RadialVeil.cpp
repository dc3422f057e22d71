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
    update();
}

void RadialVeil::setEffect(const ReminderEffectStage *stage)
{
    m_stage = stage;
}

void RadialVeil::paint(QPainter &painter, const QRectF &rect, const Gradient &gradient, const QRegion &areas)
{
    if (gradient.endRadius <= 0)
        return;
    // Two concentric circles: the colours run from the start circle out to the end circle.
    QRadialGradient brush(rect.center(), gradient.endRadius, rect.center(),
                          std::min(gradient.startRadius, gradient.endRadius));
    brush.setColorAt(0, Theme::board.resolve(gradient.innerOpacity));
    brush.setColorAt(0.5, Theme::board.resolve(gradient.middleOpacity));
    brush.setColorAt(1, Theme::board.resolve(0));
    // Clear beyond the end circle: only its square needs filling.
    const QRectF square(rect.center() - QPointF(gradient.endRadius, gradient.endRadius),
                        QSizeF(2 * gradient.endRadius, 2 * gradient.endRadius));
    KitPainting::fillAreas(painter, (rect & square).toAlignedRect(), areas, brush);
}

void RadialVeil::paintEvent(QPaintEvent *event)
{
    const qreal ratio = devicePixelRatioF();
    if (m_image.size() != size() * ratio || m_image.devicePixelRatio() != ratio ||
        m_imageDark != Theme::isDark()) {
        m_image = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(ratio);
        m_image.fill(Qt::transparent);
        QPainter imagePainter(&m_image);
        paint(imagePainter, rect(), m_gradient, rect());
        m_imageDark = Theme::isDark();
    }
    QPainter painter(this);
    const QRegion areas = m_stage ? event->region() & m_stage->coloredArea() : event->region();
    KitPainting::forEachStrip(areas, [&](const QRect &strip) {
        painter.drawImage(strip, m_image,
                          QRectF(QPointF(strip.topLeft()) * ratio, QSizeF(strip.size()) * ratio));
    });
}
