#!/usr/bin/python3
"""Replies of megabytes to clients that do not read them.

A wallet that paid 10,000 addresses in one payment answers listtransactions "*" 100000 with
2.6 MB of JSON. Eight clients ask for it and read nothing (their receive buffers of
4 KB full at once):

- the node's memory grows by little more than the eight reply texts while they wait (each
  waiting reply also kept the memory its listing had taken, several times its size: 16 MB
  a client here, 115 MB for a listing of 14 MB);
- meanwhile the others are served at once: getinfo and getbalance (under the chain's and
  the wallet's locks, which no waiting reply holds) and a reader of the same reply, as is
  a reader of a decoded transaction of 25,000 outputs (6 MB), whose address texts no
  longer take the process's memory map lock by turns;
- each waiting client is closed once it has taken nothing for the idle time (30 s).

Figures of the run are printed.
"""

import http.client
import json
import os
import socket
import struct
import time

from framework import NodeTest, check, wait_until
from network import rss_kib
from p2p_util import varint
from key_util import sha256d
from rpc_util import AUTH, result, rpc
from test_rpc_wallet import start_funded_node

OUTPUTS = 25000
RECIPIENTS = 10000
STALLED = 8
BASE58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"


def address(payload):
    """The base58check text of a version byte and payload."""
    data = payload + sha256d(payload)[:4]
    n, text = int.from_bytes(data, "big"), ""
    while n:
        n, r = divmod(n, 58)
        text = BASE58[r] + text
    return "1" * (len(data) - len(data.lstrip(b"\0"))) + text


def wide_transaction():
    """A transaction of one input and OUTPUTS outputs to key hashes nobody has, as hex."""
    raw = struct.pack("<iI", 1, int(time.time())) + varint(1) + os.urandom(32) + struct.pack("<I", 0)
    raw += varint(0) + struct.pack("<I", 0xFFFFFFFF) + varint(OUTPUTS)
    for n in range(OUTPUTS):
        script = b"\x76\xa9\x14" + os.urandom(20) + b"\x88\xac"
        raw += struct.pack("<q", 1000 + n) + varint(len(script)) + script
    return (raw + struct.pack("<I", 0)).hex()


def stalled_request(port, body):
    """A client that sends its request and never reads: a receive buffer of 4 KB."""
    s = socket.socket()
    s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    s.connect(("127.0.0.1", port))
    s.sendall(b"POST / HTTP/1.1\r\nAuthorization: " + AUTH.encode() + b"\r\nContent-Length: %d\r\n\r\n" % len(body)
              + body)
    return s


def reply_started(s):
    """Whether the node has begun to send the socket its reply: made whole before the first byte."""
    try:
        return len(s.recv(1, socket.MSG_PEEK | socket.MSG_DONTWAIT)) > 0
    except BlockingIOError:
        return False


def drained(s, timeout):
    """Everything the socket still gives until the peer closes it: (bytes, closed)."""
    s.settimeout(timeout)
    total = 0
    try:
        while True:
            chunk = s.recv(65536)
            if not chunk:
                return total, True
            total += len(chunk)
    except (socket.timeout, ConnectionResetError):
        return total, False


def timed(node, method, *params):
    started = time.monotonic()
    value, error = rpc(node, method, *params)
    check(error is None, "%s failed: %r" % (method, error))
    return value, time.monotonic() - started


def settled_rss(node):
    """Resident memory once it stops moving (the replies made and queued), in MB."""
    last = None
    for _ in range(40):
        now = rss_kib(node.process) // 1024
        if last is not None and abs(now - last) <= 2:
            return now
        last = now
        time.sleep(0.5)
    return last


def call_body(method, *params):
    return json.dumps({"method": method, "params": list(params), "id": 1}).encode()


def body(test):
    node, _, _ = start_funded_node(test)
    recipients = {address(bytes([53]) + os.urandom(20)): 0.01 for _ in range(RECIPIENTS)}
    check(rpc(node, "sendmany", "miner", recipients)[1] is None, "the payment to %d addresses" % RECIPIENTS)
    listing = call_body("listtransactions", "*", 100000)
    reply = rpc_body(node, listing)
    size_mb = len(reply) / 1e6
    check(len(json.loads(reply)["result"]) > RECIPIENTS, "the listing holds the payment's entries")
    base = settled_rss(node)

    started = time.monotonic()
    clients = [stalled_request(node.rpcport, listing) for _ in range(STALLED)]
    # The calls below are timed beside replies that wait, not beside listings still being made
    # under the wallet's lock (on a loaded machine the memory settles before the last is made).
    wait_until(lambda: all(reply_started(s) for s in clients), 60, "the stalled clients' replies")
    waiting = settled_rss(node)
    grown = waiting - base
    print("%d clients stalled on listings of %.1f MB each: memory %d MB -> %d MB (+%.1f MB a client)" % (
        STALLED, size_mb, base, waiting, grown / STALLED))
    check(grown / STALLED < 3 * size_mb,
          "a stalled reply of %.1f MB costs %.1f MB while its client does not read" % (size_mb, grown / STALLED))

    worst = 0
    for call in (("getinfo",), ("getbalance",), ("getblockcount",)) * 3:
        worst = max(worst, timed(node, *call)[1])
    reading = time.monotonic()
    check(rpc_body(node, listing) == reply, "another reader gets the same listing")
    listed = time.monotonic() - reading
    decode = call_body("decoderawtransaction", wide_transaction())
    reading = time.monotonic()
    check(len(json.loads(rpc_body(node, decode))["result"]["vout"]) == OUTPUTS, "a wide transaction decodes")
    decoded = time.monotonic() - reading
    print("beside them: worst of getinfo, getbalance, getblockcount %.3f s; the listing read in %.2f s, "
          "a decoded transaction of %d outputs in %.2f s" % (worst, listed, OUTPUTS, decoded))
    check(worst < 1.0, "calls beside the stalled clients took up to %.2f s" % worst)

    # Closed after the idle time: 30 s in which they took nothing (what the system's buffers
    # took of each reply is still there to read, up to the close).
    time.sleep(max(0, started + 40 - time.monotonic()))
    for s in clients:
        got, closed = drained(s, 10)
        check(closed, "a stalled client is closed after the idle time (%d of %d bytes read)" % (got, len(reply)))
        s.close()
    print("stalled clients closed; memory %d MB" % settled_rss(node))
    check(result(node, "getblockcount") > 0, "the node serves on")


def rpc_body(node, body):
    c = http.client.HTTPConnection("127.0.0.1", node.rpcport, timeout=60)
    c.request("POST", "/", body, {"Authorization": AUTH})
    data = c.getresponse().read()
    c.close()
    return data


if __name__ == "__main__":
    NodeTest("rpc_slow_reader").main(body)
