#pragma once

#include "KitButton.h"

#include <QUrl>

class ThemedLabel;

/// The link to the official website: a compass tile, the title, a line about the site and the
/// address, and an arrow; pale with an accent border while the pointer is over it. A click
/// opens the address in the desktop's web browser.
class AboutWebsiteCard final : public KitButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutWebsiteCard)

public:
    explicit AboutWebsiteCard(const QUrl &url, QWidget *parent = nullptr);

    QUrl url() const { return m_url; }
    void setTexts(const QString &title, const QString &description);
    /// The fill and the border the card settles on for its hover flag.
    QColor fill();
    QColor borderColor();

    static constexpr int padding = 16;
    static constexpr int spacing = 14;
    static constexpr int minimumGap = 12;
    static constexpr int textSpacing = 4;
    static constexpr qreal cornerRadius = 13;
    static constexpr qreal tileSide = 42;
    static constexpr qreal tileRadius = 11;
    static constexpr qreal tileSymbolSize = 22;
    static constexpr qreal arrowSize = 14;
    static constexpr int titleSize = 14;
    static constexpr int descriptionSize = 12;
    static constexpr qreal hoveredBorderOpacity = 0.35;
    static constexpr int hoverDurationMs = 140;

protected:
    void paintButton(QPainter &painter) override;
    bool hitButton(const QPoint &position) const override;
    qreal focusCornerRadius() const override { return cornerRadius; }

private:
    QUrl m_url;
    ThemedLabel *m_title;
    ThemedLabel *m_description;
};
