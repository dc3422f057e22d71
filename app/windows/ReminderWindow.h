#pragma once

#include "CoverWindow.h"

/// The break reminder overlay's window.
class ReminderWindow final : public CoverWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReminderWindow)

public:
    /// Takes ownership of `content`.
    explicit ReminderWindow(QWidget *content, QWidget *parent = nullptr)
        : CoverWindow(content, parent)
    {}
};
