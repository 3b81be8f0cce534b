#!/usr/bin/env python3
"""The real launcher under an X server of its own: the no-driver page that llvmpipe always
brings, the options window's boxes read back from the window, and every way out (Play,
Quit, Escape, the close box, the driver download, a close of the notice page, a missing
picture, a game that cannot start), with stub `game` and `xdg-open` programs recording how
they were started."""

import argparse
import ctypes
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import game_e2e  # noqa: E402  (its X server, pictures and close box)
from game_e2e import Xvfb, check, picture, region_differences, send_close_box  # noqa: E402

LAUNCHER_FILES = [
    "launcher", "launcher.ini",
    "gfx/blauncher.jpg", "gfx/bbut.png", "gfx/bbutno.tga", "gfx/bbutyes.tga", "gfx/page1.jpg",
    "gfx/font.tga", "gfx/pointer.tga", "gfx/Pointer2.tga", "gfx/Pointer_s.tga",
    "snd/tik.ogg", "snd/over.ogg", "snd/Main.ogg",
]
OLD_TIME = 1000000000  # an mtime no launcher run can give
SCREEN = (1024, 768)  # the X server's, from game_e2e.Xvfb
DEFAULT_DOWNLOAD = "https://www.pugnara.example/download.php?name=nodriver"


def program_folder(prefs=(1, -1), site="https://drivers.test"):
    folder = tempfile.mkdtemp(prefix="pugnara-launcher-")
    game_e2e.TEMPORARY.append(folder)
    for name in LAUNCHER_FILES:
        os.makedirs(os.path.join(folder, os.path.dirname(name)), exist_ok=True)
        shutil.copy2(os.path.join(game_e2e.ARGS.dist, name), os.path.join(folder, name))
    with open(os.path.join(folder, "launcher.ini"), "wb") as f:
        f.write(b"[Launcher]\r\nDriverSite=" + site.encode() + b"\r\n")
    stubs = {
        "game": 'echo "$0 $#" > "%s/game_started"\n' % folder,
        "bin/xdg-open": 'echo "$@" > "%s/opened"\n' % folder,
    }
    for name, body in stubs.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write("#!/bin/sh\n" + body)
        os.chmod(path, 0o755)
    if prefs is not None:
        path = os.path.join(folder, "prefs")
        with open(path, "wb") as f:
            f.write(struct.pack("<ii", *prefs))
        os.utime(path, (OLD_TIME, OLD_TIME))
    return folder


def read_prefs(folder):
    path = os.path.join(folder, "prefs")
    if not os.path.exists(path):
        return None
    data = open(path, "rb").read()
    return struct.unpack("<ii", data) if len(data) == 8 else data


