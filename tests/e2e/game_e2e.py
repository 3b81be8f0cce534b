#!/usr/bin/env python3
"""The real game in a real window: its own Xvfb, real key and pointer events from xdotool,
F12 screenshots read back and compared with what the main menu draws, and the ways the
program ends (SIGTERM, the close box, start-up failures)."""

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

ARGS = None
FAILURES = []
TEMPORARY = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        FAILURES.append(what)
    return condition


# ---------------------------------------------------------------- pictures

def read_tga(path):
    """(width, height, rows of (r, g, b) tuples top-down) of a type 2 or 10 TGA."""
    data = open(path, "rb").read()
    id_length, colour_map, kind = data[0], data[1], data[2]
    width, height, bits, descriptor = struct.unpack("<HHBB", data[12:18])
    if colour_map != 0 or kind not in (2, 10) or bits not in (24, 32):
        raise ValueError("unsupported TGA %s" % path)
    size = bits // 8
    pos = 18 + id_length
    count = width * height
    if kind == 2:
        raw = data[pos:pos + count * size]
        if len(raw) < count * size:
            raise ValueError("short TGA %s" % path)
        # Sliced by channel: a pixel at a time takes seconds for a whole screenshot.
        rgb = list(zip(raw[2::size], raw[1::size], raw[0::size]))
        return width, height, oriented([rgb[r * width:(r + 1) * width] for r in range(height)], descriptor)
    pixels = []
    while len(pixels) < count:
        header = data[pos]
        pos += 1
        run = (header & 0x7F) + 1
        if header & 0x80:
            pixels.extend([data[pos:pos + size]] * run)
            pos += size
        else:
            pixels.extend(data[pos + i * size:pos + (i + 1) * size] for i in range(run))
            pos += run * size
    if len(pixels) < count or any(len(p) != size for p in pixels[:count]):
        raise ValueError("short TGA %s" % path)
    rows = [[(p[2], p[1], p[0]) for p in pixels[r * width:(r + 1) * width]] for r in range(height)]
    return width, height, oriented(rows, descriptor)


def oriented(rows, descriptor):
    if not descriptor & 0x20:  # bottom-left origin
        rows.reverse()
    if descriptor & 0x10:  # right-to-left
        rows = [list(reversed(r)) for r in rows]
    return rows


def picture(path):
    folder = tempfile.mkdtemp(prefix="pugnara-pic-")
    TEMPORARY.append(folder)
    out = os.path.join(folder, "p.tga")
    subprocess.run([ARGS.picture_tool, path, out], check=True, timeout=60)
    return read_tga(out)


def mean_difference(shot, pic, x, y, w, h):
    """Mean absolute channel difference of the same w x h region of two pictures."""
    total = 0
    for row in range(y, y + h):
        for a, b in zip(shot[2][row][x:x + w], pic[2][row][x:x + w]):
            total += abs(a[0] - b[0]) + abs(a[1] - b[1]) + abs(a[2] - b[2])
    return total / (3.0 * w * h)


def region_differences(shot, sx, sy, pic, px, py, w, h):
    """How many pixels of the w x h region at (sx, sy) of the shot differ from (px, py) of pic."""
    differ = 0
    for y in range(h):
        a = shot[2][sy + y]
        b = pic[2][py + y]
        for x in range(w):
            if a[sx + x] != b[px + x]:
                differ += 1
    return differ


# ---------------------------------------------------------------- program folder

def program_folder():
    folder = tempfile.mkdtemp(prefix="pugnara-e2e-")
    TEMPORARY.append(folder)
    for entry in os.listdir(ARGS.dist):
        source = os.path.join(ARGS.dist, entry)
        if os.path.isdir(source):
            shutil.copytree(source, os.path.join(folder, entry))
        else:
            shutil.copy2(source, folder)
    os.makedirs(os.path.join(folder, "save"), exist_ok=True)
    # Windowed, colour depth -1, as the launcher writes it.
    with open(os.path.join(folder, "prefs"), "wb") as f:
        f.write(struct.pack("<ii", 1, -1))
    return folder


