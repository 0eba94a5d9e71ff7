#!/usr/bin/python3
"""Nodes on addresses that loopback cannot stand in for, in two network namespaces that the
test makes for itself, joined by a veth pair (skipped where namespaces cannot be made):
-bind, -externalip, -connect and -addnode with IPv6 literals and ports, over IPv6 and
non-loopback IPv4; the own address each node tells its peer and what the peer learns and
stores of it; a ban by IPv6 address, which bans that address and no other; -onlynet=ipv6;
and the RPC server's allow list with IPv6 clients."""

import http.client
import os
import socket
import subprocess
import sys
import time

import netaddr_util as na
import rpc_util
from framework import SKIP_EXIT_CODE, NodeTest, check, check_equal, wait_until

# Addresses of the documentation ranges 3fff::/20 and 203.0.113.0/24, which the node takes
# for routable ones; nothing outside the namespaces is reachable from them.
NODE6, NODE4 = "3fff:1::1", "203.0.113.1"  # node A, in the test's own namespace
PEER6, PEER4 = "3fff:1::2", "203.0.113.2"  # node B, in the second namespace
WIRE6, WIRE6_OTHER = "3fff:1::3", "3fff:1::4"  # scripted peers beside node A
INSIDE = "MOSVANTREL_NETNS"
OTHER = "MOSVANTREL_NETNS_OTHER"


def run_in_own_namespaces():
    """Makes the two namespaces, runs this script inside the first, removes them."""
    ns_a, ns_b = "mvna%d" % os.getpid(), "mvnb%d" % os.getpid()
    made = subprocess.run(["ip", "netns", "add", ns_a], capture_output=True, text=True)
    if made.returncode != 0:
        print("SKIPPED: a network namespace cannot be made here (ip netns add: %s)" % made.stderr.strip())
        return SKIP_EXIT_CODE
    try:
        subprocess.run(["ip", "netns", "add", ns_b], check=True)
        for ns, cmds in ((ns_a, (["link", "set", "lo", "up"],
                                 ["link", "add", "mvna0", "type", "veth", "peer", "name", "mvnb0", "netns", ns_b],
                                 ["addr", "add", NODE6 + "/64", "dev", "mvna0", "nodad"],
                                 ["addr", "add", WIRE6 + "/64", "dev", "mvna0", "nodad"],
                                 ["addr", "add", WIRE6_OTHER + "/64", "dev", "mvna0", "nodad"],
                                 ["addr", "add", NODE4 + "/24", "dev", "mvna0"], ["link", "set", "mvna0", "up"])),
                         (ns_b, (["link", "set", "lo", "up"], ["addr", "add", PEER6 + "/64", "dev", "mvnb0", "nodad"],
                                 ["addr", "add", PEER4 + "/24", "dev", "mvnb0"], ["link", "set", "mvnb0", "up"]))):
            for cmd in cmds:
                subprocess.run(["ip", "-n", ns] + cmd, check=True)
        env = dict(os.environ)
        env[INSIDE], env[OTHER] = ns_a, ns_b
        return subprocess.run(["ip", "netns", "exec", ns_a, sys.executable, os.path.abspath(__file__)],
                              env=env).returncode
    finally:
        subprocess.run(["ip", "netns", "del", ns_b], capture_output=True)
        subprocess.run(["ip", "netns", "del", ns_a])


def in_other_namespace(node):
    """Runs the node from now on in the second namespace."""
    path = os.path.join(node.test.tmpdir, "node%d-in-other-namespace" % node.index)
    with open(path, "w") as f:
        f.write("#!/bin/sh\nexec ip netns exec %s %s \"$@\"\n" % (os.environ[OTHER], node.binary))
    os.chmod(path, 0o700)
    node.binary = path


def stored_services(node):
    return {na.service_text(raw, port): tried for raw, port, _, _, tried in na.read_peers_dat(node.path("peers.dat"))}


