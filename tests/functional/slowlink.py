"""A TCP relay that stands in for a slow, far or unsteady line between two nodes of a test:
latency each way with jitter, a rate limit, stalls (the relay stops forwarding and sends
nothing: no FIN, no RST), a trickle of a few bytes a second, and a line that goes dead for
good. Standard library only; threads in the test's own process.

    relay = Relay(("127.0.0.1", node.port), delay=0.3, rate=125000)
    other.start("-connect=127.0.0.1:%d" % relay.port)
    relay.stall()            # both directions stop, the sockets stay open
    relay.resume()
    relay.set(rate=2)        # a trickle of two bytes a second
    relay.close()

Every direction holds at most what the line would carry in flight (rate x delay) plus a
small window, so a sender meets back pressure in its own socket as over a real line and
its send queue grows, instead of the relay taking everything at once.
"""

import collections
import random
import socket
import threading
import time

# What a direction holds beyond rate x delay: about what the kernels of a real line would.
WINDOW = 64 * 1024
# Largest piece read or written at a time; a limited rate writes smaller pieces.
PIECE = 16 * 1024


class _Direction:
    """One way of one connection: a reader that stamps what arrives with the time it is due at
    the far end, and a writer that hands it on at that time and at the rate."""

    def __init__(self, relay, source, sink, name):
        self.relay = relay
        self.source = source
        self.sink = sink
        self.name = name
        self.queue = collections.deque()  # (due time, bytes)
        self.held = 0
        self.last_due = 0.0
        self.cond = threading.Condition()
        self.ended = False
        self.bytes_forwarded = 0
        self.threads = [threading.Thread(target=self._read, daemon=True),
                        threading.Thread(target=self._write, daemon=True)]

    def start(self):
        for t in self.threads:
            t.start()

    def _cap(self):
        rate = self.relay.rate
        in_flight = int(rate * self.relay.delay) if rate else 4 * 1024 * 1024
        return WINDOW + in_flight

    def _read(self):
        try:
            while not self.ended:
                with self.cond:
                    while not self.ended and (self.held >= self._cap() or self.relay.dead):
                        self.cond.wait(0.1)
                    if self.ended:
                        return
                data = self.source.recv(PIECE)
                if not data:
                    # The far side closed: what was sent still arrives, then the FIN.
                    with self.cond:
                        self.queue.append((None, b""))
                        self.cond.notify_all()
                    return
                with self.cond:
                    delay = self.relay.delay + random.uniform(0, self.relay.jitter)
                    # A line keeps the order of its bytes: jitter delays, never reorders.
                    due = max(time.monotonic() + delay, self.last_due)
                    self.last_due = due
                    self.queue.append((due, data))
                    self.held += len(data)
                    self.cond.notify_all()
        except OSError:
            with self.cond:
                self.queue.append((None, b""))
                self.cond.notify_all()

    def _write(self):
        try:
            while True:
                with self.cond:
                    while not self.queue or self.relay.stalled_now():
                        if self.ended:
                            return
                        self.cond.wait(0.05)
                    due, data = self.queue[0]
                if due is None:
                    # A dead line passes no FIN either.
                    while self.relay.dead and not self.ended:
                        time.sleep(0.1)
                    self.sink.shutdown(socket.SHUT_WR)
                    return
                wait = due - time.monotonic()
                if wait > 0:
                    time.sleep(min(wait, 0.05))
                    continue
                rate = self.relay.rate
                if rate:
                    # Pieces of about 20 ms of the line, so a stall or a change of rate is
                    # felt at once; at a trickle, one byte at a time.
                    n = max(1, min(len(data), int(rate / 50)))
                else:
                    n = len(data)
                sent = self.sink.send(data[:n])
                self.bytes_forwarded += sent
                with self.cond:
                    if sent == len(data):
                        self.queue.popleft()
                    else:
                        self.queue[0] = (due, data[sent:])
                    self.held -= sent
                    self.cond.notify_all()
                if rate:
                    time.sleep(sent / rate)
        except OSError:
            return

    def end(self):
        with self.cond:
            self.ended = True
            self.cond.notify_all()


class Relay:
    """Listens on a free loopback port (or the given address) and joins every connection made
    to it with a new connection to target, through the line's settings. The settings apply to
    both directions and may change at any time (set, stall, resume, kill)."""

    def __init__(self, target, delay=0.0, jitter=0.0, rate=None, listen=("127.0.0.1", 0)):
        self.target = target
        self.delay = delay
        self.jitter = jitter
        self.rate = rate
        self.dead = False
        self.stall_until = 0.0
        self.connections = []
        self.sockets = []
        self.lock = threading.Lock()
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(listen)
        self.listener.listen(16)
        self.port = self.listener.getsockname()[1]
        self.closed = False
        threading.Thread(target=self._accept, daemon=True).start()

    def set(self, delay=None, jitter=None, rate=None):
        if delay is not None:
            self.delay = delay
        if jitter is not None:
            self.jitter = jitter
        if rate is not None:
            self.rate = rate or None

    def stall(self, seconds=None):
        """Stops forwarding, for the given seconds or until resume; nothing is closed."""
        self.stall_until = float("inf") if seconds is None else time.monotonic() + seconds

    def resume(self):
        self.stall_until = 0.0

    def kill(self):
        """The line goes dead for good: nothing passes any more, no FIN and no RST, and the
        sockets stay open until close."""
        self.dead = True

    def stalled_now(self):
        return self.dead or time.monotonic() < self.stall_until

    def bytes_forwarded(self):
        """Bytes handed on so far, (towards the target, back from it)."""
        with self.lock:
            return (sum(c[0].bytes_forwarded for c in self.connections),
                    sum(c[1].bytes_forwarded for c in self.connections))

    def _accept(self):
        while not self.closed:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            try:
                server = socket.create_connection(self.target, timeout=10)
                server.settimeout(None)
            except OSError:
                client.close()
                continue
            for s in (client, server):
                s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
                # Small kernel buffers, so that what is held is the line's, not the kernel's.
                s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, WINDOW)
                s.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, WINDOW)
            pair = (_Direction(self, client, server, "up"), _Direction(self, server, client, "down"))
            with self.lock:
                self.connections.append(pair)
                self.sockets += [client, server]
            for d in pair:
                d.start()

    def close(self):
        self.closed = True
        try:
            self.listener.close()
        except OSError:
            pass
        with self.lock:
            for pair in self.connections:
                for d in pair:
                    d.end()
            for s in self.sockets:
                try:
                    s.close()
                except OSError:
                    pass
