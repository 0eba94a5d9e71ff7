#!/usr/bin/python3
"""Nodes on loopback: listening, the handshake, addresses told by a peer reaching another
node through "getaddr"/"addr", a -seednode connected once for its addresses, "peers.dat" at
start and stop, a stop with a peer connected and a stop in the middle of a block download."""

import os
import re
import shutil
import signal
import time

import p2p_util
from framework import TEST_BLOCK_COUNT, TEST_BLOCKS, NodeTest, check, check_equal, wait_until

# Routable addresses in forty different network groups, as a peer might tell them.
TOLD = [("23.%d.1.%d" % (i + 10, i + 1), 46740) for i in range(40)]


def timed_stop(node):
    start = time.time()
    status = node.stop()
    return status, time.time() - start


def heights(log):
    return [int(h) for h in re.findall(r"SetBestChain: new best=\w+  height=(\d+)", log)]


def addresses_exchanged(test):
    listener = test.add_node()
    # Own addresses make IPv4 reachable, so that peers' IPv4 addresses are kept.
    listener.start("-bind=127.0.0.1", "-externalip=1.2.3.4", "-debug")
    log = listener.new_log()
    check("Bound to 127.0.0.1:%d\n" % listener.port in log, "the listener bound its loopback port")
    listener.wait_for_log("Flushed 0 addresses to peers.dat  ")
    check(os.path.exists(listener.path("peers.dat")), "peers.dat is written at start")

    # A scripted peer tells the listener forty addresses.
    teller = p2p_util.Peer(listener.port)
    teller.handshake(listener.port)
    teller.send_addr(TOLD, int(time.time()) - 3600)
    listener.wait_for_log("received: addr (")
    teller.close()

    # A second node connects only to the listener, asks it for addresses and keeps them.
    asker = test.add_node()
    asker.start("-connect=127.0.0.1:%d" % listener.port, "-externalip=5.6.7.8", "-debug")
    asker.wait_for_log("connected 127.0.0.1:%d\n" % listener.port)
    asker.wait_for_log("receive version message: version 3000000")
    listener.wait_for_log("received: getaddr")
    asker.wait_for_log("received: addr (")
    check("accepted connection 127.0.0.1:" in listener.new_log(), "the listener logged the inbound peer")

    # The stop with a peer connected ends promptly and writes what the asker learnt.
    status, seconds = timed_stop(asker)
    check_equal(status, 0, "exit status of the asker")
    check(seconds < 20, "the stop with a peer connected took %.1f s" % seconds)
    log = asker.new_log()
    check("StopNode()\n" in log and "still running" not in log, "StopNode waited for no busy thread")
    flushed = [int(n) for n in re.findall(r"Flushed (\d+) addresses to peers.dat  ", log)]
    check(len(flushed) >= 2 and flushed[-1] > 0, "peers.dat written at start and stop: %r" % flushed)
    with open(asker.path("peers.dat"), "rb") as f:
        stored = f.read()
    check_equal(stored[:4], p2p_util.TESTNET_MAGIC, "peers.dat opens with the network's magic")
    check_equal(stored[-32:], p2p_util.sha256d(stored[:-32]), "peers.dat ends with its checksum")
    learnt = [ip for ip, _ in TOLD if p2p_util.ip_bytes(ip) in stored]
    check(learnt, "addresses told to the listener reached the asker's peers.dat")

    # A seed node is connected once, for its addresses, and left as soon as they came.
    seeded = test.add_node()
    seed = "127.0.0.1:%d" % listener.port
    seeded.start("-seednode=" + seed, "-externalip=5.6.7.9", "-debug")
    seeded.wait_for_log("connected %s\n" % seed)
    seeded.wait_for_log("received: addr (")
    seeded.wait_for_log("disconnecting node %s\n" % seed)
    time.sleep(1.5)
    check_equal(seeded.new_log().count("connected %s\n" % seed), 1, "the seed node is connected once")
    check_equal(seeded.stop(), 0, "exit status of the seeded node")
    check_equal(listener.stop(), 0, "exit status of the listener")


def stop_during_download(test):
    source = test.add_node()
    os.makedirs(source.net_dir)
    shutil.copy(TEST_BLOCKS, source.path("bootstrap.dat"))
    source.start("-bind=127.0.0.1", timeout=120)

    fetcher = test.add_node()
    fetcher.start("-connect=127.0.0.1:%d" % source.port)
    wait_until(lambda: any(h > 0 for h in heights(fetcher.new_log())), 60, "the fetcher's first downloaded block")
    status, seconds = timed_stop(fetcher)
    check_equal(status, 0, "exit status of a stop during the download")
    check(seconds < 25, "the stop during the download took %.1f s" % seconds)
    reached = max(heights(fetcher.new_log()))
    print("stopped at height %d of %d" % (reached, TEST_BLOCK_COUNT))

    # What was stored is sound: the next run loads it and finishes the download.
    fetcher.start("-connect=127.0.0.1:%d" % source.port)
    check_equal(int(re.findall(r"^nBestHeight = (\d+)$", fetcher.new_log(), re.M)[-1]), reached,
                "the height kept over the stop")
    # A quick download can be through before the stop lands; the rest then has nothing to do.
    if reached < TEST_BLOCK_COUNT:
        wait_until(lambda: TEST_BLOCK_COUNT in heights(fetcher.new_log()), 120, "the whole chain downloaded")
    check_equal(fetcher.stop(), 0, "exit status of the fetcher")
    check_equal(source.stop(signal.SIGINT), 0, "exit status of the source")


def body(test):
    addresses_exchanged(test)
    stop_during_download(test)


if __name__ == "__main__":
    NodeTest("peer_network").main(body)
