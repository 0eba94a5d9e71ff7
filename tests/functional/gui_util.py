"""Helpers of the desktop-program tests: a private X server (Xvfb) on a display of its
own, screenshots of it, and keystrokes and window look-ups through xdotool.

The X server listens on no TCP port and lives only as long as the test; screenshots go
to MOSVANTREL_SCREENSHOTS (else build/screenshots) and are kept after the run.
"""

import contextlib
import os
import re
import subprocess
import tempfile
import time

from framework import SOURCE_DIR, SkipTest, TestFailure, check, wait_until
from rpc_util import result, start_server

GUI_BINARY = os.environ.get("MOSVANTREL_QT", os.path.join(SOURCE_DIR, "build", "mosVantrel-qt"))
SCREENGRAB = os.environ.get("MOSVANTREL_SCREENGRAB", os.path.join(SOURCE_DIR, "build", "gui_screengrab"))
SCREENSHOT_DIR = os.environ.get("MOSVANTREL_SCREENSHOTS", os.path.join(SOURCE_DIR, "build", "screenshots"))
# The main window's title on the test network.
WINDOW_TITLE = r"^mosVantrel Core Wallet \[testnet\]$"


def which(name):
    for d in os.environ.get("PATH", "/usr/bin:/bin").split(":"):
        if os.access(os.path.join(d, name), os.X_OK):
            return os.path.join(d, name)
    return None


class Xvfb:
    """An X server in memory; its display number is chosen by the server itself."""

    def __init__(self, test):
        for tool in ("Xvfb", "xdotool"):
            if not which(tool):
                raise SkipTest("%s is not installed (scripts/install-deps installs it)" % tool)
        for binary in (GUI_BINARY, SCREENGRAB):
            if not os.access(binary, os.X_OK):
                raise TestFailure("no %s (build it first)" % binary)
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as f:
            number = f.readline().strip()
        check(number.isdigit(), "Xvfb did not report its display")
        self.display = ":" + number.decode()
        self.runtime_dir = tempfile.mkdtemp(prefix="xdg-runtime-", dir=test.tmpdir)
        os.chmod(self.runtime_dir, 0o700)

    def environment(self, env):
        env = dict(env)
        env["DISPLAY"] = self.display
        env["XDG_RUNTIME_DIR"] = self.runtime_dir
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("WAYLAND_DISPLAY", None)
        return env

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def _run(self, args, timeout=20):
        return subprocess.run(args, env=self.environment(os.environ), stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout)

    def screenshot(self, name):
        """Saves the screen as <name>.png; returns the centre pixel's colour "#rrggbb"."""
        os.makedirs(SCREENSHOT_DIR, exist_ok=True)
        path = os.path.join(SCREENSHOT_DIR, name + ".png")
        result = self._run([SCREENGRAB, path])
        check(result.returncode == 0, "screenshot %s failed: %s" % (name, result.stderr.decode(errors="replace")))
        match = re.search(rb"(\d+)x(\d+) (#[0-9a-f]{6})", result.stdout)
        check(match is not None, "screenshot tool printed %r" % result.stdout)
        return match.group(3).decode()

    def find_windows(self, title_regex):
        result = self._run(["xdotool", "search", "--onlyvisible", "--name", title_regex])
        return result.stdout.split()

    def wait_for_window(self, title_regex, timeout=30, process=None):
        deadline = time.time() + timeout
        while time.time() < deadline:
            windows = self.find_windows(title_regex)
            if windows:
                return windows[0].decode()
            if process is not None and process.poll() is not None:
                raise TestFailure("the program exited with %d before a window %r showed"
                                  % (process.returncode, title_regex))
            time.sleep(0.1)
        raise TestFailure("no window %r within %d s" % (title_regex, timeout))

    def key(self, window, keys):
        """Focuses the window (there is no window manager) and types the key combination."""
        self._run(["xdotool", "windowfocus", "--sync", window])
        result = self._run(["xdotool", "key", "--clearmodifiers", keys])
        check(result.returncode == 0, "xdotool key %s failed: %s" % (keys, result.stderr.decode(errors="replace")))

    def type_text(self, window, text):
        """Focuses the window and types the text as keystrokes."""
        self._run(["xdotool", "windowfocus", "--sync", window])
        result = self._run(["xdotool", "type", "--delay", "20", text])
        check(result.returncode == 0, "xdotool type failed: %s" % result.stderr.decode(errors="replace"))

    def export_through_file_menu(self, window, dialog_title, path, process=None):
        """File > Export on the page shown, the save dialog answered by typing path; returns
        the file's bytes once it is written whole (it ends with a line break)."""
        self.key(window, "alt+f")
        time.sleep(0.5)
        self.key(window, "e")
        dialog = self.wait_for_window(dialog_title, process=process)
        time.sleep(0.5)
        self.type_text(dialog, path)
        self.key(dialog, "Return")
        deadline = time.time() + 20
        while time.time() < deadline:
            if os.path.exists(path):
                data = open(path, "rb").read()
                if data.endswith(b"\n"):
                    return data
            time.sleep(0.1)
        raise TestFailure("no export file %s within 20 s" % path)


@contextlib.contextmanager
def desktop_session(test):
    """A private X server whose display every node the test starts from here on uses. On the
    way out the test's nodes are stopped first, then the server."""
    xvfb = Xvfb(test)
    base_environment = test.node_environment
    test.node_environment = lambda: xvfb.environment(base_environment())
    try:
        yield xvfb
    finally:
        test._stop_all()
        xvfb.stop()


def start_desktop_on_import(node, xvfb, blocks):
    """Starts the desktop program (not staking) on the node, whose data directory holds a
    bootstrap.dat of blocks blocks that pay its wallet; returns the main window once the
    blocks are imported, the wallet checked to be funded."""
    node.binary = GUI_BINARY
    start_server(node, "-bind=127.0.0.1", "-splash=0", "-staking=0")
    window = xvfb.wait_for_window(WINDOW_TITLE, process=node.process)
    wait_until(lambda: result(node, "getblockcount") == blocks, 60, "the import")
    check(result(node, "getbalance") > 0, "the wallet is funded")
    return window
