#pragma once

#include <QWidget>

class QVBoxLayout;

/// The card surface: the content padded by `padding` on a rounded `Theme::app` surface with a
/// hairline border, a light rim along its upper half and a soft shadow.
class QuietCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuietCard)

public:
    QuietCard(qreal padding, qreal cornerRadius, QWidget *parent = nullptr);

    /// The layout of the content, already padded; its spacing is the caller's.
    QVBoxLayout *contentLayout() const { return m_layout; }
    /// A new card holding `content` as its only part.
    static QuietCard *wrap(QWidget *content, qreal padding, qreal cornerRadius, QWidget *parent = nullptr);

    /// Paints the surface into `rect`; the shadow is drawn around the card by its ancestors.
    static void paintSurface(QPainter &painter, const QRectF &rect, qreal cornerRadius);

    static constexpr qreal shadowBlur = 10;
    static constexpr qreal shadowOffset = 3;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_cornerRadius;
    QVBoxLayout *m_layout;
};
