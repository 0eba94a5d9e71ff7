#!/usr/bin/python3
"""Connections that come and go by the thousand leave the node as they found it. A node
holding the 2,000-block chain first meets 200 connections at once, more than its 75 inbound
slots (-maxconnections 125 less the 50 kept for outbound peers): 75 are kept, the rest are
closed at once, and once the 200 leave the slots are free for an honest peer again. Then
2,800 connections end in every way a peer on the open network ends them: closed at once,
after "version", after one byte, in the middle of a header, reset, half-closed after
"version", and reset after reading the node's answer; and 600 finish the handshake, ask
for blocks or addresses or ping, and leave, some with a reset.

Afterwards the node holds the descriptors and threads it held before the storm, its memory
has not grown with the connections, it answers getinfo and getpeerinfo at once, a fresh
node syncs the chain from it, and it stops with status 0 within seconds."""

import os
import random
import socket
import struct
import threading
import time

from framework import TEST_BLOCK_COUNT, TEST_BLOCKS, NodeTest, check, check_equal, wait_until
from network import block_count, call, require_network, rss_kib, start_server_node
from wirepeer import MSG_BLOCK, WirePeer, read_block_file

INBOUND_SLOTS = 75
AT_ONCE = 200
ENDINGS = 7
ROUGH_CONNECTIONS = 400 * ENDINGS
HANDSHAKES = 600
WORKERS = 16
# Memory the node may gain over the storm: allocator slack, not a per-connection cost
# (3,400 connections leaking even 2 KB each would pass it).
RSS_GROWTH_BOUND_KIB = 6 * 1024
ANSWER_BOUND = 1.0
STOP_BOUND = 10


def descriptors(node):
    return len(os.listdir("/proc/%d/fd" % node.process.pid))


def threads(node):
    return len(os.listdir("/proc/%d/task" % node.process.pid))


def settled_counts(node):
    """Descriptors and threads once the node has let go of its closed peers; the RPC
    server's thread of a call just made may still be on its way out, so wait for a quiet
    moment in which both stay put."""
    seen = []

    def quiet():
        seen.append((descriptors(node), threads(node)))
        return len(seen) >= 5 and len(set(seen[-5:])) == 1
    wait_until(quiet, 30, "the node's descriptors and threads to settle", interval=0.2)
    return seen[-1]


def still_open(sock):
    """Whether the node kept the connection (nothing to read yet, and not closed)."""
    sock.settimeout(0.05)
    try:
        return sock.recv(1) != b""
    except socket.timeout:
        return True
    except OSError:
        return False


def run_workers(job, count):
    """Runs job(0) .. job(count - 1) on WORKERS threads; returns the exceptions raised."""
    jobs = iter(range(count))
    lock = threading.Lock()
    errors = []

    def work():
        while True:
            with lock:
                i = next(jobs, None)
            if i is None:
                return
            try:
                job(i)
            except Exception as e:  # noqa: BLE001 - every failure is reported by the caller
                errors.append(e)
    workers = [threading.Thread(target=work) for _ in range(WORKERS)]
    for w in workers:
        w.start()
    for w in workers:
        w.join()
    return errors


def reset_on_close(sock):
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))


def rough_ending(port, version, i):
    sock = socket.create_connection(("127.0.0.1", port), timeout=10)
    try:
        ending = i % ENDINGS
        if ending == 1:
            sock.sendall(version)
        elif ending == 2:
            sock.sendall(b"\x00")
        elif ending == 3:
            sock.sendall(version[:30])
        elif ending == 4:
            sock.sendall(version)
            reset_on_close(sock)
        elif ending == 5:
            sock.sendall(version)
            sock.shutdown(socket.SHUT_WR)
            try:
                sock.recv(4096)
            except OSError:
                pass
        elif ending == 6:
            sock.sendall(version)
            sock.recv(200)
            reset_on_close(sock)
    finally:
        sock.close()


