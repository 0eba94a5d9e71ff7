#!/usr/bin/python3
"""A hostile peer against a node that is syncing from an honest one. The hostile peer
sends a header announcing an oversized payload (disconnected), bad checksums and unknown
commands (ignored: the connection still answers pings), forged blocks and orphans, and
floods of inventory and addresses until it is banned; reconnections are then refused. The
node's memory stays bounded (its resident size is measured around the floods) and the
honest peer's chain still arrives whole.

Loopback peers are never banned, so the test runs itself inside a network namespace of its
own with non-loopback addresses; where namespaces cannot be made it is skipped."""

import os
import random
import struct
import sys
import time

from framework import TEST_BLOCKS, NodeTest, check, check_equal
from network import (block_count, inside_own_namespace, rss_kib, run_in_own_namespace, start_server_node,
                     wait_for_heights)
from wirepeer import (MAX_MESSAGE_SIZE, MSG_BLOCK, MSG_TX, PeerClosed, WirePeer, net_address, read_block_file,
                      u64, vector, inv, write_block_file)

NODE_IP = "10.232.0.1"
HONEST_IP = "10.232.0.2"
HOSTILE_IP = "10.232.0.3"
FORGER_IP = "10.232.0.4"
IMPORTED = 1000
# Growth of the node's resident memory the floods may cause, in KiB (a million announced
# items, unbounded, cost it over 100 MiB).
MEMORY_BOUND_KIB = 48 * 1024


def hostile(node, source=HOSTILE_IP):
    peer = WirePeer.connect(node.port, NODE_IP, source=source)
    peer.handshake(start_height=0)
    return peer


def oversized_header(node):
    peer = hostile(node)
    peer.send_raw(peer.frame("block", b"", length=MAX_MESSAGE_SIZE + 1))
    check(peer.closed_by_node(10), "a header announcing more than the largest payload ends the connection")
    peer.close()


def ignored_noise(node):
    """Bad checksums, unknown commands and a split header cost nothing but are not acted on."""
    peer = hostile(node)
    for _ in range(20):
        peer.send("ping", u64(1), check=b"\xde\xad\xbe\xef")
    for name in ("hello", "getstuff", "\x01\x02\x03", "x" * 12):
        peer.send(name, os.urandom(40))
    peer.send_in_pieces(peer.frame("ping", u64(99)), piece=3)
    check(peer.ping(nonce=12345), "the connection still answers a ping after noise")
    peer.close()
    log = node.log_text()
    check("CHECKSUM ERROR" in log, "bad checksums are logged")


def orphans(node, blocks):
    """Genuine blocks far ahead of the node's chain wait as orphans; they cost nothing."""
    peer = hostile(node)
    for block in blocks[IMPORTED + 500:IMPORTED + 520]:
        peer.send("block", block.raw)
    check(peer.ping(), "the connection stays after orphans")
    peer.close()
    check("ORPHAN BLOCK" in node.log_text(), "blocks ahead of the chain wait as orphans")


def forged_blocks(node, blocks):
    """A block whose proof of work fails and blocks with a wrong merkle root get their
    sender disconnected and banned."""
    peer = hostile(node, FORGER_IP)
    forged = bytearray(blocks[IMPORTED + 600].raw)
    forged[76:80] = struct.pack("<I", random.getrandbits(32))  # nonce: the work no longer holds
    try:
        peer.send("block", bytes(forged))
        for _ in range(3):
            bad_merkle = bytearray(blocks[IMPORTED + 601].raw)
            bad_merkle[36:68] = os.urandom(32)
            peer.send("block", bytes(bad_merkle))
    except PeerClosed:
        pass
    check(peer.closed_by_node(10), "the sender of forged blocks is disconnected")
    node.wait_for_log("Misbehaving: %s:" % FORGER_IP, timeout=10)
    check(WirePeer.connect(node.port, NODE_IP, source=FORGER_IP).closed_by_node(5), "and banned")