def grab_window(display, window, width, height):
    """The window's pixels as (width, height, rows of (r, g, b)), read with XGetImage."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XGetImage.restype = ctypes.c_void_p
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XGetPixel.restype = ctypes.c_ulong
    x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = x11.XOpenDisplay(display.encode())
    image = x11.XGetImage(dpy, int(window), 0, 0, width, height, 0xFFFFFFFF, 2)  # ZPixmap
    rows = None
    if image:
        rows = []
        for y in range(height):
            row = []
            for x in range(width):
                p = x11.XGetPixel(image, x, y)
                row.append(((p >> 16) & 255, (p >> 8) & 255, p & 255))
            rows.append(row)
    x11.XCloseDisplay(dpy)
    return (width, height, rows) if rows else None


class Launcher(game_e2e.Game):
    def __init__(self, folder, display):
        env = game_e2e.base_env(display)
        env["PATH"] = os.path.join(folder, "bin") + os.pathsep + env.get("PATH", "")
        self.folder = folder
        self.display = display
        self.stderr_path = os.path.join(folder, "stderr.txt")
        self.stderr = open(self.stderr_path, "wb")
        self.env = env
        self.process = subprocess.Popen([os.path.join(folder, "launcher")], cwd="/", env=env,
                                        stdout=subprocess.DEVNULL, stderr=self.stderr)
        self.window = None
        self.size = None

    def placement(self):
        """What the window asks a window manager for: its place and its smallest and largest
        sizes. Without a window manager on the server, a full-screen window shows at its own
        size, and only these hints tell it from a window."""
        text = subprocess.run(["xprop", "-display", self.display, "-id", self.window, "WM_NORMAL_HINTS"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=20).stdout.decode()
        found = {}
        for line in text.splitlines():
            for key, marker, separator in (("place", "specified location:", ","),
                                           ("smallest", "minimum size:", "by"),
                                           ("largest", "maximum size:", "by")):
                if marker in line:
                    found[key] = tuple(int(v) for v in line.split(marker)[1].split(separator))
        return found

    def small_and_centred(self, size):
        centre = ((SCREEN[0] - size[0]) // 2, (SCREEN[1] - size[1]) // 2)
        return self.placement() == {"place": centre, "smallest": size, "largest": size}

    def find_window(self, size, other_than=None):
        deadline = time.time() + 30
        while time.time() < deadline and self.process.poll() is None:
            for found in self.xdotool("search", "--name", "^PGR[0-9]+$").split():
                if found == other_than:
                    continue
                shell = self.xdotool("getwindowgeometry", "--shell", found)
                geometry = dict(line.split("=", 1) for line in shell.split() if "=" in line)
                if (int(geometry.get("WIDTH", 0)), int(geometry.get("HEIGHT", 0))) == size:
                    self.window = found
                    self.size = size
                    return self.settled(size) is not None
            time.sleep(0.2)
        return False

    def press(self, x, y):
        self.xdotool("mousemove", "--window", self.window, x, y)
        self.settled(self.size)  # the pointer drawn where it now is
        self.xdotool("mousedown", 1)
        # The launcher shows nothing while it waits for the release: the press is held for a
        # few of its frames.
        time.sleep(0.15)
        self.xdotool("mouseup", 1)

    def settled(self, size, until=lambda shot: True, timeout=20):
        """The window's pixels once it draws a picture, two reads in a row agree and `until`
        holds; or None after the timeout."""
        deadline = time.time() + timeout
        last = None
        while time.time() < deadline and self.process.poll() is None:
            shot = grab_window(self.display, self.window, *size)
            drawn = shot is not None and any(p != shot[2][0][0] for row in shot[2] for p in row)
            if drawn and last is not None and shot[2] == last[2] and until(shot):
                return shot
            last = shot
        return None

    def grab(self, until=lambda shot: True):
        self.xdotool("mousemove", "--window", self.window, 100, 40)  # the pointer out of the way
        return self.settled((320, 240), until)

    def to_options_window(self):
        """Through the notice page's continue area to the options window."""
        if not check(self.find_window((640, 480)), "the launcher opens its 640 x 480 test window"):
            print(self.stderr_text())
            return False
        test_window = self.window
        self.press(400, 420)
        return check(self.find_window((320, 240), other_than=test_window),
                     "a press on the continue area opens the 320 x 240 options window")

    def started_game(self):
        path = os.path.join(self.folder, "game_started")
        deadline = time.time() + 5
        while not os.path.exists(path) and time.time() < deadline:
            time.sleep(0.1)
        return open(path).read().strip() if os.path.exists(path) else None


def download_run(display, site, address):
    folder = program_folder(site=site)
    launcher = Launcher(folder, display)
    if not check(launcher.find_window((640, 480)), "under llvmpipe the notice page's window opens"):
        print(launcher.stderr_text())
        return
    page = picture(os.path.join(folder, "gfx", "page1.jpg"))
    shot = grab_window(display, launcher.window, 640, 480)
    if check(shot is not None, "the notice page can be read back"):
        # Only the pointer may differ (the system cursor is concealed, nothing else is drawn).
        check(region_differences(shot, 0, 0, page, 0, 0, 640, 480) < 640 * 480 // 50,
              "the page is the notice picture, 1:1")
    launcher.press(510, 400)
    check(launcher.wait() == 0, "the download area ends the launcher with status 0")
    opened = os.path.join(folder, "opened")
    check(os.path.exists(opened) and open(opened).read().strip() == address,
          "with DriverSite %s it hands %s to xdg-open" % (site, address))
    if address == DEFAULT_DOWNLOAD:
        check("DriverSite" in launcher.stderr_text(), "and says on stderr that the setting was refused")
    check(os.path.getmtime(os.path.join(folder, "prefs")) == OLD_TIME, "prefs is left unwritten")
    check(launcher.started_game() is None, "the game is not started")


