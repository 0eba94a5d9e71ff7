#!/usr/bin/python3
"""The desktop program in the screenshot languages (de, ru, ja, ar, as far as their
catalogues are listed in src/gui/locale/COMPLETE) on a private X server: started with
-lang=<code> over a stored language of another choice, its window title is the
catalogue's (so -lang won), and screenshots of the main window (overview) and of the send
page go to lang-<code>-main.png and lang-<code>-send.png (build/screenshots), to be looked
at: translated, right-to-left in ar, nothing cut off.
Nothing is written to the error stream (Qt's warnings would be), apart from the style
sheet warning of the main window that every language shows alike."""

import os
import time
import xml.etree.ElementTree as ET

from framework import SOURCE_DIR, NodeTest, check, check_equal
from gui_util import GUI_BINARY, desktop_session
from network import start_server_node

# MOSVANTREL_SCREENSHOT_LANGUAGES="he fa" takes other languages instead.
LANGUAGES = os.environ.get("MOSVANTREL_SCREENSHOT_LANGUAGES", "de ru ja ar").split()
LOCALE_DIR = os.path.join(SOURCE_DIR, "src", "gui", "locale")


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


def title_regex(lang):
    """The main window's title on the test network, as the catalogue makes it."""
    t = translations(lang, "CaldrixGUI")
    title = t["mosVantrel"] + " Core " + t["Wallet"] + " " + t["[testnet]"]
    return "^" + "".join("\\" + ch if ch in "[]().*+?^$|\\{}" else ch for ch in title) + "$"


def stored_language(node, lang):
    """Writes the settings store of the test network with a language other than lang."""
    config = os.path.join(node.test.home, ".config", "mosVantrel")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "mosVantrel-Qt-testnet.conf"), "w", encoding="utf-8") as f:
        f.write("[General]\nlanguage=%s\n" % ("fr" if lang != "fr" else "de"))


def qt_warnings(stderr):
    """The lines of the error stream, less the main window's style sheet colour warning,
    which every language shows alike and which the style sheets' own work removes."""
    return [line for line in stderr.splitlines()
            if line.strip() and not line.startswith("QCssParser::parseColorValue: Specified color with alpha")]


def body(test):
    languages = complete_languages()
    check(languages, "no screenshot language is complete yet")
    with desktop_session(test) as xvfb:
        node = test.add_node()
        node.binary = GUI_BINARY
        for lang in languages:
            stored_language(node, lang)
            start_server_node(node, "-splash=0", "-staking=0", "-lang=%s" % lang)
            window = xvfb.wait_for_window(title_regex(lang), process=node.process)
            time.sleep(1.5)
            xvfb.screenshot("lang-%s-main" % lang)
            xvfb.key(window, "alt+2")
            time.sleep(1)
            xvfb.screenshot("lang-%s-send" % lang)
            check_equal(node.stop(), 0, "exit status of the desktop program in %s" % lang)
            check_equal(qt_warnings(node.stderr_text()), [], "the error stream in %s" % lang)


if __name__ == "__main__":
    NodeTest("gui_languages").main(body)
