#pragma once

#include "Theme.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

/// The soft shadow a widget casts. It is painted onto the widget's ancestors, after their own
/// drawing and before their children, so it takes no layout space and is not cut off at the
/// widget's edges: each ancestor draws the part that lies outside the child leading to the owner.
class WidgetShadow final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WidgetShadow)

public:
    /// `owner` casts the shadow of its rounded rectangle (`cornerRadius` < 0: a capsule, or a circle
    /// for a square owner); the shadow is blurred by `blurRadius` and moved by `offset`.
    struct Options
    {
        qreal cornerRadius = -1;
        qreal blurRadius = 0;
        QPointF offset;
    };
    WidgetShadow(QWidget *owner, const ThemeColor &color, Options options);
    ~WidgetShadow() override;

    QWidget *owner() const { return m_owner; }
    qreal blurRadius() const { return m_blurRadius; }
    void setBlurRadius(qreal radius);

    /// Where the shadow falls, in the owner's coordinates.
    QRectF area() const;
    /// Draws the shadow with the owner's top left corner at `ownerOrigin` of the painter.
    void paint(QPainter &painter, QPointF ownerOrigin);

    /// The shadow of a rounded rectangle of `size`: an image of `size` grown on every side by
    /// 1.5 `blurRadius` (rounded up), where the blur has faded out, at `devicePixelRatio`.
    static QImage render(QSizeF size, qreal cornerRadius, qreal blurRadius, const QColor &color,
                         qreal devicePixelRatio);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRectF areaFor(const QSizeF &size) const;
    void attach();
    void detach();
    void repaint(const QRectF &areaInParent);

    QWidget *m_owner;
    ThemeColor m_color;
    qreal m_cornerRadius;
    qreal m_blurRadius;
    QPointF m_offset;
    QList<QPointer<QWidget>> m_ancestors;

    QImage m_image;
    QSize m_imageSize;
    qreal m_imageBlur = -1;
    QRgb m_imageColor = 0;
};
