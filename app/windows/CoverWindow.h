#pragma once

#include <QWidget>

class Clock;
class QScreen;

/// A frameless window that covers one whole screen above ordinary and full-screen windows, on
/// every workspace, and takes the keyboard focus. It hosts one view that fills it.
class CoverWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CoverWindow)

public:
    /// Shows the window over the whole of `screen` (panels included) and takes the focus;
    /// without a screen it keeps its fallback size. Under Wayland it then keeps itself in front.
    void cover(QScreen *screen);
    /// Brings the window to the front and takes the keyboard focus from other applications.
    void bringToFront();
    /// Hides the window and deletes it once control returns to the event loop, so a view
    /// whose button closed it can finish its click.
    void dismiss();

    QWidget *content() const { return m_content; }

protected:
    /// Takes ownership of `content`; `clock` paces the return to the front and must outlive
    /// the window.
    explicit CoverWindow(QWidget *content, const Clock &clock, QWidget *parent = nullptr);
    ~CoverWindow() override;

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void takeFocus();

    QWidget *m_content;
    const Clock &m_clock;
};
