#pragma once

#include "CachedDrawing.h"

#include <QFont>
#include <QWidget>

/// A status capsule: a dot and a short text, in the accent while active, neutral otherwise.
class StatusPill final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusPill)

public:
    struct Options
    {
        bool active = false;
    };
    StatusPill(const QString &text, Options options, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool isActive() const { return m_active; }
    void setActive(bool active);

    static constexpr qreal dotSize = 6;
    static constexpr qreal spacing = 7;
    static constexpr qreal horizontalPadding = 12;
    static constexpr qreal verticalPadding = 6;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    /// Everything a kept drawing was drawn from but its size and scale.
    struct DrawingKey
    {
        QString text;
        bool active;
        bool dark;
        QFont font;
        bool operator==(const DrawingKey &) const = default;
    };
    void paintPill(QPainter &painter);

    QString m_text;
    bool m_active;
    /// Repainted on every frame of the effect passing under it in the full-screen rest.
    CachedDrawing<DrawingKey> m_drawing;
};
