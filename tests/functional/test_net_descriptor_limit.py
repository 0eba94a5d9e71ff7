#!/usr/bin/python3
"""A node that may open 256 files (ulimit -n 256, soft and hard) and is given
-maxconnections=400 takes in 28 blocks (8 of about 1.1 MB) from a peer while 300 scripted
peers connect and hand it their version, and an RPC client asks for the block count twice a
second. Start-up says that only 156 connections fit the limit beside the 100 descriptors kept
for the node's own files; the node takes 106 inbound peers and closes the others at once, so
its descriptors never run out: every block is written, the download ends on the peer's tip
and every RPC call is answered. With 350 inbound slots the scripted peers took every
descriptor, the next block could not be written and the download stopped there."""

import os
import re
import socket
import time

from framework import BestHeightFollower, NodeTest, TestFailure, check, check_equal
from large_chain import REAL_SIZE_CHAIN_BLOCKS, real_size_chain_file
from rpc_util import call, start_server
from wirepeer import WirePeer

FILE_LIMIT = 256
SCRIPTED_PEERS = 300


def open_scripted_peers(port, count):
    """Connects count peers that send their version; returns those the node kept, once each
    one was either answered (kept) or closed by the node."""
    peers = []
    for _ in range(count):
        try:
            peer = WirePeer.connect(port, timeout=5)
            peer.send("version", peer.version_payload())
            peer.sock.setblocking(False)
            peers.append(peer)
        except OSError:
            pass
    kept, waiting = [], peers
    deadline = time.monotonic() + 60
    while waiting and time.monotonic() < deadline:
        still = []
        for peer in waiting:
            try:
                if peer.sock.recv(1, socket.MSG_PEEK):
                    kept.append(peer)  # the node's version came; b"": closed by the node
            except BlockingIOError:
                still.append(peer)
            except OSError:
                pass
        waiting = still
        time.sleep(0.2)
    check(not waiting, "every scripted peer answered or closed within a minute (%d waiting)" % len(waiting))
    for peer in peers:
        if peer not in kept:
            peer.close()
    return kept


def open_descriptors(pid):
    return len(os.listdir("/proc/%d/fd" % pid))


def body(test):
    chain = real_size_chain_file()
    source = test.add_node()
    status, _, err = source.run("-loadblock=" + chain, timeout=300)
    check_equal(status, 0, "exit status of the import: %s" % err)

    fresh = test.add_node()
    fresh.limit_open_files(FILE_LIMIT)
    # The source is not up yet: the whole download happens among the scripted peers.
    start_server(fresh, "-connect=127.0.0.1:%d" % source.port, "-listen=1", "-maxconnections=400")
    log = fresh.new_log()
    check("-maxconnections=400 does not fit the limit of 256 open files, of which 100 are kept for the node's "
          "own files: at most 156 connections (raise the limit with ulimit -n for more)\n" in log,
          "start-up says how many connections the limit leaves")

    peers = open_scripted_peers(fresh.port, SCRIPTED_PEERS)
    print("%d of %d scripted peers kept" % (len(peers), SCRIPTED_PEERS))
    check(100 <= len(peers) <= 106, "the node keeps its 106 inbound slots filled, no more (%d kept)" % len(peers))

    source.start()
    follower = BestHeightFollower(fresh.debug_log, fresh.log_offset)
    deadline = time.monotonic() + 180
    calls = peak = 0
    while follower.poll() < REAL_SIZE_CHAIN_BLOCKS:
        if time.monotonic() > deadline or not fresh.is_running():
            raise TestFailure("the node reached height %d of %d" % (follower.height, REAL_SIZE_CHAIN_BLOCKS))
        status, _, reply = call(fresh.rpcport, "getblockcount")
        check_equal(status, 200, "status of getblockcount during the download")
        calls += 1
        peak = max(peak, open_descriptors(fresh.process.pid))
        time.sleep(0.5)
    print("download done; %d RPC calls answered, at most %d descriptors open" % (calls, peak))
    check(peak < FILE_LIMIT, "the node stayed below its limit of open files (%d)" % peak)

    log = fresh.new_log()
    for text in ("AppendBlockFile failed", "could not be written", "accept failed", "flood control"):
        check(text not in log, "no %r in the node's log" % text)
    status, _, reply = call(fresh.rpcport, "getconnectioncount")
    check(reply["result"] <= 156, "at most 156 connections (%s)" % reply["result"])
    tip = re.findall(r"^SetBestChain: new best=\S+\s+height=%d\b" % REAL_SIZE_CHAIN_BLOCKS, log, re.M)
    check(tip, "the node ends on the peer's tip")

    for peer in peers:
        peer.close()
    check_equal(fresh.stop(), 0, "exit status of the limited node")
    check_equal(source.stop(), 0, "exit status of the source")


if __name__ == "__main__":
    NodeTest("net_descriptor_limit").main(body)
