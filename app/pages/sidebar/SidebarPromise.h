#pragma once

#include <QWidget>

/// The sidebar's promise: short lines in the secondary colour with 4 points between lines.
class SidebarPromise final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SidebarPromise)

public:
    static constexpr int lineSpacing = 4;

    explicit SidebarPromise(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList lines() const { return m_text.split(u'\n'); }

    QString m_text;
};
