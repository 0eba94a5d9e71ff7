#!/usr/bin/python3
"""The method line of every RPC call reaches debug.log whole, in the order of the calls,
within a fraction of a second, and stays there however the node ends: 16 clients at once
call methods named for the client and the call (unknown methods, logged like any other),
and the node then ends by SIGTERM, by SIGSEGV and by SIGABRT sent from outside, each right
after the last reply arrived. Every line of an answered call must be in the file, none
broken, each client's in its own order."""

import re
import resource
import signal
import socket
import threading
import time

from framework import NodeTest, check, check_equal
from rpc_util import read_reply, request, start_server

CLIENTS = 16
CALLS = 150
VISIBLE_BOUND = 0.5  # seconds from the last reply until its line is in the file
LINE = re.compile(r"^ThreadRPCServer method=c(\d+)_(\d+)$")


def client(port, k, answered, failures):
    for i in range(CALLS):
        method = "c%d_%d" % (k, i)
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=10) as sock:
                sock.sendall(request('{"method":"%s","params":[],"id":1}' % method))
                head, body = read_reply(sock)
        except OSError as e:
            failures.append("call %s: %r" % (method, e))
            return
        if not head.startswith(b"HTTP/1.1 404 Not Found\r\n"):
            failures.append("call %s: %r" % (method, head[:40]))
            return
        answered[k] = i + 1


def run_clients(node):
    answered, failures = [0] * CLIENTS, []
    threads = [threading.Thread(target=client, args=(node.rpcport, k, answered, failures)) for k in range(CLIENTS)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    check_equal(failures, [], "calls that failed")
    return answered


def check_lines(text, answered, what):
    """Each client's lines 0..answered-1, in order, and no broken line among ours."""
    seen = [0] * CLIENTS
    for line in text.splitlines():
        if "method=c" not in line:
            continue
        m = LINE.match(line)
        check(m is not None, "%s: a broken method line: %r" % (what, line[:120]))
        k, i = int(m.group(1)), int(m.group(2))
        check(i == seen[k], "%s: client %d's line %d came where line %d was due" % (what, k, i, seen[k]))
        seen[k] += 1
    check_equal(seen, answered, what + ": method lines of each client in debug.log")


def all_lines_in(node, answered):
    try:
        check_lines(node.log_text(), answered, "")
        return True
    except Exception:
        return False


def body(test):
    # A crash signal's default action would leave a core file in the working directory.
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
    for what, signum in (("SIGTERM", signal.SIGTERM), ("SIGSEGV", signal.SIGSEGV), ("SIGABRT", signal.SIGABRT)):
        node = test.add_node()
        start_server(node)
        answered = run_clients(node)
        if signum == signal.SIGTERM:
            start = time.monotonic()
            while not all_lines_in(node, answered) and time.monotonic() - start < 5:
                time.sleep(0.01)
            seconds = time.monotonic() - start
            check(seconds < VISIBLE_BOUND, "the lines took %.2f s to reach debug.log" % seconds)
            check_lines(node.log_text(), answered, "before the stop")
        node.send_signal(signum)
        status = node.wait_exit(30)
        check_equal(status, 0 if signum == signal.SIGTERM else -signum, what + ": exit status")
        check_lines(node.log_text(), answered, "after " + what)
        print("%s: %d method lines whole and in order" % (what, sum(answered)))


if __name__ == "__main__":
    NodeTest("rpc_log_lines").main(body)
