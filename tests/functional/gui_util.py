"""Helpers of the desktop-program tests: a private X server (Xvfb) on a display of its
own, screenshots of it, and keystrokes and window look-ups through xdotool.

The X server listens on no TCP port and lives only as long as the test; screenshots go
to MOSVANTREL_SCREENSHOTS (else build/screenshots) and are kept after the run.
"""

import contextlib
import os
import re
import struct
import subprocess
import tempfile
import time
import zlib

from framework import SOURCE_DIR, SkipTest, TestFailure, check, wait_until
from network import import_keys, load_chain, make_chain, start_server_node, wait_for_heights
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

    def __init__(self, test, screen="1024x768"):
        for tool in ("Xvfb", "xdotool"):
            if not which(tool):
                raise SkipTest("%s is not installed (scripts/install-deps installs it)" % tool)
        for binary in (GUI_BINARY, SCREENGRAB):
            if not os.access(binary, os.X_OK):
                raise TestFailure("no %s (build it first)" % binary)
        self.runtime_dir = tempfile.mkdtemp(prefix="xdg-runtime-", dir=test.tmpdir)
        os.chmod(self.runtime_dir, 0o700)
        self.tmpdir = test.tmpdir
        self.servers = 0
        # With many servers starting and stopping side by side (the suite's desktop tests),
        # a server may report a display that takes no client: one that lost its socket to
        # an older server of that number going away. Such a server is replaced.
        for _ in range(3):
            self._start_server(screen)
            if self._run(["xdotool", "getdisplaygeometry"]).returncode == 0:
                return
            self.stop()
        raise TestFailure("three X servers in a row took no client")

    def _start_server(self, screen):
        read_end, write_end = os.pipe()
        # -noreset: by default the server resets whenever its last client leaves, and a
        # program connecting during the reset is turned away (Qt then aborts, "could not
        # connect to display"). Here clients come and go all the time: every xdotool call
        # is one, and a program under test often starts the moment one has left.
        self.servers += 1
        self.log = open(os.path.join(self.tmpdir, "xvfb%d.stderr" % self.servers), "w+b")
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen + "x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=self.log)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as f:
            number = f.readline().strip()
        check(number.isdigit(), "Xvfb did not report its display")
        self.display = ":" + number.decode()

    def environment(self, env):
        env = dict(env)
        env["DISPLAY"] = self.display
        env["XDG_RUNTIME_DIR"] = self.runtime_dir
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("WAYLAND_DISPLAY", None)
        return env

    def state(self):
        """Whether the server runs and takes a client now, for a failure's message."""
        if self.process.poll() is not None:
            return "the X server %s exited with %d" % (self.display, self.process.returncode)
        taken = self._run(["xdotool", "getdisplaygeometry"]).returncode == 0
        return "the X server %s runs and %s a client" % (self.display, "takes" if taken else "takes no")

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

    def screenshot_path(self, name):
        return os.path.join(SCREENSHOT_DIR, name + ".png")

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
                raise TestFailure("the program exited with %d before a window %r showed (%s)"
                                  % (process.returncode, title_regex, self.state()))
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

    def open_from_menu(self, window, menu_keys, item_key, title_regex, timeout=30, process=None):
        """Opens a menu of the window with its keys, picks an item with its key and returns the
        window of title_regex the item opens. On a loaded machine the menu may not be up yet
        when the item's key is typed, which is then lost: the menu is closed and opened again,
        with longer pauses, until the window shows or the time is up."""
        deadline = time.time() + timeout
        pause = 0.5
        while True:
            self.key(window, menu_keys)
            time.sleep(pause)
            self.key(window, item_key)
            try:
                return self.wait_for_window(title_regex, timeout=min(5, max(1, deadline - time.time())),
                                            process=process)
            except TestFailure:
                if time.time() >= deadline:
                    raise
            windows = self.find_windows(title_regex)
            if windows:
                return windows[0].decode()
            self.key(window, "Escape")
            pause *= 2

    def export_through_file_menu(self, window, dialog_title, path, process=None):
        """File > Export on the page shown, the save dialog answered by typing path; returns
        the file's bytes once it is written whole: it ends with a line break and stays as it
        is for a second. (The program writes it in pieces, and a piece may end at a line.)"""
        dialog = self.open_from_menu(window, "alt+f", "e", dialog_title, process=process)
        time.sleep(0.5)
        self.type_text(dialog, path)
        self.key(dialog, "Return")
        deadline = time.time() + 20
        seen, since = None, None
        while time.time() < deadline:
            if os.path.exists(path):
                data = open(path, "rb").read()
                if data != seen:
                    seen, since = data, time.time()
                elif data.endswith(b"\n") and time.time() - since >= 1.0:
                    return data
            time.sleep(0.1)
        raise TestFailure("no export file %s written whole within 20 s" % path)


