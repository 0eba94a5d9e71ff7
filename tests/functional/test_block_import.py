#!/usr/bin/python3
"""Block-file imports: "bootstrap.dat" once and renamed (and kept when a shutdown stopped its
import), -loadblock with its exit status."""

import os
import shutil
import signal
import struct
import time

from framework import (TEST_BLOCK_COUNT, TEST_BLOCKS, BestHeightFollower, NodeTest, TestFailure, best_height, check,
                       check_equal)
from p2p_util import TESTNET_MAGIC
from wirepeer import read_block_file, write_block_file

# A hole this large takes the search a good part of a second to cross: time enough for a
# signal sent when the blocks before it are in to land inside the import.
HOLE = 3 << 30


def wait_for_height(node, target, timeout=60):
    follower = BestHeightFollower(node.debug_log, node.log_offset)
    deadline = time.monotonic() + timeout
    while follower.poll() < target:
        if not node.is_running() or time.monotonic() > deadline:
            raise TestFailure("node%d did not reach height %d" % (node.index, target))
        time.sleep(0.001)


def write_file_with_hole(path, blocks, half):
    """The first half of the blocks, a sparse stretch of zeros (no space on the disk), the
    second half."""
    write_block_file(path, blocks[:half])
    with open(path, "r+b") as f:
        f.seek(HOLE, os.SEEK_END)
        for block in blocks[half:]:
            f.write(TESTNET_MAGIC + struct.pack("<I", len(block.raw)) + block.raw)


def loadblock_stopped_by_a_shutdown(test):
    """SIGTERM during a -loadblock import: the line says the import stopped before the end,
    and the exit status is 1."""
    blocks = read_block_file(TEST_BLOCKS)
    half = len(blocks) // 2
    node = test.add_node()
    path = os.path.join(test.tmpdir, "holey.dat")
    write_file_with_hole(path, blocks, half)
    node.start("-loadblock=" + path, wait_ready=False)
    wait_for_height(node, half)
    node.send_signal(signal.SIGTERM)
    check_equal(node.wait_exit(), 1, "exit status after SIGTERM during a -loadblock import")
    check_equal(node.stdout_text(), "Imported %d blocks from %s; the import of %s stopped before its end; exiting\n"
                % (half, path, path), "the import's line")


def bootstrap_stopped_by_a_shutdown(test):
    """SIGTERM during the import of bootstrap.dat keeps the file; the next start imports the
    rest and only then sets it aside."""
    blocks = read_block_file(TEST_BLOCKS)
    half = len(blocks) // 2
    node = test.add_node()
    os.makedirs(node.net_dir)
    write_file_with_hole(node.path("bootstrap.dat"), blocks, half)
    node.start(wait_ready=False)
    wait_for_height(node, half)
    node.send_signal(signal.SIGTERM)
    check_equal(node.wait_exit(), 0, "exit status after SIGTERM during the bootstrap import")
    log = node.new_log()
    check_equal(best_height(log), half, "the height the stopped import reached")
    check("The import was stopped by a shutdown request" in log, "the log says the import was stopped")
    check("%s was not imported to its end; it is kept and will be imported again at the next start"
          % node.path("bootstrap.dat") in log, "the log says the file is kept")
    check(os.path.exists(node.path("bootstrap.dat")), "bootstrap.dat is kept")
    check(not os.path.exists(node.path("bootstrap.dat.old")), "bootstrap.dat is not set aside")

    node.start(timeout=120)
    log = node.new_log()
    check("Loaded %d blocks from external file" % (len(blocks) - half) in log, "the rest is imported: %s"
          % [line for line in log.splitlines() if "external file" in line])
    check_equal(best_height(log), TEST_BLOCK_COUNT, "best height after the second start")
    check(not os.path.exists(node.path("bootstrap.dat")), "bootstrap.dat is renamed once read to its end")
    check(os.path.exists(node.path("bootstrap.dat.old")), "bootstrap.dat.old is kept")
    check_equal(node.stop(), 0, "exit status")


def body(test):
    # "bootstrap.dat" in the data directory is imported at start-up, then set aside.
    node = test.add_node()
    os.makedirs(node.net_dir)
    shutil.copy(TEST_BLOCKS, node.path("bootstrap.dat"))
    node.start(timeout=120)
    log = node.new_log()
    check("Loaded %d blocks from external file" % TEST_BLOCK_COUNT in log, "the bootstrap file was imported")
    check_equal(best_height(log), TEST_BLOCK_COUNT, "best height after the bootstrap import")
    check(not os.path.exists(node.path("bootstrap.dat")), "bootstrap.dat is renamed")
    check(os.path.exists(node.path("bootstrap.dat.old")), "bootstrap.dat.old is kept")
    check_equal(node.stop(), 0, "exit status")

    node.start("-checklevel=6", "-checkblocks=0")
    log = node.new_log()
    check("from external file" not in log, "the bootstrap file is imported only once")
    check_equal(best_height(log), TEST_BLOCK_COUNT, "best height after a restart")
    check("found bad" not in log, "the stored chain verifies at the highest level")
    check_equal(node.stop(), 0, "exit status")

    # -loadblock imports and ends the process: status 0 when blocks came in. A file that
    # cannot be opened is reported, and the others are still imported.
    loader = test.add_node()
    missing = os.path.join(test.tmpdir, "missing.dat")
    status, out, err = loader.run("-loadblock=" + missing, "-loadblock=" + TEST_BLOCKS, timeout=120)
    check_equal(status, 0, "exit status of a -loadblock import")
    check_equal(out, "Imported %d blocks from %s, %s; exiting\n" % (TEST_BLOCK_COUNT, missing, TEST_BLOCKS),
                "the one line on standard output")
    check_equal(err, "mosVantrel: Cannot open block file %s for import\n" % missing, "the unopened file is reported")
    check("Loaded %d blocks from external file" % TEST_BLOCK_COUNT in loader.new_log(), "the import log line")
    check("Done loading" not in loader.new_log(), "the node is not started after -loadblock")
    check(not os.path.exists(loader.path("mosVantreld.pid")), "no pid file is left behind")

    loader.start("-checklevel=6", "-checkblocks=0")
    check_equal(best_height(loader.new_log()), TEST_BLOCK_COUNT, "best height after the -loadblock import")
    check_equal(loader.stop(), 0, "exit status")

    # Nothing to import is a failure the exit status shows: a file that is not there, or
    # one whose blocks are all known already.
    for files in ([missing], [TEST_BLOCKS]):
        status, out, err = loader.run(*["-loadblock=" + f for f in files], timeout=120)
        check_equal(status, 1, "exit status when nothing was imported from %s" % files)
        check_equal(out, "Imported 0 blocks from %s; exiting\n" % files[0], "the line of an empty import")
        check(err.endswith("mosVantrel: No blocks were imported from the -loadblock files\n"),
              "the empty import is reported: %r" % err)

    bootstrap_stopped_by_a_shutdown(test)
    loadblock_stopped_by_a_shutdown(test)


if __name__ == "__main__":
    NodeTest("block_import").main(body)
