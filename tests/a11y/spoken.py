#!/usr/bin/env python3
"""Goes through Vidoma! with Orca itself and checks what Orca says.

Run inside a D-Bus session of its own (dbus-run-session). Starts a private X server, a
speech-dispatcher whose only output module writes each utterance and its language to a file,
Orca with a fresh settings folder, and the program with the toolkit's accessibility bridge;
types keys with xdotool and reads what was spoken. With --transcript it prints every
utterance of each case.
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
import screenreader as sr  # noqa: E402

MENU_TITLE = sr.MENU_TITLE
failures = []
check = sr.check


def speechd_config(folder, spoken):
    """A speech-dispatcher that speaks into a file: one line per utterance, language TAB text."""
    os.makedirs(os.path.join(folder, "modules"))
    with open(os.path.join(folder, "speechd.conf"), "w") as f:
        f.write(f'LogLevel 2\nLogDir "{folder}/log"\nAudioOutputMethod "libao"\n'
                'AddModule "record" "sd_generic" "record.conf"\nDefaultModule record\n'
                'DefaultLanguage "en"\n'
                # The symbol names a learner hears, as the system's own set-up has them.
                'SymbolsPreproc "char"\n'
                + "".join(f'SymbolsPreprocFile "{d}"\n' for d in
                          ("gender-neutral.dic", "font-variants.dic", "symbols.dic", "emojis.dic",
                           "orca.dic", "orca-chars.dic")))
    with open(os.path.join(folder, "modules", "record.conf"), "w") as f:
        # The module puts the utterance between single quotes, escaping those inside.
        f.write(f'GenericExecuteSynth "echo \'$LANGUAGE\t$DATA\' >> {spoken}"\n'
                'GenericLanguage "en" "en" "utf-8"\nGenericLanguage "hu" "hu" "utf-8"\n'
                'AddVoice "en" "MALE1" "en"\nAddVoice "hu" "MALE1" "hu"\n')


def remember(pid):
    """Notes a process for run-spoken-test.sh, which ends it should this program itself be
    ended before its clean-up (the accessibility library aborts on a lost bus)."""
    folder = os.environ.get("VIDOMA_TEST_PIDS")
    if folder:
        with open(folder, "a") as f:
            f.write(f"{pid}\n")


class Session:
    def __init__(self, program, keep):
        self.root = tempfile.mkdtemp(prefix="vidoma-spoken-")
        self.keep = keep
        self.spoken = os.path.join(self.root, "spoken.txt")
        open(self.spoken, "w").close()
        self.read = 0
        self.processes = []
        home = os.path.join(self.root, "home")
        run = os.path.join(self.root, "run")
        os.makedirs(os.path.join(home, "orca"))
        os.makedirs(run, mode=0o700)
        # libao's null driver: the module opens a sound device it never uses.
        with open(os.path.join(home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        speechd = os.path.join(self.root, "speechd")
        speechd_config(speechd, self.spoken)
        socket = os.path.join(self.root, "speechd.sock")
        # No key repeat: a chord may be held down while Orca speaks.
        self.xvfb, self.display = sr.start_x("-r")
        remember(self.xvfb.pid)
        env = dict(os.environ, DISPLAY=self.display, HOME=home, XDG_RUNTIME_DIR=run,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   GSETTINGS_BACKEND="memory", SPEECHD_ADDRESS="unix_socket:" + socket,
                   LANG="C.UTF-8", LC_ALL="C.UTF-8")
        self.env = env
        modules = "/usr/lib/speech-dispatcher-modules"
        self.start(["speech-dispatcher", "-s", "-t", "0", "-C", speechd, "-c", "unix_socket",
                    "-S", socket, "-m", modules], log="speechd.out")
        self.wait_path(socket)
        self.start(["orca", "-u", os.path.join(home, "orca"), "--debug-file",
                    os.path.join(self.root, "orca.log")], log="orca.out")
        check(self.wait_said("Screen reader on", 30), "Orca started and speaks")
        self.program = self.start([program], log="vidoma.out",
                                  extra=dict(QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                                             QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))

    def start(self, command, log, extra=None):
        out = open(os.path.join(self.root, log), "w")
        p = subprocess.Popen(command, env=dict(self.env, **(extra or {})), stdout=out,
                             stderr=subprocess.STDOUT)
        self.processes.append(p)
        remember(p.pid)
        return p

    def wait_path(self, path, seconds=10):
        end = time.monotonic() + seconds
        while not os.path.exists(path) and time.monotonic() < end:
            time.sleep(0.05)

    def lines(self):
        with open(self.spoken, encoding="utf-8", errors="replace") as f:
            return [tuple(line.rstrip("\n").split("\t", 1)) if "\t" in line else ("?", line.rstrip("\n"))
                    for line in f]

    def new(self):
        """What was spoken since the last call."""
        all_lines = self.lines()
        fresh = all_lines[self.read:]
        self.read = len(all_lines)
        return fresh

    def wait_said(self, text, seconds=10):
        return self.wait_all((text,), seconds)

    def wait_all(self, texts, seconds=10):
        """Waits until every one of texts has been said since the last call of new()."""
        def said_all():
            fresh = self.lines()[self.read:]
            return True if fresh and contains(fresh, *texts) else None
        return sr.wait_for(said_all, seconds) is not None

    def settle(self, quiet=0.8, seconds=10):
        """Waits until nothing more has been said for a while."""
        end = time.monotonic() + seconds
        count = len(self.lines())
        since = time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.05)
            now = len(self.lines())
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return

    def xdotool(self, *args, timeout=10):
        return subprocess.run(["xdotool", *args], env=self.env, check=True, timeout=timeout,
                              capture_output=True, text=True).stdout

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", "--delay", "60", *keys)

    def hold(self, chord, texts):
        """Presses chord and lets it go once texts have been said (at most 20 s). Orca tells
        moving by a word from moving by a letter by the last key it has seen: on a loaded
        machine the caret's move may reach it after the keys were let go, as a hand would
        not."""
        self.xdotool("keydown", "--clearmodifiers", chord)
        try:
            self.wait_all(texts, 20)
        finally:
            self.xdotool("keyup", chord)

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)

    def focus_window(self, title):
        end = time.monotonic() + 15
        while time.monotonic() < end:
            try:
                self.xdotool("search", "--name", title.strip(), "windowfocus", "--sync")
                return True
            except subprocess.CalledProcessError:
                time.sleep(0.2)
        return False

    def alive(self):
        return self.program.poll() is None

    def close(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
        for p in reversed(self.processes):
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        self.xvfb.terminate()
        self.xvfb.wait(5)
        if not self.keep:
            shutil.rmtree(self.root, ignore_errors=True)
        else:
            print("kept:", self.root)


# The accent keys of an English keyboard, as the learner types them.
ACCENT_KEYS = {"á": "'", "é": ";", "í": "`", "ó": "=", "ö": "0", "ő": "[", "ú": "]", "ü": "-", "ű": "\\",
               "Á": '"', "É": ":", "Í": "~", "Ó": "+", "Ö": ")", "Ő": "{", "Ú": "}", "Ü": "_", "Ű": "|"}


def as_keys(text):
    return "".join(ACCENT_KEYS.get(c, c) for c in text)


def said(lines):
    return " | ".join(t.strip() for _, t in lines)


class Run:
    """The cases, one after the other, in one session of the program."""

    def __init__(self, session, transcript):
        self.s = session
        self.transcript = transcript
        self.app = None
        self.cases = {}

    def step(self, case, what, keys=(), typed=None, quiet=0.8, expect=(), held=None):
        """Types, then takes what was said once it has gone quiet. With expect, it first waits
        for those texts: on a loaded machine Orca may be silent for longer than the quiet
        spell before it speaks (the case's own check still decides)."""
        if typed is not None:
            self.s.type(typed)
        if keys:
            self.s.key(*keys)
        if held:
            self.s.hold(held, expect)
        elif expect:
            self.s.wait_all(expect, 20)
        self.s.settle(quiet)
        heard = self.s.new()
        self.cases.setdefault(case, []).append((what, heard))
        if self.transcript:
            print(f"   [{case}] {what}:", flush=True)
        self.show(heard)
        return heard

    def show(self, lines):
        if self.transcript:
            for lang, text in lines:
                print(f"      {lang}\t{text}", flush=True)

    def window(self, suffix):
        return sr.wait_for(lambda: sr.window(self.app, MENU_TITLE + suffix), 15)

    def focus(self, case, suffix, what="the window takes the keyboard", expect=()):
        # No window manager: the X server gives the keyboard to a new window only when asked.
        ok = self.window(suffix) is not None and self.s.focus_window(MENU_TITLE + suffix)
        check(ok, f"{case}: window{suffix or ' (menu)'} is there and has the keyboard")
        return self.step(case, what, expect=expect)

    def alert_text(self):
        """The texts of the message box that is open, as the bus gives them."""
        def find():
            for w in sr.children(self.app):
                if w is not None and sr.role(w) == "alert" and "showing" in sr.states(w):
                    return w
            return None
        box = sr.wait_for(find, 10)
        if box is None:
            return []
        return [n.queryText().getText(0, -1) for n in sr.walk(box) if sr.role(n) == "label"]

    def more(self, heard, *texts):
        """Adds to what a step heard what is said until texts have been, for words known only
        once the step's outcome can be read off the bus."""
        if texts and not contains(heard, *texts):
            self.s.wait_all(texts, 20)
            self.s.settle()
            fresh = self.s.new()
            heard.extend(fresh)
            self.show(fresh)

    def close_box(self, case, suffix):
        self.step(case, "OK closes the box", keys=("Return",))
        return self.focus(case, suffix, "back in the window")

    def answer(self, case, text, what, expect=()):
        # Whatever the box held goes first; the right answer may be no ending at all.
        self.s.key("ctrl+a", "BackSpace")
        return self.step(case, what, typed=as_keys(text), keys=("Return",), expect=expect)


def contains(lines, *texts):
    joined = " ".join(t for _, t in lines)
    return all(t in joined for t in texts)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--transcript", action="store_true", help="print what was spoken in each case")
    parser.add_argument("--keep", action="store_true", help="keep the session's folder (logs, settings)")
    args = parser.parse_args()

    from gi.repository import Atspi

    started = time.monotonic()
    s = Session(args.program, args.keep)
    run = Run(s, args.transcript)
    try:
        Atspi.set_timeout(2000, 5000)
        run.app = sr.wait_for(lambda: sr.application("Vidoma!"), 20)
        check(run.app is not None, "the program is on the accessibility bus")
        if run.app is None:
            return 1
        heard = run.focus("menu", "", expect=("Exercise 1 colon",))
        check(contains(heard, "Exercise 1 colon"), f"the menu's first button is heard ({said(heard)})")

        # Exercise 1: Start, a wrong sentence, Solution, the right sentence.
        run.step("menu", "Enter opens exercise 1", keys=("Return",))
        run.focus("ex1", " 1.")
        heard = run.step("ex1", "Start", keys=("alt+s",), expect=("Your sentence", "The picture shows"))
        check(contains(heard, "Your sentence", "The picture shows"), f"ex1: Start reaches the sentence box ({said(heard)})")
        heard = run.step("ex1", "Solution", keys=("alt+l",))
        notes = [n for n in sr.walk(run.window(" 1.")) if sr.role(n) == "notification"]
        model = notes[0].name if notes else ""
        run.more(heard, model.rstrip("."))
        check(bool(model) and contains(heard, model.rstrip(".")), f"ex1: Solution says the model sentence ({said(heard)})")
        # One letter off: the diagnosis line has something to say.
        wrong = model[:-2] + ("a" if model[-2] != "a" else "e") + model[-1] if len(model) > 2 else "x"
        heard = run.answer("ex1", wrong, "a wrong sentence", expect=("Pay attention to the spelling too.",))
        texts = run.alert_text()
        run.more(heard, *(texts[-1].split()[:1] if texts else []))
        check(contains(heard, "Sorry, it's wrong.", "Pay attention to the spelling too."),
              f"ex1: the wrong answer's message is heard ({said(heard)})")
        check(len(texts) >= 2 and texts[-1] and contains(heard, texts[-1].split()[0]),
              f"ex1: its diagnosis line is heard ({texts})")
        run.close_box("ex1", " 1.")
        heard = run.answer("ex1", model, "the right sentence", expect=("The picture shows",))
        check(contains(heard, "The picture shows"), f"ex1: after a right answer the next picture is heard ({said(heard)})")

        # Exercise 2/a: Start, a wrong ending, the right one; then the switch to 2/b.
        run.step("ex1", "alt+a opens exercise 2/a", keys=("alt+a",))
        run.focus("ex2a", " 2/a.")
        heard = run.step("ex2a", "Start", keys=("alt+s",), expect=("Ending",))
        check(contains(heard, "Ending"), f"ex2a: Start reaches the ending box ({said(heard)})")
        window = run.window(" 2/a.")
        stem = next((n.queryText().getText(0, -1) for n in sr.walk(window) if n.name == "Stem"), "")
        # Alt+O is also the Options menu's: the first press only takes the focus to the button.
        run.step("ex2a", "Solution", keys=("alt+o", "space"))
        texts = run.alert_text()
        solution = texts[0].split(": ", 1)[-1] if texts else ""
        run.close_box("ex2a", " 2/a.")
        if not solution.startswith(stem):
            # A form of "van": the stem changes, in the stem box before the ending box.
            run.s.key("shift+Tab", "ctrl+a")
            run.step("ex2a", "the stem changed", typed=as_keys(solution), keys=("Tab",))
            stem = solution
        ending = solution[len(stem):]
        check(bool(solution), f"ex2a: the solution {solution!r} was heard")
        heard = run.answer("ex2a", ending + "x", "a wrong ending", expect=("Sorry, it's wrong.",))
        check(contains(heard, "Sorry, it's wrong."), f"ex2a: the wrong answer's message is heard ({said(heard)})")
        run.close_box("ex2a", " 2/a.")
        heard = run.answer("ex2a", ending, "the right ending")
        box = next((n for n in sr.walk(run.window(" 2/a.")) if n.name == "Ending"), None)
        item = box.description.rstrip("_") if box is not None else None
        run.more(heard, *([item] if item else []))
        check(bool(item) and contains(heard, item) and not contains(heard, "Sorry"),
              f"ex2a: after a right answer the next item {item!r} is heard ({said(heard)})")
        heard = run.step("ex2a", "alt+b switches to 2/b", keys=("alt+b",), expect=("2 slash b",))
        check(contains(heard, "2 slash b"), f"ex2a: the switch to 2/b is heard ({said(heard)})")

        # Exercise 3: Start, a wrong word, the right one, then words in a filled gap.
        run.step("ex2a", "alt+3 opens exercise 3", keys=("alt+3",))
        run.focus("ex3", " 3.")
        heard = run.step("ex3", "Start", keys=("alt+s",), expect=("gap 1 of 12",))
        check(contains(heard, "gap 1 of 12"), f"ex3: Start says where the text begins ({said(heard)})")
        heard = run.answer("ex3", "lent", "a wrong word", expect=("is a word of this exercise",))
        check(contains(heard, "Sorry, it's wrong.", "lent", "is a word of this exercise"),
              f"ex3: the message and the diagnosis line are heard ({said(heard)})")
        run.close_box("ex3", " 3.")
        heard = run.answer("ex3", "fent", "the right word", expect=("gap 2 of 12",))
        check(contains(heard, "gap 1 of 12, done: fent", "gap 2 of 12"),
              f"ex3: the gap done and the next gap are heard ({said(heard)})")
        run.step("ex3", "two words in gap 2", typed="alma korte")
        heard = run.step("ex3", "Ctrl+Left", held="ctrl+Left", expect=("korte",))
        check(contains(heard, "korte"), f"ex3: Ctrl+Left says the word ({said(heard)})")
        heard = run.step("ex3", "Ctrl+Left again", held="ctrl+Left", expect=("alma",))
        check(contains(heard, "alma"), f"ex3: Ctrl+Left again says the word before ({said(heard)})")
        heard = run.step("ex3", "Ctrl+Right", keys=("ctrl+Right",))
        check(bool(heard), f"ex3: Ctrl+Right is heard ({said(heard)})")
        gap = next((n for n in sr.walk(run.window(" 3.")) if n.name == "gap 2 of 12"), None)
        t0 = time.monotonic()
        words = gap.queryText().getTextAtOffset(1, pyatspi.TEXT_BOUNDARY_WORD_START) if gap else None
        check(words is not None and words[0] == "alma " and time.monotonic() - t0 < 1,
              f"ex3: the program still answers at once ({words})")
        # The language that the program gives the gap's text, and what Orca made of it.
        attrs = gap.queryText().getAttributes(1)[0] if gap else ""
        check("language:hu" in attrs, f"ex3: the gap's text is marked Hungarian ({attrs!r})")
        with open(os.path.join(s.root, "orca.log"), encoding="utf-8", errors="replace") as f:
            orca_log = f.read()
        check("language='hu'" in orca_log, "ex3: Orca finds the Hungarian text's language")
        s.key("ctrl+a", "BackSpace")

        # Exercise 4: Start, a wrong ending, the right one.
        run.step("ex3", "alt+4 opens exercise 4", keys=("alt+4",))
        run.focus("ex4", " 4.")
        run.step("ex4", "Start", keys=("alt+s",))
        run.step("ex4", "Solution", keys=("alt+l",))  # "So&lution" here, "S&olution" in 2 and 3
        texts = run.alert_text()
        solution4 = texts[0].split(": ", 1)[-1] if texts else ""
        run.close_box("ex4", " 4.")
        heard = run.answer("ex4", solution4 + "x", "a wrong word", expect=("Sorry, it's wrong.",))
        check(contains(heard, "Sorry, it's wrong."), f"ex4: the wrong answer's message is heard ({said(heard)})")
        run.close_box("ex4", " 4.")
        heard = run.answer("ex4", solution4, "the right word", expect=("gap 2 of 22",))
        check(contains(heard, f"gap 1 of 22, done: {solution4}", "gap 2 of 22"),
              f"ex4: the gap done and the next gap are heard ({said(heard)})")

        # About, and Escape closes it.
        run.step("ex4", "Help, About", keys=("alt+h", "a"))
        about = sr.wait_for(lambda: next((w for w in sr.children(run.app) if w is not None
                                          and sr.role(w) == "dialog" and "showing" in sr.states(w)), None))
        if about is not None:
            s.focus_window(about.name)
        run.step("about", "About has the keyboard")
        run.step("about", "Escape", keys=("Escape",))
        gone = sr.wait_for(lambda: True if not any(w is not None and sr.role(w) == "dialog" and "showing" in sr.states(w)
                                                   for w in sr.children(run.app)) else None, 5)
        check(about is not None and gone, "about: Escape closes About")
        check(s.alive(), "the program is still running")
    finally:
        s.close()
    print(f"took {time.monotonic() - started:.1f} s")
    print("FAILED: " + "; ".join(sr.failures) if sr.failures else "PASSED", flush=True)
    return 1 if sr.failures else 0


if __name__ == "__main__":
    import pyatspi  # noqa: E402  (after the session's environment is set up)
    sys.exit(main())
