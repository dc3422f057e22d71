#include "TimePicker.h"

#include "KitPainting.h"
#include "Theme.h"

#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalBlocker>

TimePicker::TimePicker(QWidget *parent)
    : QTimeEdit(parent)
{
    const QLocale system = QLocale::system();
    setLocale(system);
    setDisplayFormat(systemFormat(system));
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The field is drawn here, in the card's colours; the editor inside draws only the text.
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setMinimumWidth(narrowestWidth);
    setMaximumWidth(widestWidth);
    setFixedHeight(fieldHeight);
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
    return {idealWidth, fieldHeight};
}

void TimePicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    KitPainting::fill(painter, rect(), cornerRadius, Theme::app.resolve());
    const QColor border = hasFocus() ? Theme::accent.resolve() : Theme::line.resolve();
    KitPainting::strokeInside(painter, rect(), cornerRadius, 1, border);
}

void TimePicker::resizeEvent(QResizeEvent *event)
{
    QTimeEdit::resizeEvent(event);
    placeEditor();
}

void TimePicker::showEvent(QShowEvent *event)
{
    QTimeEdit::showEvent(event);
    placeEditor();
}

void TimePicker::changeEvent(QEvent *event)
{
    QTimeEdit::changeEvent(event);
    placeEditor();
}

void TimePicker::placeEditor()
{
    lineEdit()->setGeometry(rect().adjusted(editorInset, editorInset, -editorInset, -editorInset));
}
