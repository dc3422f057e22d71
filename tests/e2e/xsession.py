"""A private X server and the few X11 requests the end-to-end test and the benchmark need:
finding the main window, asking it to close as a window manager would, reading a pixel."""
import ctypes
import os
import subprocess
import time


def poll(what, probe, timeout=20.0, interval=0.05):
    """Waits until probe() gives something true and returns it, or fails after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(interval)


class Display:
    """An Xvfb server on the first free display number, which it reports itself."""

    def __init__(self, size="1600x1000x24"):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", size, "-nolisten", "tcp"],
                                       pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number

    def close(self):
        self.server.terminate()
        self.server.wait()


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("client", _ClientMessage), ("pad", ctypes.c_long * 24)]


class X11:
    CLIENT_MESSAGE = 33
    Z_PIXMAP = 2
    ALL_PLANES = ctypes.c_ulong(-1).value

    def __init__(self, display):
        lib = ctypes.cdll.LoadLibrary("libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        lib.XFlush.argtypes = [ctypes.c_void_p]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XGetImage.restype = ctypes.c_void_p
        lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        lib.XGetPixel.restype = ctypes.c_ulong
        lib.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        lib.XDestroyImage.argtypes = [ctypes.c_void_p]
        lib.XGetSelectionOwner.restype = ctypes.c_ulong
        lib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        # A window that goes away between finding it and reading it is not an error here.
        self._ignore = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, error: 0)
        lib.XSetErrorHandler(self._ignore)
        self.lib = lib
        self.display = lib.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError("cannot open display " + display)

    def close_window(self, window):
        """WM_DELETE_WINDOW, what a window manager's close button sends."""
        event = _Event()
        event.client.type = self.CLIENT_MESSAGE
        event.client.window = window
        event.client.message_type = self.lib.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        event.client.format = 32
        event.client.data[0] = self.lib.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)
        self.lib.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
        self.lib.XFlush(self.display)

    def selection_owner(self, name):
        """The window that owns the selection `name` (such as a tray's "_NET_SYSTEM_TRAY_S0"), or 0."""
        return self.lib.XGetSelectionOwner(self.display, self.lib.XInternAtom(self.display, name.encode(), 0))

    def pixel(self, window, x, y):
        """The 0xRRGGBB value at (x, y) inside the window, or None when it cannot be read."""
        self.lib.XSync(self.display, 0)
        image = self.lib.XGetImage(self.display, window, x, y, 1, 1, self.ALL_PLANES, self.Z_PIXMAP)
        if not image:
            return None
        value = self.lib.XGetPixel(image, 0, 0) & 0xFFFFFF
        self.lib.XDestroyImage(image)
        return value

    def screen_pixel(self, x, y):
        """The 0xRRGGBB value the screen shows at (x, y), or None when it cannot be read."""
        return self.pixel(self.lib.XDefaultRootWindow(self.display), x, y)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True).stdout.split()


def main_window(pid):
    """The visible window "Ostrel" of process `pid`, or None."""
    found = xdotool("search", "--onlyvisible", "--pid", str(pid), "--name", "^Ostrel$")
    return int(found[0]) if found else None


def press(window, keys):
    xdotool("windowfocus", "--sync", str(window))
    xdotool("key", "--clearmodifiers", keys)