# ---------------------------------------------------------------- X server and input

class Xvfb:
    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
             # Only the built-in fonts: message boxes then fail at once instead of blocking.
             "-fp", "built-ins"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.time() + 20
        while not number.endswith(b"\n") and time.time() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()


class Game:
    def __init__(self, folder, env):
        self.folder = folder
        self.stderr_path = os.path.join(folder, "stderr.txt")
        self.stderr = open(self.stderr_path, "wb")
        self.env = env
        self.process = subprocess.Popen([os.path.join(folder, "game")], cwd="/", env=env,
                                        stdout=subprocess.DEVNULL, stderr=self.stderr)
        self.window = None

    def xdotool(self, *args, timeout=20):
        return subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, timeout=timeout,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.decode()

    def find_window(self):
        deadline = time.time() + 30
        while time.time() < deadline and self.process.poll() is None:
            found = self.xdotool("search", "--name", "^PUGNARA$").split()
            if found:
                self.window = found[0]
                return self.sync()
            time.sleep(0.2)
        return False

    def await_file(self, path, timeout=20):
        deadline = time.time() + timeout
        while not os.path.exists(path) and time.time() < deadline and self.process.poll() is None:
            time.sleep(0.02)
        return os.path.exists(path)

    def await_frame(self, written, press=(), release=(), timeout=20):
        """Sends `press` and holds F12 with it until the game has written `written`: its JPEG at
        the start of every frame with F12 down, its TGA in the frame's input step. The frame
        that writes it has taken in everything sent before, `press` included."""
        path = os.path.join(self.folder, written)
        if os.path.exists(path):
            os.remove(path)
        # One call, so the press and F12 almost always reach the same frame.
        self.xdotool(*press, "keydown", "F12")
        seen = self.await_file(path, timeout)
        self.xdotool("keyup", "F12", *release)
        return seen

    def sync(self):
        """Returns once the game has taken in every event sent so far and begun a frame after
        them, which draws and reacts with what they changed."""
        return self.await_frame("screenshot.jpg")

    def hold(self, press, release):
        """A press the game takes: held until a frame begins with it down. A frame that took
        it first waits for the release without drawing, and then no picture comes: after a
        few seconds of that the press has been taken all the same."""
        self.await_frame("screenshot.jpg", press, release, timeout=3)

    def move(self, x, y):
        self.xdotool("mousemove", "--window", self.window, x, y)
        self.sync()

    def click(self, x, y):
        """Hovered first, as the buttons need, then pressed."""
        self.move(x, y)
        self.hold(("mousedown", 1), ("mouseup", 1))

    def key(self, name):
        self.hold(("keydown", name), ("keyup", name))

    def screenshot(self):
        """The frame as drawn, without the pointer (screenshot.tga); screenshot.jpg beside it
        is the frame before, pointer and all."""
        tga = os.path.join(self.folder, "screenshot.tga")
        jpg = os.path.join(self.folder, "screenshot.jpg")
        if os.path.exists(jpg):
            os.remove(jpg)
        # The kit writes each picture whole and renames it in place.
        return read_tga(tga) if self.await_frame("screenshot.tga") else None

    def wait(self, seconds=15):
        try:
            return self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return None

    def stderr_text(self):
        self.stderr.flush()
        return open(self.stderr_path, "rb").read().decode(errors="replace")


