#!/usr/bin/python3
"""A misbehaving peer on a non-loopback address is banned: disconnected at once, its
reconnections refused for -bantime, accepted again afterwards. Loopback peers are never
banned, so the test makes a network namespace of its own with two non-loopback addresses
and runs itself inside it; where namespaces cannot be made it is skipped."""

import os
import subprocess
import sys
import time

import p2p_util
from framework import SKIP_EXIT_CODE, NodeTest, check

NODE_IP = "10.231.0.1"
PEER_IP = "10.231.0.2"
BAN_SECONDS = 6
INSIDE = "MOSVANTREL_BAN_NETNS"


def run_in_own_namespace():
    """Makes the namespace, runs this script inside it, removes the namespace."""
    ns = "mvban%d" % os.getpid()
    made = subprocess.run(["ip", "netns", "add", ns], capture_output=True, text=True)
    if made.returncode != 0:
        print("SKIPPED: a network namespace cannot be made here (ip netns add: %s)" % made.stderr.strip())
        return SKIP_EXIT_CODE
    try:
        for cmd in (["link", "set", "lo", "up"], ["addr", "add", NODE_IP + "/32", "dev", "lo"],
                    ["addr", "add", PEER_IP + "/32", "dev", "lo"]):
            subprocess.run(["ip", "-n", ns] + cmd, check=True)
        env = dict(os.environ)
        env[INSIDE] = ns
        return subprocess.run(["ip", "netns", "exec", ns, sys.executable, os.path.abspath(__file__)],
                              env=env).returncode
    finally:
        subprocess.run(["ip", "netns", "del", ns])


def oversized_addr(peer):
    """An "addr" of 1,001 entries costs the sender 20 points."""
    peer.send_addr([("23.%d.%d.1" % (i // 250 + 1, i % 250 + 1), 46740) for i in range(1001)],
                   int(time.time()) - 3600)


def body(test):
    node = test.add_node()
    node.start("-bind=%s" % NODE_IP, "-bantime=%d" % BAN_SECONDS)
    check("Bound to %s:%d\n" % (NODE_IP, node.port) in node.new_log(), "bound to the non-loopback address")

    peer = p2p_util.Peer(node.port, NODE_IP, source=PEER_IP)
    peer.handshake(node.port, node_ip=NODE_IP)
    for _ in range(5):
        oversized_addr(peer)
    node.wait_for_log("(80 -> 100) DISCONNECTING\n")
    banned_at = time.time()
    check("Misbehaving: %s:" % PEER_IP in node.new_log(), "the score is the peer's")
    check(peer.closed_by_node(5), "the banned peer is disconnected")

    # Reconnections within -bantime are closed at once, without a handshake.
    again = p2p_util.Peer(node.port, NODE_IP, source=PEER_IP)
    check(again.closed_by_node(3), "a reconnection within -bantime is closed")
    check(not again.messages, "the refused connection got no message")
    node.wait_for_log("connection from %s:" % PEER_IP)
    node.wait_for_log(" dropped (banned)\n")

    # Once -bantime passed the address is welcome again.
    time.sleep(max(0.0, banned_at + BAN_SECONDS + 1 - time.time()))
    later = p2p_util.Peer(node.port, NODE_IP, source=PEER_IP)
    later.handshake(node.port, node_ip=NODE_IP)
    check(not later.closed_by_node(1), "the connection after -bantime stays open")
    later.close()
    check(node.stop() == 0, "exit status")


if __name__ == "__main__":
    if not os.environ.get(INSIDE):
        sys.exit(run_in_own_namespace())
    NodeTest("peer_bans").main(body)
