#!/usr/bin/python3
"""A node killed (SIGKILL) at random points of a -loadblock import always restarts on a
consistent chain that verifies at the highest check level, and the import can be resumed."""

import os
import random
import time

from framework import (TEST_BLOCK_COUNT, TEST_BLOCKS, BestHeightFollower, NodeTest, TestFailure, best_height, check,
                       check_equal)

KILLS = 12


def log_size(node):
    return os.path.getsize(node.debug_log) if os.path.exists(node.debug_log) else 0


def wait_for_height(node, offset, target, timeout=60):
    """Waits until the node's debug.log, past the byte offset, reported a best height of at
    least target (true), or the node ended (false). Polls every millisecond, so that the
    caller acts within a few blocks of that height even where the whole import takes a
    fraction of a second."""
    follower = BestHeightFollower(node.debug_log, offset)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if follower.poll() >= target:
            return True
        if not node.is_running():
            return False
        time.sleep(0.001)
    raise TestFailure("node%d did not reach height %d within %d s" % (node.index, target, timeout))


def body(test):
    seed = random.randrange(1 << 30)
    print("random seed %d" % seed)
    rng = random.Random(seed)

    node = test.add_node()
    height = 0
    interrupted = 0
    for attempt in range(KILLS):
        offset = log_size(node)
        node.start("-loadblock=" + TEST_BLOCKS, wait_ready=False)
        # Killed once the import passed a height drawn from the first third of what is left,
        # and then at a random moment within the next few blocks, wherever in their work
        # that falls; the thirds leave room for every attempt. A kill keyed to a time
        # instead would miss an import that takes a tenth of a second.
        target = height + 1 + rng.randrange(max(1, (TEST_BLOCK_COUNT - height) // 3))
        if wait_for_height(node, offset, target):
            time.sleep(rng.uniform(0, 0.002))
        if node.is_running():
            node.kill()
        else:
            node.wait_exit()

        # Every restart loads the chain and verifies all of it, whatever the kill cut off.
        node.start("-checklevel=6", "-checkblocks=0", timeout=120)
        log = node.new_log()
        new_height = best_height(log)
        check("found bad" not in log, "attempt %d: the chain verifies after the kill" % attempt)
        check(new_height >= height, "attempt %d: the chain went back from %d to %d" % (attempt, height, new_height))
        if 0 < new_height < TEST_BLOCK_COUNT and new_height > height:
            interrupted += 1
        height = new_height
        check_equal(node.stop(), 0, "attempt %d: exit status" % attempt)
        if height == TEST_BLOCK_COUNT:
            break
    print("%d kills stopped the import part-way" % interrupted)
    check(interrupted > 0, "no kill landed inside the import")

    # Resuming finishes the chain.
    if height < TEST_BLOCK_COUNT:
        status, _, _ = node.run("-loadblock=" + TEST_BLOCKS, timeout=120)
        check_equal(status, 0, "exit status of the resumed import")
    node.start("-checklevel=6", "-checkblocks=0", timeout=120)
    check_equal(best_height(node.new_log()), TEST_BLOCK_COUNT, "best height after the resumed import")
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("import_kill").main(body)
