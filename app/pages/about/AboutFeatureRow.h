#pragma once

#include <QWidget>

class ThemedLabel;

/// One feature on the About page: a symbol on a small pale tile, a title and a wrapping line
/// describing it.
class AboutFeatureRow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutFeatureRow)

public:
    explicit AboutFeatureRow(const QString &symbol, QWidget *parent = nullptr);

    void setTexts(const QString &title, const QString &description);
    QString title() const;
    QString description() const;

    static constexpr int spacing = 12;
    static constexpr int textSpacing = 3;
    static constexpr qreal tileSide = 28;
    static constexpr qreal tileRadius = 8;
    static constexpr qreal symbolSize = 15;
    static constexpr int titleSize = 13;
    static constexpr int descriptionSize = 12;

private:
    ThemedLabel *m_title;
    ThemedLabel *m_description;
};
