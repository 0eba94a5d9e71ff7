#!/usr/bin/python3
"""A block made on this node is announced to its peers at once, not at the message handler's
next timed pass (every 100 ms). A node on a chain of 1,000 blocks takes the following blocks
one at a time through submitblock, as a miner hands them in; a scripted peer notes when each
"inv" arrives. The median delay from the end of the submitblock call to the announcement
stays far below what waiting for the timed pass gives (about 50 ms on average)."""

import os
import statistics
import threading
import time

from framework import TEST_BLOCKS, NodeTest, check, check_equal, wait_until
from network import call, require_network, start_server_node
from wirepeer import MSG_BLOCK, PeerClosed, Reader, WirePeer, read_block_file, write_block_file

BASE = 1000
SUBMITTED = 11
# A wake-up delivers in about a millisecond; the bound leaves room for a loaded machine and
# still fails a handler that waits for its 100 ms pass.
MEDIAN_BOUND = 0.020


class InvClock:
    """Reads the peer's messages on a thread of its own and notes when each block was first
    announced."""

    def __init__(self, peer):
        self.peer = peer
        self.seen = {}
        self.lock = threading.Lock()
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def run(self):
        while True:
            try:
                command, payload = self.peer.receive(3600)
            except (PeerClosed, OSError, ValueError):
                return
            now = time.monotonic()
            if command == "inv":
                with self.lock:
                    for kind, h in Reader(payload).inv_list():
                        if kind == MSG_BLOCK:
                            self.seen.setdefault(h, now)
            elif command == "ping" and len(payload) >= 8:
                self.peer.send("pong", payload[:8])

    def announced(self, block_hash):
        with self.lock:
            return self.seen.get(block_hash)


def body(test):
    blocks = read_block_file(TEST_BLOCKS)
    base_file = os.path.join(test.tmpdir, "base.dat")
    write_block_file(base_file, blocks[:BASE])
    node = test.add_node()
    status, _, err = node.run("-loadblock=" + base_file, timeout=120)
    check_equal(status, 0, "exit status of the import: %s" % err)
    start_server_node(node)
    require_network(node)

    peer = WirePeer.connect(node.port)
    peer.handshake(start_height=BASE)
    clock = InvClock(peer)

    after_return, after_start = [], []
    for block in blocks[BASE:BASE + SUBMITTED]:
        submitted = time.monotonic()
        check_equal(call(node, "submitblock", block.raw.hex()), None, "submitblock of the next block")
        returned = time.monotonic()
        announced = wait_until(lambda: clock.announced(block.hash), 10, "the announcement of the submitted block",
                               interval=0.001)
        after_return.append(announced - returned)
        after_start.append(announced - submitted)
    check_equal(call(node, "getblockcount"), BASE + SUBMITTED, "height after the submitted blocks")

    ms = lambda values: ", ".join("%.1f" % (v * 1000) for v in values)
    print("announced after submitblock returned (ms): %s" % ms(after_return))
    print("announced after submitblock was called (ms): %s" % ms(after_start))
    median = statistics.median(after_return)
    check(median <= MEDIAN_BOUND, "median delay of the announcement %.1f ms (bound %.0f ms)"
          % (median * 1000, MEDIAN_BOUND * 1000))

    peer.close()
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("net_local_block_announce").main(body)
