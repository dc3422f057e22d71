#pragma once

#include <QWidget>

class QVBoxLayout;
class ThemedLabel;

/// The title row of a page: an optional eyebrow, the title and an optional subtitle, with an
/// optional trailing view at the top right.
class PageHeader final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageHeader)

public:
    /// An empty eyebrow or subtitle shows none.
    PageHeader(const QString &eyebrow, const QString &title, const QString &subtitle,
               QWidget *parent = nullptr);

    void setEyebrow(const QString &eyebrow);
    void setTitle(const QString &title);
    void setSubtitle(const QString &subtitle);
    /// Puts `trailing` at the top right, 4 points below the top; it replaces (and deletes) the
    /// previous one. nullptr leaves the place empty.
    void setTrailing(QWidget *trailing);
    QWidget *trailing() const { return m_trailing; }

    static constexpr qreal titleSize = 30;
    static constexpr qreal titleLetterSpacing = -0.7;
    static constexpr int trailingTopPadding = 4;

private:
    ThemedLabel *m_eyebrow;
    ThemedLabel *m_title;
    ThemedLabel *m_subtitle;
    QVBoxLayout *m_trailingSlot;
    QWidget *m_trailing = nullptr;
};
