#!/usr/bin/python3
"""The memory pool and the orphan pool at the size of busy and hostile traffic.

A node and a peer on the test network; a wire peer of the test relays transactions as any
peer may. Two coinbases pay anyone-can-spend outputs: 4,000 of them in the first block, 100
in the second. Figures of the run are printed.

- A busy pool: 4,000 independent spends, then a chain of 2,000 unconfirmed transactions,
  each spending the last, sent in reverse order (all but the first wait as orphans until
  it comes); the pool takes all of them, getrawmempool and getinfo answer, and the template
  puts every transaction after the pooled ones it spends.
- A block that confirms the chain's first half leaves the other half pooled; a block whose
  transaction spends the chain's confirmed middle another way takes the rest of the chain
  out with it; a branch of three blocks from below them puts the chain's first half and
  the double spend back into the pool.
- Hostile orphans: 12,000 orphans of 120 inputs each (4,944 bytes, parents nobody has)
  take the pool to its memory bound and no further (the count bound alone let them grow
  the node by 388 MB here, 1.3 GB at 42,000); 20,000 orphans that each spend an output of
  a 100 KB parent and of a transaction nobody has are offered again when the parent comes,
  without holding the node (each offer copied the parent first: the parent's message held
  it 54 s).
- A restart starts with an empty pool: the pool is not kept.
"""

import os
import struct
import time

from framework import NodeTest, check, check_equal, wait_until
from network import rss_kib
from p2p_util import varint
from rpc_util import result, rpc, start_server
from test_mining_rpc_load import Client, coinbase_parts, mine_ex, read_varint, template_block, txid
from wirepeer import WirePeer

OP_TRUE = b"\x51"
SPLITS = (4000, 100)
SPENDS = 4000
DEPTH = 2000
FEE = 100000
COIN = 100000000


def tx_bytes(inputs, outputs, n_time, pad=0):
    """A transaction spending anyone-can-spend outputs: inputs are (txid, index), outputs
    (value, script); pad adds a push of that many bytes to every input script."""
    script_sig = b"\x4c" + bytes([pad]) + b"\x00" * pad if pad else b""
    raw = struct.pack("<iI", 1, n_time) + varint(len(inputs))
    for tid, n in inputs:
        raw += bytes.fromhex(tid)[::-1] + struct.pack("<I", n) + varint(len(script_sig)) + script_sig
        raw += struct.pack("<I", 0xFFFFFFFF)
    raw += varint(len(outputs)) + b"".join(struct.pack("<q", v) + varint(len(s)) + s for v, s in outputs)
    return raw + struct.pack("<I", 0)


def chain_of(prev, value, depth, n_time):
    """depth transactions, each spending the last one's only output."""
    raws = []
    for _ in range(depth):
        value -= FEE
        raw = tx_bytes([prev], [(value, OP_TRUE)], n_time)
        raws.append(raw)
        prev = (txid(raw), 0)
    return raws


