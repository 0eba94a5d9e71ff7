#!/usr/bin/python3
"""The mining commands from real miners and from hostile callers, at real size.

A miner node and a peer on the test network; 3,000 spends of 317 bytes fill the pool, so
the templates carry 3,000 transactions (951 KB).

- Hostile work: a getworkex coinbase without inputs or outputs, one paying someone else,
  a getwork unit rolled hours ahead: each answered false, and the work handed out after
  them is the node's own (its coinbase, the current time), so a solution of an earlier
  unit still counts.
- The solver loop: getwork, getworkex and getblocktemplate clients at once on the miner,
  each solving some of its units at once and others late, while the peer mines blocks of
  the pool's transactions and a feeder adds spends; each solution is true exactly when
  its block was stored, a late one (its parent no longer the tip), a second copy and one
  of the first units are false; block count and peer pings answer meanwhile (latency
  figures printed).
- submitblock of a template block of real size, of its copy with the last transaction
  doubled (the same header) and of one wrongly rooted (refused; the right block is taken
  after them), of a known block, an orphan and a block of another branch; hostile hex
  for submitblock and the raw transaction commands (odd length, non-hex, cut short,
  trailing bytes, counts that claim millions, 30 MB strings), a transaction of 2,000
  inputs whose signatures fail: clear errors, the tip and the peer kept, and only the
  largest block's worth of bytes is read, so the node's memory peak stays within 450 MB
  (reading a 15 MB transaction whole took it past 700 MB).

Three coinbases pay the outputs: 3,000 anyone-can-spend ones each in the first two
blocks, 2,000 paying a key of the miner's wallet in the third. The miners solve in
processes of their own; the figures printed are those of the run.
"""

import concurrent.futures
import http.client
import json
import os
import random
import struct
import threading
import time

from framework import NodeTest, TestFailure, check, check_equal, wait_until
from key_util import sha256d
from network import peak_kib, rss_kib
from p2p_util import varint
from rpc_util import AUTH, member, result, rpc, start_server
from test_mining import merkle_root, read_varint, solve, swap_words
from wirepeer import WirePeer

OP_TRUE = b"\x51"
# The solvers of the miners' threads run in processes of their own, so that hashing in
# Python does not hold up the threads that time the node's answers.
SOLVERS = None
SPLIT = 3000
KEYED = 2000  # outputs paying a key of the miner's wallet, for the inputs whose signatures fail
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
        solved = solved_header(self.header[:76], self.target)
        self.hash = sha256d(solved)[::-1].hex()
        self.submission = (swap_words(solved) + self.data[80:]).hex()
        return self

    def params(self):
        return (self.submission,) if self.kind == "getwork" else (self.submission, self.coinbase)


def solved_header(header76, target):
    return SOLVERS.submit(solve, header76, target).result() if SOLVERS else solve(header76, target)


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
    solved = solved_header(header[:36] + root + struct.pack("<I", n_time) + header[72:76], target)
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


