#!/usr/bin/python3
"""Three nodes in a line (0 - 1 - 2, each joined only to its neighbours with -connect) carry a
chain of 1,500 blocks of about 16 KB from the first to the last, whose message handler
falls behind what arrives: its -maxreceivebuffer is small (1,000,000 bytes, an eighth of a
batch of 500 blocks), so its receive queue fills again and again: it joins once the middle
node is more than a batch ahead (start_in_line_behind). The last node holds back reading
from the middle one instead of cutting it off, and so finishes within three times the time
the middle node needs, with no flood-control disconnect."""

import re
import time

from framework import BestHeightFollower, NodeTest, TestFailure, check, check_equal
from large_chain import LARGE_CHAIN_BLOCKS, large_chain_file
from network import require_network, start_in_line, start_in_line_behind


def body(test):
    chain = large_chain_file()
    nodes = [test.add_node() for _ in range(3)]
    status, _, err = nodes[0].run("-loadblock=" + chain, timeout=240)
    check_equal(status, 0, "exit status of the import: %s" % err)
    start_in_line(nodes, 0)
    require_network(nodes[0])

    started = {1: time.monotonic()}
    start_in_line(nodes, 1)
    start_in_line_behind(nodes, 2, 600, 180, "-maxreceivebuffer=1000", "-debugnet")
    started[2] = time.monotonic()
    followers = {i: BestHeightFollower(nodes[i].debug_log, nodes[i].log_offset) for i in (1, 2)}

    finished = {}
    deadline = time.monotonic() + 180
    while len(finished) < 2:
        for i, follower in followers.items():
            if i not in finished and follower.poll() >= LARGE_CHAIN_BLOCKS:
                finished[i] = time.monotonic() - started[i]
        if time.monotonic() > deadline:
            raise TestFailure("heights after 180 s: middle %d, last %d" % (followers[1].height, followers[2].height))
        time.sleep(0.05)
    print("middle node %.1f s, last node %.1f s" % (finished[1], finished[2]))

    log = nodes[2].new_log()
    check(re.search(r"reading held back$", log, re.M), "the last node's receive queue did fill up")
    check("flood control" not in log, "no flood-control disconnect")
    check("disconnecting node" not in log, "the last node kept its connection")
    # Three times, not twice: on a loaded machine the last node shares the cores with the
    # middle one, connects the blocks the middle one relayed only after it, and fetches again
    # the ones its orphan pool had to drop; seen there up to 2.05 times the middle node's
    # time with neither a stall nor a disconnect. A reading held back for good (a lost
    # wake-up) would still cost it far more: a poll time-out at each of its hundreds of pauses.
    check(finished[2] <= 3 * finished[1],
          "the last node's %.1f s within three times the middle node's %.1f s" % (finished[2], finished[1]))
    for node in nodes:
        check_equal(node.stop(), 0, "exit status of node%d" % node.index)


if __name__ == "__main__":
    NodeTest("net_line_slow_handler").main(body)
