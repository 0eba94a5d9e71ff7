#!/usr/bin/python3
"""A node behind a SOCKS proxy on loopback, as a user behind one meets it: through a SOCKS 5
proxy a host name given to -connect travels to the proxy unresolved and the node syncs from
the peer the proxy relays to, and through a SOCKS 4 proxy a numeric -connect address does
the same; a proxy that refuses every request with an error code leaves no connection
behind, and each refused attempt's socket is closed; a proxy that goes silent in the middle
of the exchange, or one whose listening queue is full so that the connect itself hangs,
keeps neither SIGTERM nor the RPC stop from ending the node with status 0."""

import socket
import threading

from framework import NodeTest, check, check_equal, wait_until
from network import call, load_chain, make_chain, start_server_node, wait_for_heights
from rpc_util import wait_stopped

BLOCKS = 40
# Routable on paper only: the proxy relays it to a node on loopback.
PUBLIC_DEST = "1.2.3.4"


def read_exactly(conn, n):
    data = b""
    while len(data) < n:
        piece = conn.recv(n - len(data))
        if not piece:
            raise EOFError
        data += piece
    return data


class Proxy:
    """A SOCKS 4/5 server on 127.0.0.1 that plays one part for every connection: "relay" to
    a node on loopback whatever destination is asked, "refuse" with reply code 05, or
    "silent" after the greeting. It records each request and each connection the client
    closed."""

    def __init__(self, part, relay_port=None):
        self.part = part
        self.relay_port = relay_port
        self.requests = []
        self.closed_by_client = 0
        self.lock = threading.Lock()
        self.listener = socket.socket()
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(16)
        self.port = self.listener.getsockname()[1]
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                conn, _ = self.listener.accept()
            except OSError:
                return
            threading.Thread(target=self._serve, args=(conn,), daemon=True).start()

    def _serve(self, conn):
        try:
            version = read_exactly(conn, 1)
            if version == b"\x04":
                request = version + read_exactly(conn, 7)
                while not request.endswith(b"\0") or len(request) <= 8:
                    request += read_exactly(conn, 1)
                self._record(request)
                granted = self.part == "relay"
                conn.sendall(bytes([0, 0x5A if granted else 0x5B, 0, 0, 0, 0, 0, 0]))
            else:
                read_exactly(conn, 2)
                if self.part == "silent":
                    self._record(b"greeting")
                    self._wait_for_close(conn)
                    return
                conn.sendall(b"\x05\x00")
                head = read_exactly(conn, 5)
                request = head + read_exactly(conn, head[4] + 2)
                self._record(request)
                code = 0 if self.part == "relay" else 5
                conn.sendall(bytes([5, code, 0, 1, 127, 0, 0, 1, 0, 80]))
            if self.part == "relay":
                self._relay(conn)
            else:
                self._wait_for_close(conn)
        except (OSError, EOFError):
            pass
        finally:
            conn.close()

    def _record(self, request):
        with self.lock:
            self.requests.append(request)

    def _wait_for_close(self, conn):
        # A close with the rest of the reply unread arrives as a reset.
        try:
            while conn.recv(4096):
                pass
        except ConnectionResetError:
            pass
        with self.lock:
            self.closed_by_client += 1

    def _relay(self, conn):
        upstream = socket.create_connection(("127.0.0.1", self.relay_port))

        def pump(source, sink):
            try:
                while True:
                    data = source.recv(65536)
                    if not data:
                        break
                    sink.sendall(data)
                sink.shutdown(socket.SHUT_WR)
            except OSError:
                pass

        back = threading.Thread(target=pump, args=(upstream, conn), daemon=True)
        back.start()
        pump(conn, upstream)
        back.join()
        upstream.close()

    def close(self):
        self.listener.close()


def full_listener():
    """A listening socket that never accepts, its queue filled so that a further connect to
    it hangs."""
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(0)
    fillers = []
    for _ in range(4):
        filler = socket.socket()
        filler.setblocking(False)
        filler.connect_ex(listener.getsockname())
        fillers.append(filler)
    return listener, fillers


