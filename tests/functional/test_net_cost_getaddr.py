#!/usr/bin/python3
"""A peer that sends "getaddr" over and over, 24 bytes each. Each one drew a fresh sample of
the address manager (a walk of up to 2,500 of its entries) for the peer's next trickle pass,
where only the last sample goes out: with 2,000 addresses known, 5,000 of them (120 KB) cost
the node 4.1 s of CPU on the message thread, which served no other peer meanwhile; a node of
the main network, which knows some 20,000, draws 2,500 each time. Now a "getaddr" that comes
while the answer to the one before still waits for the trickle pass keeps that answer, and
the peer still gets its addresses.

The node learns its addresses from a first peer ("addr" of 1,000 fresh addresses, 40 times),
with -externalip making IPv4 a network it can reach, as a node on the Internet finds it; a
second peer asks."""

import random
import time

from cost_util import cpu_seconds
from framework import NodeTest, check
from rpc_util import result, start_server
from wirepeer import Reader, WirePeer, net_address, u64, vector

REQUESTS = 5000
# About 0.05 s here; the samples took 4.1 s.
CPU_BOUND = 1.0


def random_addresses(rng, count, seen):
    return [net_address("%d.%d.%d.%d" % (rng.randrange(1, 223), rng.randrange(256), rng.randrange(256),
                                         rng.randrange(1, 255)), 46740, time_field=seen) for _ in range(count)]


def body(test):
    node = test.add_node()
    start_server(node, "-bind=127.0.0.1", "-externalip=203.0.113.7")
    peer = WirePeer.connect(node.port, timeout=60)
    peer.handshake(start_height=0)
    seen = int(time.time()) - 100
    rng = random.Random(7)
    for _ in range(40):
        peer.send("addr", vector(random_addresses(rng, 1000, seen)))
    check(peer.ping(timeout=60), "the addresses taken")
    # Another peer asks: the first knows them all (it sent them).
    peer.close()
    peer = WirePeer.connect(node.port, timeout=60)
    peer.handshake(start_height=0)

    cpu_before = cpu_seconds(node.process)
    peer.send_raw(peer.frame("getaddr", b"") * REQUESTS)
    peer.send("ping", u64(9))
    addresses = 0
    ponged = False
    deadline = time.monotonic() + 120
    # The answer goes out in a trickle pass, before or after the pong (after the node's own
    # address, which it offers every peer once).
    while not (ponged and addresses >= 100):
        command, payload = peer.receive(max(0.1, deadline - time.monotonic()))
        if command == "addr":
            addresses += Reader(payload).compact_size()
        elif command == "pong" and payload == u64(9):
            ponged = True
            cpu_spent = cpu_seconds(node.process) - cpu_before
    print("%d getaddr (%d bytes): %.2f s of the node's CPU; %d addresses answered"
          % (REQUESTS, 24 * REQUESTS, cpu_spent, addresses))
    check(cpu_spent < CPU_BOUND, "the node spent %.1f s of CPU on %d getaddr (at most %.1f s)"
          % (cpu_spent, REQUESTS, CPU_BOUND))
    check(result(node, "getconnectioncount") == 1, "the peer still connected")


if __name__ == "__main__":
    NodeTest("net_cost_getaddr").main(body)
