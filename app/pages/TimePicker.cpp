#include "TimePicker.h"

#include <QRegularExpression>
#include <QSignalBlocker>

TimePicker::TimePicker(QWidget *parent)
    : QTimeEdit(parent)
{
    const QLocale system = QLocale::system();
    setLocale(system);
    setDisplayFormat(systemFormat(system));
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignCenter);
    setMinimumWidth(minimumWidth);
    setMaximumWidth(maximumWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QTimeEdit::timeChanged, this, &TimePicker::picked);
}

void TimePicker::showTime(const QTime &time)
{
    if (time == this->time())
        return;
    const QSignalBlocker blocker(this);
    setTime(time);
}

QString TimePicker::systemFormat(const QLocale &locale)
{
    // Some locales' short format carries seconds ("HH:mm:ss" in C); the picker edits hours and
    // minutes only. A field goes together with the separator in front of it.
    static const QRegularExpression finerFields(QStringLiteral("[^A-Za-z']*(s+|z+|t+)"));
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(finerFields);
    return format.trimmed();
}

QSize TimePicker::sizeHint() const
{
    return {idealWidth, QTimeEdit::sizeHint().height()};
}
