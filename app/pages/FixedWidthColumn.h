#pragma once

#include <QWidget>

class QVBoxLayout;

/// A vertical stack exactly `width` wide. Its minimum height is what its content needs at that
/// width, not what wrapping text would need if squeezed, so a page around it scrolls only when
/// the content really does not fit.
class FixedWidthColumn final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FixedWidthColumn)

public:
    FixedWidthColumn(int width, int spacing, QWidget *parent = nullptr);

    QVBoxLayout *contentLayout() const { return m_layout; }

    QSize minimumSizeHint() const override;

private:
    QVBoxLayout *m_layout;
};
