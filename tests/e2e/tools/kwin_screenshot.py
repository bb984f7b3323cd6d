#!/usr/bin/python3
"""kwin_screenshot.py FILE.ppm: what KWin shows on all its outputs, asked
through its screenshot interface on the session bus (KWin started with
KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1), written as a PPM picture."""
import os
import sys
import threading

from gi.repository import Gio, GLib


def read_all(fd, chunks):
    with os.fdopen(fd, "rb") as pipe:
        chunks.append(pipe.read())


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    read_end, write_end = os.pipe()
    chunks = []
    # KWin writes the picture while the call is answered: read it meanwhile
    # (a call that fails leaves the reader waiting; it ends with the script).
    reader = threading.Thread(target=read_all, args=(read_end, chunks), daemon=True)
    reader.start()
    fds = Gio.UnixFDList.new()
    fds.append(write_end)
    os.close(write_end)
    reply, _ = bus.call_with_unix_fd_list_sync(
        "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureWorkspace",
        GLib.Variant("(a{sv}h)", ({}, 0)), GLib.VariantType("(a{sv})"), Gio.DBusCallFlags.NO_AUTO_START, 30000, fds, None)
    # KWin closes its end once written; drop the copy in the fd list too.
    fds = None
    reader.join(30)
    info = reply.unpack()[0]
    width, height, stride = info["width"], info["height"], info["stride"]
    data = chunks[0] if chunks else b""
    if len(data) < stride * height:
        sys.exit("kwin_screenshot: %d bytes for %dx%d" % (len(data), width, height))
    # QImage's 32-bit formats are B, G, R, A in memory on this machine.
    rgb = bytearray(width * height * 3)
    for row in range(height):
        line = data[row * stride:row * stride + width * 4]
        out = row * width * 3
        rgb[out:out + width * 3:3] = line[2::4]
        rgb[out + 1:out + width * 3:3] = line[1::4]
        rgb[out + 2:out + width * 3:3] = line[0::4]
    with open(sys.argv[1], "wb") as picture:
        picture.write(b"P6\n%d %d\n255\n" % (width, height))
        picture.write(rgb)


main()
