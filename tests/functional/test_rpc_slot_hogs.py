#!/usr/bin/python3
"""Clients that hold the password cannot shut the others out. The server serves 64
connections at once; here 64 authorised clients take every slot, first by keeping their
kept-alive connections silent after one call (as a client library's connection pool does),
then by sending a head that announces 100,000 body bytes and trickling a byte every 2 s,
each hog reconnecting whenever the server closes it. Each time a 65th authorised client,
on a fresh connection, must be answered within 1 s, again and again; and a hog trickling
its body alone must be cut off once its time is up."""

import socket
import threading
import time

from framework import NodeTest, check, check_equal
from rpc_util import AUTH, read_reply, request, start_server

SLOTS = 64
CALLS = 6            # calls of the 65th client per scenario, 0.5 s apart
ANSWER_BOUND = 1.0   # seconds
TRICKLE_HEAD = ("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: %s\r\nContent-Length: 100000\r\n\r\n{"
                % AUTH).encode()
CALL = request('{"method":"getblockcount","params":[],"id":1}')


def idle_hog(port):
    """A kept-alive connection that made one call and then stays silent."""
    sock = socket.create_connection(("127.0.0.1", port), timeout=10)
    sock.sendall(CALL)
    head, body = read_reply(sock)
    check(head.startswith(b"HTTP/1.1 200 OK\r\n"), "a hog's call was refused: %r" % head[:60])
    return sock


def trickle_hog(port):
    sock = socket.create_connection(("127.0.0.1", port), timeout=10)
    sock.sendall(TRICKLE_HEAD)
    return sock


class Hogs:
    """SLOTS connections made by `opener`; one the server closes is opened again, and with
    `trickle` every open one gets a body byte every 2 s."""

    def __init__(self, port, opener, trickle):
        self.port, self.opener, self.trickle = port, opener, trickle
        self.socks = [opener(port) for _ in range(SLOTS)]
        self.reopened = 0
        self.stopping = threading.Event()
        self.thread = threading.Thread(target=self._run, daemon=True)

    def _closed(self, sock):
        sock.setblocking(False)
        try:
            return sock.recv(65536) == b""
        except BlockingIOError:
            return False
        except OSError:
            return True
        finally:
            sock.setblocking(True)

    def _run(self):
        next_byte = time.monotonic() + 2
        while not self.stopping.wait(0.05):
            for i, sock in enumerate(self.socks):
                if self._closed(sock):
                    sock.close()
                    self.socks[i] = self.opener(self.port)
                    self.reopened += 1
            if self.trickle and time.monotonic() >= next_byte:
                next_byte += 2
                for sock in self.socks:
                    try:
                        sock.sendall(b" ")
                    except OSError:
                        pass

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.stopping.set()
        self.thread.join(10)
        for sock in self.socks:
            sock.close()


def newcomer_calls(port):
    latencies, failures = [], []
    for _ in range(CALLS):
        start = time.monotonic()
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=10) as sock:
                sock.sendall(CALL)
                head, body = read_reply(sock)
            if not head.startswith(b"HTTP/1.1 200 OK\r\n") or body != b'{"result":0,"error":null,"id":1}\n':
                failures.append(head[:40] + body[:60])
        except OSError as e:
            failures.append(repr(e))
        latencies.append(time.monotonic() - start)
        time.sleep(0.5)
    return latencies, failures


def body(test):
    node = test.add_node()
    start_server(node)
    for what, opener, trickle in (("silent keep-alive", idle_hog, False), ("trickled bodies", trickle_hog, True)):
        with Hogs(node.rpcport, opener, trickle) as hogs:
            time.sleep(0.3)
            latencies, failures = newcomer_calls(node.rpcport)
            reopened = hogs.reopened
        print("%s: 65th client's calls took at most %.3f s; hogs reopened %d times"
              % (what, max(latencies), reopened))
        check_equal(failures, [], what + ": calls of the 65th client that failed")
        check(max(latencies) < ANSWER_BOUND, what + ": the slowest call of the 65th client took %.2f s"
              % max(latencies))
        # Each call took a hog's slot, and the hog came back for it.
        check(reopened >= CALLS - 1, what + ": the hogs lost only %d connections" % reopened)

    # A body that trickles in, never silent for the idle time-out, still has an end:
    # 30 s for the idle time and 1.5 s for its 100,000 bytes.
    sock = trickle_hog(node.rpcport)
    start = time.monotonic()
    closed = False
    while not closed and time.monotonic() - start < 45:
        try:
            sock.sendall(b" ")
        except OSError:
            closed = True
            break
        sock.settimeout(2)
        try:
            closed = sock.recv(65536) == b""
        except socket.timeout:
            pass
        except OSError:
            closed = True
    sock.close()
    seconds = time.monotonic() - start
    print("a body trickled alone was cut off after %.1f s" % seconds)
    check(closed, "a trickled body held its connection for %.0f s" % seconds)
    check(29 < seconds < 36, "the trickled body was cut off after %.1f s, not after about 31.5 s" % seconds)
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("rpc_slot_hogs").main(body)
