#!/usr/bin/python3
"""The desktop program mosVantrel-qt on a private X server: the help text, the box for a
missing data directory, the default data directory ~/.mosVantrel, the splash screen during start-up, the empty main window, and an
Exit (Ctrl+Q), SIGTERM or the RPC stop command that shuts the node down in order with exit
code 0."""

import os
import signal

import rpc_util
from framework import NodeTest, check, check_equal, wait_until
from gui_util import GUI_BINARY, WINDOW_TITLE, desktop_session

# The centre of the splash picture, as the screen shows it while start-up runs.
SPLASH_CENTRE = "#ffd666"


def gui_node(test, xvfb):
    node = test.add_node()
    node.binary = GUI_BINARY
    return node


def check_help(test, xvfb):
    daemon = test.add_node()
    status, daemon_help, _ = daemon.run("-?")
    check_equal(status, 0, "mosVantreld -? exit code")
    core_options = daemon_help[daemon_help.index("\n\n", daemon_help.index("Usage:")) + 2:]

    for flag in ("-?", "--help"):
        node = gui_node(test, xvfb)
        status, out, _ = node.run(flag, timeout=60)
        check_equal(status, 0, "mosVantrel-qt %s exit code" % flag)
        header = ("mosVantrel-Qt version " + out.split("\n", 1)[0].split("version ", 1)[1] + "\n\n"
                  "Usage:\n  mosVantrel-qt [command-line options]                     \n")
        ui_options = ("UI options:\n"
                      "  -lang=<lang>           Set language, for example \"de_DE\" (default: system locale)\n"
                      "  -min                   Start minimized\n"
                      "  -splash                Show splash screen on startup (default: 1)\n")
        check_equal(out, header + "\n" + core_options + "\n" + ui_options, "mosVantrel-qt %s text" % flag)
        check(not os.path.exists(node.debug_log), "the help started no node")


def check_missing_data_directory(test, xvfb):
    node = gui_node(test, xvfb)
    missing = os.path.join(test.tmpdir, "no-such-dir")
    node.start("-datadir=" + missing, wait_ready=False, with_datadir=False)
    box = xvfb.wait_for_window(r"^mosVantrel$", process=node.process)
    xvfb.screenshot("datadir-box")
    xvfb.key(box, "Return")
    check_equal(node.wait_exit(30), 1, "exit code after the data-directory box")
    check(not os.path.exists(missing), "the missing data directory was not created")


def check_default_data_directory(test, xvfb):
    """Without -datadir the desktop program keeps its files where the node does, in the
    hidden ~/.mosVantrel (here the test network's directory inside it)."""
    node = test.add_node(datadir=os.path.join(test.home, ".mosVantrel"))
    node.binary = GUI_BINARY
    node.start("-splash=0", with_datadir=False)
    log = node.new_log()
    check("Default data directory %s/.mosVantrel\n" % test.home in log, "the GUI's default data directory")
    check("Used data directory %s\n" % node.net_dir in log, "the GUI uses it")
    xvfb.wait_for_window(WINDOW_TITLE, process=node.process)
    check_equal(node.stop(signal.SIGTERM), 0, "exit code after SIGTERM")


def check_start_and_exit(test, xvfb):
    node = gui_node(test, xvfb)
    # The self-test keeps start-up busy on the GUI thread for a while, splash showing.
    node.start("-zerotest", wait_ready=False)
    node.wait_for_log("=== Ombrin tests start ===", timeout=60)
    check_equal(xvfb.screenshot("splash"), SPLASH_CENTRE, "centre of the screen while the splash shows")
    node.wait_for_log("Done loading\n", timeout=120)
    window = xvfb.wait_for_window(WINDOW_TITLE, process=node.process)

    def splash_gone():
        return xvfb.screenshot("main-window") != SPLASH_CENTRE
    wait_until(splash_gone, 20, "the splash screen to close on the main window")

    xvfb.key(window, "ctrl+q")
    check_equal(node.wait_exit(60), 0, "exit code after Exit")
    log = node.new_log()
    check(log.rstrip().endswith("mosVantrel exited"), "the log ends with the shutdown line")
    check(not os.path.exists(node.path("mosVantreld.pid")), "the pid file was removed")

    # A second run in the same data directory, ended by SIGTERM as a desktop session would.
    node.start("-splash=0", wait_ready=True)
    xvfb.wait_for_window(WINDOW_TITLE, process=node.process)
    check_equal(node.stop(signal.SIGTERM), 0, "exit code after SIGTERM")
    check(node.new_log().rstrip().endswith("mosVantrel exited"), "SIGTERM shut the node down in order")

    # The RPC stop command ends the event loop as Exit does.
    rpc_util.start_server(node, "-splash=0")
    status, _, reply = rpc_util.call(node.rpcport, "stop")
    check_equal((status, reply["error"]), (200, None), "stop's reply")
    check_equal(rpc_util.wait_stopped(node, 60), 0, "exit code after the stop command")
    check(node.new_log().rstrip().endswith("mosVantrel exited"), "the stop command shut the node down in order")


def body(test):
    with desktop_session(test) as xvfb:
        check_help(test, xvfb)
        check_missing_data_directory(test, xvfb)
        check_default_data_directory(test, xvfb)
        check_start_and_exit(test, xvfb)


if __name__ == "__main__":
    NodeTest("gui_desktop").main(body)
