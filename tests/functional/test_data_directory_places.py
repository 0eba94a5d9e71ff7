#!/usr/bin/python3
"""Data directories the node cannot use are refused with exit status 1 and a word on why,
never with an abort: a -datadir the system cannot look at (a name longer than it takes, a
link that points at itself), a datadir line of mosVantrel.conf that names a missing
directory (which leaves nothing behind in the working directory), and a data directory
that cannot be made. mosVantrel-qt, on a private X server where one can be started, shows
the same refusals in a box and ends with status 1, also when the default data directory
cannot be made in a home without write permission (skipped where permissions cannot be
taken from the test)."""

import os
import subprocess
import time

from framework import NodeTest, SkipTest, check, check_equal
from gui_util import GUI_BINARY, Xvfb, which

NOT_FOUND = 'Error: Specified data directory "%s" does not exist.\n'
# Run as root, the tests take away the right to pass over file permissions.
WITHOUT_OVERRIDE = ["setpriv", "--bounding-set=-dac_override,-dac_read_search,-fowner", "--"]


def too_long_path(test):
    path = test.tmpdir
    while len(path) < 5000:
        path += "/" + "x" * 120
    return path


def unreachable_datadirs(test):
    loop = os.path.join(test.tmpdir, "loop")
    if not os.path.lexists(loop):
        os.symlink("loop", loop)
    return [("a name longer than the system takes", too_long_path(test)),
            ("a link that points at itself", os.path.join(loop, "data"))]


def conf_naming_missing_directory(test):
    """A home whose default data directory holds a configuration file with a datadir line
    naming a missing directory, and an empty working directory; returns both paths."""
    base = os.path.join(test.home, ".mosVantrel")
    os.makedirs(base, exist_ok=True)
    missing = os.path.join(test.tmpdir, "missing")
    with open(os.path.join(base, "mosVantrel.conf"), "w") as f:
        f.write("datadir=%s\n" % missing)
    cwd = os.path.join(test.tmpdir, "cwd")
    os.makedirs(cwd, exist_ok=True)
    return missing, cwd


def run_in(test, args, cwd, prefix=(), timeout=60):
    result = subprocess.run(list(prefix) + args, cwd=cwd, env=test.node_environment(), stdin=subprocess.DEVNULL,
                            capture_output=True, timeout=timeout)
    return result.returncode, result.stderr.decode("utf-8", "replace")


def check_headless(test):
    node = test.add_node()
    for what, datadir in unreachable_datadirs(test):
        status, _, err = node.run("-datadir=" + datadir, with_datadir=False)
        check_equal(status, 1, "exit status for %s" % what)
        check_equal(err, NOT_FOUND % datadir, "standard error for %s" % what)

    missing, cwd = conf_naming_missing_directory(test)
    status, err = run_in(test, node.command([], with_datadir=False), cwd)
    check_equal(status, 1, "exit status when the configuration file names a missing directory")
    check_equal(err, NOT_FOUND % missing, "standard error when the configuration file names a missing directory")
    check_equal(os.listdir(cwd), [], "nothing made in the working directory")
    check(not os.path.exists(missing), "the missing directory is not made")
    os.remove(os.path.join(test.home, ".mosVantrel", "mosVantrel.conf"))

    # The network's directory cannot be made where a file of its name lies.
    blocked = os.path.join(test.tmpdir, "blocked")
    os.makedirs(blocked)
    open(os.path.join(blocked, "testnet"), "w").close()
    status, _, err = node.run("-datadir=" + blocked, with_datadir=False)
    check_equal(status, 1, "exit status when the network's directory cannot be made")
    check("create_directories: File exists" in err and "terminate" not in err,
          "standard error when the network's directory cannot be made: %r" % err)


def run_desktop(test, xvfb, name, args, box_title, cwd=None, prefix=()):
    """Runs mosVantrel-qt to its end, answering the box it shows with Return (screenshot
    datadir-<name>); returns its exit status."""
    process = subprocess.Popen(list(prefix) + [GUI_BINARY, "-testnet", "-splash=0"] + args, cwd=cwd,
                               env=xvfb.environment(test.node_environment()), stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        box = xvfb.wait_for_window("^%s$" % box_title, process=process)
        time.sleep(0.5)
        xvfb.screenshot("datadir-" + name)
        xvfb.key(box, "Return")
        _, err = process.communicate(timeout=30)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    err = err.decode("utf-8", "replace")
    check("terminate called" not in err, "no abort: %r" % err)
    return process.returncode


def check_desktop(test):
    try:
        xvfb = Xvfb(test)
    except SkipTest as e:
        print("desktop program not tried: %s" % e)
        return
    try:
        for what, datadir in unreachable_datadirs(test)[:1]:
            check_equal(run_desktop(test, xvfb, "too-long", ["-datadir=" + datadir], "mosVantrel"), 1,
                        "the desktop program's exit status for %s" % what)
        missing, cwd = conf_naming_missing_directory(test)
        check_equal(run_desktop(test, xvfb, "conf-names-missing", [], "mosVantrel", cwd=cwd), 1,
                    "the desktop program's exit status when the configuration file names a missing directory")
        check_equal(os.listdir(cwd), [], "the desktop program made nothing in the working directory")
        os.remove(os.path.join(test.home, ".mosVantrel", "mosVantrel.conf"))
        os.rmdir(os.path.join(test.home, ".mosVantrel"))

        if os.geteuid() != 0 or not which("setpriv"):
            print("home without write permission not tried: needs root and setpriv")
            return
        os.chmod(test.home, 0o555)
        try:
            status = run_desktop(test, xvfb, "home-read-only", [], "Runaway exception", prefix=WITHOUT_OVERRIDE)
            check_equal(status, 1, "the desktop program's exit status when its default data directory cannot be made")
        finally:
            os.chmod(test.home, 0o755)
        check(not os.path.exists(os.path.join(test.home, ".mosVantrel")), "no data directory was made")
    finally:
        xvfb.stop()


def body(test):
    check_headless(test)
    check_desktop(test)


if __name__ == "__main__":
    NodeTest("data_directory_places").main(body)
