#pragma once

#include <QWidget>

class ThemedLabel;

/// The line promising that everything stays on this computer: a lock and the text, both quiet.
class PrivacyNote final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrivacyNote)

public:
    explicit PrivacyNote(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    static constexpr int spacing = 6;
    static constexpr int padding = 4;
    static constexpr qreal symbolSize = 11;
    static constexpr int textSize = 12;

private:
    ThemedLabel *m_text;
};
