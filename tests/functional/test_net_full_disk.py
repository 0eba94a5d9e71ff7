#!/usr/bin/python3
"""A full disk under a node's data directory (a small tmpfs the test mounts): the node
stops cleanly with its "Disk space is low" message, both while it takes in blocks and when
it is started, and once space is freed it starts on the chain it had and takes the rest.
Where a tmpfs cannot be mounted (no privilege), the test is skipped with the reason."""

import os

from framework import TEST_BLOCKS, NodeTest, best_height, check, check_equal
from small_disk import small_tmpfs
from wirepeer import read_block_file, write_block_file

DISK_MB = 64
MIN_FREE = 52428800  # the node's own limit: it stops below 50 MiB free
MESSAGE = "mosVantrel: Warning: Disk space is low!\n"


def free_bytes(path):
    st = os.statvfs(path)
    return st.f_bavail * st.f_frsize


def fill_to(path, filler, free_left):
    """Writes a filler file until free_left bytes (about) remain on path's volume."""
    with open(filler, "ab") as f:
        while free_bytes(path) > free_left:
            chunk = min(1 << 20, free_bytes(path) - free_left)
            f.write(b"\0" * max(chunk, 4096))
            f.flush()
            os.fsync(f.fileno())


def body(test):
    with small_tmpfs(test, DISK_MB) as disk:
        run_on_disk(test, disk)


def run_on_disk(test, disk):
    blocks = read_block_file(TEST_BLOCKS)
    first, second = os.path.join(test.tmpdir, "first.dat"), os.path.join(test.tmpdir, "second.dat")
    write_block_file(first, blocks[:1000])
    write_block_file(second, blocks[1000:])

    node = test.add_node(datadir=os.path.join(disk, "node"))
    status, _, err = node.run("-loadblock=" + first, timeout=120)
    check_equal(status, 0, "exit status of the first import")
    node.start()
    check_equal(best_height(node.new_log()), 1000, "height after the first import")
    check_equal(node.stop(), 0, "exit status")

    # Below the limit, an import stops at its first block with the message.
    filler = os.path.join(disk, "filler")
    fill_to(disk, filler, MIN_FREE - (4 << 20))
    status, _, err = node.run("-loadblock=" + second, timeout=120)
    check(MESSAGE in err, "the import tells the user the disk is full: %r" % err)
    check("*** Warning: Disk space is low!" in node.new_log(), "the message is logged")
    check_equal(status, 1, "exit status of an import that took nothing in")
    check("No blocks were imported" in err, "the empty import is reported: %r" % err)
    check("Loaded 0 blocks from external file" in node.new_log(), "no block was taken in on a full disk")
    check("ORPHAN BLOCK" not in node.new_log(), "the import stopped at the refused block")

    # A start on the full disk stops with the message too, and a non-zero status.
    status, _, err = node.run(timeout=60)
    check(status != 0, "a start on a full disk fails (status %d)" % status)
    check(MESSAGE in err, "the start tells the user the disk is full: %r" % err)
    check("Done loading" not in node.new_log(), "the node did not come up")
    check(not os.path.exists(node.path("mosVantreld.pid")), "no pid file is left behind")

    # Space freed: the chain is what it was and verifies at the highest level; the rest of
    # the blocks come in.
    os.remove(filler)
    node.start("-checklevel=6", "-checkblocks=0")
    log = node.new_log()
    check_equal(best_height(log), 1000, "height after the disk was freed")
    check("found bad" not in log, "the stored chain verifies at the highest level")
    check_equal(node.stop(), 0, "exit status")
    status, _, err = node.run("-loadblock=" + second, timeout=120)
    check_equal(status, 0, "exit status of the second import: %s" % err)
    node.start("-checklevel=6", "-checkblocks=0")
    check_equal(best_height(node.new_log()), len(blocks), "height after the whole chain came in")
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("net_full_disk").main(body)
