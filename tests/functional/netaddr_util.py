"""Addresses of every kind as a scripted peer sends them and as "peers.dat" stores them:
the node's 16-byte form of an address text (IPv4 behind ::ffff:, IPv6 as it is, the node's
own Tor prefix), "addr" payloads of such addresses, the "addr" entries and the version
addresses a peer receives, and the entries of "peers.dat" read back. The judgement of
what may be a peer on the Internet comes from Python's ipaddress module, not from the node."""

import base64
import ipaddress
import socket
import struct
import time

from p2p_util import NODE_NETWORK, PROTOCOL_VERSION, TESTNET_MAGIC, sha256d
from wirepeer import Reader, WirePeer, compact_size, i32, i64, u32, u64, var_str

# The node's own prefix of Tor addresses (not the usual fd87:d87e:eb43::/48).
ONION_PREFIX = bytes([0xDD, 0x87, 0xDB, 0x7E, 0xEE, 0x43])


def addr_bytes(text):
    """The 16 bytes the node keeps for an address text: "a.b.c.d", an IPv6 literal, or a
    name ending in ".onion" (16 base32 characters of 10 bytes)."""
    if text.endswith(".onion"):
        return ONION_PREFIX + base64.b32decode(text[:-len(".onion")].upper())
    ip = ipaddress.ip_address(text)
    if ip.version == 4:
        return b"\0" * 10 + b"\xff\xff" + ip.packed
    return ip.packed


def bytes_text(raw):
    """The text of 16 address bytes: IPv4 for the mapped form, else IPv6 (compressed)."""
    if raw[:12] == b"\0" * 10 + b"\xff\xff":
        return str(ipaddress.IPv4Address(raw[12:]))
    if raw[:6] == ONION_PREFIX:
        return base64.b32encode(raw[6:]).decode().lower() + ".onion"
    return str(ipaddress.IPv6Address(raw))


def service_text(raw, port):
    """How the node writes a service: a.b.c.d:port, or [v6]:port."""
    text = bytes_text(raw)
    return "%s:%d" % (text, port) if ":" not in text else "[%s]:%d" % (text, port)


def net_address(text, port, seen_time=None, services=NODE_NETWORK):
    """An address in the wire form; with seen_time the form of "addr" entries."""
    body = u64(services) + addr_bytes(text) + struct.pack(">H", port)
    return (u32(seen_time) + body) if seen_time is not None else body


def addr_payload(entries):
    """An "addr" of (text, port, seen_time) entries."""
    return compact_size(len(entries)) + b"".join(net_address(t, p, s) for t, p, s in entries)


def read_addr(payload):
    """The (16 bytes, port, seen time, services) of each entry of an "addr" payload."""
    r = Reader(payload)
    out = []
    for _ in range(r.compact_size()):
        seen = r.u32()
        services = r.u64()
        raw = r.take(16)
        port, = struct.unpack(">H", r.take(2))
        out.append((raw, port, seen, services))
    return out


def version_payload(their_text, their_port, my_text="0.0.0.0", my_port=0, nonce=0x5EED17):
    """A version message naming the node as their_text:their_port and us as my_text."""
    return (i32(PROTOCOL_VERSION) + u64(NODE_NETWORK) + i64(int(time.time()))
            + net_address(their_text, their_port) + net_address(my_text, my_port)
            + u64(nonce) + var_str("/netaddr-test:1.0/") + i32(0))


def read_version(payload):
    """version, (addrMe bytes, port), (addrFrom bytes, port) of a received version."""
    r = Reader(payload)
    version = r.i32()
    r.u64()
    r.take(8)
    fields = []
    for _ in range(2):
        r.u64()
        raw = r.take(16)
        port, = struct.unpack(">H", r.take(2))
        fields.append((raw, port))
    return version, fields[0], fields[1]


def connect(port, host, source=None, timeout=10):
    """A WirePeer on IPv4 or IPv6, by the family of host."""
    family = socket.AF_INET6 if ":" in host else socket.AF_INET
    sock = socket.socket(family, socket.SOCK_STREAM)
    sock.settimeout(timeout)
    if source:
        sock.bind((source, 0))
    sock.connect((host, port))
    return WirePeer(sock)


def handshake(peer, node_text, node_port, my_text="0.0.0.0", my_port=0):
    """Version and verack both ways; returns the node's version payload."""
    peer.send("version", version_payload(node_text, node_port, my_text, my_port))
    _, theirs = peer.expect("version")
    peer.expect("verack")
    peer.send("verack")
    return theirs


def read_peers_dat(path):
    """The entries of "peers.dat": (16 bytes, port, seen time, source bytes, tried) each,
    after checking its magic and checksum."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != TESTNET_MAGIC or sha256d(data[:-32]) != data[-32:]:
        raise ValueError("peers.dat has another magic or a bad checksum")
    r = Reader(data[4:-32])
    r.u8()
    r.var_bytes()
    n_new, n_tried, _buckets = r.i32(), r.i32(), r.i32()
    out = []
    for i in range(n_new + n_tried):
        r.i32()
        seen = r.u32()
        r.u64()
        raw = r.take(16)
        port, = struct.unpack(">H", r.take(2))
        source = r.take(16)
        r.take(12)
        out.append((raw, port, seen, source, i >= n_new))
    return out


def global_unicast(text):
    """Whether ipaddress takes the address for one a peer on the Internet may have: global
    (not private, reserved, loopback, link-local, shared or a documentation range) and not
    multicast; IPv4-mapped addresses are judged by the IPv4 address they carry."""
    ip = ipaddress.ip_address(text)
    if ip.version == 6 and ip.ipv4_mapped is not None:
        ip = ip.ipv4_mapped
    return ip.is_global and not ip.is_multicast and not ip.is_unspecified
