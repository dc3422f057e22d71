#pragma once

#include <QWidget>

class ThemedLabel;

/// A figure over its caption, taking all the width offered, content at the leading edge.
class StatBlock final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatBlock)

public:
    struct Options
    {
        /// Before the figure and its caption, in pixels.
        int leadingInset = 0;
    };
    /// Shows no figure and no caption until they are set.
    explicit StatBlock(Options options, QWidget *parent = nullptr);

    QString value() const;
    void setValue(const QString &value);
    QString label() const;
    void setLabel(const QString &label);

    static constexpr int valueSize = 28;
    static constexpr int labelSize = 12;
    static constexpr int spacing = 3;

private:
    ThemedLabel *m_value;
    ThemedLabel *m_label;
};
