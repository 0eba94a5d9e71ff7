#!/usr/bin/python3
"""-printtoconsole into a pipe, as users run it.

A reader that ends (`mosVantreld -printtoconsole | head -n 5`): the node's next write used
to end it with SIGPIPE, mid-start or mid-flush of its wallet. It now drops the lines and
goes on: RPC answers and a stop ends it with status 0, as after any run.

A reader that stops reading (a pager left on its first screen): once the pipe was full,
every thread that logged waited in its write with whatever locks it held, so RPC calls,
`stop` and SIGTERM all hung until the reader read again. Now a write waits for the reader
at most two seconds once and then drops lines until the reader takes some: 32 clients'
calls are answered, `stop` ends the node, and what the reader finds later says how many
lines it missed."""

import os
import re
import subprocess
import threading
import time

from framework import NodeTest, TestFailure, check, check_equal, wait_until
from rpc_util import PASSWORD, USER, can_connect, read_reply, request
import socket

CLIENTS = 32
CALLS = 40
STOP_BOUND = 60  # seconds from the stop request to the node's end; without the bound, never


def start_piped(test, node, *extra):
    """Starts the node with -printtoconsole and its standard output a pipe; returns
    (process, read end of the pipe)."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(
        node.command(["-server", "-rpcuser=" + USER, "-rpcpassword=" + PASSWORD, "-printtoconsole"] + list(extra)),
        stdin=subprocess.DEVNULL, stdout=write_end, stderr=subprocess.DEVNULL, env=test.node_environment())
    os.close(write_end)
    node.process = process
    return process, read_end


def call(port, method, timeout=30):
    with socket.create_connection(("127.0.0.1", port), timeout=timeout) as sock:
        sock.sendall(request('{"method":"%s","params":[],"id":1}' % method))
        head, _ = read_reply(sock, timeout)
    return head


def wait_rpc(node, process):
    wait_until(lambda: can_connect(node.rpcport) or process.poll() is not None, 60, "node%d's RPC port" % node.index)
    check(process.poll() is None, "the node runs (exit status %r)" % process.poll())


def fill_pipe(node):
    """Calls of 32 clients while nobody reads: their lines fill the pipe; all are answered."""
    failures, answered = [], [0] * CLIENTS

    def client(k):
        for i in range(CALLS):
            try:
                head = call(node.rpcport, "c%d_%d_%s" % (k, i, "x" * 200))
            except OSError as e:
                failures.append("c%d_%d: %r" % (k, i, e))
                return
            if not head.startswith(b"HTTP/1.1 404"):
                failures.append("c%d_%d: %r" % (k, i, head[:40]))
                return
            answered[k] += 1

    threads = [threading.Thread(target=client, args=(k,)) for k in range(CLIENTS)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    check_equal(failures, [], "calls beside a pipe nobody reads")
    check_equal(sum(answered), CLIENTS * CALLS, "calls answered")


def stop(node, process):
    """Stops the node by RPC; returns its exit status."""
    started = time.monotonic()
    head = call(node.rpcport, "stop")
    check(head.startswith(b"HTTP/1.1 200"), "stop is answered: %r" % head[:40])
    try:
        status = process.wait(STOP_BOUND)
    except subprocess.TimeoutExpired:
        raise TestFailure("the node did not end within %d s of stop" % STOP_BOUND)
    node.process = None
    print("stop to exit: %.1f s" % (time.monotonic() - started))
    return status


def reader_that_ends(test):
    node = test.add_node()
    process, read_end = start_piped(test, node)
    # What head -n 5 does: read the first lines, then close the pipe.
    with os.fdopen(read_end, "rb") as pipe:
        lines = [pipe.readline() for _ in range(5)]
    check(all(line.endswith(b"\n") for line in lines), "five whole lines came: %r" % lines)
    wait_rpc(node, process)
    for i in range(20):
        head = call(node.rpcport, "after_the_reader_%d" % i)
        check(head.startswith(b"HTTP/1.1 404"), "a call after the reader ended is answered: %r" % head[:40])
    check(process.poll() is None, "the node goes on without its reader")
    check_equal(node.stop(), 0, "exit status after the reader ended")


def reader_that_stops(test):
    node = test.add_node()
    process, read_end = start_piped(test, node, "-debug")
    wait_rpc(node, process)
    fill_pipe(node)

    # The reader comes back: what it reads are whole lines, and before the next ones the
    # count of those it missed.
    chunks = []
    drain = threading.Thread(target=lambda: chunks.extend(iter(lambda: os.read(read_end, 65536), b"")))
    drain.start()
    wait_until(lambda: call(node.rpcport, "reader_back") and b"method=reader_back\n" in b"".join(chunks), 30,
               "the lines after the reader came back")

    check_equal(stop(node, process), 0, "exit status")
    drain.join()
    os.close(read_end)
    text = b"".join(chunks).decode("utf-8", "replace")
    check(text.endswith("mosVantrel exited\n\n"), "the output ends with the shutdown: %r" % text[-200:])
    notices = re.findall(r"^(\d+) log lines? could not be written \(its reader took nothing for 2 s\)$", text, re.M)
    check(notices, "the reader is told that lines were left out")
    check(text.index("could not be written") < text.index("method=reader_back"), "the count comes before the new lines")
    lines = text.splitlines()
    for at, line in enumerate(lines):
        # Only the line a stop cut short may be a piece, and the count follows it.
        cut = at + 1 < len(lines) and "could not be written" in lines[at + 1]
        if "method=c" in line and not cut:
            check(re.match(r"^ThreadRPCServer method=c\d+_\d+_x{200}$", line), "a whole method line: %r" % line[:80])
    print("%d lines left out, %d method lines read" % (sum(int(n) for n in notices), text.count("method=c")))


def stop_beside_a_full_pipe(test):
    node = test.add_node()
    process, read_end = start_piped(test, node, "-debug")
    wait_rpc(node, process)
    fill_pipe(node)
    check_equal(stop(node, process), 0, "exit status of a stop beside a full pipe")
    os.close(read_end)


def body(test):
    reader_that_ends(test)
    reader_that_stops(test)
    stop_beside_a_full_pipe(test)


if __name__ == "__main__":
    NodeTest("debug_log_console_pipe").main(body)
