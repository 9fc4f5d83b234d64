#!/usr/bin/env python3
"""Goes through Vidoma! as a screen reader does: over the AT-SPI bus, under Xvfb.

Run inside a D-Bus session (dbus-run-session). Starts a private X server, starts the
program on it with the toolkit's accessibility bridge switched on, reads the tree of the
main menu and of exercise 3, answers the first gap right with key events and checks what
was announced. With --dump it prints the trees it read.
"""

import argparse
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

MENU_TITLE = "  Vidoma!  ---  2. lecke:"
EX3_TITLE = MENU_TITLE + " 3."
failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)


def pump(seconds):
    """Lets the bus deliver its events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(find, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        pump(0.1)
    return None


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except GLib.Error:
        return []


def role(node):
    return node.getRoleName()


def states(node):
    s = node.getState()
    return [pyatspi.stateToString(x) for x in s.getStates()]


def describe(node):
    text = f"[{role(node)}] name={node.name!r}"
    if node.description:
        text += f" description={node.description!r}"
    return text + " " + ",".join(x for x in states(node) if x in
                                 ("focused", "focusable", "enabled", "showing", "visible",
                                  "editable", "read-only", "sensitive"))


def dump(node, depth=0, out=None, limit=6):
    out = out if out is not None else []
    out.append("  " * depth + describe(node))
    if depth < limit:
        for c in children(node):
            if c is not None:
                dump(c, depth + 1, out, limit)
    return out


def walk(node):
    yield node
    for c in children(node):
        if c is not None:
            yield from walk(c)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name == name:
            return app
    return None


def window(app, title):
    for w in children(app):
        if w is not None and w.name == title and "showing" in states(w):
            return w
    return None


def focused(app):
    for node in walk(app):
        if "focused" in states(node):
            return node
    return None


def key(display, *keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys],
                   env=dict(os.environ, DISPLAY=display), check=True)
    pump(0.3)


def type_text(display, text):
    subprocess.run(["xdotool", "type", "--delay", "30", text],
                   env=dict(os.environ, DISPLAY=display), check=True)
    pump(0.3)


def start_x(*options):
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp", *options], pass_fds=(write,))
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    return xvfb, ":" + number.decode().strip()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--dump", action="store_true", help="print the trees that were read")
    args = parser.parse_args()

    xvfb, display = start_x()
    os.environ["DISPLAY"] = display
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([args.program], env=env)
    events = []

    def heard(event):
        events.append((event.type, event.source.name if event.source else None,
                       event.source.description if event.source else None, event.any_data))

    try:
        Atspi.set_timeout(2000, 5000)
        pyatspi.Registry.registerEventListener(
            heard, "object:property-change:accessible-name",
            "object:property-change:accessible-description", "object:state-changed:focused")

        app = wait_for(lambda: application("Vidoma!"))
        check(app is not None, "the program is on the accessibility bus")
        if app is None:
            return 1
        # The splash hands over to the main menu after its 0.8 s.
        menu = wait_for(lambda: window(app, MENU_TITLE))
        check(menu is not None, "the main menu window is there")
        if menu is None:
            return 1
        if args.dump:
            print("\n".join(["== main menu"] + dump(menu)))
        check(role(menu) == "frame", f"the main menu is a window ({role(menu)})")

        buttons = {n.name: n for n in walk(menu) if role(n) == "push button"}
        three = next((n for name, n in buttons.items() if name.startswith("Exercise 3")), None)
        check(three is not None, f"a menu button is named after exercise 3 ({sorted(buttons)})")
        if three is None:
            return 1
        check("adverbs and postpositions" in three.description,
              f"its description says what the exercise is ({three.description!r})")

        # The menu button opens exercise 3, as Enter or a click on it does.
        three.queryAction().doAction(0)
        ex3 = wait_for(lambda: window(app, EX3_TITLE))
        check(ex3 is not None, "exercise 3 opened")
        if ex3 is None:
            return 1
        pump(0.5)
        nodes = list(walk(ex3))
        gaps = [n for n in nodes if n.name.startswith("gap ")]
        if args.dump:
            print("\n".join(["== exercise 3"] + dump(ex3)))
        check(len(gaps) == 12, f"exercise 3 shows 12 named gaps ({len(gaps)})")
        if len(gaps) != 12:
            return 1
        check(gaps[0].name == "gap 1 of 12", f"the first gap's name ({gaps[0].name!r})")
        check(gaps[1].description == "A portás ___ van, a sofőr kint.",
              f"the second gap's description ({gaps[1].description!r})")
        text_nodes = [n for n in nodes if role(n) in ("label", "text", "entry") or n in gaps]
        first_gap = text_nodes.index(gaps[0])
        check(any(n.name == "Az asztal lent van, a lámpa " for n in text_nodes[:first_gap]),
              "the text before the first gap comes before it in the tree")

        # Without a window manager the X server gives the keyboard to no window by itself.
        subprocess.run(["xdotool", "search", "--name", EX3_TITLE.strip(), "windowfocus", "--sync"],
                       env=dict(os.environ, DISPLAY=display), check=True, timeout=10)
        pump(0.5)
        now = focused(app)
        check(now is not None and now.name == "gap 1 of 12",
              f"the focus is on the first gap ({now.name if now else None!r})")

        # Start, then the answer, typed as a learner types it; Enter checks it.
        events.clear()
        key(display, "alt+s")
        type_text(display, "fent")
        key(display, "Return")
        pump(1.0)
        check(gaps[0].name == "gap 1 of 12, done: fent", f"the gap now says it is done ({gaps[0].name!r})")
        # What a screen reader hears: the gap it is on renamed, then the focus on the next one.
        heard_in_order = [(e[0].split(":")[1] + ":" + e[0].split(":")[2], e[1]) for e in events
                          if e[0].startswith(("object:property-change:accessible-name",
                                              "object:state-changed:focused"))
                          and (e[0].startswith("object:property-change") or e[3])]
        renamed = ("property-change:accessible-name", "gap 1 of 12, done: fent")
        moved = ("state-changed:focused", "gap 2 of 12")
        check(renamed in heard_in_order, f"the new name was announced ({heard_in_order})")
        check(moved in heard_in_order, "the focus moved to the next gap and was announced")
        check(renamed in heard_in_order and moved in heard_in_order
              and heard_in_order.index(renamed) < heard_in_order.index(moved),
              "the gap was renamed before the focus left it")
        others = [h for h in heard_in_order if h[0] == "property-change:accessible-name" and h != renamed]
        check(not others, f"no other gap was renamed ({others})")
        # Every text question on every answer box and label, with words in a gap: the answers
        # come at once (a freeze would run into the bus's time-out, or the bound).
        type_text(display, "alma korte")
        texts = [n for n in walk(ex3) if role(n) in ("label", "text", "entry")]
        asked = 0
        stuck = []
        started = time.monotonic()
        for node in texts:
            try:
                text = node.queryText()
            except NotImplementedError:
                continue
            n = text.characterCount
            for kind in range(7):  # CHAR, WORD_START/END, SENTENCE_START/END, LINE_START/END
                for offset in sorted({-1, 0, 1, n // 2, n - 1, n, n + 1}):
                    for ask in (text.getTextBeforeOffset, text.getTextAtOffset, text.getTextAfterOffset):
                        try:
                            ask(offset, kind)
                            asked += 1
                        except GLib.Error:
                            stuck.append((node.name, kind, offset, ask.__name__))
        took = time.monotonic() - started
        check(not stuck and asked > 1000, f"every text question is answered ({asked} asked, stuck: {stuck[:3]})")
        check(took < 30, f"... within the bound ({took:.1f} s)")
        check(gaps[1].queryText().getTextAtOffset(1, pyatspi.TEXT_BOUNDARY_WORD_START)[0] == "alma ",
              "the word at an offset in the gap is its word")
        if args.dump:
            print("== heard after the right answer")
            for e in events:
                print(" ", e)
            print("\n".join(["== exercise 3 after the answer"] + [describe(g) for g in gaps[:3]]))
    finally:
        program.terminate()
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()
        xvfb.terminate()
        xvfb.wait(5)

    print("FAILED: " + "; ".join(failures) if failures else "PASSED", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