def handshake_and_leave(port, blocks, i):
    peer = WirePeer.connect(port, timeout=30)
    try:
        peer.handshake(timeout=30)
        kind = i % 3
        if kind == 0:
            peer.send("getaddr")
            peer.send_getblocks([blocks[random.randrange(len(blocks) - 10)].hash])
            peer.expect("inv", timeout=30)
        elif kind == 1:
            peer.send_getdata([(MSG_BLOCK, blocks[random.randrange(1, len(blocks))].hash)])
            peer.expect("block", timeout=30)
        else:
            peer.ping(timeout=30)
        if i % 2:
            reset_on_close(peer.sock)
    finally:
        peer.close()


def honest_handshake(node):
    peer = WirePeer.connect(node.port, timeout=10)
    try:
        peer.handshake(timeout=10)
        check(peer.ping(timeout=10), "the honest peer got no pong")
    finally:
        peer.close()


def timed_call(node, method):
    started = time.monotonic()
    result = call(node, method, timeout=30)
    took = time.monotonic() - started
    check(took < ANSWER_BOUND, "%s took %.2f s after the storm" % (method, took))
    return result


def body(test):
    node = test.add_node()
    status, _, err = node.run("-loadblock=" + TEST_BLOCKS, timeout=240)
    check_equal(status, 0, "exit status of the import: %s" % err)
    blocks = read_block_file(TEST_BLOCKS)
    start_server_node(node)
    require_network(node)
    honest_handshake(node)
    fds_before, threads_before = settled_counts(node)
    rss_before = rss_kib(node.process)

    crowd = [socket.create_connection(("127.0.0.1", node.port), timeout=10) for _ in range(AT_ONCE)]
    wait_until(lambda: len(call(node, "getpeerinfo")) == INBOUND_SLOTS, 30, "the inbound slots to fill")
    time.sleep(0.5)
    kept = sum(still_open(sock) for sock in crowd)
    check_equal(kept, INBOUND_SLOTS, "connections kept of %d at once" % AT_ONCE)
    for sock in crowd:
        sock.close()
    wait_until(lambda: not call(node, "getpeerinfo"), 30, "the crowd's slots to be freed")
    honest_handshake(node)

    version = WirePeer(None).frame("version", WirePeer(None).version_payload())
    errors = run_workers(lambda i: rough_ending(node.port, version, i), ROUGH_CONNECTIONS)
    check(not errors, "%d of the rough connections failed, first: %r" % (len(errors), errors[:1]))
    errors = run_workers(lambda i: handshake_and_leave(node.port, blocks, i), HANDSHAKES)
    check(not errors, "%d of the handshaking peers failed, first: %r" % (len(errors), errors[:1]))

    wait_until(lambda: not call(node, "getpeerinfo"), 30, "every peer of the storm to be gone")
    fds_after, threads_after = settled_counts(node)
    check_equal(fds_after, fds_before, "descriptors after the storm")
    check_equal(threads_after, threads_before, "threads after the storm")
    rss_after = rss_kib(node.process)
    check(rss_after - rss_before < RSS_GROWTH_BOUND_KIB,
          "memory grew from %d to %d KiB over the storm" % (rss_before, rss_after))
    timed_call(node, "getinfo")
    check_equal(timed_call(node, "getpeerinfo"), [], "peers after the storm")

    fresh = test.add_node()
    start_server_node(fresh, "-connect=127.0.0.1:%d" % node.port)
    wait_until(lambda: block_count(fresh) == TEST_BLOCK_COUNT, 120, "the fresh node to sync")
    check_equal(fresh.stop(), 0, "exit status of the fresh node")

    started = time.monotonic()
    check_equal(node.stop(timeout=STOP_BOUND), 0, "exit status after the storm")
    print("stopped in %.1f s; descriptors %d, threads %d, memory %d -> %d KiB"
          % (time.monotonic() - started, fds_after, threads_after, rss_before, rss_after))


if __name__ == "__main__":
    NodeTest("net_connection_churn").main(body)