def legal_floods(node):
    """Inventory and addresses within the per-message limits, which cost the peer nothing,
    many times over: what the node keeps for them must stay bounded."""
    before = rss_kib(node.process)
    peer = hostile(node)
    for round_ in range(20):
        peer.send("inv", vector([inv(MSG_TX, os.urandom(32)) for _ in range(50000)]))
        peer.send("addr", vector([net_address("24.%d.%d.%d" % (round_ % 250 + 1, i // 250, i % 250 + 1), 46740,
                                              time_field=int(time.time()) - 600) for i in range(1000)]))
        peer.ping(timeout=60)
    after = rss_kib(node.process)
    print("resident memory around the legal floods: %d KiB -> %d KiB" % (before, after))
    peer.close()
    check(after - before < MEMORY_BOUND_KIB,
          "the floods grew the node by %d KiB (bound %d KiB)" % (after - before, MEMORY_BOUND_KIB))


def floods(node):
    """Oversized inventory and address messages until the node bans the peer."""
    before = rss_kib(node.process)
    peer = hostile(node)
    banned = False
    try:
        for round_ in range(40):
            peer.send("inv", vector([inv(MSG_TX, os.urandom(32)) for _ in range(50001)]))
            peer.send("addr", vector([net_address("23.%d.%d.%d" % (round_ + 1, i // 250, i % 250 + 1), 46740,
                                                  time_field=int(time.time()) - 600) for i in range(1001)]))
            peer.send("inv", vector([inv(MSG_BLOCK, os.urandom(32)) for _ in range(1000)]))
            peer.send("getdata", vector([inv(MSG_BLOCK, os.urandom(32)) for _ in range(50001)]))
    except PeerClosed:
        banned = True
    banned = banned or peer.closed_by_node(15)
    check(banned, "the flooding peer is disconnected")
    node.wait_for_log("Misbehaving: %s:" % HOSTILE_IP, timeout=10)
    after = rss_kib(node.process)
    print("resident memory around the floods: %d KiB -> %d KiB" % (before, after))
    check(after - before < MEMORY_BOUND_KIB,
          "the floods grew the node by %d KiB (bound %d KiB)" % (after - before, MEMORY_BOUND_KIB))

    # Banned: a new connection from the address is closed without a handshake.
    again = WirePeer.connect(node.port, NODE_IP, source=HOSTILE_IP)
    check(again.closed_by_node(5), "the banned address is refused")
    check(not again.received, "the refused connection got no message")


def body(test):
    blocks = read_block_file(TEST_BLOCKS)
    first = os.path.join(test.tmpdir, "first.dat")
    write_block_file(first, blocks[:IMPORTED])

    node = test.add_node()
    status, _, err = node.run("-loadblock=" + first, timeout=120)
    check_equal(status, 0, "exit status of the import: %s" % err)
    start_server_node(node, "-bind=%s" % NODE_IP, "-bantime=600")
    check_equal(block_count(node), IMPORTED, "height before the attack")

    oversized_header(node)
    ignored_noise(node)
    orphans(node, blocks)
    forged_blocks(node, blocks)

    # The honest peer has the whole chain and connects while the floods go on.
    honest = test.add_node()
    status, _, err = honest.run("-loadblock=" + TEST_BLOCKS, timeout=120)
    check_equal(status, 0, "exit status of the honest node's import: %s" % err)
    start_server_node(honest, "-bind=%s" % HONEST_IP, "-connect=%s:%d" % (NODE_IP, node.port))
    legal_floods(node)
    floods(node)
    wait_for_heights([node], len(blocks), timeout=180)
    check("Misbehaving: %s:" % HONEST_IP not in node.log_text(), "the honest peer was never charged")
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    if not inside_own_namespace():
        sys.exit(run_in_own_namespace(__file__, [NODE_IP, HONEST_IP, HOSTILE_IP, FORGER_IP], prefix="mvhostile"))
    NodeTest("net_hostile_peer").main(body)
