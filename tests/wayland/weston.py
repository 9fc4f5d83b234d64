#!/usr/bin/env python3
"""Starts Vidoma! on a Wayland desktop as a learner's desktop does: a headless weston with
XWayland, the Wayland session variables set and no platform chosen. Then once more with the
native Wayland platform chosen. Drives the program over the AT-SPI bus, which works on both,
and looks at the screen through weston's screenshots.

Run inside a D-Bus session (dbus-run-session). With --shots DIR the screenshots are kept there.
"""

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
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
import screenreader as sr  # noqa: E402

MENU_TITLE = sr.MENU_TITLE
EX1_TITLE = MENU_TITLE + " 1."
BOX_TITLE = MENU_TITLE + "     How to ..."
BACKGROUND_TITLE = "   V I D O M A  !"
SILVER = (0xC0, 0xC0, 0xC0)   # the main menu's client area
# The menu is 399 x 461 and mostly silver; a menu behind the background shows none of it.
MENU_SILVER_PIXELS = 100_000
check = sr.check


def die_with_test():
    """For a child process: it is stopped when the test ends, however the test ends."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG as rows of (r, g, b)."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, depth, kind = struct.unpack(">IIBB", chunk[:10])
            if depth != 8 or kind not in (2, 6) or chunk[12] != 0:
                raise ValueError(f"unexpected PNG format in {path}")
        elif tag == b"IDAT":
            idat += chunk
        pos += 12 + length
    channels = 4 if kind == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind_of_filter, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind_of_filter == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind_of_filter == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind_of_filter == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind_of_filter == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(line)
        previous = line
    return width, height, rows, channels


def count_colour(path, colour):
    width, height, rows, channels = read_png(path)
    wanted = bytes(colour)
    count = 0
    for line in rows:
        for x in range(0, width * channels, channels):
            if line[x:x + 3] == wanted:
                count += 1
    return count


class Weston:
    """A headless weston with XWayland in a runtime folder of its own."""

    def __init__(self, workdir):
        self.runtime = tempfile.mkdtemp(prefix="vidoma-weston-")
        os.chmod(self.runtime, 0o700)
        self.socket = f"vidoma-{os.getpid()}"
        self.log = os.path.join(self.runtime, "weston.log")
        self.workdir = workdir
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("DISPLAY", None)
        # --debug allows weston's screenshooter; the pixman renderer gives it pixels to take.
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--xwayland", "--debug",
             f"--socket={self.socket}", "--width=1024", "--height=768", "--idle-time=0",
             f"--log={self.log}"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_test)
        self.display = None
        end = time.monotonic() + 20
        while time.monotonic() < end and self.display is None:
            time.sleep(0.1)
            try:
                with open(self.log) as f:
                    for line in f:
                        if "xserver listening on display" in line:
                            self.display = line.split("display")[-1].strip()
            except FileNotFoundError:
                pass
        if self.display is None or not os.path.exists(os.path.join(self.runtime, self.socket)):
            raise RuntimeError("weston did not start: " + open(self.log).read()[-2000:])

    def session(self, **extra):
        """The environment of a program started on this desktop."""
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_QPA", "WAYLAND", "DISPLAY"))}
        env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket, DISPLAY=self.display,
                   XDG_SESSION_TYPE="wayland", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.update(extra)
        return env

    def screenshot(self, name):
        """What the screen shows now, as a PNG in the work folder."""
        before = set(os.listdir(self.workdir))
        subprocess.run(["weston-screenshooter"], cwd=self.workdir, timeout=20, check=True,
                       env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket))
        new = [f for f in os.listdir(self.workdir) if f not in before and f.endswith(".png")]
        if not new:
            raise RuntimeError("weston-screenshooter wrote no picture")
        path = os.path.join(self.workdir, name + ".png")
        os.replace(os.path.join(self.workdir, new[0]), path)
        return path

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.runtime, ignore_errors=True)


def wayland_parents(log):
    """(window title, parent's title) for every xdg_toplevel.set_parent in a WAYLAND_DEBUG log;
    a window's title is each one it is given while it lives."""
    titles, children, pairs = {}, {}, []
    with open(log, errors="replace") as f:
        for line in f:
            if "-> xdg_toplevel@" not in line:
                continue
            toplevel, _, rest = line.split("-> xdg_toplevel@", 1)[1].partition(".")
            if rest.startswith("set_title("):
                titles[toplevel] = rest[len("set_title(\""):].rsplit("\")", 1)[0]
                if toplevel in children:
                    pairs.append((titles[toplevel], children[toplevel]))
            elif rest.startswith("set_parent(xdg_toplevel@"):
                parent = rest[len("set_parent(xdg_toplevel@"):].split(")")[0]
                children[toplevel] = titles.get(parent)
            elif rest.startswith("destroy("):
                children.pop(toplevel, None)
                titles.pop(toplevel, None)
    return sorted(set(pairs))


def x_transient_for(weston, window):
    out = subprocess.run(["xprop", "-id", window, "WM_TRANSIENT_FOR"],
                         env=dict(os.environ, DISPLAY=weston.display), capture_output=True, text=True).stdout
    return out.rsplit("#", 1)[-1].strip() if "#" in out else None


def x_windows(weston, title):
    found = subprocess.run(["xdotool", "search", "--name", title],
                           env=dict(os.environ, DISPLAY=weston.display), capture_output=True, text=True)
    return found.stdout.split()


def item(window, name):
    return next((n for n in sr.walk(window) if n.name == name), None)


def press(node, opens_box=False):
    try:
        node.queryAction().doAction(0)
    except sr.GLib.Error:
        # A modal box runs its own loop inside the action, so the reply only comes when it
        # closes; the box is looked for instead.
        if not opens_box:
            raise
    sr.pump(0.3)


def menu_is_above(weston, name, what):
    # The compositor shows the menu a frame or more after it is mapped, later on a loaded
    # machine: the screen is looked at again until it shows the menu or time is up.
    end = time.monotonic() + 20
    while True:
        sr.pump(0.3)
        silver = count_colour(weston.screenshot(name), SILVER)
        if silver > MENU_SILVER_PIXELS or time.monotonic() > end:
            break
    check(silver > MENU_SILVER_PIXELS, f"{what}: the main menu is above the background ({silver} silver pixels)")


def wait_gone(app, title):
    return sr.wait_for(lambda: True if sr.window(app, title) is None else None) is not None


def run(program, weston, native):
    label = "native Wayland" if native else "XWayland"
    env = weston.session(QT_QPA_PLATFORM="wayland") if native else weston.session()
    print(f"== {label}" + (" (QT_QPA_PLATFORM=wayland)" if native else " (no platform chosen)"), flush=True)
    prefix = "native" if native else "xwayland"
    # The requests the program makes to the compositor, to see which window it says is whose.
    log = os.path.join(weston.runtime, prefix + "-client.log")
    if native:
        env["WAYLAND_DEBUG"] = "client"
    # The accessibility bus is started before the program, which otherwise races the test
    # to start it and, on a busy machine, may give up on it.
    sr.children(sr.pyatspi.Registry.getDesktop(0))
    with open(log, "w") as stderr:
        process = subprocess.Popen([program], env=env, stderr=stderr, preexec_fn=die_with_test)
    try:
        drive(process, weston, native, label, prefix)
    finally:
        if process.poll() is None:
            check(False, f"{label}: the program had to be stopped")
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
    if sr.failures:
        with open(log, errors="replace") as f:
            print(f"--- {label}: the end of what the program printed\n" + "".join(
                line for line in f.readlines()[-30:] if "xdg_" not in line and "wl_" not in line), flush=True)
    if native:
        pairs = wayland_parents(log)
        for title in (MENU_TITLE, EX1_TITLE):
            check((title, BACKGROUND_TITLE) in pairs,
                  f"{label}: {title.strip()!r} was mapped as a child of the background ({pairs})")


def drive(process, weston, native, label, prefix):
    app = sr.wait_for(lambda: sr.application("Vidoma!"), 60)
    check(app is not None, f"{label}: the program is on the accessibility bus")
    if app is None:
        return
    menu = sr.wait_for(lambda: sr.window(app, MENU_TITLE), 15)
    check(menu is not None, f"{label}: the main menu came up after the splash")
    if menu is None:
        return
    on_x = x_windows(weston, r"2\. lecke:$")
    if not native and not on_x:
        # The X window may get its title a moment after the accessibility bus has it.
        on_x = sr.wait_for(lambda: x_windows(weston, r"2\. lecke:$") or None, 5) or []
    if native:
        check(not on_x, f"{label}: the program runs on Wayland itself, not on XWayland")
    else:
        check(len(on_x) == 1, f"{label}: the program runs on XWayland ({len(on_x)} X window)")
        background = x_windows(weston, "^" + BACKGROUND_TITLE + "$")
        check(len(on_x) == 1 and len(background) == 1
              and x_transient_for(weston, on_x[0]) == hex(int(background[0])),
              f"{label}: the main menu is transient for the background")
    menu_is_above(weston, f"{prefix}-main-menu", label)

    on_top = item(menu, "OnTop")
    check(on_top is not None, f"{label}: the main menu has Options › OnTop")
    if on_top is None:
        return
    if native:
        check("sensitive" not in sr.states(on_top) and "enabled" not in sr.states(on_top),
              f"{label}: OnTop is greyed out ({sr.states(on_top)})")
    else:
        check("sensitive" in sr.states(on_top), f"{label}: OnTop can be chosen ({sr.states(on_top)})")
        check("checked" not in sr.states(on_top), f"{label}: OnTop starts unmarked")
        press(on_top)
        check(sr.wait_for(lambda: True if "checked" in sr.states(on_top) else None, 5) is not None,
              f"{label}: the first OnTop marks it")
        press(on_top)
        check(sr.wait_for(lambda: True if "checked" not in sr.states(on_top) else None, 5) is not None,
              f"{label}: the second OnTop clears the mark")
        check(process.poll() is None, f"{label}: the program still runs after OnTop")
        menu_is_above(weston, f"{prefix}-main-menu-after-ontop", f"{label}, OnTop off")

    # A box opens over its window; it is closed with its OK button.
    press(item(menu, "How to ..."), opens_box=True)
    box = sr.wait_for(lambda: sr.window(app, BOX_TITLE), 10)
    check(box is not None, f"{label}: Help › How to ... opens its box")
    if box is not None:
        sr.pump(1.0)
        weston.screenshot(f"{prefix}-box")
        press(item(box, "OK"))
        check(wait_gone(app, BOX_TITLE), f"{label}: OK closes the box")

    press(next(n for n in sr.walk(menu) if n.name.startswith("Exercise 1:")))
    exercise = sr.wait_for(lambda: sr.window(app, EX1_TITLE), 15)
    check(exercise is not None, f"{label}: exercise 1 opened")
    if exercise is None:
        return
    check(wait_gone(app, MENU_TITLE), f"{label}: the main menu went")
    sr.pump(1.0)
    weston.screenshot(f"{prefix}-exercise-1")
    # Close brings back a new main menu, which must again come up above the background.
    press(next(n for n in sr.walk(exercise) if sr.role(n) == "push button" and n.name == "Close"))
    menu = sr.wait_for(lambda: sr.window(app, MENU_TITLE), 15)
    check(menu is not None, f"{label}: Close brings back the main menu")
    if menu is None:
        return
    menu_is_above(weston, f"{prefix}-main-menu-again", f"{label}, after Close")

    press(item(menu, "End"))
    try:
        status = process.wait(10)
    except subprocess.TimeoutExpired:
        status = None
    check(status == 0, f"{label}: End ends the program with status 0 ({status})")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--shots", help="keep the screenshots in this folder")
    parser.add_argument("--only", choices=("xwayland", "native"), help="one of the two runs")
    args = parser.parse_args()
    # A test runner's time-out stops the test with SIGTERM; the clean-up below still runs.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    workdir = tempfile.mkdtemp(prefix="vidoma-shots-")
    weston = Weston(workdir)
    try:
        sr.Atspi.set_timeout(2000, 5000)
        # Listening keeps the bus library's picture of the applications up to date, so that
        # the second program is found once the first has gone.
        sr.pyatspi.Registry.registerEventListener(lambda event: None, "object:children-changed")
        for native in (False, True):
            if args.only in (None, "native" if native else "xwayland"):
                run(args.program, weston, native=native)
    finally:
        weston.stop()
        if args.shots:
            os.makedirs(args.shots, exist_ok=True)
            for f in sorted(os.listdir(workdir)):
                shutil.copy(os.path.join(workdir, f), os.path.join(args.shots, f))
        shutil.rmtree(workdir, ignore_errors=True)
    print("FAILED: " + "; ".join(sr.failures) if sr.failures else "PASSED", flush=True)
    return 1 if sr.failures else 0


if __name__ == "__main__":
    sys.exit(main())
