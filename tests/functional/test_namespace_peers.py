#!/usr/bin/python3
"""Peers and interfaces that loopback cannot stand in for, in a network namespace that the
test makes for itself and runs inside (skipped where namespaces cannot be made): a
misbehaving peer on a non-loopback address is banned (disconnected at once, reconnections
refused for -bantime, accepted again afterwards), as loopback peers never are; and with
-discover the node takes the addresses of its interfaces that are up, loopback excepted."""

import os
import subprocess
import sys
import time

import p2p_util
from framework import SKIP_EXIT_CODE, NodeTest, check

NODE_IP = "10.231.0.1"
PEER_IP = "10.231.0.2"
# Routable addresses of an interface of the namespace (documentation ranges; 3fff::/20 is
# newer than the node's table of special IPv6 ranges, so it counts as routable).
IF_IPV4 = "198.51.100.7"
IF_IPV6 = "3fff::7"
BAN_SECONDS = 6
INSIDE = "MOSVANTREL_NETNS"


def run_in_own_namespace():
    """Makes the namespace, runs this script inside it, removes the namespace."""
    ns = "mvpeers%d" % os.getpid()
    made = subprocess.run(["ip", "netns", "add", ns], capture_output=True, text=True)
    if made.returncode != 0:
        print("SKIPPED: a network namespace cannot be made here (ip netns add: %s)" % made.stderr.strip())
        return SKIP_EXIT_CODE
    try:
        for cmd in (["link", "set", "lo", "up"], ["addr", "add", NODE_IP + "/32", "dev", "lo"],
                    ["addr", "add", PEER_IP + "/32", "dev", "lo"],
                    ["link", "add", "mvif0", "type", "veth", "peer", "name", "mvif1"],
                    ["addr", "add", IF_IPV4 + "/24", "dev", "mvif0"],
                    ["addr", "add", IF_IPV6 + "/64", "dev", "mvif0", "nodad"], ["link", "set", "mvif0", "up"]):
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


def bans(test):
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


def discovery(test):
    node = test.add_node()
    node.start("-discover=1", "-bind=%s" % NODE_IP)
    # The interfaces are looked at by a thread of the node's start, which a loaded machine may
    # run after "Done loading".
    node.wait_for_log("IPv4 mvif0: %s\n" % IF_IPV4)
    node.wait_for_log("IPv6 mvif0: %s\n" % IF_IPV6)
    log = node.new_log()
    check("IPv4 lo:" not in log and "IPv6 lo:" not in log, "loopback is skipped")
    # A peer hears the own address that it can reach.
    peer = p2p_util.Peer(node.port, NODE_IP, source=PEER_IP)
    peer.handshake(node.port, node_ip=NODE_IP)
    node.wait_for_log("us=%s:%d" % (IF_IPV4, node.port))
    peer.close()
    check(node.stop() == 0, "exit status")

    node.start("-bind=%s" % NODE_IP)
    check(" mvif0: " not in node.new_log(), "with -discover=0 no interface is looked at")
    check(node.stop() == 0, "exit status")


def body(test):
    bans(test)
    discovery(test)


if __name__ == "__main__":
    if not os.environ.get(INSIDE):
        sys.exit(run_in_own_namespace())
    NodeTest("namespace_peers").main(body)
