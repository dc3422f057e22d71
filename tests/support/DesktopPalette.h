#pragma once

#include <QGuiApplication>
#include <QPalette>

/// Gives the application a palette as a light or a dark desktop theme would, by its window colour.
inline void setDesktopPaletteLightness(bool dark)
{
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, dark ? QColor(0x20, 0x20, 0x20) : QColor(0xF0, 0xF0, 0xF0));
    QGuiApplication::setPalette(palette);
}
