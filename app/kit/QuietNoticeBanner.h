/*
 * Holds the measures of the notice in one place for both sizing and painting, and tells layouts
 * through hasHeightForWidth that its height has to be asked for each width.
 */
#pragma once

#include <QWidget>

/// An accent notice: a symbol and a wrapping text on a pale rounded background, as wide as offered.
class QuietNoticeBanner final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuietNoticeBanner)

public:
    QuietNoticeBanner(const QString &icon, const QString &text, QWidget *parent = nullptr);

    void setIcon(const QString &icon);
    void setText(const QString &text);
    QString text() const { return m_text; }

    static constexpr qreal iconSize = 12;
    static constexpr qreal iconTopPadding = 1;
    static constexpr qreal spacing = 8;
    static constexpr qreal horizontalPadding = 11;
    static constexpr qreal verticalPadding = 9;
    static constexpr qreal cornerRadius = 10;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the text starts, 11 + 12 + 8 = 31 from the left edge; measuring and drawing both use
    // it, so the text wraps at the width it was measured for.
    qreal textLeft() const { return horizontalPadding + iconSize + spacing; }

    QString m_icon;
    QString m_text;
};