def two_nodes(test):
    a = test.add_node()
    rpc_util.start_server(a, "-bind=[%s]" % NODE6, "-bind=%s" % NODE4, "-externalip=[%s]" % NODE6,
                          "-externalip=%s" % NODE4, "-debug")
    log = a.new_log()
    check("Bound to [%s]:%d\n" % (NODE6, a.port) in log and "Bound to %s:%d\n" % (NODE4, a.port) in log,
          "node A bound its IPv6 and IPv4 addresses")

    b = test.add_node()
    in_other_namespace(b)
    b.start("-bind=[%s]:%d" % (PEER6, b.port), "-bind=%s" % PEER4, "-externalip=[%s]:%d" % (PEER6, b.port),
            "-externalip=%s" % PEER4, "-connect=[%s]:%d" % (NODE6, a.port), "-connect=%s:%d" % (NODE4, a.port),
            "-debug")
    b.wait_for_log("connected [%s]:%d\n" % (NODE6, a.port))
    b.wait_for_log("connected %s:%d\n" % (NODE4, a.port))

    # Each side tells the other the own address of the other's network, and sees the other
    # where it came from.
    a.wait_for_log("us=[%s]:%d, them=[%s]:%d, peer=[%s]:" % (NODE6, a.port, PEER6, b.port, PEER6))
    a.wait_for_log("us=%s:%d, them=%s:%d, peer=%s:" % (NODE4, a.port, PEER4, b.port, PEER4))
    b.wait_for_log("us=[%s]:" % PEER6)
    b.wait_for_log("us=%s:" % PEER4)
    log = b.new_log()
    check("them=[%s]:%d, peer=[%s]:%d" % (NODE6, a.port, NODE6, a.port) in log, "B heard A's IPv6 address")
    check("them=%s:%d, peer=%s:%d" % (NODE4, a.port, NODE4, a.port) in log, "B heard A's IPv4 address")

    peers = sorted(rpc_util.member(p, "addr") for p in rpc_util.result(a, "getpeerinfo"))
    check_equal([p.rsplit(":", 1)[0] for p in peers], sorted(["[%s]" % PEER6, PEER4]), "A's peers in getpeerinfo")

    check_equal(b.stop(), 0, "exit status of B")
    check_equal(a.stop(), 0, "exit status of A")
    # A keeps B's own addresses with B's listening port, as connected to (tried).
    check_equal(stored_services(a), {"[%s]:%d" % (PEER6, b.port): True, "%s:%d" % (PEER4, b.port): True},
                "what A stored of B")

    # -addnode with an IPv6 literal and port.
    a.start("-bind=[%s]" % NODE6, "-externalip=[%s]" % NODE6, "-debug")
    b.start("-bind=[%s]" % PEER6, "-externalip=[%s]" % PEER6, "-addnode=[%s]:%d" % (NODE6, a.port), "-debug")
    b.wait_for_log("connected [%s]:%d\n" % (NODE6, a.port))
    a.wait_for_log("accepted connection [%s]:" % PEER6)
    check_equal(b.stop(), 0, "exit status of B")
    check_equal(a.stop(), 0, "exit status of A")
    return a


def ban_by_ipv6_address(test, node):
    node.start("-bind=[%s]" % NODE6, "-externalip=[%s]" % NODE6, "-bantime=600")
    peer = na.connect(node.port, NODE6, source=WIRE6)
    na.handshake(peer, NODE6, node.port, WIRE6, 46740)
    # Five "addr" of 1,001 entries, 20 points each.
    oversized = na.addr_payload([("3fff:2::%x" % (i + 1), 46740, int(time.time()) - 60) for i in range(1001)])
    for _ in range(5):
        peer.send("addr", oversized)
    node.wait_for_log("(80 -> 100) DISCONNECTING\n")
    check("Misbehaving: [%s]:" % WIRE6 in node.new_log(), "the score is the IPv6 peer's")
    check(peer.closed_by_node(5), "the banned peer is disconnected")

    again = na.connect(node.port, NODE6, source=WIRE6)
    check(again.closed_by_node(5), "a reconnection from the banned address is closed")
    node.wait_for_log("connection from [%s]:" % WIRE6)
    node.wait_for_log(" dropped (banned)\n")
    # A ban is of the one address: another of the same network is served.
    other = na.connect(node.port, NODE6, source=WIRE6_OTHER)
    na.handshake(other, NODE6, node.port)
    check(not other.closed_by_node(1), "a peer at another address stays connected")
    other.close()
    check_equal(node.stop(), 0, "exit status")


def only_ipv6(test, node):
    node.start("-onlynet=ipv6", "-listen=1", "-externalip=[%s]" % NODE6, "-externalip=%s" % NODE4, "-debug")
    log = node.new_log()
    check("Bound to [::]:%d\n" % node.port in log, "IPv6 listens")
    check("Bound to 0.0.0.0:" not in log, "IPv4 does not")
    check("AddLocal([%s]:%d,6)" % (NODE6, node.port) in log and "AddLocal(%s:" % NODE4 not in log,
          "only the IPv6 own address is taken")
    peer = na.connect(node.port, NODE6, source=WIRE6)
    na.handshake(peer, NODE6, node.port)
    seen = int(time.time()) - 60
    peer.send("addr", na.addr_payload([("3fff:3::1", 46741, seen), ("23.1.2.3", 46742, seen)]))
    # The IPv4 entry is not even offered to the address manager.
    node.wait_for_log("Added 1 addresses from %s: " % WIRE6)
    peer.close()
    check_equal(node.stop(), 0, "exit status")
    stored = stored_services(node)
    check("[3fff:3::1]:46741" in stored, "the IPv6 address is kept")
    check("23.1.2.3:46742" not in stored, "the IPv4 address is not")


def rpc_allow_list_ipv6(test, node):
    rpc_util.start_server(node, "-rpcallowip=%s" % WIRE6)

    def status_from(source):
        c = http.client.HTTPConnection(NODE6, node.rpcport, timeout=10, source_address=(source, 0))
        try:
            c.request("POST", "/", '{"method":"getblockcount","params":[],"id":1}',
                      {"Authorization": rpc_util.AUTH})
            return c.getresponse().status
        finally:
            c.close()

    check_equal(status_from(WIRE6), 200, "an allowed IPv6 client")
    check_equal(status_from(WIRE6_OTHER), 403, "an IPv6 client the list does not name")
    check_equal(node.stop(), 0, "exit status")


def body(test):
    a = two_nodes(test)
    ban_by_ipv6_address(test, a)
    only_ipv6(test, a)
    rpc_allow_list_ipv6(test, a)


if __name__ == "__main__":
    if not os.environ.get(INSIDE):
        sys.exit(run_in_own_namespaces())
    NodeTest("net_addresses_ipv6").main(body)