def request_count(proxy):
    with proxy.lock:
        return len(proxy.requests)


def body(test):
    chain = make_chain(test, BLOCKS)
    source = test.add_node()
    load_chain(source, chain)
    start_server_node(source)

    # SOCKS 5 (the default): the name goes to the proxy as it is, with the default port.
    relay5 = Proxy("relay", source.port)
    fresh = test.add_node()
    start_server_node(fresh, "-proxy=127.0.0.1:%d" % relay5.port, "-dns", "-connect=peer.example.invalid")
    wait_for_heights([fresh], BLOCKS, timeout=120)
    check_equal(relay5.requests[0], b"\x05\x01\x00\x03\x14peer.example.invalid" + (46740).to_bytes(2, "big"),
                "the SOCKS 5 request for the name")
    check_equal([p["addr"] for p in call(fresh, "getpeerinfo")], ["peer.example.invalid"], "the peer behind the proxy")
    check_equal(fresh.stop(), 0, "exit status behind the SOCKS 5 proxy")
    relay5.close()

    # SOCKS 4: an IPv4 address, with the user id "user".
    relay4 = Proxy("relay", source.port)
    fresh4 = test.add_node()
    start_server_node(fresh4, "-proxy=127.0.0.1:%d" % relay4.port, "-socks=4", "-connect=%s:46740" % PUBLIC_DEST)
    wait_for_heights([fresh4], BLOCKS, timeout=120)
    check_equal(relay4.requests[0], b"\x04\x01" + (46740).to_bytes(2, "big") + socket.inet_aton(PUBLIC_DEST) + b"user\0",
                "the SOCKS 4 request")
    check_equal(fresh4.stop(), 0, "exit status behind the SOCKS 4 proxy")
    relay4.close()
    check_equal(source.stop(), 0, "exit status of the source")

    # Refused requests: no connection counts, and the node closes each attempt's socket.
    refusing = Proxy("refuse")
    node = test.add_node()
    start_server_node(node, "-proxy=127.0.0.1:%d" % refusing.port, "-connect=%s:46740" % PUBLIC_DEST)
    wait_until(lambda: refusing.closed_by_client >= 2, 60, "two refused attempts closed by the node")
    check_equal(call(node, "getconnectioncount"), 0, "connections after refused attempts")
    check_equal(call(node, "getpeerinfo"), [], "peers after refused attempts")
    node.wait_for_log("ERROR: Proxy error: connection refused\n")
    check_equal(node.stop(), 0, "exit status behind the refusing proxy")
    refusing.close()

    # A proxy silent after the greeting, with a time-out of ten minutes less a millisecond:
    # SIGTERM ends the node while the exchange waits, and so does the RPC stop.
    silent = Proxy("silent")
    for stop in ("signal", "rpc"):
        seen = request_count(silent)
        start_server_node(node, "-proxy=127.0.0.1:%d" % silent.port, "-timeout=599999",
                          "-connect=%s:46740" % PUBLIC_DEST)
        wait_until(lambda: request_count(silent) > seen, 30, "the node's greeting to the silent proxy")
        check_equal(call(node, "getconnectioncount"), 0, "connections while the exchange waits")
        if stop == "signal":
            check_equal(node.stop(), 0, "exit status after SIGTERM during the exchange")
        else:
            call(node, "stop")
            check_equal(wait_stopped(node, 60), 0, "exit status after stop during the exchange")
    silent.close()

    # A proxy whose connect hangs: the shutdown does not wait for it either.
    listener, fillers = full_listener()
    start_server_node(node, "-proxy=127.0.0.1:%d" % listener.getsockname()[1], "-timeout=599999",
                      "-connect=%s:46740" % PUBLIC_DEST)
    node.wait_for_log("trying connection %s:46740" % PUBLIC_DEST)
    call(node, "stop")
    check_equal(wait_stopped(node, 60), 0, "exit status after stop during a hanging connect")
    for s in fillers + [listener]:
        s.close()


if __name__ == "__main__":
    NodeTest("net_socks_proxy").main(body)
