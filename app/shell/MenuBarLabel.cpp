#include "MenuBarLabel.h"

#include "AppModel.h"
#include "InstalledData.h"
#include "MenuBarContent.h"
#include "QuietDial.h"
#include "Theme.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSystemTrayIcon>
#include <cmath>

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

/// The template's shape filled with one colour.
QImage tinted(const QImage &shape, const QColor &color)
{
    QImage image = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    return image;
}

/// The shape, made smaller by the outline's width, in `fill` inside an edge of `outline`.
QImage outlined(const QImage &shape, const QColor &fill, const QColor &outline)
{
    const QSizeF side = shape.deviceIndependentSize();
    const qreal edge = side.width() * MenuBarLabel::outlinePerSide;
    const QRectF inner = QRectF(QPointF(), side).adjusted(edge, edge, -edge, -edge);
    QImage result(shape.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    result.setDevicePixelRatio(shape.devicePixelRatio());
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The edge: the shape stamped all round at the outline's distance.
    const QImage edgeStamp = tinted(shape, outline);
    constexpr int directions = 16;
    for (int i = 0; i < directions; ++i) {
        const qreal angle = 2 * M_PI * i / directions;
        painter.drawImage(inner.translated(edge * std::cos(angle), edge * std::sin(angle)), edgeStamp);
    }
    painter.drawImage(inner, tinted(shape, fill));
    painter.end();
    return result;
}

QIcon lookUpPanelIcon()
{
    const QIcon &shape = MenuBarLabel::icon();
    QIcon result;
    // Fixed tones, not the application's appearance: the panel's colour does not follow it.
    const QColor fill = Theme::app.resolve(false, 1);
    const QColor outline = Theme::ink.resolve(false, 1);
    // The template comes at one and two pixels per point, the "@2x" image marked as such.
    for (const QSize &size : shape.availableSizes()) {
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage image = shape.pixmap(size, ratio).toImage();
            result.addPixmap(QPixmap::fromImage(outlined(image, fill, outline)));
        }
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
    // A plain click opens the menu too: everything the tray offers is in it.
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            m_menu.popup(QCursor::pos());
    });
    connect(&m_model, &AppModel::changed, this, &MenuBarLabel::refresh);
    refresh();
    if (!panelIcon().isNull()) {
        m_tray->setIcon(panelIcon());
        m_tray->show();
    }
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

const QIcon &MenuBarLabel::panelIcon()
{
    static const QIcon outlinedMark = lookUpPanelIcon();
    return outlinedMark;
}

void MenuBarLabel::refresh()
{
    const QString tip = text(m_model).value_or(QString());
    if (m_tray->toolTip() != tip)
        m_tray->setToolTip(tip);
}
