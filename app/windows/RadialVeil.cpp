#include "RadialVeil.h"

#include "Theme.h"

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
    update();
}

void RadialVeil::paint(QPainter &painter, const QRectF &rect, const Gradient &gradient)
{
    if (gradient.endRadius <= 0)
        return;
    // Two concentric circles: the colours run from the start circle out to the end circle.
    QRadialGradient brush(rect.center(), gradient.endRadius, rect.center(),
                          std::min(gradient.startRadius, gradient.endRadius));
    brush.setColorAt(0, Theme::board.resolve(gradient.innerOpacity));
    brush.setColorAt(0.5, Theme::board.resolve(gradient.middleOpacity));
    brush.setColorAt(1, Theme::board.resolve(0));
    painter.fillRect(rect, brush);
}

void RadialVeil::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect(), m_gradient);
}
