#pragma once

#include "CoverWindow.h"

/// The break reminder overlay's window.
class ReminderWindow final : public CoverWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReminderWindow)

public:
    /// Takes ownership of `content`; `clock` must outlive the window.
    explicit ReminderWindow(QWidget *content, const Clock &clock, QWidget *parent = nullptr)
        : CoverWindow(content, clock, parent)
    {}
};