def fund(node):
    """Mines the funding coinbases and the blocks that make them spendable; returns
    (txid, value per output) of each split coinbase."""
    now = int(time.time())
    total = len(SPLITS) + 11
    funds = []
    for i in range(total):
        outputs = None
        if i < len(SPLITS):
            outputs = (lambda k: lambda value: [(value // k, OP_TRUE)] * k)(SPLITS[i])
        coinbase = mine_ex(node, now - 600 * (total + 1 - i), outputs)
        if i < len(SPLITS):
            head, _ = coinbase_parts(coinbase)
            _, pos = read_varint(coinbase, len(head))
            funds.append((txid(coinbase), struct.unpack_from("<q", coinbase, pos)[0]))
    return funds


def relay(peer, raws):
    """Sends the transactions as "tx" messages; a ping every 200 keeps within the node's
    receive buffer, and the last one tells that all were handled."""
    for i, raw in enumerate(raws):
        peer.send("tx", raw)
        if i % 200 == 199:
            peer.ping(timeout=120)
    peer.ping(timeout=120)


def pool(client):
    return set(client.result("getrawmempool"))


def fresh_template(client, predicate, what):
    """A template that predicate accepts; the server keeps one for 5 s while only the pool changes."""
    found = []

    def ready():
        found[:] = [client.result("getblocktemplate")]
        return predicate(found[0])
    wait_until(ready, 30, what, interval=0.5)
    return found[0]


def mine_block(client, txs, prev=None, height=None, n_time=None, bits=None):
    """Submits a block of the raw transactions txs (on the tip, or on prev at height, at
    n_time with bits); returns its hash."""
    template = dict(client.result("getblocktemplate"))
    template["coinbasevalue"] = COIN
    if prev is not None:
        template["previousblockhash"], template["height"] = prev, height
    if n_time is not None:
        template["curtime"] = n_time
    block, block_hash = template_block(template, txs=txs, bits=bits)
    value, error = client.call("submitblock", block.hex())
    check(error is None and value is None, "block %s submitted: %r %r" % (block_hash, value, error))
    return block_hash, block


def busy_pool(node, client, wire, funds):
    now = int(time.time()) - 60
    (wide, wide_value), (narrow, narrow_value) = funds
    spends = [tx_bytes([(wide, n)], [(wide_value - FEE, OP_TRUE)], now, pad=(n % 3) * 60) for n in range(SPENDS)]
    started = time.monotonic()
    relay(wire, spends)
    print("%d spends relayed and pooled in %.1f s" % (SPENDS, time.monotonic() - started))

    chain = chain_of((narrow, 0), narrow_value, DEPTH, now)
    started = time.monotonic()
    relay(wire, chain[:0:-1])
    stored = time.monotonic() - started
    check_equal(len(pool(client)), SPENDS, "the pool while the chain waits as orphans")
    started = time.monotonic()
    relay(wire, chain[:1])
    print("a chain of %d in reverse order: orphans stored in %.1f s, accepted in %.2f s when its first came"
          % (DEPTH, stored, time.monotonic() - started))
    ids = [txid(raw) for raw in chain]
    started = time.monotonic()
    pooled = pool(client)
    listed = time.monotonic() - started
    check_equal(len(pooled), SPENDS + DEPTH, "the pool after the chain's first")
    check(set(ids) <= pooled, "every chain member is pooled")
    started = time.monotonic()
    result(node, "getinfo")
    print("getrawmempool of %d in %.3f s, getinfo in %.3f s" % (len(pooled), listed, time.monotonic() - started))

    # In the template every transaction comes after the pooled ones it spends.
    started = time.monotonic()
    template = fresh_template(client, lambda t: ids[0] in [e["hash"] for e in t["transactions"]],
                              "a template with the chain")
    print("template of %d transactions in %.2f s" % (len(template["transactions"]), time.monotonic() - started))
    positions = {e["hash"]: i + 1 for i, e in enumerate(template["transactions"])}
    for i, entry in enumerate(template["transactions"]):
        for depend in entry["depends"]:
            check(depend < i + 1, "transaction %d of the template depends on %d" % (i + 1, depend))
    in_template = [h for h in ids if h in positions]
    check(len(in_template) > 0 and in_template == ids[:len(in_template)], "the chain's members in the template are its first ones")
    check([positions[h] for h in in_template] == sorted(positions[h] for h in in_template),
          "the chain's members in their order")
    return chain, ids


def confirm_and_conflict(client, chain, ids):
    """A block confirming the chain's first half; a block spending its last confirmed member
    another way; a branch that puts the chain back."""
    half = DEPTH // 2
    base = client.result("getbestblockhash")
    base_height = client.result("getblockcount")
    # The blocks so far lie 10 minutes apart, which keeps the target at the test network's
    # limit; a branch of blocks more than the 90 s spacing apart keeps it there too.
    limit_bits = client.result("getblocktemplate")["bits"]
    base_time = dict(client.result("getblock", base))["time"]
    started = time.monotonic()
    mine_block(client, chain[:half])
    print("a block of the chain's first %d connected in %.2f s" % (half, time.monotonic() - started))
    pooled = pool(client)
    check(not set(ids[:half]) & pooled, "the confirmed half left the pool")
    check(set(ids[half:]) <= pooled, "the other half stays pooled")

    # Another spend of the last confirmed member's output: the rest of the chain conflicts.
    now = int(time.time()) - 30
    prev_value = struct.unpack_from("<q", chain[half - 1], len(chain[half - 1]) - 4 - 1 - 1 - 8)[0]
    double = tx_bytes([(ids[half - 1], 0)], [(prev_value - 3 * FEE, OP_TRUE)], now)
    started = time.monotonic()
    mine_block(client, [double])
    pooled = pool(client)
    print("a block with a double spend of the chain's member %d: %d descendants out of the pool in %.2f s"
          % (half, DEPTH - half, time.monotonic() - started))
    check(not set(ids[half:]) & pooled, "the conflicting rest of the chain left the pool")
    check_equal(len(pooled), SPENDS, "the pool after the double spend")

    # A branch from below the chain's block, one block longer than the chain's side: the
    # chain's first half comes back to the pool (the double spend's block is gone too).
    n_time = base_time + 300
    first, _ = mine_block(client, [], prev=base, height=base_height + 1, n_time=n_time, bits=limit_bits)
    second, _ = mine_block(client, [], prev=first, height=base_height + 2, n_time=n_time + 300, bits=limit_bits)
    check(client.result("getbestblockhash") != second, "the chain's side stays best while the branch is as long")
    started = time.monotonic()
    mine_block(client, [], prev=second, height=base_height + 3, n_time=n_time + 600, bits=limit_bits)
    wait_until(lambda: client.result("getblockcount") == base_height + 3, 30, "the branch as the best chain")
    pooled = pool(client)
    print("a reorganisation of 2 blocks put back %d transactions in %.2f s"
          % (len(pooled) - SPENDS, time.monotonic() - started))
    check(set(ids[:half]) <= pooled, "the chain's confirmed half is back in the pool")
    check(txid(double) in pooled, "the double spend's block gave its transaction back too")


def hostile_orphans(node, client, wire, funds):
    # Many-input orphans whose parents nobody has: bounded by memory, not only by count.
    now = int(time.time()) - 60
    before = rss_kib(node.process)
    started = time.monotonic()
    orphans = (tx_bytes([(os.urandom(32).hex(), 0) for _ in range(120)], [(1000, OP_TRUE)], now)
               for _ in range(12000))
    relay(wire, orphans)
    grown = (rss_kib(node.process) - before) // 1024
    print("12,000 orphans of 120 inputs relayed in %.1f s: the node grew by %d MB" % (time.monotonic() - started, grown))
    check(grown < 280, "the node grew by %d MB holding orphans (the pool is bounded at 200 MB)" % grown)

    # Orphans each waiting for a large parent and a transaction nobody has.
    _, (narrow, narrow_value) = funds
    parent = tx_bytes([(narrow, 1)], [((narrow_value - 10 * COIN) // 10000, OP_TRUE)] * 10000, now)
    parent_id = txid(parent)
    relay(wire, (tx_bytes([(parent_id, n % 10000), (os.urandom(32).hex(), 0)], [(1000, OP_TRUE)], now)
                 for n in range(20000)))
    started = time.monotonic()
    relay(wire, [parent])
    held = time.monotonic() - started
    rpc_started = time.monotonic()
    result(node, "getinfo")
    print("a %d-byte parent of 20,000 waiting orphans accepted in %.2f s; getinfo then %.3f s"
          % (len(parent), held, time.monotonic() - rpc_started))
    check(parent_id in pool(client), "the large parent is pooled")
    check(held < 5, "the parent of waiting orphans held the node %.1f s" % held)


def body(test):
    node = test.add_node()
    start_server(node, "-logtimestamps", "-staking=0")
    peer = test.add_node()
    start_server(peer, "-staking=0", "-connect=127.0.0.1:%d" % node.port)
    wait_until(lambda: result(node, "getconnectioncount") >= 1, 30, "the peer to connect")
    wait_until(lambda: rpc(node, "getwork")[1] is None, 60, "work from the node", interval=0.5)
    funds = fund(node)
    client = Client(node)
    wire = WirePeer.connect(node.port)
    wire.handshake()

    chain, ids = busy_pool(node, client, wire, funds)
    confirm_and_conflict(client, chain, ids)
    hostile_orphans(node, client, wire, funds)
    check(wire.ping(timeout=30), "the wire peer is still served")
    log = node.log_text()
    print("debug.log: %d lines, %d bytes" % (log.count("\n"), len(log)))

    # The pool lives in memory only.
    client.close()
    wire.close()
    node.stop()
    start_server(node, "-staking=0")
    check_equal(result(node, "getrawmempool"), [], "the pool after a restart")


if __name__ == "__main__":
    NodeTest("mempool_load").main(body)