def boxes_and_play_run(display):
    folder = program_folder((1, -1))
    launcher = Launcher(folder, display)
    if not launcher.to_options_window():
        return
    tick = picture(os.path.join(folder, "gfx", "bbutyes.tga"))
    hover = picture(os.path.join(folder, "gfx", "bbut.png"))

    def ticked(shot, box_x, box_y):
        return region_differences(shot, box_x, box_y, tick, 0, 0, 20, 20) < 20

    shot = launcher.grab()
    if check(shot is not None, "the options window can be read back"):
        check(not ticked(shot, 157, 149) and not ticked(shot, 17, 149),
              "windowed with the desktop's depth: neither box is ticked")
    launcher.press(167, 159)  # full screen: 16-bit comes with it
    shot = launcher.grab(lambda s: ticked(s, 157, 149))
    if check(shot is not None, "full screen ticks its box"):
        check(ticked(shot, 17, 149), "full screen ticks the 16-bit box too")
    launcher.press(27, 159)  # disabled in full screen
    launcher.press(167, 159)  # back to a window, keeping 16-bit
    shot = launcher.grab(lambda s: not ticked(s, 157, 149))
    if check(shot is not None, "a second click unticks full screen"):
        check(ticked(shot, 17, 149), "back in a window the 16-bit box stays ticked")
    # The pointer at Play's bottom right corner: the hover picture shows, the pointer lies outside.
    launcher.xdotool("mousemove", "--window", launcher.window, 226, 227)
    shot = launcher.settled((320, 240), lambda s: region_differences(s, 150, 194, hover, 0, 0, 76, 8) < 8)
    if check(shot is not None, "the options window settles with the pointer on Play"):
        # Above the button's word, which is drawn over the picture.
        check(region_differences(shot, 150, 194, hover, 0, 0, 76, 8) < 8, "hovering Play shows its hover picture")
        check(region_differences(shot, 233, 194, hover, 0, 0, 76, 8) > 100, "and Quit's does not show")
    launcher.press(188, 211)
    check(launcher.wait() == 0, "Play ends the launcher with status 0")
    check(read_prefs(folder) == (1, 16), "prefs holds window 1, depth 16: %r" % (read_prefs(folder),))
    check(launcher.started_game() == os.path.join(folder, "game") + " 0",
          "the game beside the launcher is started by its path, with no arguments")


def ends_without_game_run(display, how):
    folder = program_folder((1, -1))
    launcher = Launcher(folder, display)
    if not launcher.to_options_window():
        return
    launcher.press(27, 159)  # 16-bit
    if how == "Quit":
        launcher.press(271, 211)
    elif how == "Escape":
        launcher.xdotool("windowfocus", "--sync", launcher.window)
        launcher.key("Escape")
    else:
        send_close_box(display, launcher.window)
    check(launcher.wait() == 0, "%s ends the launcher with status 0" % how)
    check(read_prefs(folder) == (1, 16), "%s writes prefs with the choice: %r" % (how, read_prefs(folder)))
    check(launcher.started_game() is None, "%s starts no game" % how)


def missing_picture_run(display):
    folder = program_folder((1, -1))
    os.remove(os.path.join(folder, "gfx", "bbutyes.tga"))
    launcher = Launcher(folder, display)
    if check(launcher.find_window((640, 480)), "without the tick picture the test window still opens"):
        launcher.press(400, 420)
    status = launcher.wait(30)
    check(status not in (None, 0), "a missing launcher picture ends it with a failure status")
    check("bbutyes.tga" in launcher.stderr_text(), "naming the file on stderr")
    check(os.path.getmtime(os.path.join(folder, "prefs")) == OLD_TIME, "and leaves prefs alone")
    check(launcher.started_game() is None, "and starts no game")


