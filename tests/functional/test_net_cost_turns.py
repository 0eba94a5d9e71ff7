#!/usr/bin/python3
"""Eight peers that send "addr" messages of 1,000 fresh addresses as fast as the node takes
them, each keeping about 2.9 MB of them on their way (12 batches of 8 messages, each batch
followed by a ping, and a new batch sent as the pong of the oldest comes back): some 330 KB/s
a peer, a home connection. Filing 1,000 addresses costs the node 16 ms, and the message
thread took all that a peer had queued before it turned to the next, so an honest peer's
ping waited for every flooding peer's queue in turn: 11 s at the median. Now a peer's turn
ends after 20 ms of its messages (one message at least), and the honest peer's ping is
answered within a few turns, 0.2 s here, while the floods go on as fast as before."""

import random
import threading
import time

from framework import NodeTest, check
from network import call
from rpc_util import start_server
from wirepeer import PeerClosed, WirePeer, net_address, u64, vector

FLOODERS = 8
WINDOW = 12
PINGS = 8
# 0.23 s at most here (1.1 s beside twice as many busy processes as cores), 11 s before.
PING_BOUND = 4.0


def flood(port, stop, ready, sent):
    rng = random.Random()
    peer = WirePeer.connect(port, timeout=120)
    peer.handshake(start_height=0)
    seen = int(time.time()) - 100
    batch = b"".join(peer.frame("addr", vector([net_address(
        "%d.%d.%d.%d" % (rng.randrange(1, 223), rng.randrange(256), rng.randrange(256), rng.randrange(1, 255)),
        46740, time_field=seen) for _ in range(1000)])) for _ in range(8))
    n = 0
    try:
        while not stop.is_set():
            n += 1
            peer.send_raw(batch)
            peer.send("ping", u64(n))
            sent[0] += len(batch)
            if n < WINDOW:
                continue
            ready.set()
            while peer.expect("pong", timeout=120)[1] != u64(n - WINDOW + 1):
                pass
    except PeerClosed:
        sent[1] += 1
    finally:
        peer.close()


def body(test):
    node = test.add_node()
    start_server(node, "-bind=127.0.0.1", "-externalip=203.0.113.7")
    honest = WirePeer.connect(node.port, timeout=120)
    honest.handshake(start_height=0)

    stop = threading.Event()
    sent = [0, 0]
    readies = [threading.Event() for _ in range(FLOODERS)]
    threads = [threading.Thread(target=flood, args=(node.port, stop, readies[i], sent), daemon=True)
               for i in range(FLOODERS)]
    for thread in threads:
        thread.start()
    try:
        for ready in readies:
            check(ready.wait(120), "every flooding peer has its window on the way")
        started = time.monotonic()
        sent_before = sent[0]
        waits = []
        for _ in range(PINGS):
            before = time.monotonic()
            honest.ping(timeout=120)
            waits.append(time.monotonic() - before)
        flooded = sent[0] - sent_before
        elapsed = time.monotonic() - started
    finally:
        stop.set()
        for thread in threads:
            thread.join(150)
    waits.sort()
    print("%d peers flooding addr (%.1f MB in %.1f s): the honest peer's ping waited %.3f s at the median, "
          "%.3f s at most" % (FLOODERS, flooded / 1e6, elapsed, waits[len(waits) // 2], waits[-1]))
    check(waits[-1] < PING_BOUND, "the honest peer's ping waited %.1f s (at most %.0f s)" % (waits[-1], PING_BOUND))
    check(call(node, "getconnectioncount") >= 1, "RPC answers")


if __name__ == "__main__":
    NodeTest("net_cost_turns").main(body)
