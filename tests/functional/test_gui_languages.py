#!/usr/bin/python3
"""The desktop program in the screenshot languages (en, de, ar, ja, ru, as far as their
catalogues are listed in src/gui/locale/COMPLETE) on a private X server of 900 x 600, the
smallest screen the fixed-size window fits, over a wallet that holds coins of a chain mined
for the test, with the coin-control features switched on.

Started with -lang=<code> over a stored language of another choice, its window title is the
catalogue's (so -lang won). Screenshots go to build/screenshots, to be looked at (translated,
right to left in ar, nothing cut off, one kind of digits per cell):
  lang-<code>-overview.png   the overview with its balances and recent transactions
  lang-<code>-send.png       the send page with the coin-control panel
  lang-<code>-coins.png      the coin-control dialog, which must lie on the screen whole
  lang-<code>-history.png    the history
  lang-<code>-links.png      the links panel, each label beside its picture
  lang-<code>-console.png    the debug console after getinfo, its time column first
  lang-<code>-information.png  the debug window's figures and dates, in the window's language
Nothing is written to the error stream (Qt's warnings would be)."""

import os
import re
import time
import xml.etree.ElementTree as ET

from framework import SOURCE_DIR, NodeTest, check, check_equal, wait_until
from gui_util import GUI_BINARY, desktop_session, geometry
from network import make_chain, start_server_node, stopped_wallet_node

# MOSVANTREL_SCREENSHOT_LANGUAGES="he fa" takes other languages instead.
LANGUAGES = os.environ.get("MOSVANTREL_SCREENSHOT_LANGUAGES", "en de ar ja ru").split()
LOCALE_DIR = os.path.join(SOURCE_DIR, "src", "gui", "locale")
SCREEN = (900, 600)
BLOCKS = 40


def complete_languages():
    with open(os.path.join(LOCALE_DIR, "COMPLETE"), encoding="utf-8") as f:
        listed = {line.split("#")[0].strip() for line in f}
    return [lang for lang in LANGUAGES if lang in listed]


def translations(lang, context):
    root = ET.parse(os.path.join(LOCALE_DIR, "mosvantrel_%s.ts" % lang)).getroot()
    found = {}
    for c in root.findall("context"):
        if c.findtext("name") == context:
            for m in c.findall("message"):
                found[m.findtext("source")] = m.findtext("translation")
    return found


def exact(text):
    return "^" + "".join("\\" + ch if ch in "[]().*+?^$|\\{}" else ch for ch in text) + "$"


def title_regex(lang):
    """The main window's title on the test network, as the catalogue makes it."""
    t = translations(lang, "CaldrixGUI")
    return exact(t["mosVantrel"] + " Core " + t["Wallet"] + " " + t["[testnet]"])


def accelerator_key(text):
    """The xdotool key of a text's accelerator ("&Help" gives "h", "Спр&авка" gives the
    keysym of "а"), typed with Alt for a menu and alone inside an open menu."""
    letter = re.search(r"&([^&])", text.replace("&&", "")).group(1).lower()
    return letter if letter.isascii() else "U%04X" % ord(letter)


def stored_language(test, lang):
    """The settings store of the test network: another language than lang, and the coin
    control features on, as the options dialog would store them."""
    config = os.path.join(test.home, ".config", "mosVantrel")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "mosVantrel-Qt-testnet.conf"), "w", encoding="utf-8") as f:
        f.write("[General]\nlanguage=%s\nfCoinControlFeatures=true\n" % ("fr" if lang != "fr" else "de"))


def qt_warnings(stderr):
    """The lines of the error stream, less the main window's style sheet colour warning,
    which every language shows alike and which the style sheets' own work removes."""
    return [line for line in stderr.splitlines()
            if line.strip() and not line.startswith("QCssParser::parseColorValue: Specified color with alpha")]


def check_on_screen(xvfb, window, what):
    left, top, width, height = geometry(xvfb, window)
    check(left >= 0 and top >= 0 and left + width <= SCREEN[0] and top + height <= SCREEN[1],
          "%s lies on the %dx%d screen: at %d,%d, %dx%d" % ((what,) + SCREEN + (left, top, width, height)))


def body(test):
    languages = complete_languages()
    check(languages, "no screenshot language is complete yet")
    with desktop_session(test, screen="%dx%d" % SCREEN) as xvfb:
        chain = make_chain(test, BLOCKS)
        node = stopped_wallet_node(test, chain)
        node.binary = GUI_BINARY
        for lang in languages:
            photograph(test, xvfb, node, lang)


def photograph(test, xvfb, node, lang):
    gui = translations(lang, "CaldrixGUI")
    stored_language(test, lang)
    start_server_node(node, "-splash=0", "-staking=0", "-lang=%s" % lang)
    window = xvfb.wait_for_window(title_regex(lang), process=node.process)
    check_on_screen(xvfb, window, "the main window in %s" % lang)
    time.sleep(1.5)
    xvfb.screenshot("lang-%s-overview" % lang)

    # The send page and its coin-control dialog, opened with the panel's "Inputs..." button.
    xvfb.key(window, "alt+2")
    time.sleep(1)
    xvfb.screenshot("lang-%s-send" % lang)
    coins_title = exact(translations(lang, "CoinControlDialog")["Coin Control"])
    open_coin_control(xvfb, window, lang)
    dialog = xvfb.wait_for_window(coins_title, timeout=15)
    time.sleep(1)
    check_on_screen(xvfb, dialog, "the coin-control dialog in %s" % lang)
    xvfb.screenshot("lang-%s-coins" % lang)
    xvfb.key(dialog, "Escape")
    wait_until(lambda: not xvfb.find_windows(coins_title), 10, "the coin-control dialog closed")

    xvfb.key(window, "alt+4")
    time.sleep(1.5)
    xvfb.screenshot("lang-%s-history" % lang)
    xvfb.key(window, "alt+6")
    time.sleep(1)
    xvfb.screenshot("lang-%s-links" % lang)

    # Help > Debug Console through the menus' accelerators, then getinfo typed in.
    console_title = exact(translations(lang, "RPCConsole")["mosVantrel - Debug window"])
    console = xvfb.open_from_menu(window, "alt+" + accelerator_key(gui["&Help"]),
                                  accelerator_key(gui["&Debug Console"]), console_title)
    time.sleep(0.5)
    xvfb.type_text(console, "getinfo")
    xvfb.key(console, "Return")
    time.sleep(1.5)
    xvfb.screenshot("lang-%s-console" % lang)
    xvfb.key(console, "alt+" + accelerator_key(translations(lang, "RPCConsole")["&Information"]))
    time.sleep(0.5)
    xvfb.screenshot("lang-%s-information" % lang)
    xvfb.key(console, "Escape")

    check_equal(node.stop(), 0, "exit status of the desktop program in %s" % lang)
    check_equal(qt_warnings(node.stderr_text()), [], "the error stream in %s" % lang)


def open_coin_control(xvfb, window, lang):
    """Clicks the coin-control panel's "Inputs..." button, at the page's top left (its top
    right in a right-to-left language)."""
    left, top, width, _ = geometry(xvfb, window)
    x = left + (width - 158 if lang in ("ar", "fa", "he") else 158)
    xvfb._run(["xdotool", "mousemove", str(x), str(top + 70), "click", "1"])


if __name__ == "__main__":
    NodeTest("gui_languages").main(body)
