#!/usr/bin/python3
"""A peer that announces the same transactions twice, the second time in reverse order, at a
moment the node's records of what it asked for are full. Announcing costs the peer 36 bytes
an item; the node schedules a "getdata" per item, and an item announced again while its
request waits is moved in the peer's schedule. The node used to find the item by walking the
schedule from its start, so 40,000 items announced again in reverse walked it 800 million
steps: 10 s of the node's CPU under cs_main for 2.9 MB sent, RPC waiting as long (17 s for
50,000 items). Now each item is found through its entry, and the second announcement costs
about what the first did.

The peer first announces 50,000 other items and reads their requests, which fills the
records (they bound announcements at 50,000 items). Then, without reading, it asks for the
genesis block 30,000 times (8.7 MB of answers, more than the sockets hold), and sends both
announcements: the node reads them while it waits for the peer to read its answers (the
peer waits until its socket shows them read), and so takes both in one turn, before the
sending step sends the first one's requests. The peer then reads everything; the node's CPU
seconds for the whole turn are counted."""

import os
import socket
import time

from cost_util import cpu_seconds, getdata_items, unread_bytes
from framework import NodeTest, check, check_equal, wait_until
from rpc_util import result, start_server
from wirepeer import MSG_BLOCK, MSG_TX, WirePeer, hash_from_hex, inv, vector

RECORD_FILL = 50000
ITEMS = 40000
GENESIS_ASKS = 30000
# The turn costs about a second here (blocks served, 80,000 items scheduled); the walk it
# replaces took ten. Wide for a loaded machine, where CPU seconds grow with the contention.
CPU_BOUND = 6.0


def read_requests(peer, wanted, timeout):
    """Reads until the node has asked for every item of wanted; returns the blocks read."""
    missing = set(wanted)
    blocks = 0
    deadline = time.monotonic() + timeout
    while missing:
        command, payload = peer.receive(max(0.1, deadline - time.monotonic()))
        if command == "getdata":
            missing.difference_update(h for _, h in getdata_items(payload))
        elif command == "block":
            blocks += 1
    return blocks


def body(test):
    node = test.add_node()
    start_server(node, "-bind=127.0.0.1")
    genesis = hash_from_hex(result(node, "getblockhash", 0))
    peer = WirePeer.connect(node.port, timeout=60)
    peer.handshake(start_height=0)

    fill = [os.urandom(32) for _ in range(RECORD_FILL)]
    cpu_before = cpu_seconds(node.process)
    peer.send_inv([(MSG_TX, h) for h in fill])
    read_requests(peer, fill, timeout=120)
    cpu_first = cpu_seconds(node.process) - cpu_before

    items = [os.urandom(32) for _ in range(ITEMS)]
    cpu_before = cpu_seconds(node.process)
    peer.send("getdata", vector([inv(MSG_BLOCK, genesis)] * GENESIS_ASKS))
    peer.send_inv([(MSG_TX, h) for h in items])
    peer.send_inv([(MSG_TX, h) for h in reversed(items)])
    peer_port = peer.sock.getsockname()[1]
    wait_until(lambda: unread_bytes(node.port, peer_port) == 0, 60, "the node reading both announcements")
    blocks = read_requests(peer, items, timeout=240)
    cpu_turn = cpu_seconds(node.process) - cpu_before
    print("first announcement of %d items: %.2f s of CPU; genesis served %d times and %d items announced "
          "twice: %.2f s" % (RECORD_FILL, cpu_first, blocks, ITEMS, cpu_turn))

    check_equal(blocks, GENESIS_ASKS, "genesis blocks served before the announcements were taken")
    check(cpu_turn < CPU_BOUND, "the node spent %.1f s of CPU on %d items announced twice (at most %.0f s)"
          % (cpu_turn, ITEMS, CPU_BOUND))
    # The node still answers its peer and RPC at once.
    check(peer.ping(timeout=30), "the peer's ping answered")
    check_equal(result(node, "getblockcount"), 0, "RPC after the announcements")


if __name__ == "__main__":
    NodeTest("net_cost_reannounce").main(body)
