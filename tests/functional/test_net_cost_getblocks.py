#!/usr/bin/python3
"""A peer that asks for the chain from the genesis block with "getblocks" thousands of times in
a row, 61 bytes each. Each is answered with an inventory of 500 block hashes (18 KB). The
answer goes to the peer's inventory queue, which the send buffer's limit does not weigh until
the sending step has moved it on: the node took the requests one after another in one turn,
and 5,000 of them (305 KB) queued 2.5 million entries, growing the node by some 100 MB
(20,000 of them by 390 MB). Now a "getblocks" waits until the answer to the one before has
gone to the send queue, so the send limit holds the answers back as it holds every other
reply: the node's memory stays where it was, and the peer, reading, gets every answer."""

import time

from framework import TEST_BLOCKS, NodeTest, check, check_equal
from network import peak_kib, rss_kib
from rpc_util import result, start_server
from wirepeer import WirePeer, i32, u64, vector

REQUESTS = 5000
ANSWER = 500
# What the node may grow by meanwhile: its answers in the send queue (1 MB) and the requests
# in the receive queue, with room for the allocator; the queued answers took 100 MB.
GROWTH_BOUND_KIB = 40 * 1024


def body(test):
    node = test.add_node()
    status, _, err = node.run("-loadblock=" + TEST_BLOCKS, timeout=120)
    check_equal(status, 0, "exit status of the import: %s" % err)
    start_server(node, "-bind=127.0.0.1")
    check_equal(result(node, "getblockcount"), 2000, "height of the imported chain")
    peer = WirePeer.connect(node.port, timeout=60)
    peer.handshake(start_height=0)
    rss_before = rss_kib(node.process)

    request = peer.frame("getblocks", i32(3000000) + vector([]) + b"\0" * 32)
    peer.send_raw(request * REQUESTS)
    peer.send("ping", u64(77))
    # The pong comes once every request was taken; the last answer may follow it.
    entries = 0
    ponged = False
    deadline = time.monotonic() + 120
    while not ponged or entries < REQUESTS * ANSWER:
        try:
            command, payload = peer.receive(max(0.1, deadline - time.monotonic()))
        except TimeoutError:
            break
        if command == "inv":
            entries += (len(payload) - 3) // 36
        elif command == "pong" and payload == u64(77):
            ponged = True
            deadline = min(deadline, time.monotonic() + 10)
    peak_growth = peak_kib(node.process) - rss_before
    print("%d getblocks (%d bytes): %d entries announced; the node grew by %d KiB at most"
          % (REQUESTS, len(request) * REQUESTS, entries, peak_growth))

    check(ponged, "the ping behind the requests answered")
    check(peak_growth < GROWTH_BOUND_KIB, "the node grew by %d KiB for %d getblocks (at most %d)"
          % (peak_growth, REQUESTS, GROWTH_BOUND_KIB))
    check_equal(entries, REQUESTS * ANSWER, "entries announced, 500 for each getblocks")
    check_equal(result(node, "getblockcount"), 2000, "RPC after the requests")


if __name__ == "__main__":
    NodeTest("net_cost_getblocks").main(body)