def small_windows_run(display, prefs):
    """A first run and a full-screen choice alike: the launcher's own windows stay small and
    centred, and only the game is told to play full screen."""
    folder = program_folder(prefs)
    launcher = Launcher(folder, display)
    what = "without prefs" if prefs is None else "with prefs %r" % (prefs,)
    if not check(launcher.find_window((640, 480)), "%s the test window is a 640 x 480 window" % what):
        print(launcher.stderr_text())
        launcher.wait(1)
        return
    check(launcher.small_and_centred((640, 480)),
          "%s it asks for a centred window of its own size: %r" % (what, launcher.placement()))
    test_window = launcher.window
    launcher.press(400, 420)
    if not check(launcher.find_window((320, 240), other_than=test_window),
                 "%s the options window is a 320 x 240 window" % what):
        launcher.wait(1)
        return
    check(launcher.small_and_centred((320, 240)),
          "%s it asks for a centred window of its own size: %r" % (what, launcher.placement()))
    launcher.press(188, 211)  # Play
    check(launcher.wait() == 0, "%s Play ends the launcher with status 0" % what)
    expected = (0, 0) if prefs is None else prefs
    check(read_prefs(folder) == expected, "%s prefs keeps full screen: %r" % (what, read_prefs(folder)))
    check(launcher.started_game() is not None, "%s the game is started" % what)


def notice_page_close_run(display, how):
    """A close is never the download choice, wherever the pointer rests."""
    folder = program_folder()
    launcher = Launcher(folder, display)
    if not check(launcher.find_window((640, 480)), "the notice page's window opens before a %s" % how):
        return
    test_window = launcher.window
    launcher.xdotool("mousemove", "--window", launcher.window, 570, 420)  # on the download area
    time.sleep(0.3)
    if how == "SIGTERM":
        launcher.process.send_signal(signal.SIGTERM)
    else:
        send_close_box(display, launcher.window)
    if check(launcher.find_window((320, 240), other_than=test_window),
             "a %s of the notice page goes on to the options window" % how):
        launcher.press(271, 211)  # Quit
    check(launcher.wait() == 0, "then Quit ends the launcher with status 0")
    check(not os.path.exists(os.path.join(folder, "opened")), "a %s opens no download page" % how)
    check(launcher.started_game() is None, "and starts no game")


def failed_start_run(display, how):
    """A game that cannot be started is reported, never handed to the desktop's opener."""
    folder = program_folder((1, -1))
    game = os.path.join(folder, "game")
    if how == "missing":
        os.remove(game)
    else:
        os.chmod(game, 0o644)
    launcher = Launcher(folder, display)
    if not launcher.to_options_window():
        return
    launcher.press(188, 211)  # Play
    check(launcher.wait() == 1, "a %s game ends the launcher with status 1" % how)
    check("Could not start the game %s" % game in launcher.stderr_text(),
          "the message names the %s game: %r" % (how, launcher.stderr_text()[-300:]))
    check(not os.path.exists(os.path.join(folder, "opened")), "the %s game is not handed to xdg-open" % how)
    check(read_prefs(folder) == (1, -1), "prefs is written before the start all the same")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dist", required=True)
    parser.add_argument("--picture-tool", required=True)
    game_e2e.ARGS = parser.parse_args()
    try:
        with Xvfb() as x:
            download_run(x.display, "https://drivers.test",
                         "https://drivers.test/download.php?name=nodriver")
            download_run(x.display, "http://drivers.test", DEFAULT_DOWNLOAD)
            boxes_and_play_run(x.display)
            for how in ("Quit", "Escape", "the close box"):
                ends_without_game_run(x.display, how)
            for prefs in (None, (0, 16)):
                small_windows_run(x.display, prefs)
            for how in ("close box", "SIGTERM"):
                notice_page_close_run(x.display, how)
            missing_picture_run(x.display)
            for how in ("missing", "not executable"):
                failed_start_run(x.display, how)
    finally:
        for folder in game_e2e.TEMPORARY:
            shutil.rmtree(folder, ignore_errors=True)
    if game_e2e.FAILURES:
        print("%d check(s) failed" % len(game_e2e.FAILURES))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
