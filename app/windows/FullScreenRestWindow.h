#pragma once

#include "CoverWindow.h"

/// The full-screen rest window.
class FullScreenRestWindow final : public CoverWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FullScreenRestWindow)

public:
    /// Takes ownership of `content`.
    explicit FullScreenRestWindow(QWidget *content, QWidget *parent = nullptr)
        : CoverWindow(content, parent)
    {}
};
