#include "MenuBarLabel.h"

#include "AppModel.h"
#include "InstalledData.h"
#include "MenuBarContent.h"
#include "QuietDial.h"
#include "Theme.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSystemTrayIcon>

namespace {
QIcon lookUpIcon()
{
    const QString folder = InstalledData::directory(QStringLiteral("ostrel/images"));
    if (folder.isEmpty())
        return {};
    const QDir images(folder);
    QIcon icon;
    for (const QString &name : {QStringLiteral("MenuBarIcon@2x.png"), QStringLiteral("MenuBarIcon.png")}) {
        const QString path = images.filePath(name);
        if (!QFileInfo::exists(path))
            continue;
        const QImage image(path);
        if (image.isNull())
            return {};
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

/// The template's shape filled with one colour, as the menu bar tints its template images.
QIcon tinted(const QIcon &shape, const QColor &color)
{
    QIcon result;
    for (const QSize &size : shape.availableSizes()) {
        QImage image = shape.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
        painter.end();
        result.addPixmap(QPixmap::fromImage(image));
    }
    return result;
}
} // namespace

MenuBarLabel::MenuBarLabel(AppModel &model, MenuBarContent &menu, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_menu(menu)
    , m_tray(new QSystemTrayIcon(this))
{
    m_tray->setContextMenu(&m_menu);
    // A click on the mark opens its menu, as a menu-bar extra does.
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            m_menu.popup(QCursor::pos());
    });
    connect(&m_model, &AppModel::changed, this, &MenuBarLabel::refresh);
    // A switch between light and dark comes with a new application palette.
    qApp->installEventFilter(this);
    refresh();
    if (!icon().isNull())
        m_tray->show();
    // Without a tray nothing of Ostrel shows once its window is closed; say how to get it back.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        qInfo(
            "ostrel: the desktop has no tray to show Ostrel's icon in. Closing the window leaves Ostrel "
            "running: start Ostrel again, click its desktop widget or run \"ostrel ostrel://open\" to bring "
            "the window back.");
}

std::optional<QString> MenuBarLabel::text(const AppModel &model)
{
    const BreakTimer &timer = model.timer();
    if (timer.state().phase != BreakTimer::Phase::ready)
        return QuietDial::timeString(timer.state().remaining);
    if (model.settings().remindersEnabled)
        return MenuBarContent::reminderCountdown(model.reminderRemainingSeconds());
    return std::nullopt;
}

const QIcon &MenuBarLabel::icon()
{
    static const QIcon found = lookUpIcon();
    return found;
}

bool MenuBarLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        applyTint();
    return QObject::eventFilter(watched, event);
}

void MenuBarLabel::refresh()
{
    const QString tip = text(m_model).value_or(QString());
    if (m_tray->toolTip() != tip)
        m_tray->setToolTip(tip);
    applyTint();
}

void MenuBarLabel::applyTint()
{
    const bool dark = Theme::isDark();
    if (icon().isNull() || m_tintedDark == dark)
        return;
    m_tintedDark = dark;
    m_tray->setIcon(tinted(icon(), Theme::ink.resolve()));
}
