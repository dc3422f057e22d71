#pragma once

#include <QWidget>

class ThemedLabel;

/// A card's title, with an optional wrapping subtitle under it.
class SectionTitle final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SectionTitle)

public:
    explicit SectionTitle(const QString &title, const QString &subtitle = {}, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    /// An empty subtitle shows none.
    void setSubtitle(const QString &subtitle);

private:
    ThemedLabel *m_title;
    ThemedLabel *m_subtitle;
};
