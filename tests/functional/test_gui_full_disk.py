#!/usr/bin/python3
"""The desktop program on a data directory whose disk fills up (a small tmpfs the test
mounts; skipped with the reason where it cannot): while it takes in a chain from a peer, and
when it is started on the full disk, it shows its "Disk space is low" box and stays up,
taking in no further block, until the user closes the box; then it ends. Once space is
freed, the node starts on the chain it had. Screenshots of both boxes are kept."""

import os
import re
import time

from framework import TEST_BLOCKS, NodeTest, best_height, check, check_equal
from gui_util import GUI_BINARY, desktop_session
from network import start_server_node
from small_disk import small_tmpfs
from test_net_full_disk import MIN_FREE, fill_to

DISK_MB = 70
BOX_TITLE = r"^mosVantrel$"
WARNING = "*** Warning: Disk space is low!\n"


def connected_height(log):
    """The height of the last block the log shows connected."""
    heights = re.findall(r"^SetBestChain: new best=\w+  height=(\d+) ", log, re.M)
    return int(heights[-1]) if heights else 0


def wait_for_box(xvfb, node, screenshot):
    """Waits for the low-disk box; checks that it and the program are still there a while
    later, when any quit asked for with it has long arrived; returns the box."""
    box = xvfb.wait_for_window(BOX_TITLE, timeout=120, process=node.process)
    time.sleep(3)
    check(node.is_running(), "the program waits for the user (exit status %r)" % node.process.poll())
    check_equal(xvfb.find_windows(BOX_TITLE), [box.encode()], "the box after three seconds")
    xvfb.screenshot(screenshot)
    return box


def close_box(xvfb, node, box):
    xvfb.key(box, "Return")
    return node.wait_exit(120)


def body(test):
    with small_tmpfs(test, DISK_MB) as disk, desktop_session(test) as xvfb:
        run_on_disk(test, xvfb, disk)


def run_on_disk(test, xvfb, disk):
    peer = test.add_node()
    status, _, err = peer.run("-loadblock=" + TEST_BLOCKS, timeout=120)
    check_equal(status, 0, "exit status of the peer's import: %s" % err)
    start_server_node(peer, "-listen=1", "-bind=127.0.0.1", "-staking=0")

    # Room for the start and a few hundred blocks of the download, not for the chain.
    gui = test.add_node(datadir=os.path.join(disk, "node"))
    gui.binary = GUI_BINARY
    filler = os.path.join(disk, "filler")
    fill_to(disk, filler, MIN_FREE + (600 << 10))
    gui.start("-splash=0", "-staking=0", "-connect=127.0.0.1:%d" % peer.port, wait_ready=False)
    box = wait_for_box(xvfb, gui, "gui-full-disk-download")
    log = gui.new_log()
    check(WARNING in log, "the message is logged")
    # The node stopped connecting blocks at the refused one.
    check("SetBestChain" not in log.split(WARNING, 1)[1], "no block connected after the warning")
    height = connected_height(log)
    check(0 < height < 2000, "the download stopped part of the way (height %d)" % height)
    close_box(xvfb, gui, box)
    check_equal(gui.stderr_text(), "", "standard error of the desktop program")
    check_equal(connected_height(gui.new_log()), height, "height at the end")
    check("mosVantrel exited" in gui.new_log(), "the program shut down in order")

    # Started on the full disk: the box shows before the window does, and the start fails.
    gui.start("-splash=0", "-staking=0", "-connect=127.0.0.1:%d" % peer.port, wait_ready=False)
    box = wait_for_box(xvfb, gui, "gui-full-disk-start")
    status = close_box(xvfb, gui, box)
    check(status != 0, "a start on a full disk fails (status %d)" % status)
    check("Done loading" not in gui.new_log(), "the node did not come up")
    check_equal(gui.stderr_text(), "", "standard error of the desktop program")

    # Space freed: the chain is the one it had, and it verifies at the highest level.
    check_equal(peer.stop(), 0, "exit status of the peer")
    os.remove(filler)
    gui.binary = peer.binary
    gui.start("-checklevel=6", "-checkblocks=0")
    log = gui.new_log()
    check_equal(best_height(log), height, "height after the disk was freed")
    check("found bad" not in log, "the stored chain verifies at the highest level")
    check_equal(gui.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("gui_full_disk").main(body)
