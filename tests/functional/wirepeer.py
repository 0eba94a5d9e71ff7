"""A scripted peer of the whole-network tests: it speaks the node's wire protocol over one
TCP connection, so a test decides every byte a peer sends (the handshake, pings, inventory,
requests, blocks and transactions) and can send what no honest peer would (oversized
headers, bad checksums, unknown commands, floods, forged blocks).

    peer = WirePeer.connect(node.port)
    peer.handshake(start_height=0)
    peer.send("ping", u64(7))
    command, payload = peer.expect("pong")

It also reads block files (the import format: magic, length, block) into blocks with their
hashes, so a test can serve a chain it has on disk. Standard library only.
"""

import os
import random
import socket
import struct
import time

from p2p_util import NODE_NETWORK, PROTOCOL_VERSION, TESTNET_MAGIC, ip_bytes, sha256d

INIT_PROTO_VERSION = 209
HEADER_SIZE = 24
MAX_MESSAGE_SIZE = 0x02000000
MSG_TX = 1
MSG_BLOCK = 2


class PeerClosed(Exception):
    """The node closed the connection."""


# ---- values as the wire writes them ----

def checksum(payload):
    return sha256d(payload)[:4]


def u8(n):
    return struct.pack("<B", n)


def u32(n):
    return struct.pack("<I", n)


def i32(n):
    return struct.pack("<i", n)


def u64(n):
    return struct.pack("<Q", n)


def i64(n):
    return struct.pack("<q", n)


def compact_size(n):
    if n < 253:
        return u8(n)
    if n <= 0xFFFF:
        return b"\xfd" + struct.pack("<H", n)
    if n <= 0xFFFFFFFF:
        return b"\xfe" + u32(n)
    return b"\xff" + u64(n)


def var_bytes(data):
    return compact_size(len(data)) + data


def var_str(text):
    return var_bytes(text.encode())


def vector(items):
    return compact_size(len(items)) + b"".join(items)


def net_address(ip="127.0.0.1", port=0, services=NODE_NETWORK, time_field=None):
    """A network address: with time_field, the form of "addr" entries; without, the form
    of the version message."""
    body = u64(services) + ip_bytes(ip) + struct.pack(">H", port)
    return (u32(time_field) + body) if time_field is not None else body


def inv(kind, hash_bytes):
    return i32(kind) + hash_bytes


def hash_hex(hash_bytes):
    """The text form nodes print: the hash's bytes from the most significant."""
    return hash_bytes[::-1].hex()


def hash_from_hex(text):
    return bytes.fromhex(text)[::-1]


class Reader:
    """Reads wire values from a payload; raises ValueError past its end."""

    def __init__(self, data):
        self.data = data
        self.pos = 0

    def take(self, n):
        if self.pos + n > len(self.data):
            raise ValueError("payload ends early")
        out = self.data[self.pos:self.pos + n]
        self.pos += n
        return out

    def u8(self):
        return self.take(1)[0]

    def u32(self):
        return struct.unpack("<I", self.take(4))[0]

    def i32(self):
        return struct.unpack("<i", self.take(4))[0]

    def u64(self):
        return struct.unpack("<Q", self.take(8))[0]

    def compact_size(self):
        first = self.u8()
        if first < 253:
            return first
        return struct.unpack({253: "<H", 254: "<I", 255: "<Q"}[first], self.take({253: 2, 254: 4, 255: 8}[first]))[0]

    def var_bytes(self):
        return self.take(self.compact_size())

    def inv_list(self):
        return [(self.i32(), self.take(32)) for _ in range(self.compact_size())]

    def rest(self):
        out = self.data[self.pos:]
        self.pos = len(self.data)
        return out

    def at_end(self):
        return self.pos == len(self.data)


# ---- blocks ----

class Block:
    """A block as serialised bytes, with its header fields and hash."""

    def __init__(self, raw):
        self.raw = raw
        self.header = raw[:80]
        self.hash = sha256d(self.header)
        self.version, = struct.unpack("<i", raw[:4])
        self.prev_hash = raw[4:36]
        self.merkle_root = raw[36:68]
        self.time, self.bits, self.nonce = struct.unpack("<III", raw[68:80])


