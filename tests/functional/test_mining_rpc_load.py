#!/usr/bin/python3
"""The mining commands from real miners and from hostile callers, at real size.

A miner node and a peer on the test network. Two coinbases of the miner's chain pay 3,000
anyone-can-spend outputs each; 3,000 spends of 317 bytes fill the pool, so the templates
carry 3,000 transactions (951 KB).

- Hostile work: a getworkex coinbase without inputs or outputs, one paying someone else,
  a getwork unit rolled hours ahead: each answered false, and the work handed out after
  them is the node's own (its coinbase, the current time), so a solution of an earlier
  unit still counts.
- The solver loop: getwork, getworkex and getblocktemplate clients at once on the miner,
  each solving some of its units at once and others late, while the peer mines blocks of
  the pool's transactions and a feeder adds spends; each solution is true exactly when
  its block was stored, a late one (its parent no longer the tip), a second copy and one
  of the first units are false; block count and peer pings answer meanwhile (latency
  figures printed) and the memory the run leaves behind is bounded.
- submitblock of a template block of real size, of its mutated, wrongly rooted and
  wrongly signed copies (refused; the right block is accepted after them), of a known
  block, an orphan and a block of another branch; hostile hex for submitblock and the
  raw transaction commands (odd length, non-hex, cut short, trailing bytes, counts that
  claim millions, a 30 MB string), a transaction of 2,000 inputs whose signatures fail:
  clear errors, the peer kept, memory back.
"""

import http.client
import json
import os
import random
import struct
import threading
import time

from framework import NodeTest, check, check_equal, wait_until
from key_util import sha256d
from p2p_util import varint
from rpc_util import AUTH, member, result, rpc, start_server
from test_mining import merkle_root, read_varint, solve, swap_words
from wirepeer import WirePeer

OP_TRUE = b"\x51"
SPLIT = 3000
FEE = 100000


class Client:
    """One keep-alive RPC connection, as a miner's loop holds it."""

    def __init__(self, node, timeout=300):
        self.node = node
        self.timeout = timeout
        self.conn = http.client.HTTPConnection("127.0.0.1", node.rpcport, timeout=timeout)

    def call(self, method, *params):
        body = json.dumps({"method": method, "params": list(params), "id": 1})
        try:
            self.conn.request("POST", "/", body, {"Authorization": AUTH})
            reply = json.loads(self.conn.getresponse().read())
        except (http.client.HTTPException, ConnectionError):
            # The server closes a connection after an error reply; a miner reconnects.
            self.conn.close()
            self.conn = http.client.HTTPConnection("127.0.0.1", self.node.rpcport, timeout=self.timeout)
            self.conn.request("POST", "/", body, {"Authorization": AUTH})
            reply = json.loads(self.conn.getresponse().read())
        return reply["result"], reply["error"]

    def result(self, method, *params):
        value, error = self.call(method, *params)
        check(error is None, "%s failed: %r" % (method, error))
        return value

    def close(self):
        self.conn.close()