def send_close_box(display, window):
    """What a window manager sends when the player clicks the close box: WM_DELETE_WINDOW."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                    ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                    ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

    dpy = x11.XOpenDisplay(display.encode())
    event = ClientMessage()
    event.type = 33  # ClientMessage
    event.window = int(window)
    event.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    event.format = 32
    event.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(dpy, int(window), 0, 0, ctypes.byref(event))
    x11.XFlush(dpy)
    x11.XCloseDisplay(dpy)


# ---------------------------------------------------------------- the runs

def base_env(display):
    env = dict(os.environ)
    env.update(DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy")
    return env


def button_records(folder):
    data = open(os.path.join(folder, "data", "GUI1"), "rb").read().replace(b"\r\n", b"\n")
    return [struct.unpack("<12h", data[r * 24:(r + 1) * 24]) for r in range(len(data) // 24)][:5]


def main_menu_run(display):
    folder = program_folder()
    game = Game(folder, base_env(display))
    if not check(game.find_window(), "the game opens its window"):
        print(game.stderr_text())
        return
    menu = picture(os.path.join(folder, "gfx", "mainmenu.jpg"))
    logo = picture(os.path.join(folder, "gfx", "PTK.tga"))

    game.move(5, 5)
    plain = game.screenshot()
    if check(plain is not None, "F12 writes screenshot.tga") and check(plain[:2] == (800, 600), "TGA is 800 x 600"):
        jpg = os.path.join(folder, "screenshot.jpg")
        check(os.path.exists(jpg) and open(jpg, "rb").read(3) == b"\xff\xd8\xff", "F12 writes a JPEG screenshot.jpg")
        check(region_differences(plain, 0, 0, menu, 0, 0, 735, 530) == 0,
              "the menu picture is drawn 1:1 from the top left")
        check(region_differences(plain, 735, 530, logo, 0, 0, 64, 64) == 0, "the logo sits at (735, 530)")

    buttons = button_records(folder)
    b = buttons[2]  # "Resume playing from a saved game"
    src_x, src_y, width, height, x, y = b[:6]
    game.move(x + width // 2, y + height // 2)
    hovered = game.screenshot()
    if check(hovered is not None, "hovered screenshot"):
        check(region_differences(hovered, x, y, menu, src_x, src_y, width, height) == 0,
              "the hovered button shows its highlight from the menu picture")
        check(region_differences(hovered, 0, 566, plain, 0, 566, 735, 24) > 0, "the hover text is drawn at y 570")
        check(region_differences(hovered, 0, 0, plain, 0, 0, 800, y) == 0, "nothing else changes")
        # The JPEG is the previous present, with the game's pointer drawn on it.
        jpeg = picture(os.path.join(folder, "screenshot.jpg"))
        px, py = x + width // 2, y + height // 2
        check(jpeg[:2] == (800, 600), "the JPEG is 800 x 600")
        check(mean_difference(jpeg, hovered, px + 2, py + 2, 12, 12) > 3 * mean_difference(jpeg, hovered, 20, 20, 64, 64),
              "the JPEG shows the pointer that the TGA leaves out")

    game.process.send_signal(signal.SIGTERM)
    check(game.wait() == 0, "SIGTERM ends the game with status 0")


def boxers_screen_run(display):
    """Quick start leads to the boxers screen; its manage tab shows its own button picture."""
    folder = program_folder()
    game = Game(folder, base_env(display))
    if not check(game.find_window(), "the game opens its window for a quick start"):
        return
    menu = picture(os.path.join(folder, "gfx", "menu.jpg"))

    quick = button_records(folder)[3]
    game.click(quick[4] + quick[2] // 2, quick[5] + quick[3] // 2)
    game.move(600, 480)  # off every button
    shot = game.screenshot()
    if check(shot is not None, "boxers screen screenshot"):
        check(region_differences(shot, 303, 110, menu, 800, 209, 117, 30) == 0,
              "quick start shows the boxers screen's middle panel")
        check(region_differences(shot, 310, 329, menu, 920, 428, 101, 26) > 0, "the manage tab is not on show yet")
    game.click(360, 342)
    game.move(600, 480)
    shot = game.screenshot()
    if check(shot is not None, "manage tab screenshot"):
        check(region_differences(shot, 310, 329, menu, 920, 428, 101, 26) == 0,
              "a click on the manage tab shows it as the tab on show")
    game.process.send_signal(signal.SIGTERM)
    check(game.wait() == 0, "SIGTERM ends the career with status 0")


def close_box_run(display):
    folder = program_folder()
    game = Game(folder, base_env(display))
    if check(game.find_window(), "second run opens its window"):
        send_close_box(display, game.window)
        check(game.wait() == 0, "the close box ends the game with status 0")


def no_display_run():
    folder = program_folder()
    env = base_env("")
    del env["DISPLAY"]
    env.pop("WAYLAND_DISPLAY", None)
    game = Game(folder, env)
    status = game.wait(30)
    text = game.stderr_text()
    check(status not in (None, 0), "without a display the game ends with a failure status")
    check("display" in text.lower(), "and says so on stderr: %r" % text.strip())


def no_audio_run(display):
    folder = program_folder()
    env = base_env(display)
    # The disk driver cannot open its file: no audio device at all.
    env.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE="/nonexistent/folder/audio.raw")
    game = Game(folder, env)
    if check(game.find_window(), "without an audio device the game runs (mute)"):
        game.move(5, 5)
        check(game.screenshot() is not None, "and draws frames")
        quit_button = button_records(folder)[4]
        game.click(quit_button[4] + quit_button[2] // 2, quit_button[5] + quit_button[3] // 2)
        check(game.wait() == 0, "the quit button ends it with status 0")


def missing_font_run(display):
    folder = program_folder()
    os.remove(os.path.join(folder, "gfx", "font.tga"))
    menu = picture(os.path.join(folder, "gfx", "mainmenu.jpg"))
    game = Game(folder, base_env(display))
    if check(game.find_window(), "without the font picture the game runs"):
        b = button_records(folder)[2]
        game.move(b[4] + b[2] // 2, b[5] + b[3] // 2)
        shot = game.screenshot()
        if check(shot is not None, "and draws frames"):
            check(region_differences(shot, 0, 566, menu, 0, 566, 735, 24) == 0, "with no text")
        game.process.send_signal(signal.SIGTERM)
        check(game.wait() == 0, "and ends with status 0")


def missing_pointer_run(display):
    folder = program_folder()
    os.remove(os.path.join(folder, "gfx", "Pointer2.tga"))
    game = Game(folder, base_env(display))
    status = game.wait(30)
    text = game.stderr_text()
    check(status not in (None, 0), "a missing pointer picture ends the game with a failure status")
    check("Pointer2.tga" in text, "naming the file on stderr")


def missing_data_run(display):
    folder = program_folder()
    os.remove(os.path.join(folder, "data", "weights.ini"))
    game = Game(folder, base_env(display))
    status = game.wait(30)
    check(status not in (None, 0), "a missing data file ends the game with a failure status")
    check("weights.ini" in game.stderr_text(), "naming the file on stderr")


def broken_layout_runs(display):
    """A button layout file that cannot serve its screen stops the game at start-up, by name."""
    def stored(name):
        return open(os.path.join(ARGS.dist, "data", name), "rb").read()
    cases = [
        ("GUI1", "missing", None),
        ("GUI2", "empty", b""),
        ("GUI1", "cut short", stored("GUI1")[:-10]),
        ("GUI2", "garbage", b"This is no layout of buttons, only words; " * 4),
    ]
    for name, what, content in cases:
        folder = program_folder()
        path = os.path.join(folder, "data", name)
        os.remove(path)
        if content is not None:
            with open(path, "wb") as f:
                f.write(content)
        game = Game(folder, base_env(display))
        status = game.wait(30)
        check(status == 1, "data/%s %s: the game ends with status 1 (got %r)" % (name, what, status))
        check("data\\" + name in game.stderr_text(), "naming data\\%s in its message" % name)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--dist", required=True)
    parser.add_argument("--picture-tool", required=True)
    ARGS = parser.parse_args()
    try:
        with Xvfb() as x:
            main_menu_run(x.display)
            boxers_screen_run(x.display)
            close_box_run(x.display)
            no_audio_run(x.display)
            missing_font_run(x.display)
            missing_pointer_run(x.display)
            missing_data_run(x.display)
            broken_layout_runs(x.display)
        no_display_run()
    finally:
        for folder in TEMPORARY:
            shutil.rmtree(folder, ignore_errors=True)
    if FAILURES:
        print("%d check(s) failed" % len(FAILURES))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
