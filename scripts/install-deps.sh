#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Ostrel need, if any is
# missing; with everything present it does nothing and needs no root.
set -euo pipefail

# One real package per line (a virtual name is never listed as installed), with what it is for.
packages=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' <<'LIST'
build-essential                    # C++ compiler
cmake                              # build configuration
ninja-build                        # build tool
pkg-config                         # finds xcb for the widget
qt6-base-dev                       # Qt Core, Gui, Widgets, DBus, Test, with moc, rcc and the platform plugins
qt6-multimedia-dev                 # sounds
qt6-svg-dev                        # renders the SVG artwork at build time
qt6-tools-dev                      # CMake's Qt LinguistTools
qt6-l10n-tools                     # lrelease, compiles the translations
libxkbcommon-dev                   # keyboard support, looked for by Qt Gui's CMake package
libxcb1-dev                        # the widget's window hints on X11
fonts-materialdesignicons-webfont  # icon font, embedded at build time
fonts-noto-cjk                     # Chinese and Japanese text
fonts-inter                        # Inter, the Latin face, in every weight the look draws
fonts-jetbrains-mono               # JetBrains Mono, the monospaced Latin face, likewise
dbus-daemon                        # dbus-run-session, the tests' private session bus
xvfb                               # the end-to-end tests' X server
xauth                              # xvfb-run, for the window tests
xdotool                            # the end-to-end tests' clicks and keys
python3                            # the end-to-end tests
desktop-file-utils                 # desktop-file-validate, the install test
appstream                          # appstreamcli, the install test
groff-base                         # checks the manual pages, the install test
xdg-desktop-portal                 # the desktop's settings portal, the appearance test
xdg-desktop-portal-gtk             # its GTK backend, which serves the colour scheme
dconf-service                      # GSettings across processes, the appearance test
dconf-gsettings-backend            # GSettings through dconf
gsettings-desktop-schemas          # org.gnome.desktop.interface color-scheme
dunst                              # a real notification daemon for the notification tests
trayer                             # a real tray host for the end-to-end test
libglib2.0-bin                     # gio, launches the login item as a GNOME session does; gsettings and gdbus, the appearance test
qt6-wayland                        # Qt's Wayland platform, which Qt prefers wherever WAYLAND_DISPLAY is set
mutter                             # the Wayland test's compositor, with XWayland
xwayland                           # the X server of that Wayland session
x11-apps                           # xlogo and xwd, the Wayland test's other window and screenshots
strace                             # the font files the widget opens, the font test
clang-format-14                    # the format check of the test command
LIST
)

missing_packages() {
    local package
    for package in $packages; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -qx 'install ok installed' || echo "$package"
    done
}

mapfile -t missing < <(missing_packages)
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "Missing Debian packages: ${missing[*]}. Install them as root: apt-get install ${missing[*]}" >&2
    exit 1
fi
echo "Installing the missing Debian packages: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

mapfile -t still_missing < <(missing_packages)
if [ ${#still_missing[@]} -ne 0 ]; then
    echo "Still not installed (not a real package name?): ${still_missing[*]}" >&2
    exit 1
fi
