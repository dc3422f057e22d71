#pragma once

#include <QWidget>

class QVBoxLayout;

/// A vertical stack holding wrapping text. Its minimum height is the text's height at the
/// column's fixed width, or at its natural width, not squeezed to its narrowest; so a scrolling
/// page around it, which sizes its content by height for width, scrolls only when the content
/// really does not fit.
class WrappingColumn final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WrappingColumn)

public:
    explicit WrappingColumn(int spacing, QWidget *parent = nullptr);

    QVBoxLayout *contentLayout() const { return m_layout; }

    QSize minimumSizeHint() const override;

private:
    QVBoxLayout *m_layout;
};
