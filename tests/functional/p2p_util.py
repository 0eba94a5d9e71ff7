"""A scripted peer for whole-node tests: speaks the framed test-network protocol to a node
on loopback (version handshake, addresses), and reads "peers.dat" entries back."""

import socket
import struct
import time

from key_util import sha256d

TESTNET_MAGIC = bytes([0xC1, 0xC6, 0xC1, 0xC6])
PROTOCOL_VERSION = 3000000
NODE_NETWORK = 1


def frame(command, payload):
    """A message: magic, command padded to 12 bytes, payload size, checksum, payload."""
    return (TESTNET_MAGIC + command.encode().ljust(12, b"\0") + struct.pack("<I", len(payload)) +
            sha256d(payload)[:4] + payload)


def varint(n):
    if n < 0xFD:
        return bytes([n])
    if n <= 0xFFFF:
        return b"\xfd" + struct.pack("<H", n)
    return b"\xfe" + struct.pack("<I", n)


def read_varint(data, pos):
    """The compact size at data[pos]: its value and the position after it."""
    n = data[pos]
    if n < 0xFD:
        return n, pos + 1
    width = {0xFD: 2, 0xFE: 4, 0xFF: 8}[n]
    return int.from_bytes(data[pos + 1:pos + 1 + width], "little"), pos + 1 + width


def ip_bytes(ipv4):
    """The 16 bytes of an IPv4 address as the node stores and sends it (IPv4-mapped IPv6)."""
    return b"\0" * 10 + b"\xff\xff" + socket.inet_aton(ipv4)


def net_address(ipv4, port, with_time=None):
    """A peer address; with_time adds the leading seen-time of "addr" entries."""
    head = struct.pack("<I", with_time) if with_time is not None else b""
    return head + struct.pack("<Q", NODE_NETWORK) + ip_bytes(ipv4) + struct.pack(">H", port)


class Peer:
    """One TCP connection to a node, with the messages it received so far."""

    def __init__(self, port, host="127.0.0.1", timeout=10, source=None):
        """source: the local address to connect from (any port)."""
        self.sock = socket.create_connection((host, port), timeout=timeout,
                                             source_address=(source, 0) if source else None)
        self.buffer = b""
        self.messages = []

    def close(self):
        self.sock.close()

    def send(self, command, payload=b""):
        self.sock.sendall(frame(command, payload))

    def send_version(self, node_port, nonce=0x5EED, node_ip="127.0.0.1"):
        payload = (struct.pack("<iQq", PROTOCOL_VERSION, NODE_NETWORK, int(time.time())) +
                   net_address(node_ip, node_port) + net_address("0.0.0.0", 0) +
                   struct.pack("<Q", nonce) + varint(len(b"/p2p-test:1.0/")) + b"/p2p-test:1.0/" +
                   struct.pack("<i", 0))
        self.send("version", payload)

    def send_addr(self, addresses, seen_time):
        """An "addr" of (ipv4, port) pairs, each seen at seen_time."""
        self.send("addr", varint(len(addresses)) +
                  b"".join(net_address(ip, port, seen_time) for ip, port in addresses))

    def handshake(self, node_port, timeout=10, node_ip="127.0.0.1"):
        self.send_version(node_port, node_ip=node_ip)
        self.wait_for("verack", timeout)
        self.send("verack")

    def _read(self, timeout):
        self.sock.settimeout(timeout)
        try:
            data = self.sock.recv(65536)
        except socket.timeout:
            return True
        if not data:
            return False
        self.buffer += data
        while len(self.buffer) >= 24:
            size = struct.unpack("<I", self.buffer[16:20])[0]
            if len(self.buffer) < 24 + size:
                break
            command = self.buffer[4:16].rstrip(b"\0").decode()
            self.messages.append((command, self.buffer[24:24 + size]))
            self.buffer = self.buffer[24 + size:]
        return True

    def wait_for(self, command, timeout=10):
        deadline = time.time() + timeout
        while time.time() < deadline:
            for name, payload in self.messages:
                if name == command:
                    return payload
            if not self._read(max(0.05, min(0.5, deadline - time.time()))):
                raise ConnectionError("the node closed the connection before %r" % command)
        raise TimeoutError("no %r within %d s" % (command, timeout))

    def closed_by_node(self, timeout=10):
        """True when the node closes the connection within the time."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            try:
                if not self._read(0.2):
                    return True
            except (ConnectionResetError, BrokenPipeError):
                return True
        return False
