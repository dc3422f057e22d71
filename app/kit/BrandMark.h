#pragma once

#include <QImage>
#include <QWidget>

class QSvgRenderer;

/// The application's mark, the "BrandIcon" artwork drawn as a template (its shape alone) in the
/// accent, fitted into a `size` × `size` square; an empty square when the artwork is missing.
class BrandMark final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrandMark)

public:
    explicit BrandMark(qreal size, QWidget *parent = nullptr);

    /// The artwork, loaded once per process; nullptr when it is missing or unreadable.
    static QSvgRenderer *image();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_size;
    QImage m_cache;
    QRgb m_cacheColor = 0;
};
