#!/usr/bin/python3
"""Clients without the password cannot crowd out those with it: a hostile client keeps 70
connections open that never finish their first request line (with -rpcssl: that never
send a ClientHello), reopening every one the server closes, while a legitimate client
calls getblockcount on a fresh connection ten times a second. Every call must be
answered, and soon: the bound is far below the 5 s a stranger may take for its first
head, so a client that had to wait for a stranger's slot would fail it."""

import http.client
import selectors
import shutil
import socket
import ssl
import subprocess
import threading
import time

from framework import NodeTest, SkipTest, check, check_equal
from rpc_util import AUTH, start_server

HOSTILE_CONNECTIONS = 70
SECONDS = 12        # more than two first-head deadlines of the server
ANSWER_BOUND = 2.5  # seconds; a starved client waits 5 s or is refused


class HalfOpenFlood:
    """Keeps HOSTILE_CONNECTIONS connections to the port open, each having sent `opening`;
    one the server closes is opened again at once."""

    def __init__(self, port, opening):
        self.port, self.opening = port, opening
        self.selector = selectors.DefaultSelector()
        self.stopping = threading.Event()
        self.opened = 0
        self.failed_connects = 0
        self.thread = threading.Thread(target=self._run, daemon=True)

    def _open(self):
        try:
            sock = socket.create_connection(("127.0.0.1", self.port), timeout=2)
        except OSError:
            self.failed_connects += 1
            return False
        if self.opening:
            sock.sendall(self.opening)
        sock.setblocking(False)
        self.selector.register(sock, selectors.EVENT_READ)
        self.opened += 1
        return True

    def _run(self):
        for _ in range(HOSTILE_CONNECTIONS):
            self._open()
        while not self.stopping.is_set():
            for key, _ in self.selector.select(timeout=0.05):
                sock = key.fileobj
                try:
                    data = sock.recv(65536)
                except (BlockingIOError, InterruptedError):
                    continue
                except OSError:
                    data = b""
                if data:
                    continue  # the server's parting reply; the close follows
                self.selector.unregister(sock)
                sock.close()
                while not self.stopping.is_set() and not self._open():
                    time.sleep(0.01)
        for key in list(self.selector.get_map().values()):
            key.fileobj.close()
        self.selector.close()

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.stopping.set()
        self.thread.join(10)


def legitimate_calls(port, context):
    """Calls getblockcount for SECONDS, one fresh connection each; (latencies, failures)."""
    latencies, failures = [], []
    end = time.monotonic() + SECONDS
    while time.monotonic() < end:
        start = time.monotonic()
        try:
            if context is None:
                conn = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
            else:
                conn = http.client.HTTPSConnection("127.0.0.1", port, timeout=10, context=context)
            conn.request("POST", "/", body='{"method":"getblockcount","params":[],"id":1}',
                         headers={"Authorization": AUTH, "Content-Type": "application/json"})
            reply = conn.getresponse()
            body = reply.read()
            conn.close()
            if reply.status != 200 or body != b'{"result":0,"error":null,"id":1}\n':
                failures.append("%d %r" % (reply.status, body[:100]))
        except OSError as e:
            failures.append(repr(e))
        latencies.append(time.monotonic() - start)
        time.sleep(0.1)
    return latencies, failures


def check_not_starved(node, opening, context, what):
    with HalfOpenFlood(node.rpcport, opening) as flood:
        time.sleep(0.5)  # all hostile connections are in place
        latencies, failures = legitimate_calls(node.rpcport, context)
        opened = flood.opened
    check_equal(failures, [], what + ": calls that failed")
    check(len(latencies) >= SECONDS * 5, what + ": only %d calls were made" % len(latencies))
    check(max(latencies) < ANSWER_BOUND, what + ": slowest answer took %.2f s" % max(latencies))
    # The server really closed the strangers at their deadline and they really came back.
    check(opened >= 2 * HOSTILE_CONNECTIONS, what + ": the flood opened only %d connections" % opened)
    print("%s: %d calls, slowest %.3f s, flood opened %d connections" % (what, len(latencies), max(latencies),
                                                                         opened))


def body(test):
    node = test.add_node()
    start_server(node)
    check_not_starved(node, b"POST / HTT", None, "plain")
    check_equal(node.stop(), 0, "exit status")

    if shutil.which("openssl") is None:
        raise SkipTest("the openssl tool is not installed")
    cert, key = node.path("server.cert"), node.path("server.pem")
    made = subprocess.run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout '%s' "
                          "-out '%s' -days 2 -subj /CN=localhost -addext subjectAltName=IP:127.0.0.1" % (key, cert),
                          shell=True, capture_output=True)
    check_equal(made.returncode, 0, "certificate made")
    start_server(node, "-rpcssl")
    context = ssl.create_default_context(cafile=cert)
    check_not_starved(node, b"", context, "TLS")
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("rpc_half_open").main(body)