def template_block(template, prev=None, root=None, txs=None, bits=None):
    """A solved block of the template's transactions (or txs) with a coinbase of its own;
    (serialised block, block hash). prev, root and bits may be forged."""
    n_time = template["curtime"]
    script = height_push(template["height"]) + b"\x01\x01"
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
                + struct.pack("<I", n_time) + bytes.fromhex(bits or template["bits"])[::-1])
    if bits:
        target = int(bits[2:], 16) << (8 * (int(bits[:2], 16) - 3))
    else:
        target = int(template["target"], 16)
    header = solved_header(header76, target)
    block = header + varint(len(raws)) + b"".join(raws) + varint(0)
    return block, sha256d(header)[::-1].hex()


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
    pubkey = bytes.fromhex(dict(result(miner, "validateaddress", result(miner, "getnewaddress")))["pubkey"])
    pay_to_key = varint(len(pubkey)) + pubkey + b"\xac"
    for height in range(1, 15):
        n_time = now - 600 * (15 - height)
        outputs = None
        if height <= 2:
            outputs = split_outputs
        elif height == 3:
            outputs = lambda value: [(value // KEYED, pay_to_key)] * KEYED
        coinbase = mine_ex(miner, n_time, outputs)
        if height <= 3:
            funds.append((txid(coinbase), split_value(coinbase)))
    return miner, peer, funds


def split_value(coinbase):
    """The value of each output of a split coinbase."""
    head, _ = coinbase_parts(coinbase)
    _, pos = read_varint(coinbase, len(head))
    return struct.unpack_from("<q", coinbase, pos)[0]


def fill_pool(client, fund, first, count, n_time):
    tid, value = fund
    for n in range(first, first + count):
        raw = spend(tid, n, value - FEE, n_time)
        check_equal(client.result("sendrawtransaction", raw.hex()), txid(raw), "spend %d accepted" % n)


# ---- hostile work ----

def hostile_work(miner):
    """A miner's submissions reach nothing but their own check: a coinbase without inputs
    left the kept block without the input the next unit's extra nonce goes to (the node
    ended at the next getworkex), one paying elsewhere went into every later unit."""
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

    # Template requests of the block template interface: only the first "mode" is read.
    tip = c.result("getbestblockhash")
    for request in ({"capabilities": ["coinbasetxn", "workid", "longpoll"]}, {"longpollid": tip + "0"},
                    {"mode": None, "data": "00"}, {"mode": "template", "capabilities": 7}):
        value = c.result("getblocktemplate", request)
        check_equal(value["previousblockhash"], tip, "a template for %r" % request)
    for request in ({"mode": "proposal", "data": "00" * 80}, {"mode": ""}, {"mode": "Template"}, {"mode": ["template"]},
                    {"mode": {"mode": "template"}}):
        check_equal(c.call("getblocktemplate", request), (None, {"code": -8, "message": "Invalid mode"}),
                    "getblocktemplate %r" % request)
    c.close()


# ---- the solver loop ----

def quantiles(values):
    values = sorted(values)
    if not values:
        return "none"
    return "median %.0f ms, 95%% %.0f ms, max %.0f ms (%d)" % (
        1000 * values[len(values) // 2], 1000 * values[int(len(values) * 0.95)], 1000 * values[-1], len(values))


class Run:
    """The threads of one solver loop and what they saw."""

    def __init__(self, miner, peer, funds, seconds):
        self.miner, self.peer, self.funds, self.seconds = miner, peer, funds, seconds
        self.stop = threading.Event()
        self.lock = threading.Lock()
        self.records = []  # (unit, best hash just before the submission, result)
        self.first_units = []
        self.templates = []  # (seconds, transactions) of each getblocktemplate
        self.submitted_blocks = []  # (block hash, result)
        self.peer_blocks = 0
        self.peer_stale = 0
        self.work_latency = []
        self.count_latency, self.ping_latency, self.rss = [], [], []
        self.errors = []

    def guarded(self, fn, *args):
        def run():
            try:
                fn(*args)
            except Exception as e:  # reported by check() after the join
                self.errors.append("%s: %r" % (fn.__name__, e))
                self.stop.set()
        return threading.Thread(target=run, daemon=True)

    def solver(self, kind, seed):
        """A miner polling for work as its hashing units ask for it: now and then one
        unit is solved and handed in at once, another is kept and handed in late."""
        rng = random.Random(seed)
        c = Client(self.miner)
        held = []
        last_solved = 0
        while not self.stop.wait(0.02):
            start = time.monotonic()
            unit = unit_of(c, kind)
            self.work_latency.append(time.monotonic() - start)
            if len(self.first_units) < 6:
                with self.lock:
                    self.first_units.append(unit.solve())
                continue
            if time.monotonic() - last_solved < 5:
                continue
            last_solved = time.monotonic()
            if rng.random() < 0.7:
                held.append(unit.solve())
                if len(held) < 3:
                    continue
                unit = held.pop(0)
            else:
                unit.solve()
            best = c.result("getbestblockhash")
            value = c.result(kind, *unit.params())
            with self.lock:
                self.records.append((unit, best, value))
        c.close()

    def template_client(self):
        """A miner building its own blocks: templates polled, two of them solved and handed in."""
        c = Client(self.miner)
        start = time.monotonic()
        submitted = 0
        while not self.stop.wait(0.05):
            started = time.monotonic()
            template = c.result("getblocktemplate")
            self.templates.append((time.monotonic() - started, len(template["transactions"])))
            if submitted < 2 and time.monotonic() - start > self.seconds * (submitted + 1) / 3:
                block, block_hash = template_block(template)
                self.submitted_blocks.append((block_hash, c.result("submitblock", block.hex())))
                submitted += 1
        c.close()

    def peer_miner(self):
        """The peer mines a block of its pool every four seconds."""
        while not self.stop.wait(4):
            try:
                mine_ex(self.peer, int(time.time()))
                self.peer_blocks += 1
            except TestFailure:
                self.peer_stale += 1  # the miner's block came first while the peer solved

    def feeder(self):
        c = Client(self.miner)
        n = 0
        while not self.stop.wait(0.05) and n < SPLIT - 2000:
            raw = spend(self.funds[1][0], n, self.funds[1][1] - FEE, int(time.time()) - 60)
            c.result("sendrawtransaction", raw.hex())
            n += 1
        c.close()

    def monitor(self):
        c = Client(self.miner)
        wire = WirePeer.connect(self.miner.port)
        wire.handshake()
        last_ping = 0
        while not self.stop.wait(0.1):
            start = time.monotonic()
            c.result("getblockcount")
            self.count_latency.append(time.monotonic() - start)
            self.rss.append(rss_kib(self.miner.process))
            if time.monotonic() - last_ping > 0.5:
                last_ping = start = time.monotonic()
                wire.ping(timeout=60)
                self.ping_latency.append(time.monotonic() - start)
        wire.close()
        c.close()

    def go(self):
        threads = [self.guarded(self.solver, kind, i) for i, kind in enumerate(["getwork", "getwork", "getworkex"])]
        threads += [self.guarded(self.template_client), self.guarded(self.peer_miner),
                    self.guarded(self.feeder), self.guarded(self.monitor)]
        for t in threads:
            t.start()
        self.stop.wait(self.seconds)
        self.stop.set()
        for t in threads:
            t.join(120)
        check(not self.errors, "the solver loop: %s" % self.errors)


def solver_loop(miner, peer, funds):
    c = Client(miner)
    fill_pool(c, funds[0], 0, SPLIT, int(time.time()) - 60)
    start = time.monotonic()
    template = c.result("getblocktemplate")
    size = sum(len(t["data"]) // 2 for t in template["transactions"])
    print("a template of %d transactions (%d bytes) in %.2f s" % (len(template["transactions"]), size,
                                                                   time.monotonic() - start))
    check_equal(len(template["transactions"]), SPLIT, "the pool in the template")
    wait_until(lambda: len(result(peer, "getrawmempool")) == SPLIT, 60, "the pool relayed to the peer")
    rss_before = rss_kib(miner.process)
    height_before = c.result("getblockcount")

    run = Run(miner, peer, funds, int(os.environ.get("MINING_LOAD_SECONDS", "40")))
    run.go()

    outcomes = {True: 0, False: 0}
    # getwork and getworkex keep a unit count each, and both build on the same template: a
    # unit of one made in the same second as the other's unit of the same count is the same
    # block, and the second of its two solutions is refused with the block stored.
    accepted_blocks = {unit.hash for unit, _, value in run.records if value}
    for unit, best, value in run.records:
        outcomes[value] += 1
        check_equal(known(c, unit.hash), value or unit.hash in accepted_blocks,
                    "a %s solution stored exactly when it or the same block is accepted" % unit.kind)
        if unit.prev != best:
            check_equal(value, False, "a %s solution whose parent had left the tip" % unit.kind)
    stale = sum(1 for unit, best, _ in run.records if unit.prev != best)
    for block_hash, value in run.submitted_blocks:
        check(value in (None, "rejected"), "submitblock of a template block gave %r" % value)
        if value is None:
            check(known(c, block_hash), "a template block submitted and taken is stored")
    accepted = [unit for unit, _, value in run.records if value]
    check(accepted, "some solutions were accepted: %r" % outcomes)
    # The same solution again, and units handed out at the start, many tips ago.
    check_equal(c.call(accepted[0].kind, *accepted[0].params()), (False, None), "a solution submitted twice")
    for unit in run.first_units:
        check_equal(c.call(unit.kind, *unit.params()), (False, None), "a %s unit of the first tip" % unit.kind)
        # A first unit can be the same block as a later unit of the other command, solved
        # and taken before the tip moved (above): then it is stored through that one.
        check(not known(c, unit.hash) or unit.hash in accepted_blocks, "an old unit's block is not stored")
    print("%d blocks in %d s (%d of the peer's, %d of its went stale), %d solutions: %d accepted, %d refused (%d after the tip moved); "
          "%d templates of up to %d transactions, %s; %d blocks through submitblock (%d taken)"
          % (c.result("getblockcount") - height_before, run.seconds, run.peer_blocks, run.peer_stale, len(run.records),
             outcomes[True], outcomes[False], stale, len(run.templates), max(n for _, n in run.templates),
             quantiles([s for s, _ in run.templates]), len(run.submitted_blocks),
             sum(1 for _, v in run.submitted_blocks if v is None)))
    print("work: %s; getblockcount meanwhile: %s; peer pings: %s" % (quantiles(run.work_latency),
                                                                      quantiles(run.count_latency),
                                                          quantiles(run.ping_latency)))
    print("memory: %d MB before, at most %d MB, %d MB after" % (rss_before // 1024, max(run.rss) // 1024,
                                                              rss_kib(miner.process) // 1024))
    check(max(run.count_latency) < 10, "getblockcount answered within 10 s under the load")
    check(max(run.ping_latency) < 10, "the peer's pings answered within 10 s under the load")
    c.close()
    return run

# ---- hostile blocks and transactions ----

def rss_after(node, client):
    """The node's memory once a call has returned and a light one after it."""
    client.result("getblockcount")
    return rss_kib(node.process)


def hostile_blocks(miner, peer, funds):
    c = Client(miner)
    fill_pool(c, funds[1], SPLIT - 2000, 2000, int(time.time()) - 60)  # the feeder's are the first 1,000
    # A kept template is built again once the pool changed and more than 5 seconds passed.
    template = wait_until(lambda: (lambda t: t if len(t["transactions"]) >= 2000 else None)(
        c.result("getblocktemplate")), 30, "a template of the refilled pool", interval=1)
    # An odd count with the coinbase, so that the last transaction doubled keeps the root
    # (the pool's spends do not depend on each other).
    chosen = template["transactions"][:len(template["transactions"]) // 2 * 2]
    template = dict(template, transactions=chosen, coinbasevalue=template["coinbasevalue"] - sum(
        t["fee"] for t in template["transactions"][len(chosen):]))
    txs = [bytes.fromhex(t["data"]) for t in chosen]
    block, block_hash = template_block(template, txs=txs)
    print("a block of %d transactions, %d bytes" % (len(txs) + 1, len(block)))
    tip = c.result("getbestblockhash")
    rss_before = rss_after(miner, c)

    def decode_failed(hex_text, what):
        check_equal(c.call("submitblock", hex_text), (None, {"code": -22, "message": "Block decode failed"}), what)

    decode_failed("", "an empty block")
    decode_failed(block.hex()[:-1], "an odd length, the last byte cut")
    decode_failed("zz" + block.hex(), "non-hex at the start")
    decode_failed(block.hex()[:len(block)] + "g" + block.hex()[len(block):], "non-hex in the middle")
    decode_failed(block[:80].hex() + "fe00000002", "a block claiming 33 million transactions")
    decode_failed((block[:80] + b"\xfe\x00\x00\x00\x02" + b"\0" * 5000000).hex(),
                  "33 million claimed, 5 MB of empty transactions given")
    many = block[:80] + varint(1000000) + (struct.pack("<iI", 1, 0) + b"\0\0" + b"\0" * 4) * 1000000 + b"\0"
    for round in range(3):
        start = time.monotonic()
        check_equal(c.call("submitblock", "00" * 15000000), ("rejected", None), "a 30 MB string of zeros")
        check_equal(c.call("submitblock", many.hex()), (None, {"code": -22, "message": "Block decode failed"}),
                    "a million empty transactions: more than the largest block")
        print("hostile blocks of 30 MB refused in %.1f s; memory %d MB before, %d MB after, peak %d MB"
              % (time.monotonic() - start, rss_before // 1024, rss_after(miner, c) // 1024, peak_kib(miner.process) // 1024))

    # Blocks a miner might get wrong; the right block is taken after each.
    count, pos = read_varint(block, 80)
    duplicated = block[:80] + varint(count + 1) + block[pos:-1] + txs[-1] + varint(0)
    check_equal(c.call("submitblock", duplicated.hex()), ("rejected", None), "a block with its last transaction twice")
    rooted, rooted_hash = template_block(template, root=b"\x11" * 32)
    check_equal(c.call("submitblock", rooted.hex()), ("rejected", None), "a block with a wrong merkle root")
    check(not known(c, rooted_hash), "the wrongly rooted block is not kept")
    check_equal(c.result("getbestblockhash"), tip, "the tip after the refused blocks")
    check_equal(c.call("submitblock", block.hex() + "00ff00ff", {"any": 1}), (None, None),
                "the right block, with trailing bytes and a second parameter")
    check_equal(c.result("getbestblockhash"), block_hash, "the right block is the tip")
    check_equal(c.call("submitblock", block.hex()), ("rejected", None), "a known block")

    # A block of another branch (on the old tip's parent) and an orphan.
    side_template = dict(template)
    side_template["height"] = template["height"] - 1
    old_tip = dict(result(miner, "getblock", tip))
    side, side_hash = template_block(side_template, prev=old_tip["previousblockhash"], txs=[], bits=old_tip["bits"])
    check_equal(c.call("submitblock", side.hex()), (None, None), "a block of another branch")
    check(known(c, side_hash), "the other branch's block is kept")
    orphan, orphan_hash = template_block(template, prev=os.urandom(32).hex(), txs=[])
    value = c.call("submitblock", orphan.hex())
    print("submitblock of an orphan: %r" % (value,))
    check_equal(c.result("getbestblockhash"), block_hash, "the tip after the side block and the orphan")
    wait_until(lambda: result(peer, "getbestblockhash") == block_hash, 60, "the peer to take the right block")
    check(result(miner, "getconnectioncount") >= 1 and result(peer, "getconnectioncount") >= 1,
          "the peers stay connected")
    c.close()


def hostile_transactions(miner, funds):
    c = Client(miner)
    rss_before = rss_after(miner, c)
    raw = spend(funds[0][0], 0, funds[0][1] - FEE, int(time.time()))
    decoded = c.result("decoderawtransaction", raw.hex() + "00ff")
    check_equal(dict(decoded)["txid"] if isinstance(decoded, list) else decoded["txid"], txid(raw),
                "trailing bytes after a transaction")
    for method in ("decoderawtransaction", "sendrawtransaction"):
        for what, text in (("an empty string", ""), ("an odd length", raw.hex()[:-1]), ("non-hex", "zz" + raw.hex()),
                           ("cut short", raw.hex()[:100]),
                           ("33 million claimed inputs", raw[:8].hex() + "fe00000002"),
                           ("33 million claimed inputs, 3 MB given", (raw[:8] + b"\xfe\x00\x00\x00\x02"
                                                                    + b"\0" * 3000000).hex())):
            check_equal(c.call(method, text), (None, {"code": -22, "message": "TX decode failed"}),
                        "%s of %s" % (method, what))
    # 30 MB of text: a transaction of 365,000 inputs, more than the largest block; and one
    # of 97,000 inputs (3.9 MB), decoded.
    def inputs_tx(inputs):
        return (struct.pack("<iI", 1, 0) + varint(inputs) + (b"\x11" * 36 + b"\0" + b"\xff" * 4) * inputs
                + varint(1) + struct.pack("<q", 1) + varint(1) + OP_TRUE + struct.pack("<I", 0))
    huge = inputs_tx(365000)
    for method in ("sendrawtransaction", "decoderawtransaction"):
        start = time.monotonic()
        check_equal(c.call(method, huge.hex()), (None, {"code": -22, "message": "TX decode failed"}),
                    "%s of a transaction of 15 MB" % method)
        print("%s of 15 MB refused in %.1f s; memory %d MB before, %d MB after, peak %d MB"
              % (method, time.monotonic() - start, rss_before // 1024, rss_after(miner, c) // 1024,
                 peak_kib(miner.process) // 1024))
    start = time.monotonic()
    decoded = c.result("decoderawtransaction", inputs_tx(97000).hex())
    check_equal(len(decoded["vin"]), 97000, "the inputs of a decoded 3.9 MB transaction")
    del decoded
    print("decoderawtransaction of 3.9 MB in %.1f s; memory %d MB after, peak %d MB"
          % (time.monotonic() - start, rss_after(miner, c) // 1024, peak_kib(miner.process) // 1024))
    # Reading and describing the 15 MB transaction whole took the node past 575 MB.
    peak = peak_kib(miner.process)
    check(peak < 450 * 1024, "the node's memory peak %d MB stays below 450 MB" % (peak // 1024))

    # 2,000 inputs whose signatures all fail.
    keyed_txid, keyed_value = funds[2]
    bad_sig = b"\x47\x30\x44\x02\x20" + b"\x01" * 32 + b"\x02\x20" + b"\x01" * 32 + b"\x01"
    failing = (struct.pack("<iI", 1, int(time.time()) - 60) + varint(KEYED)
               + b"".join(bytes.fromhex(keyed_txid)[::-1] + struct.pack("<I", n) + varint(len(bad_sig)) + bad_sig
                          + b"\xff" * 4 for n in range(KEYED))
               + varint(1) + struct.pack("<q", keyed_value * KEYED - FEE * 200) + varint(1) + OP_TRUE
               + struct.pack("<I", 0))
    other = Client(miner)
    latencies = []
    done = threading.Event()

    def poll():
        while not done.is_set():
            start = time.monotonic()
            other.result("getblockcount")
            latencies.append(time.monotonic() - start)
            time.sleep(0.01)
    poller = threading.Thread(target=poll, daemon=True)
    poller.start()
    start = time.monotonic()
    check_equal(c.call("sendrawtransaction", failing.hex()), (None, {"code": -22, "message": "TX rejected"}),
                "a transaction of 2,000 inputs whose signatures fail")
    refused = time.monotonic() - start
    done.set()
    poller.join()
    print("2,000 failing signatures (%d bytes) refused in %.2f s; getblockcount meanwhile %s"
          % (len(failing), refused, quantiles(latencies)))
    check(failing.hex() not in json.dumps(c.result("getrawmempool")), "the failing transaction is not pooled")
    other.close()
    c.close()

def body(test):
    global SOLVERS
    SOLVERS = concurrent.futures.ProcessPoolExecutor(4)
    miner, peer, funds = setup(test)
    hostile_work(miner)
    # The hostile blocks first: the solver loop's blocks, seconds apart, raise the target.
    hostile_blocks(miner, peer, funds)
    hostile_transactions(miner, funds)
    solver_loop(miner, peer, funds)
    SOLVERS.shutdown()
    check_equal(miner.is_running(), True, "the miner runs after the hostile work")


if __name__ == "__main__":
    NodeTest("mining_rpc_load").main(body)
