#pragma once

class QWindow;

/// Window-manager hints that Qt has no flag for; both do nothing outside an X11 session.
namespace X11WindowHints {

/// Asks for the window on every workspace (sticky). Must run before the window is mapped.
void setOnAllWorkspaces(QWindow &window);

/// Asks the window manager to focus the window even while another application holds the
/// focus: the request comes as from a pager, which focus-stealing prevention lets through.
void requestActivation(QWindow &window);

} // namespace X11WindowHints
