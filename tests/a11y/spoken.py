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
        self.xvfb, self.display = sr.start_x()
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
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if any(text in t for _, t in self.lines()[self.read:]):
                return True
            time.sleep(0.05)
        return False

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
