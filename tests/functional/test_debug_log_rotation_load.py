#!/usr/bin/python3
"""logrotate's two ways on a node at work: a fresh node downloads 1,500 blocks of about
16 KB from a peer with -debug and -logtimestamps while 32 RPC clients call methods named
for the client and the call (each logs its method line).

Rename and SIGHUP, 30 times, with a storm of SIGHUPs (some hundreds a second) between
them: every answered call's line is in exactly one of the files, whole, in each client's
order; none of a call started 0.1 s after a rotation's SIGHUP is in a file rotated away.
Whole also beside the lines that the network thread logs in two calls ("sending: getdata "
and "(37 bytes)"), which another thread's line used to split now and then
("sending: getdata ThreadRPCServer method=c10_4").
Copy and truncate, 5 times: the node goes on at the start of the truncated file (O_APPEND),
so no file holds a run of NUL bytes where the old lines were. The download ends on the
peer's tip and the node stops with status 0."""

import os
import re
import signal
import socket
import threading
import time

from framework import NodeTest, check, check_equal, wait_until
from large_chain import LARGE_CHAIN_BLOCKS, large_chain_file
from rpc_util import read_reply, request, result, start_server

CLIENTS = 32
ROTATIONS = 30
COPIES = 5
LINE = re.compile(r"^(?:\d\d/\d\d/\d\d \d\d:\d\d:\d\d )?ThreadRPCServer method=c(\d+)_(\d+)$")


class Clients:
    """32 threads calling until stopped; remembers when each call started."""

    def __init__(self, port):
        self.port, self.stopping = port, threading.Event()
        self.answered, self.failures, self.started = [0] * CLIENTS, [], {}
        self.threads = [threading.Thread(target=self._run, args=(k,)) for k in range(CLIENTS)]
        for t in self.threads:
            t.start()

    def _run(self, k):
        i = 0
        while not self.stopping.is_set():
            self.started[(k, i)] = time.monotonic()
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=30) as sock:
                    sock.sendall(request('{"method":"c%d_%d","params":[],"id":1}' % (k, i)))
                    head, _ = read_reply(sock, 30)
            except OSError as e:
                self.failures.append("c%d_%d: %r" % (k, i, e))
                return
            if not head.startswith(b"HTTP/1.1 404"):
                self.failures.append("c%d_%d: %r" % (k, i, head[:40]))
                return
            i += 1
            self.answered[k] = i

    def stop(self):
        self.stopping.set()
        for t in self.threads:
            t.join()
        check_equal(self.failures, [], "calls that failed")


def method_lines(paths, gaps=False):
    """{(client, call): index of the file} over the files in order; checks that the lines
    are whole and in each client's order, with no gap unless gaps allows them."""
    where, seen = {}, [0] * CLIENTS
    for index, path in enumerate(paths):
        with open(path, "rb") as f:
            data = f.read()
        check(b"\0" not in data, "no NUL bytes in %s" % os.path.basename(path))
        for line in data.decode("utf-8", "replace").splitlines():
            if "method=c" not in line:
                continue
            m = LINE.match(line)
            check(m is not None, "a whole method line in %s: %r" % (os.path.basename(path), line[:120]))
            k, i = int(m.group(1)), int(m.group(2))
            check(i == seen[k] or (gaps and i > seen[k]),
                  "client %d's line %d came where line %d was due" % (k, i, seen[k]))
            seen[k] = i + 1
            where[(k, i)] = index
    return where, seen


def hup_storm(node, stopping, sent):
    while not stopping.is_set():
        for _ in range(20):
            node.send_signal(signal.SIGHUP)
            sent[0] += 1
        time.sleep(0.05)


def body(test):
    chain = large_chain_file()
    source = test.add_node()
    status, _, err = source.run("-loadblock=" + chain, timeout=280)
    check_equal(status, 0, "exit status of the import: %s" % err)
    source.start()

    node = test.add_node()
    start_server(node, "-debug", "-logtimestamps", "-connect=127.0.0.1:%d" % source.port)
    clients = Clients(node.rpcport)

    # Rename and SIGHUP, with storms of SIGHUPs in between.
    rotated, hups = [], []
    stopping, sent = threading.Event(), [0]
    storm = threading.Thread(target=hup_storm, args=(node, stopping, sent))
    storm.start()
    started = time.monotonic()
    for n in range(1, ROTATIONS + 1):
        time.sleep(0.4)
        path = node.debug_log + ".%d" % n
        os.rename(node.debug_log, path)
        node.send_signal(signal.SIGHUP)
        hups.append(time.monotonic())
        rotated.append(path)
    stopping.set()
    storm.join()
    print("%d rotations and %d SIGHUPs in %.1f s" % (ROTATIONS, sent[0] + ROTATIONS, time.monotonic() - started))

    # Copy and truncate.
    copies = []
    for n in range(1, COPIES + 1):
        time.sleep(0.5)
        path = node.debug_log + ".copy%d" % n
        with open(node.debug_log, "rb") as f, open(path, "wb") as g:
            g.write(f.read())
        os.truncate(node.debug_log, 0)
        copies.append(path)
    clients.stop()
    time.sleep(0.5)

    # Up to the copies, every line is in one file; those between a copy and its truncation
    # are lost, as copytruncate loses them.
    where, seen = method_lines(rotated + [node.debug_log + ".copy1"])
    answered_then = {(k, i) for (k, i), t in clients.started.items() if t < hups[-1]}
    missing = [c for c in answered_then if c not in where and c[1] < clients.answered[c[0]]]
    check(len(missing) == 0 or all(clients.started[c] > hups[-1] - 0.1 for c in missing),
          "%d lines of calls answered before the last rotation are in no file" % len(missing))
    late = [c for c, index in where.items() if index < sum(1 for t in hups if t + 0.1 < clients.started[c])]
    check_equal(late, [], "lines of calls started after a rotation found in a file rotated away")
    method_lines(copies[1:] + [node.debug_log], gaps=True)
    check(os.path.getsize(node.debug_log) < os.path.getsize(copies[0]) + 10 * 1024 * 1024,
          "debug.log holds what came after its last truncation")

    wait_until(lambda: result(node, "getblockcount") == LARGE_CHAIN_BLOCKS, 240, "the download of the peer's chain")
    print("%d calls, %d lines across %d files" % (sum(clients.answered), len(where), len(rotated) + 1))
    check_equal(node.stop(), 0, "exit status")
    check_equal(source.stop(), 0, "exit status of the source")


if __name__ == "__main__":
    NodeTest("debug_log_rotation_load").main(body)
