#!/usr/bin/python3
"""The desktop program's main window on screens and scales it does and does not fit, each on
a private X server: the window of 900 x 600 (in Qt's scaled pixels) lies on the screen whole
where the screen is too small for it (a 1366 x 768 laptop at a scale of 1.5, a 1024 x 600
netbook at 1.25), so that its status bar and the send page's Send button are on the screen;
where it fits (1024 x 600 at 1, 3840 x 2160 at 2) it keeps its size. Nothing is written to
the error stream. The debug console opens on the screen whole as well. Screenshots of each
page and the console go to build/screenshots:
  small-<screen>-<scale>-<page>.png, small-<screen>-<scale>-console.png"""

import time

from framework import NodeTest, check, check_equal
from gui_util import GUI_BINARY, WINDOW_TITLE, desktop_session, geometry
from network import start_server_node

# Screen, scale, and the window's size in device pixels where the screen holds it whole
# (None: cut to the screen).
CASES = [
    ("1366x768", "1.5", None),
    ("1024x600", "1.25", None),
    ("1024x600", "1", (900, 600)),
    ("3840x2160", "2", (1800, 1200)),
]
PAGES = [("alt+1", "overview"), ("alt+2", "send"), ("alt+3", "receive"), ("alt+4", "transactions"),
         ("alt+5", "addressbook"), ("alt+6", "links")]


def body(test):
    node = test.add_node()
    node.binary = GUI_BINARY
    base_environment = test.node_environment
    for screen, scale, size in CASES:
        test.node_environment = lambda: dict(base_environment(), QT_SCALE_FACTOR=scale)
        with desktop_session(test, screen=screen) as xvfb:
            one_screen(node, xvfb, screen, scale, size)
    test.node_environment = base_environment


def check_on_screen(xvfb, window, screen, what):
    left, top, width, height = geometry(xvfb, window)
    screen_width, screen_height = (int(v) for v in screen.split("x"))
    check(left >= 0 and top >= 0 and left + width <= screen_width and top + height <= screen_height,
          "%s lies on the screen: at %d,%d, %dx%d" % (what, left, top, width, height))
    return width, height


def one_screen(node, xvfb, screen, scale, size):
    what = "the window on %s at a scale of %s" % (screen, scale)
    start_server_node(node, "-splash=0", "-staking=0")
    window = xvfb.wait_for_window(WINDOW_TITLE, process=node.process)
    time.sleep(1)
    width, height = check_on_screen(xvfb, window, screen, what)
    screen_width, screen_height = (int(v) for v in screen.split("x"))
    if size is not None:
        check_equal((width, height), size, "the size of %s" % what)
    else:
        # Cut to the screen, not below: the pages still get what the screen can give.
        check(width >= min(screen_width, 900 * float(scale)) - 1 and height >= screen_height * 0.9,
              "%s takes the screen: %dx%d" % (what, width, height))
    for keys, page in PAGES:
        xvfb.key(window, keys)
        time.sleep(1)
        xvfb.screenshot("small-%s-%s-%s" % (screen, scale, page))
    # Help > Debug Console: the console window too lies on the screen, its command line with it.
    console = xvfb.open_from_menu(window, "alt+h", "d", r"^mosVantrel - Debug window$", process=node.process)
    time.sleep(1)
    check_on_screen(xvfb, console, screen, "the debug console on %s at a scale of %s" % (screen, scale))
    xvfb.screenshot("small-%s-%s-console" % (screen, scale))
    xvfb.key(console, "Escape")
    check_equal(node.stop(), 0, "exit status of %s" % what)
    check_equal([line for line in node.stderr_text().splitlines() if line.strip()], [],
                "the error stream of %s" % what)


if __name__ == "__main__":
    NodeTest("gui_small_screen").main(body)