def geometry(xvfb, window):
    """(left, top, width, height) of a window."""
    text = xvfb._run(["xdotool", "getwindowgeometry", window]).stdout.decode()
    left, top = (int(v) for v in text.split("Position: ")[1].split(" ")[0].split(","))
    width, height = (int(v) for v in text.split("Geometry: ")[1].split()[0].split("x"))
    return left, top, width, height


@contextlib.contextmanager
def desktop_session(test, screen="1024x768"):
    """A private X server (of the given screen size) whose display every node the test starts
    from here on uses. On the way out the test's nodes are stopped first, then the server."""
    xvfb = Xvfb(test, screen)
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


def start_paying_desktop(test, xvfb, blocks, keys=(25, 30)):
    """The desktop program with its RPC server on a chain of `blocks` blocks mined for the
    test, holding the coins of blocks keys[0] to keys[1] - 1, beside a headless node connected
    to it that takes the payments. Returns (gui, window, other) once both are at the tip."""
    chain = make_chain(test, blocks)
    gui = test.add_node()
    load_chain(gui, chain)
    window, other = start_desktop_beside_peer(test, xvfb, gui, blocks)
    import_keys(gui, chain.stakeable_keys(*keys))
    return gui, window, other


def in_desktop_session(run):
    """The body of a scenario that runs `run(test, xvfb)` on a private X server of its own."""
    def body(test):
        with desktop_session(test) as xvfb:
            run(test, xvfb)
    return body


def start_desktop(xvfb, node, *options):
    """Starts node `node` (its data directory prepared) as the desktop program with its RPC
    server on, without the splash, and returns its window once it shows."""
    node.binary = GUI_BINARY
    start_server_node(node, "-splash=0", *options)
    return xvfb.wait_for_window(WINDOW_TITLE, process=node.process)


def start_desktop_beside_peer(test, xvfb, gui, blocks):
    """Starts node `gui` (its data directory prepared, at height `blocks`) as the desktop
    program with its RPC server on, and a headless node connected to it; returns (window,
    other) once both are at that height."""
    window = start_desktop(xvfb, gui, "-listen=1", "-staking=0")
    other = test.add_node()
    start_server_node(other, "-connect=127.0.0.1:%d" % gui.port, "-staking=0")
    wait_for_heights([gui, other], blocks, timeout=60)
    return window, other


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG (as the screenshot tool writes them):
    (width, height, rows), each row a bytes object of width x 3 values, alpha dropped."""
    with open(path, "rb") as f:
        data = f.read()
    check(data[:8] == b"\x89PNG\r\n\x1a\n", "%s is no PNG" % path)
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            check(depth == 8 and colour in (2, 6) and body[12] == 0, "%s: unexpected PNG format" % path)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                corner = previous[i - channels] if i >= channels else 0
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        previous = line
        rows.append(bytes(line) if channels == 3 else bytes(v for j, v in enumerate(line) if j % 4 != 3))
    return width, height, rows


def changed_box(before, after):
    """The smallest box (x0, y0, x1, y1) holding every pixel that differs between two
    screenshots of the same size, or None."""
    _, _, rows_a = before
    _, _, rows_b = after
    xs, ys = [], []
    for y, (a, b) in enumerate(zip(rows_a, rows_b)):
        if a == b:
            continue
        ys.append(y)
        diff = [i // 3 for i in range(len(a)) if a[i] != b[i]]
        xs.extend((diff[0], diff[-1]))
    if not ys:
        return None
    return min(xs), ys[0], max(xs) + 1, ys[-1] + 1


def _luminance(rgb):
    def channel(v):
        s = v / 255.0
        return s / 12.92 if s <= 0.03928 else ((s + 0.055) / 1.055) ** 2.4
    return 0.2126 * channel(rgb[0]) + 0.7152 * channel(rgb[1]) + 0.0722 * channel(rgb[2])


def ink_contrast(image, box):
    """The contrast (1 to 21, as the web's accessibility rules count it) between the most
    common colour of the box, its ground, and the pixel that stands out most from it."""
    _, _, rows = image
    x0, y0, x1, y1 = box
    counts = {}
    for y in range(y0, y1):
        row = rows[y]
        for x in range(x0, x1):
            c = row[3 * x:3 * x + 3]
            counts[c] = counts.get(c, 0) + 1
    ground = max(counts, key=counts.get)
    lg = _luminance(ground)
    best = 1.0
    for c in counts:
        lc = _luminance(c)
        best = max(best, (max(lc, lg) + 0.05) / (min(lc, lg) + 0.05))
    return best
