#pragma once

#include "CoverWindow.h"

/// The full-screen rest window.
class FullScreenRestWindow final : public CoverWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FullScreenRestWindow)

public:
    /// Takes ownership of `content`; `clock` must outlive the window.
    explicit FullScreenRestWindow(QWidget *content, const Clock &clock, QWidget *parent = nullptr)
        : CoverWindow(content, clock, parent)
    {}
};