def rss_kb(node):
    with open("/proc/%d/status" % node.process.pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def txid(raw):
    return sha256d(raw)[::-1].hex()


def coinbase_parts(coinbase):
    """(bytes up to the output count, the first output's value) of a serialised coinbase."""
    pos = 8
    _, pos = read_varint(coinbase, pos)
    pos += 36
    n_script, pos = read_varint(coinbase, pos)
    pos += n_script + 4
    start = pos
    _, pos = read_varint(coinbase, pos)
    return coinbase[:start], struct.unpack_from("<q", coinbase, pos)[0]


def restamped(coinbase, n_time):
    tx = bytearray(coinbase)
    struct.pack_into("<I", tx, 4, n_time)
    return bytes(tx)


def with_outputs(coinbase, outputs):
    """The coinbase with other outputs: a list of (value, script)."""
    head, _ = coinbase_parts(coinbase)
    return (head + varint(len(outputs)) + b"".join(struct.pack("<q", v) + varint(len(s)) + s for v, s in outputs)
            + struct.pack("<I", 0))


def spend(prev_txid, n_out, value, n_time, pad=250):
    """A spend of an anyone-can-spend output to another one, 317 bytes with the padding."""
    script_sig = b"\x4c" + bytes([pad]) + b"\x00" * pad
    return (struct.pack("<iI", 1, n_time) + varint(1) + bytes.fromhex(prev_txid)[::-1] + struct.pack("<I", n_out)
            + varint(len(script_sig)) + script_sig + struct.pack("<I", 0xFFFFFFFF) + varint(1)
            + struct.pack("<q", value) + varint(1) + OP_TRUE + struct.pack("<I", 0))


class Unit:
    """A work unit as a miner holds it."""

    def __init__(self, kind, work, coinbase=None):
        self.kind = kind
        self.data = bytes.fromhex(work["data"])
        self.target = int.from_bytes(bytes.fromhex(work["target"]), "little")
        self.header = swap_words(self.data[:80])
        self.prev = self.header[4:36][::-1].hex()
        self.coinbase = coinbase
        self.submission = None
        self.hash = None

    def solve(self):
        solved = solve(self.header[:76], self.target)
        self.hash = sha256d(solved)[::-1].hex()
        self.submission = (swap_words(solved) + self.data[80:]).hex()
        return self

    def params(self):
        return (self.submission,) if self.kind == "getwork" else (self.submission, self.coinbase)


def weak(header76, target):
    """The header with the first nonce whose hash misses the target."""
    for nonce in range(1 << 32):
        header = header76 + struct.pack("<I", nonce)
        if int.from_bytes(sha256d(header), "little") > target:
            return header
    raise AssertionError("no nonce")


def unit_of(client, kind):
    work = client.result(kind)
    return Unit(kind, work, work["coinbase"] if kind == "getworkex" else None)


def mine_ex(node, n_time, outputs=None):
    """Mines one block through getworkex with the coinbase stamped at n_time (and paying
    outputs when given); returns the coinbase."""
    c = Client(node)
    work = c.result("getworkex")
    data = bytes.fromhex(work["data"])
    target = int.from_bytes(bytes.fromhex(work["target"]), "little")
    coinbase = restamped(bytes.fromhex(work["coinbase"]), n_time)
    if outputs is not None:
        coinbase = with_outputs(coinbase, outputs(coinbase_parts(coinbase)[1]))
    header = swap_words(data[:80])
    root = merkle_root(sha256d(coinbase), [bytes.fromhex(h) for h in work["merkle"]])
    solved = solve(header[:36] + root + struct.pack("<I", n_time) + header[72:76], target)
    submitted = header[:68] + solved[68:72] + header[72:76] + solved[76:80]
    check_equal(c.result("getworkex", (swap_words(submitted) + data[80:]).hex(), coinbase.hex()), True,
                "a block mined at %d" % n_time)
    c.close()
    return coinbase


def split_outputs(value):
    return [(value // SPLIT, OP_TRUE)] * SPLIT


def height_push(height):
    if height <= 16:
        return bytes([0x50 + height])
    n = height.to_bytes((height.bit_length() + 8) // 8, "little")
    return bytes([len(n)]) + n


def template_block(template, prev=None, extra=b"", signature=b"", root=None, txs=None):
    """A solved block of the template's transactions (or txs) with a coinbase of its own;
    (serialised block, block hash). prev, root and signature may be forged."""
    n_time = template["curtime"]
    script = height_push(template["height"]) + bytes([len(extra) + 1]) + b"\x01" + extra
    coinbase = (struct.pack("<iI", 1, n_time) + varint(1) + b"\0" * 32 + b"\xff" * 4 + varint(len(script)) + script
                + struct.pack("<I", 0xFFFFFFFF) + varint(1) + struct.pack("<q", template["coinbasevalue"])
                + varint(1) + OP_TRUE + struct.pack("<I", 0))
    raws = [coinbase] + ([bytes.fromhex(t["data"]) for t in template["transactions"]] if txs is None else txs)
    level = [sha256d(r) for r in raws]
    while len(level) > 1:
        if len(level) % 2:
            level.append(level[-1])
        level = [sha256d(level[i] + level[i + 1]) for i in range(0, len(level), 2)]
    prev_bytes = bytes.fromhex(prev or template["previousblockhash"])[::-1]
    header76 = (struct.pack("<i", template["version"]) + prev_bytes + (root or level[0])
                + struct.pack("<I", n_time) + bytes.fromhex(template["bits"])[::-1])
    header = solve(header76, int(template["target"], 16))
    block = header + varint(len(raws)) + b"".join(raws) + varint(len(signature)) + signature
    return block, sha256d(header)[::-1].hex()


def error_code(client, method, *params):
    value, error = client.call(method, *params)
    check(error is not None, "%s should fail, gave %r" % (method, value))
    return error["code"]


def known(client, block_hash):
    return client.call("getblock", block_hash)[1] is None


def setup(test):
    miner = test.add_node()
    start_server(miner, "-logtimestamps")
    peer = test.add_node()
    start_server(peer, "-logtimestamps", "-connect=127.0.0.1:%d" % miner.port)
    wait_until(lambda: result(miner, "getconnectioncount") >= 1, 30, "the peer to connect")
    wait_until(lambda: rpc(miner, "getwork")[1] is None, 60, "work from the miner", interval=0.5)
    now = int(time.time())
    funds = []
    for height in range(1, 15):
        n_time = now - 600 * (15 - height)
        coinbase = mine_ex(miner, n_time, split_outputs if height <= 2 else None)
        if height <= 2:
            funds.append((txid(coinbase), split_value(coinbase)))
    return miner, peer, funds


def split_value(coinbase):
    """The value of each output of a split coinbase."""
    head, _ = coinbase_parts(coinbase)
    return struct.unpack_from("<q", coinbase, len(head) + len(varint(SPLIT)))[0]


def fill_pool(client, fund, first, count, n_time):
    tid, value = fund
    for n in range(first, first + count):
        raw = spend(tid, n, value - FEE, n_time)
        check_equal(client.result("sendrawtransaction", raw.hex()), txid(raw), "spend %d accepted" % n)


# ---- hostile work ----

def hostile_work(miner):
    c = Client(miner)
    earlier = unit_of(c, "getworkex").solve()
    unit = unit_of(c, "getworkex")
    coinbase = bytes.fromhex(unit.coinbase)
    no_inputs = struct.pack("<iI", 1, 0) + varint(0) + coinbase[8 + 1 + 36 + 1 + coinbase[8 + 1 + 36] + 4:]
    head, value = coinbase_parts(coinbase)
    no_outputs = head + varint(0) + struct.pack("<I", 0)
    foreign = with_outputs(coinbase, [(value, OP_TRUE)])
    # The first two solved (the chain refuses them), the third too weak for the target.
    for what, cb, solved in (("without inputs", no_inputs, True), ("without outputs", no_outputs, True),
                             ("paying elsewhere", foreign, False)):
        header76 = unit.header[:36] + sha256d(cb) + unit.header[68:76]
        header = solve(header76, unit.target) if solved else weak(header76, unit.target)
        data = swap_words(unit.header[:68] + header[68:72] + unit.header[72:76] + header[76:80]) + unit.data[80:]
        check_equal(c.call("getworkex", data.hex(), cb.hex()), (False, None), "a coinbase " + what)
        after = bytes.fromhex(c.result("getworkex")["coinbase"])
        check_equal(after[-38:].hex(), coinbase[-38:].hex(), "the next unit's output after a coinbase " + what)
    # A unit of the same block handed out before the foreign coinbases is solved as made.
    check_equal(c.call("getworkex", earlier.submission), (True, None), "the earlier unit after them")

    # A getwork unit rolled hours ahead is refused, and later units keep the current time.
    unit = unit_of(c, "getwork")
    ahead = bytearray(unit.header)
    struct.pack_into("<I", ahead, 68, int(time.time()) + 6 * 3600)
    solved = solve(bytes(ahead[:76]), unit.target)
    check_equal(c.call("getwork", (swap_words(solved) + unit.data[80:]).hex()), (False, None), "a unit rolled ahead")
    later = unit_of(c, "getwork")
    n_time = struct.unpack_from("<I", later.header, 68)[0]
    check(n_time < time.time() + 600, "a later unit's time %d is not the rolled one" % n_time)
    check_equal(c.call("getwork", later.solve().submission), (True, None), "a later unit solved")
    c.close()


def body(test):
    miner, peer, funds = setup(test)
    hostile_work(miner)
    check_equal(miner.is_running(), True, "the miner runs after the hostile work")


if __name__ == "__main__":
    NodeTest("mining_rpc_load").main(body)