def read_block_file(path, magic=TESTNET_MAGIC):
    """The blocks of a block file in file order (magic, 4-byte length, block)."""
    blocks = []
    with open(path, "rb") as f:
        data = f.read()
    pos = 0
    while True:
        pos = data.find(magic, pos)
        if pos < 0 or pos + 8 > len(data):
            break
        length, = struct.unpack("<I", data[pos + 4:pos + 8])
        blocks.append(Block(data[pos + 8:pos + 8 + length]))
        pos += 8 + length
    return blocks


def write_block_file(path, blocks, magic=TESTNET_MAGIC):
    with open(path, "wb") as f:
        for block in blocks:
            f.write(magic + u32(len(block.raw)) + block.raw)


# ---- the connection ----

class WirePeer:
    def __init__(self, sock, magic=TESTNET_MAGIC):
        self.sock = sock
        self.magic = magic
        self.buffer = b""
        self.received = []  # (command, payload) of every message read, in order
        self.peer_version = None

    @classmethod
    def connect(cls, port, host="127.0.0.1", magic=TESTNET_MAGIC, timeout=10, source=None):
        """Connects to the node; source (an address) binds the local end, as a peer in a
        network namespace of the test would."""
        sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        sock.settimeout(timeout)
        if source:
            sock.bind((source, 0))
        sock.connect((host, port))
        return cls(sock, magic)

    @classmethod
    def listen(cls, host="127.0.0.1"):
        """A listening socket a node can be told to connect to (-connect=host:port)."""
        server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        server.bind((host, 0))
        server.listen(4)
        return server

    @classmethod
    def accept(cls, server, timeout=30, magic=TESTNET_MAGIC):
        server.settimeout(timeout)
        sock, _ = server.accept()
        sock.settimeout(timeout)
        return cls(sock, magic)

    def close(self):
        try:
            self.sock.close()
        except OSError:
            pass

    # ---- sending ----

    def frame(self, command, payload, magic=None, length=None, check=None):
        """The bytes of one message; magic, length and checksum may be forged."""
        name = command.encode() if isinstance(command, str) else command
        return ((magic if magic is not None else self.magic) + name.ljust(12, b"\x00")[:12]
                + u32(len(payload) if length is None else length)
                + (checksum(payload) if check is None else check) + payload)

    def send_raw(self, data):
        try:
            self.sock.sendall(data)
        except (BrokenPipeError, ConnectionResetError) as e:
            raise PeerClosed(str(e))

    def send(self, command, payload=b"", **forged):
        self.send_raw(self.frame(command, payload, **forged))

    def send_in_pieces(self, data, piece=1, pause=0.0):
        """Sends bytes in small writes, as a slow link delivers them."""
        for pos in range(0, len(data), piece):
            self.send_raw(data[pos:pos + piece])
            if pause:
                time.sleep(pause)

    def version_payload(self, start_height=0, nonce=None, version=PROTOCOL_VERSION, user_agent="/wirepeer:1.0/",
                        their_port=0):
        return (i32(version) + u64(NODE_NETWORK) + i64(int(time.time()))
                + net_address("127.0.0.1", their_port) + net_address("127.0.0.1", 0)
                + u64(nonce if nonce is not None else random.getrandbits(63) | 2)
                + var_str(user_agent) + i32(start_height))

    # ---- receiving ----

    def _fill(self, n, deadline):
        while len(self.buffer) < n:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise socket.timeout("no complete message in time")
            self.sock.settimeout(remaining)
            try:
                chunk = self.sock.recv(65536)
            except ConnectionResetError as e:
                raise PeerClosed(str(e))
            if not chunk:
                raise PeerClosed("the node closed the connection")
            self.buffer += chunk

    def receive(self, timeout=10):
        """The next message as (command, payload); checks the magic and checksum."""
        deadline = time.monotonic() + timeout
        self._fill(HEADER_SIZE, deadline)
        header = self.buffer[:HEADER_SIZE]
        if header[:4] != self.magic:
            raise ValueError("message with a foreign magic %s" % header[:4].hex())
        command = header[4:16].rstrip(b"\x00").decode("ascii", "replace")
        length, = struct.unpack("<I", header[16:20])
        self._fill(HEADER_SIZE + length, deadline)
        payload = self.buffer[HEADER_SIZE:HEADER_SIZE + length]
        self.buffer = self.buffer[HEADER_SIZE + length:]
        if checksum(payload) != header[20:24]:
            raise ValueError("%s message with a bad checksum" % command)
        self.received.append((command, payload))
        return command, payload

    def expect(self, wanted, timeout=10, answer_pings=True):
        """Reads messages until one of the wanted command(s) arrives; returns it. Pings on the
        way are answered, as an honest peer does."""
        wanted = (wanted,) if isinstance(wanted, str) else tuple(wanted)
        deadline = time.monotonic() + timeout
        while True:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise socket.timeout("no %s message in time" % "/".join(wanted))
            command, payload = self.receive(remaining)
            if command in wanted:
                return command, payload
            if answer_pings and command == "ping" and len(payload) >= 8:
                self.send("pong", payload[:8])

    def closed_by_node(self, timeout=10):
        """True when the node closes the connection within the time (messages it sends
        before that are read and dropped)."""
        deadline = time.monotonic() + timeout
        try:
            while True:
                self.receive(max(0.01, deadline - time.monotonic()))
        except PeerClosed:
            return True
        except socket.timeout:
            return False
        except ValueError:
            return False

    # ---- conversations ----

    def handshake(self, start_height=0, timeout=10, **version_fields):
        """Sends "version", reads the node's "version" and "verack", and answers "verack"."""
        self.send("version", self.version_payload(start_height, **version_fields))
        _, payload = self.expect("version", timeout)
        self.peer_version = Reader(payload).i32()
        self.expect("verack", timeout)
        self.send("verack")
        return self.peer_version

    def ping(self, nonce=None, timeout=10):
        nonce = random.getrandbits(64) if nonce is None else nonce
        self.send("ping", u64(nonce))
        deadline = time.monotonic() + timeout
        while True:
            _, payload = self.expect("pong", max(0.01, deadline - time.monotonic()))
            if payload[:8] == u64(nonce):
                return True

    def send_inv(self, items):
        self.send("inv", vector([inv(kind, h) for kind, h in items]))

    def send_getdata(self, items):
        self.send("getdata", vector([inv(kind, h) for kind, h in items]))

    def send_getblocks(self, locator_hashes, stop=b"\x00" * 32):
        self.send("getblocks", i32(PROTOCOL_VERSION) + vector(list(locator_hashes)) + stop)

    def serve_blocks(self, blocks, until, timeout=60):
        """Answers the node's "getblocks" with inventory from the chain and its "getdata"
        with the blocks, until until() is true; returns how many blocks were sent."""
        by_hash = {b.hash: b for b in blocks}
        order = {b.hash: i for i, b in enumerate(blocks)}
        sent = 0
        deadline = time.monotonic() + timeout
        while not until():
            if time.monotonic() > deadline:
                raise socket.timeout("the node did not finish its download in time")
            try:
                command, payload = self.receive(0.5)
            except socket.timeout:
                continue
            if command == "getblocks":
                r = Reader(payload)
                r.i32()
                locator = [r.take(32) for _ in range(r.compact_size())]
                start = 0
                for h in locator:
                    if h in order:
                        start = order[h] + 1
                        break
                self.send_inv([(MSG_BLOCK, b.hash) for b in blocks[start:start + 500]])
            elif command == "getdata":
                for kind, h in Reader(payload).inv_list():
                    if kind == MSG_BLOCK and h in by_hash:
                        self.send("block", by_hash[h].raw)
                        sent += 1
            elif command == "ping" and len(payload) >= 8:
                self.send("pong", payload[:8])
        return sent


def random_bytes(n, seed=None):
    rng = random.Random(seed)
    return bytes(rng.getrandbits(8) for _ in range(n))


def data_path(*names):
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", *names)
