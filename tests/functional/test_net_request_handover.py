#!/usr/bin/python3
"""Blocks asked of a peer that goes away before it answered are asked of the next peer at
once, not after the two minutes that keep a node from asking two peers for the same block.

Scripted peers connect to a fresh node. The first announces twenty blocks and is asked for
them; a second announces the same blocks and waits its turn. The first leaves without
answering: the second is asked for all twenty within seconds and serves them. Then the
second is asked for the next twenty and leaves unanswered too, with no other peer waiting:
a third peer that announces them is asked at once."""

import socket
import time

from framework import TEST_BLOCKS, BestHeightFollower, NodeTest, check, check_equal, wait_until
from wirepeer import MSG_BLOCK, Reader, WirePeer, read_block_file

# Far below the two minutes of the request spacing, with room for a loaded machine.
PROMPT = 15


def requested_blocks(peer, timeout):
    """The block hashes of the next "getdata" the peer receives."""
    _, payload = peer.expect("getdata", timeout)
    return [h for kind, h in Reader(payload).inv_list() if kind == MSG_BLOCK]


def no_getdata_within(peer, seconds):
    try:
        peer.expect("getdata", seconds)
    except socket.timeout:
        return True
    return False


def joined_peer(node, blocks):
    peer = WirePeer.connect(node.port)
    peer.handshake(start_height=len(blocks))
    return peer


def body(test):
    blocks = read_block_file(TEST_BLOCKS)
    first, second = blocks[0:20], blocks[20:40]
    node = test.add_node()
    node.start("-debugnet")
    follower = BestHeightFollower(node.debug_log, node.log_offset)

    leaving = joined_peer(node, blocks)
    waiting = joined_peer(node, blocks)
    leaving.send_inv([(MSG_BLOCK, b.hash) for b in first])
    check_equal(requested_blocks(leaving, 10), [b.hash for b in first], "the first announcer is asked")
    waiting.send_inv([(MSG_BLOCK, b.hash) for b in first])
    check(no_getdata_within(waiting, 1.5), "a second announcer waits while the blocks are on their way")

    leaving.close()
    started = time.monotonic()
    asked = requested_blocks(waiting, PROMPT)
    print("the waiting peer was asked %.2f s after the first left" % (time.monotonic() - started))
    check_equal(sorted(asked), sorted(b.hash for b in first), "the waiting peer is asked for every block in flight")
    for block in first:
        waiting.send("block", block.raw)
    wait_until(lambda: follower.poll() >= len(first), 30, "the node to connect the handed-over blocks")

    # The next blocks are asked of the same peer, which leaves unanswered; nobody else has
    # them scheduled, so whoever announces them next is asked at once.
    waiting.send_inv([(MSG_BLOCK, b.hash) for b in second])
    check_equal(requested_blocks(waiting, 10), [b.hash for b in second], "the peer is asked for the next blocks")
    waiting.close()
    newcomer = joined_peer(node, blocks)
    newcomer.send_inv([(MSG_BLOCK, b.hash) for b in second])
    started = time.monotonic()
    check_equal(requested_blocks(newcomer, PROMPT), [b.hash for b in second], "the newcomer is asked at once")
    print("the newcomer was asked %.2f s after its announcement" % (time.monotonic() - started))
    for block in second:
        newcomer.send("block", block.raw)
    wait_until(lambda: follower.poll() >= len(first) + len(second), 30, "the node to connect the newcomer's blocks")
    newcomer.close()

    check("Misbehaving" not in node.new_log(), "no peer was scored")
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("net_request_handover").main(body)
