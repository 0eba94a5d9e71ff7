#!/usr/bin/python3
"""The tools of the desktop program on a private X server: the links page with its block
explorer, the debug window running a command in its console, and the options dialog,
each opened from the main window's keys and menus and saved as a screenshot; then Exit
with a console that has run commands shuts the node down in order, also while a console
command is still at work on the wallet."""

import time

import rpc_util
from framework import NodeTest, check, check_equal, wait_until
from gui_util import GUI_BINARY, WINDOW_TITLE, desktop_session

CONSOLE_TITLE = r"^mosVantrel - Debug window$"
OPTIONS_TITLE = r"^Options$"
# Enough keys that refilling the pool keeps the console busy for a while.
KEYPOOL = 3000


def wait_gone(xvfb, title):
    wait_until(lambda: not xvfb.find_windows(title), 20, "the window %r to close" % title)


def body(test):
    with desktop_session(test) as xvfb:
        node = test.add_node()
        node.binary = GUI_BINARY
        rpc_util.start_server(node, "-splash=0")
        window = xvfb.wait_for_window(WINDOW_TITLE, process=node.process)

        # The links page (Alt+6) with the explorer behind its links.
        xvfb.key(window, "alt+6")
        xvfb.screenshot("tools-links")

        # The debug window from the Help menu; a command typed into its console runs in
        # the node and its reply shows in the message list.
        console = xvfb.open_from_menu(window, "alt+h", "d", CONSOLE_TITLE, process=node.process)
        xvfb.type_text(console, "getblockcount")
        xvfb.key(console, "Return")
        xvfb.type_text(console, "walletpassphrase NotShown 10")
        xvfb.key(console, "Return")
        # Refused as unbalanced, and echoed with its passphrase hidden all the same.
        xvfb.type_text(console, '"walletpassphrase NotShown 10')
        xvfb.key(console, "Return")
        # The node answers RPC while the console's commands run on their own thread.
        status, _, reply = rpc_util.call(node.rpcport, "getblockcount")
        check_equal((status, reply["error"]), (200, None), "getblockcount over RPC beside the console")
        xvfb.screenshot("tools-console")
        xvfb.key(console, "Escape")
        wait_gone(xvfb, CONSOLE_TITLE)

        # The options dialog from the Settings menu, closed with Cancel (Escape).
        options = xvfb.open_from_menu(window, "alt+s", "o", OPTIONS_TITLE, process=node.process)
        xvfb.screenshot("tools-options")
        xvfb.key(options, "Escape")
        wait_gone(xvfb, OPTIONS_TITLE)

        # Exit stops the console's worker before the node shuts down.
        xvfb.key(window, "ctrl+q")
        check_equal(node.wait_exit(60), 0, "exit code after Exit")
        log = node.new_log()
        check(log.rstrip().endswith("mosVantrel exited"), "the log ends with the shutdown line")
        check("NotShown" not in log, "the console's passphrase reached the log")

        # Exit while the console's keypoolrefill still writes keys ends in order, and the
        # wallet keeps every key of the refill.
        rpc_util.start_server(node, "-splash=0", "-keypool=%d" % KEYPOOL)
        window = xvfb.wait_for_window(WINDOW_TITLE, process=node.process)
        console = xvfb.open_from_menu(window, "alt+h", "d", CONSOLE_TITLE, process=node.process)
        xvfb.type_text(console, "keypoolrefill")
        xvfb.key(console, "Return")
        time.sleep(0.5)
        xvfb.key(window, "ctrl+q")
        check_equal(node.wait_exit(90), 0, "exit code after Exit during a console command")
        check(node.new_log().rstrip().endswith("mosVantrel exited"), "the shutdown ran in order")
        rpc_util.start_server(node, "-splash=0")
        status, _, reply = rpc_util.call(node.rpcport, "getinfo")
        check_equal((status, reply["error"]), (200, None), "getinfo after the restart")
        check(reply["result"]["keypoolsize"] >= KEYPOOL,
              "the key pool holds %d keys after the refill, not %d" % (reply["result"]["keypoolsize"], KEYPOOL))
        status, _, reply = rpc_util.call(node.rpcport, "stop")
        check_equal(rpc_util.wait_stopped(node, 60), 0, "exit code after stop")


if __name__ == "__main__":
    NodeTest("gui_tools").main(body)
