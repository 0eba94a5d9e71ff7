#!/usr/bin/python3
"""Restarts of a line of three nodes (0 - 1 - 2). Every node stopped and started again keeps
its chain and its peers file and joins its neighbours again. Then, many times, the relaying
middle node or the downloading third node is killed (SIGKILL) while the chain moves from
node to node: each restarts on a chain that verifies at the highest check level, never
lower than before its kill, and the third node ends with the whole chain."""

import random
import re
import shutil
import time

from framework import TEST_BLOCK_COUNT, TEST_BLOCKS, NodeTest, check, check_equal
from network import block_count, require_network, start_in_line, start_line, wait_for_heights, wait_for_peers

KILLS = 8


def started_height(node):
    heights = re.findall(r"^nBestHeight = (\d+)$", node.new_log(), re.M)
    check(heights, "node%d logged its height at start-up" % node.index)
    return int(heights[-1])


def restart_middle(nodes, *extra):
    """Starts the middle node again; the third waits until the middle one met the first."""
    third_running = nodes[2].is_running()
    if third_running:
        nodes[2].stop()
    start_in_line(nodes, 1, *extra)
    if third_running:
        start_in_line(nodes, 2)


def body(test):
    seed = random.randrange(1 << 30)
    print("random seed %d" % seed)
    rng = random.Random(seed)

    nodes = [test.add_node() for _ in range(3)]
    status, _, err = nodes[0].run("-loadblock=" + TEST_BLOCKS, timeout=120)
    check_equal(status, 0, "exit status of the import: %s" % err)
    start_line(nodes)
    require_network(nodes[0])
    wait_for_heights(nodes, TEST_BLOCK_COUNT, timeout=240)

    # Stopped and started again, every node keeps its chain and peers file and rejoins.
    for node in nodes:
        check_equal(node.stop(), 0, "exit status of node%d" % node.index)
    for i in range(3):
        start_in_line(nodes, i)
        check_equal(started_height(nodes[i]), TEST_BLOCK_COUNT, "height of node%d after a restart" % i)
        check("Invalid or missing peers.dat" not in nodes[i].new_log(), "node%d read its peers file back" % i)
    wait_for_peers(nodes[1], 2)

    # Kills in the middle of relaying: one of the two downloading nodes starts over, and
    # one of them is killed at a random moment.
    for attempt in range(KILLS):
        victim = nodes[1] if attempt % 2 == 0 else nodes[2]
        if attempt % 4 in (0, 2):
            # Starting over: the third node downloads, or the middle one downloads from the
            # first while it relays to the third.
            fresh = nodes[2] if attempt % 4 == 0 else nodes[1]
            fresh.stop()
            shutil.rmtree(fresh.net_dir)
            if fresh is nodes[1]:
                restart_middle(nodes)
            else:
                start_in_line(nodes, 2)
        before = block_count(victim)
        time.sleep(rng.uniform(0.0, 2.0))
        victim.kill()
        if victim is nodes[1]:
            restart_middle(nodes, "-checklevel=6", "-checkblocks=0")
        else:
            start_in_line(nodes, 2, "-checklevel=6", "-checkblocks=0")
        log = victim.new_log()
        check("found bad" not in log, "node%d's chain verifies after kill %d" % (victim.index, attempt + 1))
        height = started_height(victim)
        check(height >= before, "node%d kept its blocks: %d before the kill, %d after" % (victim.index, before, height))
        print("kill %d of node%d: height %d -> %d" % (attempt + 1, victim.index, before, height))
    wait_for_heights(nodes, TEST_BLOCK_COUNT, timeout=240)
    for node in nodes:
        check_equal(node.stop(), 0, "exit status of node%d" % node.index)


if __name__ == "__main__":
    NodeTest("net_restarts").main(body)
