#!/usr/bin/python3
"""Addresses of every kind told by a peer: a scripted peer on 127.0.0.1 sends a table of
IPv4, IPv6 and Tor addresses in small "addr" messages to a node listening on 127.0.0.1 and
[::1]; a second scripted peer on [::1] must be relayed every routable one with its port
and time and none of the others, "peers.dat" must keep the routable ones alone (with their
ports, and their times less the two hours of penalty), and getpeerinfo shows both peers
in their own forms. Which addresses may be peers comes from Python's ipaddress module, the
IPv6 forms that carry an IPv4 address judged by that address; the ranges that the node's
table of special ranges leaves out, and so takes for ordinary ones, are listed below."""

import ipaddress
import socket
import time

import netaddr_util as na
import rpc_util
from framework import NodeTest, SkipTest, TestFailure, check, check_equal, free_port, wait_until

# Addresses a peer may tell, with the port each is told with (ports differ, so that a
# port the node changed or lost shows).
TABLE = [
    # IPv4
    "23.1.2.3", "8.8.4.4", "172.15.255.1", "172.32.0.1", "192.169.0.1", "1.0.0.1",
    "10.1.2.3", "172.16.0.1", "172.31.255.254", "192.168.10.1",  # private
    "127.0.0.1", "127.200.0.9",  # loopback
    "169.254.7.7",  # link-local
    "0.0.0.0", "0.1.2.3",  # this network
    "255.255.255.255",  # broadcast
    "100.64.0.1", "100.127.255.1",  # shared (carrier NAT)
    "198.18.0.1", "198.19.255.1",  # benchmarking
    "192.0.2.1", "198.51.100.1", "203.0.113.1",  # documentation
    "224.0.0.1", "239.255.255.250",  # multicast
    "240.0.0.1",  # reserved
    # IPv6
    "2a00:1450:4001::68", "2600::1",
    "::ffff:10.0.0.1", "::ffff:23.4.5.6",  # IPv4-mapped
    "::ffff:0:10.0.0.1", "::ffff:0:23.4.5.7",  # IPv4-translated
    "::ffff:0:127.0.0.1", "::ffff:0:0.0.0.0",
    "64:ff9b::23.4.5.8", "64:ff9b::10.0.0.2", "64:ff9b::169.254.1.1",  # IPv4-embedded (NAT64)
    "2002:1704:509::1", "2002:a00:3::1", "2002:c0a8:101::1", "2002:7f00:1::1",  # 6to4
    "2001:0:4136:e378:8000:63bf:3fff:fdd2",  # Teredo, client 192.0.2.45
    "2001:0:4136:e378:8000:63bf:e8fb:faf9", "2001:0:4136:e378:8000:63bf:f5ff:fffe",  # 23.4.5.6, 10.0.0.1
    "fc00::1", "fd12:3456:789a::1",  # unique local
    "fd87:d87e:eb43::1",  # the usual onion prefix, unique local here
    "fec0::1",  # site-local (deprecated)
    "fe80::1", "fe80::1:2:3:4", "fe80:1::1",  # link-local
    "2001:db8::1", "2001:db8:ffff::2",  # documentation
    "2001:10::1", "2001:1f:ffff::1",  # ORCHID
    "::", "::1",
    "ff02::1", "ff0e::1",  # multicast
    # Tor, behind the node's own prefix
    "expyuzz4wqqyqhjn.onion",
]

# Ranges that Python's ipaddress does not take for global unicast but that the node's table
# of special ranges leaves out, so that an address of them counts as an ordinary one of its
# network (the IPv4 documentation ranges serve the namespace tests as routable addresses).
KEPT_IPV4 = [ipaddress.ip_network(n) for n in (
    "100.64.0.0/10",  # shared (carrier NAT)
    "198.18.0.0/15",  # benchmarking
    "192.0.2.0/24", "198.51.100.0/24", "203.0.113.0/24",  # documentation
    "224.0.0.0/4",  # multicast
    "240.0.0.0/5", "248.0.0.0/6", "252.0.0.0/7", "254.0.0.0/8", "255.0.0.0/9",  # reserved
)]
KEPT_IPV6 = [ipaddress.ip_network(n) for n in (
    "fec0::/10",  # site-local, deprecated
    "ff00::/8",  # multicast
)]
LINK_LOCAL = ipaddress.ip_network("fe80::/64")
NAT64 = ipaddress.ip_network("64:ff9b::/96")
TRANSLATED = ipaddress.ip_network("::ffff:0:0:0/96")


def ipv4_routable(ip):
    return na.global_unicast(str(ip)) or (any(ip in n for n in KEPT_IPV4) and str(ip) != "255.255.255.255")


