#pragma once

#include <QWidget>

/// A practice's symbol in the accent, centred on a pale rounded square.
class PracticeIconTile final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PracticeIconTile)

public:
    explicit PracticeIconTile(QWidget *parent = nullptr);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);

    static constexpr int tileSize = 40;
    static constexpr qreal cornerRadius = 11;
    static constexpr qreal symbolSize = 19;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
};
