#!/usr/bin/python3
"""A power cut during an import of 16 KB blocks (-loadblock of the large chain, the initial
download's way of storing blocks) leaves a node that starts on a chain every block of which
is in the block file, and the import resumed reaches the tip.

During the initial download the block file is synced only every 500 blocks, while leveldb
makes index records durable whenever its memory table fills (some 1,240 blocks into this
chain): it writes them out as a table file, synced. A cut after that table and before the
block file's next sync left an index naming blocks past the block file's durable end, and
the node refused to start ("The block file ... is damaged: it ends before the block at height
1238, the best block the index names"), asking for the whole chain to be downloaded again.

The cuts (power_cut_util.py): one right after the index's first table file and its manifest
were synced, in the strict model (every unsynced write lost), then cuts at random moments
of the import in the strict and torn models (a random prefix of each file's unsynced writes
kept). After each, a start at the highest check level reads every block of the chain.

A torn cut may still keep more of the index's log than of the block file, written back in
the other order (4 of 8 torn cuts in one run of 8, 1 of 10 over five runs of this test), and
the start stops with the damaged store's message; a sync of the block file for every block
would prevent it, at a median of 2.48 s instead of 1.85 s for this import. The test then
applies the message's remedy."""

import os
import random
import re
import shutil
import time

from framework import NodeTest, TestFailure, check, check_equal, wait_until
from large_chain import LARGE_CHAIN_BLOCKS, large_chain_file
from power_cut_util import PowerCut
from rpc_util import result, start_server

RANDOM_CUTS = 4


def table_synced(paths):
    """True once a table file of the index was synced, and the manifest after it."""
    for i, path in enumerate(paths):
        if path.endswith(".ldb"):
            return any("MANIFEST-" in later for later in paths[i + 1:])
    return False


def import_until(cut, node, chain, stop, timeout=120):
    """Starts the node importing the chain; returns once stop(synced paths) holds (true) or
    the node ended (false)."""
    cut.start(node, "-loadblock=" + chain, "-staking=0", wait_ready=False)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if stop(cut.synced(node)):
            return True
        if not node.is_running():
            return False
        time.sleep(0.002)
    raise TestFailure("the import did not reach the moment of the cut within %d s" % timeout)


def check_restart(node, what):
    """Starts the node verifying every block; each block of its chain must be readable.
    Returns the height."""
    start_server(node, "-checklevel=6", "-checkblocks=0", "-staking=0")
    height = result(node, "getblockcount")
    for h in range(height + 1):
        block = result(node, "getblock", result(node, "getblockhash", h))
        check_equal(dict(block)["height"], h, "%s: the block at height %d" % (what, h))
    check("found bad" not in node.new_log(), "%s: the chain verifies" % what)
    check_equal(node.stop(), 0, "%s: exit status" % what)
    return height


DAMAGED = re.compile(r"mosVantrel: The (block file|block index database) \S+ (is damaged|cannot be used)[^\n]*"
                     r"Restore the data directory from a backup, or remove ")


def starts_or_names_damage(node):
    """Starts the node: true once it is up (and stopped again), false where it stopped at
    once with the damaged store's message and its remedy; any other end fails."""
    node.start("-staking=0", wait_ready=False)
    try:
        wait_until(lambda: "Done loading\n" in node.new_log() or not node.is_running(), 120, "the start")
    finally:
        if node.is_running():
            check_equal(node.stop(), 0, "exit status")
    if node.process is None:
        return True
    status = node.wait_exit()
    check(DAMAGED.search(node.stderr_text()), "exit %d without the damaged store's message: %s"
          % (status, node.stderr_text()[-400:]))
    check_equal(status, 1, "exit status with the damaged store's message")
    return False


def body(test):
    seed = random.randrange(1 << 30)
    print("random seed %d" % seed)
    rng = random.Random(seed)
    chain = large_chain_file()
    cut = PowerCut(test)

    # The cut the block file's every-500 sync left open: the table's records point past
    # the block file's last sync (in the run where the import outpaced the cut, again).
    for attempt in range(3):
        node = test.add_node()
        if not import_until(cut, node, chain, table_synced):
            node.wait_exit()
            continue
        block_syncs = [p for p in cut.synced(node) if p.endswith("blk0001.dat")]
        summary = cut.cut(node, "strict")
        print("cut after the index's first table: %r, %d syncs of the block file" % (summary, len(block_syncs)))
        if summary["bytes"] == 0:
            continue  # the import ended before the cut
        height = check_restart(node, "after the cut at the table")
        print("height after the cut: %d" % height)
        check(height > 0, "the table's records survive the cut")
        break
    else:
        raise TestFailure("no cut landed between the index's table and the end of the import")

    # Random cuts of imports into new nodes; then the last import resumed to the tip. Where a torn
    # cut kept more of the index's log than of the block file (the kernel wrote the one
    # back before the other), the start stops with the damaged store's message: its remedy
    # (the block files and the index removed) must give a node that starts and imports.
    for attempt in range(RANDOM_CUTS):
        mode = ("strict", "torn")[attempt % 2]
        node = test.add_node()
        moment = time.monotonic() + rng.uniform(0.3, 2.0)
        import_until(cut, node, chain, lambda paths: time.monotonic() > moment)
        summary = cut.cut(node, mode, rng)
        if mode == "torn" and not starts_or_names_damage(node):
            print("cut %d (%s): %r, the damaged store's message; its remedy applied" % (attempt, mode, summary))
            for name in os.listdir(node.net_dir):
                if re.fullmatch(r"blk[0-9]{4}\.dat", name):
                    os.remove(node.path(name))
            shutil.rmtree(node.path("txleveldb"))
        height = check_restart(node, "cut %d (%s)" % (attempt, mode))
        print("cut %d (%s): %r, height %d" % (attempt, mode, summary, height))
    if height < LARGE_CHAIN_BLOCKS:
        status, _, _ = node.run("-loadblock=" + chain, "-staking=0", timeout=180)
        check_equal(status, 0, "exit status of the resumed import")
    check_equal(check_restart(node, "after the resumed import"), LARGE_CHAIN_BLOCKS, "height after the import")


if __name__ == "__main__":
    NodeTest("power_cut_import").main(body)
