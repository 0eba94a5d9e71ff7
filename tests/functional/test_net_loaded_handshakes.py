#!/usr/bin/python3
"""Honest peers join a node that is busy downloading, on a loaded machine (twice as many busy
processes as cores, load_util.machine_load). A fresh node fetches 1,500 blocks of about 16 KB
from one source; while its message handler works through them, seven scripted peers connect
from addresses of their own (127.0.0.2 to 127.0.0.8) and send their "version", stamped with
this machine's own clock. Their versions wait in the receive queues while the handler works
through the blocks, for seconds on a loaded machine; that wait is the node's, not theirs:

- each is answered with "verack", none is cut off, and the download ends on the file's last
  block within a bound that allows for the load;
- the node samples every peer's clock as right (an offset of at most one second, the width
  of a clock tick) and its adjusted clock stays on its own (getinfo's timeoffset 0), where
  taking the wait for the peers' clocks running behind would move it back."""

import re
import time

from framework import BestHeightFollower, NodeTest, TestFailure, check, check_equal
from large_chain import LARGE_CHAIN_BLOCKS, large_chain_file
from load_util import machine_load
from network import call, require_network, start_server_node
from wirepeer import WirePeer, hash_hex, read_block_file

JOINERS = 7
# The height from which the joiners connect: the download is under way by then.
JOIN_AT_HEIGHT = 200
DOWNLOAD_BOUND = 90
VERACK_BOUND = 45

SAMPLE_LINE = re.compile(r"Added time data, samples \d+, offset ([+-]\d+) ")
FAULT_LINES = re.compile(
    r"^.*(?:disconnecting node|Misbehaving|flood control|socket no message|inactivity timeout).*$", re.M)


def body(test):
    chain = large_chain_file()
    tip = hash_hex(read_block_file(chain)[-1].hash)
    source, fresh = test.add_node(), test.add_node()
    status, _, err = source.run("-loadblock=" + chain, timeout=240)
    check_equal(status, 0, "exit status of the import: %s" % err)

    with machine_load() as load:
        print("load: %s" % load.describe())
        start_server_node(source)
        require_network(source)
        started = time.monotonic()
        # -connect switches listening off; the joiners need it on. A receive queue of 20 MB
        # (some 1,200 blocks) lets the handler's turn at the source's blocks last longer than
        # the default's, so that the joiners' versions surely wait behind them.
        start_server_node(fresh, "-connect=127.0.0.1:%d" % source.port, "-listen=1", "-maxreceivebuffer=20000")
        follower = BestHeightFollower(fresh.debug_log, fresh.log_offset)
        while follower.poll() < JOIN_AT_HEIGHT:
            if time.monotonic() - started > DOWNLOAD_BOUND:
                raise TestFailure("the download reached only height %d" % follower.height)
            time.sleep(0.05)

        joiners = []
        for i in range(JOINERS):
            peer = WirePeer.connect(fresh.port, source="127.0.0.%d" % (i + 2), timeout=VERACK_BOUND)
            peer.send("version", peer.version_payload())
            joiners.append((peer, time.monotonic()))
            time.sleep(0.2)
        waits = []
        for peer, sent in joiners:
            peer.expect("verack", timeout=VERACK_BOUND)
            waits.append(time.monotonic() - sent)
            peer.send("verack")
        print("verack after %s s" % ", ".join("%.1f" % w for w in waits))

        while follower.poll() < LARGE_CHAIN_BLOCKS:
            if time.monotonic() - started > DOWNLOAD_BOUND:
                raise TestFailure("the download reached only height %d in %d s" % (follower.height, DOWNLOAD_BOUND))
            time.sleep(0.1)
        print("download %.1f s" % (time.monotonic() - started))
        check_equal(call(fresh, "getbestblockhash"), tip, "the fresh node's best block")

        log = fresh.new_log()
        samples = [int(s) for s in SAMPLE_LINE.findall(log)]
        print("clock samples %s" % samples)
        check_equal(len(samples), 1 + JOINERS, "clock samples (the source and each joiner)")
        check(all(abs(s) <= 1 for s in samples), "every peer's clock sampled as right: %s" % samples)
        check_equal(call(fresh, "getinfo")["timeoffset"], 0, "the fresh node's time offset")
        faults = FAULT_LINES.findall(log)
        check(not faults, "the fresh node logged %s" % faults[:3])
        check_equal(call(fresh, "getconnectioncount"), 1 + JOINERS, "the fresh node's connections")
        for peer, _ in joiners:
            peer.close()

    check_equal(fresh.stop(), 0, "exit status of the fresh node")
    check_equal(source.stop(), 0, "exit status of the source")


if __name__ == "__main__":
    NodeTest("net_loaded_handshakes").main(body)
