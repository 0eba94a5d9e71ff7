#!/usr/bin/python3
"""A peer that sends nothing but bad messages (shorter than their own fields say, with wrong
checksums, with a broken command name) and orphan transactions (spending outputs nobody
has) as fast as it can. None of them costs the peer its connection or a score, but each
used to be logged, a short message with a stack trace: in five seconds debug.log grew by
85 MB with short messages alone, by 13 MB with orphans. Now a peer's share of the log is
twenty such lines a minute and the rest are counted: the log grows by a few kilobytes,
says that it counts, and the node goes on answering the peer and RPC."""

import os
import struct
import time

from framework import NodeTest, check, check_equal
from rpc_util import result, start_server
from wirepeer import PeerClosed, WirePeer, compact_size, i64, u32, u64, var_bytes

FLOOD_SECONDS = 4
# What the flood may add to the log: twenty lines on messages, the short ones' stack traces,
# the counting line, and the node's own lines meanwhile.
LOG_GROWTH_BOUND = 64 * 1024


def orphan():
    """A transaction spending an output of a transaction nobody has."""
    return (struct.pack("<i", 1) + u32(int(time.time())) + compact_size(1) + os.urandom(32) + u32(0)
            + var_bytes(b"\x51") + u32(0xffffffff) + compact_size(1) + i64(1000000) + var_bytes(b"\x51") + u32(0))


def body(test):
    node = test.add_node()
    start_server(node, "-bind=127.0.0.1")
    peer = WirePeer.connect(node.port)
    peer.handshake(start_height=0)
    before = os.path.getsize(node.debug_log)

    sent = 0
    cut = False
    deadline = time.monotonic() + FLOOD_SECONDS
    try:
        while time.monotonic() < deadline:
            peer.send("inv", compact_size(5))  # five entries announced, none there
            peer.send("ping", u64(sent), check=b"\0\0\0\0")
            peer.send(b"pi\x7fg", u64(sent))
            peer.send("tx", orphan())
            sent += 4
    except PeerClosed:
        # A node whose handler falls behind (a loaded machine) cuts a peer whose unasked
        # data fills its receive queue, as it should; the test then asks with a new one.
        cut = True
        peer = WirePeer.connect(node.port)
        peer.handshake(start_height=0)
    peer.send("ping", u64(424242))
    _, payload = peer.expect("pong", timeout=60)
    check_equal(payload, u64(424242), "the node's answer to the peer's ping after the flood")
    check_equal(result(node, "getblockcount"), 0, "RPC after the flood")

    grown = os.path.getsize(node.debug_log) - before
    print("%d bad messages in %d s; debug.log grew by %d bytes" % (sent, FLOOD_SECONDS, grown))
    check(sent > 10000 or cut, "the flood was a flood (%d messages)" % sent)
    check(grown < LOG_GROWTH_BOUND, "debug.log grew by %d bytes, bound %d" % (grown, LOG_GROWTH_BOUND))
    log = node.new_log()
    check(" within a minute; the next ones this minute are counted, not logged\n" in log,
          "the log says it counts the peer's further bad messages")
    if cut:
        check("socket recv flood control disconnect" in log, "the flood control cut the peer")
    else:
        check("disconnecting node" not in log, "the peer kept its connection")
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("net_bad_message_flood").main(body)
