#!/usr/bin/python3
"""A peer that repeats "verack", 24 bytes each, tens of thousands of times in a row. The first
one sets the version its later messages are read at, on every message already queued behind
it; each repeat walked the whole receive queue again, so the node's work grew with the
square of the repeats: four bursts of 28,000 (2.7 MB in all) took 4.3 s of the message
thread's CPU, one burst 1.1 s. A repeat has nothing to set, since the version cannot change
after "version"; the four bursts now take about 0.5 s."""

from cost_util import cpu_seconds
from framework import NodeTest, check
from rpc_util import result, start_server
from wirepeer import WirePeer, u64

BURSTS = 4
REPEATS = 28000
# About 0.5 s here, 4.3 s before; wide for a loaded machine.
CPU_BOUND = 2.0


def body(test):
    node = test.add_node()
    start_server(node, "-bind=127.0.0.1")
    spent = 0.0
    for burst in range(BURSTS):
        peer = WirePeer.connect(node.port, timeout=60)
        peer.handshake(start_height=0)
        before = cpu_seconds(node.process)
        peer.send_raw(peer.frame("verack", b"") * REPEATS)
        peer.send("ping", u64(burst))
        while peer.expect("pong", timeout=120)[1] != u64(burst):
            pass
        spent += cpu_seconds(node.process) - before
        peer.close()
    print("%d bursts of %d verack: %.2f s of the node's CPU" % (BURSTS, REPEATS, spent))
    check(spent < CPU_BOUND, "the node spent %.1f s of CPU on %d verack (at most %.1f s)"
          % (spent, BURSTS * REPEATS, CPU_BOUND))
    check(result(node, "getblockcount") == 0, "RPC after the bursts")


if __name__ == "__main__":
    NodeTest("net_cost_verack").main(body)