def expected_routable(text):
    """Whether a peer may have the address, by ipaddress with the ranges above; the IPv6
    forms that carry an IPv4 address (mapped, translated, NAT64, 6to4, Teredo) by that one."""
    if text.endswith(".onion"):
        return True  # the node's own prefix; Tor is reachable here
    ip = ipaddress.ip_address(text)
    if ip.version == 4:
        return ipv4_routable(ip)
    if ip.is_link_local:
        return ip not in LINK_LOCAL  # the table has fe80::/64, not all of fe80::/10
    carried = ip.ipv4_mapped or ip.sixtofour or (ip.teredo and ip.teredo[1])
    if carried is None and (ip in NAT64 or ip in TRANSLATED):
        carried = ipaddress.IPv4Address(ip.packed[12:])
    if carried is not None:
        return ipv4_routable(carried)
    return any(ip in n for n in KEPT_IPV6) or na.global_unicast(text)


def body(test):
    try:
        with socket.socket(socket.AF_INET6, socket.SOCK_STREAM) as probe:
            probe.bind(("::1", 0))
    except OSError as e:
        raise SkipTest("this machine has no IPv6 loopback (%s)" % e)

    closed_port = free_port()
    node = test.add_node()
    # Own addresses of IPv4 and IPv6 make both networks reachable, and -tor makes Tor
    # reachable, so that every routable address is kept and relayed to both peers; the
    # -connect list (a closed port) keeps the node from connecting to any address it hears.
    rpc_util.start_server(node, "-bind=[::1]", "-bind=127.0.0.1", "-listen=1", "-externalip=23.9.9.9",
                          "-externalip=[2a00:1450:4001::99]:47001", "-tor=127.0.0.1:%d" % closed_port,
                          "-connect=[::1]:%d" % closed_port, "-debug")
    log = node.new_log()
    check("Bound to [::1]:%d\n" % node.port in log, "bound to [::1]")
    check("Bound to 127.0.0.1:%d\n" % node.port in log, "bound to 127.0.0.1")

    listener = na.connect(node.port, "::1")
    theirs = na.handshake(listener, "::1", node.port)
    _, addr_me, addr_from = na.read_version(theirs)
    # A loopback peer is told no address of its own (it is not routable).
    check_equal(na.service_text(*addr_me), "0.0.0.0:0", "the address the node sees a loopback peer at")
    # A loopback peer reaches an own IPv4 address best (4), an own IPv6 address less well (3).
    check_equal(na.service_text(*addr_from), "23.9.9.9:%d" % node.port, "the own address the node tells a loopback peer")

    teller = na.connect(node.port, "127.0.0.1")
    na.handshake(teller, "127.0.0.1", node.port)

    peers = {rpc_util.member(p, "addr") for p in rpc_util.result(node, "getpeerinfo")}
    check_equal(peers, {"[::1]:%d" % listener.sock.getsockname()[1],
                        "127.0.0.1:%d" % teller.sock.getsockname()[1]}, "getpeerinfo's addresses")

    seen = int(time.time()) - 60
    told = {}
    for i, text in enumerate(TABLE):
        told[na.addr_bytes(text)] = (text, 20000 + i, seen - i)
    entries = [told[raw] for raw in told]
    for at in range(0, len(entries), 8):
        teller.send("addr", na.addr_payload(entries[at:at + 8]))

    routable = {raw for raw, (text, _, _) in told.items() if expected_routable(text)}
    own = {na.addr_bytes("23.9.9.9"), na.addr_bytes("2a00:1450:4001::99")}
    relayed = {}

    def all_relayed():
        for command, payload in listener.received:
            if command == "addr":
                for raw, port, seen_time, _ in na.read_addr(payload):
                    relayed.setdefault(raw, (port, seen_time))
        listener.received = []
        try:
            listener.receive(timeout=0.2)
        except TimeoutError:
            pass
        return routable <= set(relayed)

    try:
        wait_until(all_relayed, 60, "every routable address relayed to the IPv6 peer")
    except TestFailure:
        check(False, "not relayed within 60 s: %s" % sorted(told[raw][0] for raw in routable - set(relayed)))
    # Anything more that was queued goes out in the next trickle passes.
    deadline = time.time() + 3
    while time.time() < deadline:
        all_relayed()
    wrong = sorted(told[raw][0] for raw in set(relayed) - routable - own if raw in told)
    check(not wrong, "relayed although not routable: %s" % wrong)
    for raw in routable:
        text, port, seen_time = told[raw]
        check_equal(relayed[raw], (port, seen_time), "port and time of %s as relayed" % text)

    listener.close()
    teller.close()
    check_equal(node.stop(), 0, "exit status")
    stored = {raw: (port, seen_time) for raw, port, seen_time, _, _ in na.read_peers_dat(node.path("peers.dat"))}
    wrong = sorted(told[raw][0] for raw in set(stored) - routable if raw in told)
    check(not wrong, "stored in peers.dat although not routable: %s" % wrong)
    missing = sorted(told[raw][0] for raw in routable - set(stored))
    check(not missing, "routable but not stored: %s" % missing)
    for raw in routable:
        text, port, seen_time = told[raw]
        check_equal(stored[raw], (port, seen_time - 2 * 3600), "port and time of %s in peers.dat" % text)


if __name__ == "__main__":
    NodeTest("net_addresses").main(body)
