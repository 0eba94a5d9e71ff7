#!/usr/bin/python3
"""A fresh node downloads from a peer over a slow, far line (4,500 bytes a second, 300 ms each
way) when the line goes dead in the middle of the batch: nothing passes any more, and
neither a FIN nor a RST tells either end. A second peer, on a faster line, announces a new
block on top of the same chain. The requests the fresh node then makes of the second peer
wait only while the first could still be at work (two minutes after its last answer):
after that the second serves the rest, every block arrives once, and the silent first peer
is neither scored nor cut (it is cut after 90 minutes without a byte, not here)."""

import re
import time

from framework import NodeTest, check, check_equal
from network import call
from test_net_slow_duplicate_requests import RATE, TwoSlowSources, check_each_block_once

# Time for the second line to carry what the first left (some 50 blocks of 16 KB) once it is
# asked, with room for a loaded machine.
CARRY = 60
ANSWER_PROGRESS_SPAN = 120


def body(test):
    net = TwoSlowSources(test, RATE, 50000)
    try:
        while call(net.fresh, "getblockcount") < 10:
            time.sleep(0.2)
        net.line_first.kill()
        dead = time.monotonic()
        net.announce_new_block()
        net.wait_for_new_block(dead - net.started + ANSWER_PROGRESS_SPAN + CARRY)
        after = time.monotonic() - dead
        log = net.fresh.new_log()
        print("the rest came from the second peer %.0f s after the first line went dead" % after)
        check_each_block_once(log)
        check("Misbehaving" not in log, "the silent peer was not scored")
        check("disconnecting node 127.0.0.1:%d\n" % net.line_first.port not in log, "the silent peer was not cut")
        peers = {p["addr"]: p for p in call(net.fresh, "getpeerinfo")}
        check("127.0.0.1:%d" % net.line_first.port in peers, "the silent peer is still listed")
        check_equal(peers["127.0.0.1:%d" % net.line_first.port]["banscore"], 0, "the silent peer's ban score")
        check(re.search(r"^getdata block \S+ waits, on its way from another peer$", log, re.M),
              "the second peer's requests waited while the first could still be at work")
    finally:
        net.close()
    check_equal(net.fresh.stop(), 0, "exit status of the fresh node")


if __name__ == "__main__":
    NodeTest("net_slow_dead_line").main(body)
