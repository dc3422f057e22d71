#pragma once

#include <QTimeEdit>

/// A compact hour-and-minute field that shows times the way the system does: its locale and
/// its 12- or 24-hour clock, not the application's language.
class TimePicker final : public QTimeEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimePicker)

public:
    explicit TimePicker(QWidget *parent = nullptr);

    /// Shows `time` without emitting picked().
    void showTime(const QTime &time);

    /// The locale's short time format with seconds (and anything finer) left out.
    static QString systemFormat(const QLocale &locale);

    static constexpr int fieldHeight = 26;
    static constexpr qreal cornerRadius = 6;
    static constexpr int editorInset = 3;
    static constexpr int narrowestWidth = 96;
    static constexpr int idealWidth = 118;
    static constexpr int widestWidth = 136;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

Q_SIGNALS:
    /// The user changed the time.
    void picked(const QTime &time);

private:
    /// Keeps the editor, which fills its own square, clear of the rounded border.
    void placeEditor();
};
