#!/usr/bin/python3
"""Wrong passwords cannot exhaust the RPC server. With a password under 20 characters every
wrong attempt is answered after its own 250 ms turn, one turn after the other, so a flood
drains at four attempts a second. Eight senders flood the node with wrong-password requests:
each keeps a window of connections open (more together than the server keeps waiting), drops
its oldest and opens a new one as fast as it can, and reads nothing. Meanwhile the node's
threads and memory must stay within the server's bounds, a legitimate client must be answered
within 1 s of its connection on every call, and SIGTERM sent during the flood must end the
node within 2 s."""

import base64
import http.client
import socket
import threading
import time

from framework import NodeTest, check, check_equal
from rpc_util import AUTH, USER, start_server

SENDERS = 8
WINDOW = 40          # connections each sender keeps open: 320 in all, past the 128 kept waiting
FLOOD_SECONDS = 8    # dozens of times what the queue of turns drains meanwhile
ANSWER_BOUND = 1.0   # seconds, for every legitimate call
STOP_BOUND = 2.0     # seconds from SIGTERM to the end of the process
# The server's bounds: 64 served and 128 waiting connections, a thread each.
HANDLER_BOUND = 64 + 128
MEMORY_BOUND_KB = 64 * 1024

WRONG = ("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Basic %s\r\nContent-Length: 2\r\n\r\n{}"
         % base64.b64encode(("%s:wrong" % USER).encode()).decode()).encode()


def status_of(pid):
    """Threads and resident kilobytes of the process, from /proc."""
    values = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key, _, value = line.partition(":")
            values[key] = value.split()
    return int(values["Threads"][0]), int(values["VmRSS"][0])


class Flood:
    def __init__(self, port):
        self.port = port
        self.stopping = threading.Event()
        self.attempts = 0
        self.threads = [threading.Thread(target=self._sender, daemon=True) for _ in range(SENDERS)]

    def _sender(self):
        window = []
        while not self.stopping.is_set():
            try:
                sock = socket.create_connection(("127.0.0.1", self.port), timeout=2)
                sock.sendall(WRONG)
                window.append(sock)
                self.attempts += 1
            except OSError:
                time.sleep(0.01)
            while len(window) > WINDOW:
                window.pop(0).close()
        for sock in window:
            sock.close()

    def __enter__(self):
        for t in self.threads:
            t.start()
        return self

    def __exit__(self, *exc):
        self.stopping.set()
        for t in self.threads:
            t.join(10)


def legitimate_call(port):
    """getblockcount on a fresh connection; (seconds to connect, seconds from the connection to
    the reply, failure text or None). The connect is timed apart: while the flood's connections
    fill the kernel's accept queue, the kernel drops a connection attempt, whatever the server
    does, and the client's TCP tries again a second later; on a machine whose cores are all
    busy that happens now and then."""
    start = time.monotonic()
    connected = start
    try:
        conn = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
        conn.connect()
        connected = time.monotonic()
        conn.request("POST", "/", body='{"method":"getblockcount","params":[],"id":1}',
                     headers={"Authorization": AUTH, "Content-Type": "application/json"})
        reply = conn.getresponse()
        body = reply.read()
        conn.close()
        failure = None if reply.status == 200 and body == b'{"result":0,"error":null,"id":1}\n' else \
            "%d %r" % (reply.status, body[:100])
    except OSError as e:
        failure = repr(e)
    return connected - start, time.monotonic() - connected, failure


def body(test):
    node = test.add_node()
    start_server(node)
    pid = node.process.pid
    legitimate_call(node.rpcport)
    threads_before, rss_before = status_of(pid)

    most_threads, most_rss = threads_before, rss_before
    connects, latencies, failures = [], [], []
    with Flood(node.rpcport) as flood:
        end = time.monotonic() + FLOOD_SECONDS
        while time.monotonic() < end:
            connect_seconds, seconds, failure = legitimate_call(node.rpcport)
            connects.append(connect_seconds)
            latencies.append(seconds)
            if failure:
                failures.append(failure)
            for _ in range(2):
                threads, rss = status_of(pid)
                most_threads, most_rss = max(most_threads, threads), max(most_rss, rss)
                time.sleep(0.05)
        attempts = flood.attempts
        # The stop comes while the flood goes on.
        stop_start = time.monotonic()
        node.send_signal(15)
        status = node.wait_exit(10)
        stop_seconds = time.monotonic() - stop_start

    print("%d wrong attempts; threads %d -> at most %d; RSS %d -> at most %d kB; %d legitimate calls, "
          "slowest %.3f s after the connection, slowest connection %.3f s; stopped in %.2f s"
          % (attempts, threads_before, most_threads, rss_before, most_rss, len(latencies), max(latencies),
             max(connects), stop_seconds))
    check(attempts > 10 * FLOOD_SECONDS * 4, "the flood sent only %d attempts" % attempts)
    check(most_threads <= threads_before + HANDLER_BOUND,
          "threads grew from %d to %d, past the server's bound of %d handlers"
          % (threads_before, most_threads, HANDLER_BOUND))
    check(most_rss <= rss_before + MEMORY_BOUND_KB,
          "memory grew from %d kB to %d kB" % (rss_before, most_rss))
    check_equal(failures, [], "legitimate calls that failed")
    check(max(latencies) < ANSWER_BOUND,
          "the slowest legitimate call took %.2f s from its connection to the reply" % max(latencies))
    check_equal(status, 0, "exit status")
    check(stop_seconds < STOP_BOUND, "SIGTERM during the flood took %.2f s to end the node" % stop_seconds)
    check("ThreadRPCServer incorrect password attempt from 127.0.0.1\n" in node.log_text(),
          "the wrong attempts were logged")


if __name__ == "__main__":
    NodeTest("rpc_wrong_password_flood").main(body)
