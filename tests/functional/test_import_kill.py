#!/usr/bin/python3
"""A node killed (SIGKILL) at random points of a -loadblock import always restarts on a
consistent chain that verifies at the highest check level, and the import can be resumed."""

import random
import time

from framework import TEST_BLOCK_COUNT, TEST_BLOCKS, NodeTest, best_height, check, check_equal

KILLS = 12
# The last line start-up logs before a -loadblock import begins.
IMPORT_STARTS = " wallet      "


def body(test):
    seed = random.randrange(1 << 30)
    print("random seed %d" % seed)
    rng = random.Random(seed)

    # How long a whole import takes here sets the range of the kill times, so that the
    # kills land inside the import on a fast machine as on a slow one.
    calibration = test.add_node()
    calibration.start("-loadblock=" + TEST_BLOCKS, wait_ready=False)
    # The import follows the wallet's load directly; the wallet line is logged last.
    calibration.wait_for_log(IMPORT_STARTS, timeout=60)
    started = time.monotonic()
    check_equal(calibration.wait_exit(120), 0, "exit status of the calibration import")
    import_seconds = time.monotonic() - started
    print("a whole import takes %.3f s" % import_seconds)

    node = test.add_node()
    height = 0
    interrupted = 0
    for attempt in range(KILLS):
        node.start("-loadblock=" + TEST_BLOCKS, wait_ready=False)
        node.wait_for_log(IMPORT_STARTS, timeout=60)
        time.sleep(rng.uniform(0, import_seconds / 4))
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
