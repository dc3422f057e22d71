#pragma once

#include <QWidget>

class QVBoxLayout;

/// The card surface: the content padded on a rounded `Theme::app` surface with a hairline border,
/// a light rim along its upper half and a soft shadow.
class QuietCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuietCard)

public:
    struct Options
    {
        /// Around the content, on every side.
        qreal padding = 0;
        qreal cornerRadius = 0;
    };
    explicit QuietCard(Options options, QWidget *parent = nullptr);

    /// The layout of the content, already padded; its spacing is the caller's.
    QVBoxLayout *contentLayout() const { return m_layout; }
    /// A new card holding `content` as its only part.
    static QuietCard *wrap(QWidget *content, Options options, QWidget *parent = nullptr);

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
