"""Hashes and base58check texts of keys and addresses, computed in the test itself so that
the node's results are checked against an independent implementation. Standard library
only."""

import hashlib

from framework import check

B58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"
# Version bytes of the test network: key and script addresses, private keys; and the main
# network's key addresses, for wrong-network cases.
KEY_VERSION, SCRIPT_VERSION, SECRET_VERSION, MAIN_KEY_VERSION = 53, 112, 181, 28


def sha256d(data):
    return hashlib.sha256(hashlib.sha256(data).digest()).digest()


def hash160(data):
    return hashlib.new("ripemd160", hashlib.sha256(data).digest()).digest()


def base58check(version, payload):
    data = bytes([version]) + payload
    data += sha256d(data)[:4]
    n = int.from_bytes(data, "big")
    text = ""
    while n:
        n, r = divmod(n, 58)
        text = B58[r] + text
    return "1" * (len(data) - len(data.lstrip(b"\0"))) + text


def point_bytes(point, compressed=True):
    """An elliptic-curve point (python3-ecdsa's) as a serialised public key: 33 bytes
    compressed, 65 uncompressed. The coordinates are taken as Python integers: where
    python3-gmpy2 is installed, the library hands out gmpy2 numbers, which have no
    to_bytes."""
    x, y = int(point.x()), int(point.y())
    if compressed:
        return bytes([2 + (y & 1)]) + x.to_bytes(32, "big")
    return b"\x04" + x.to_bytes(32, "big") + y.to_bytes(32, "big")


def unbase58check(text):
    """(version, payload) of a base58check text."""
    n = 0
    for c in text:
        n = n * 58 + B58.index(c)
    data = n.to_bytes((n.bit_length() + 7) // 8, "big")
    data = b"\0" * (len(text) - len(text.lstrip("1"))) + data
    check(sha256d(data[:-4])[:4] == data[-4:], "checksum of %s" % text)
    return data[0], data[1:-4]
