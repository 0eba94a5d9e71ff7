#!/usr/bin/python3
"""Blocks this node makes at the size and signature-operation limits, and whether its peer
takes them.

A staker, started with -blockmaxsize=3999000 (the highest the option gives),
-blockprioritysize=0 and -mintxfee=0.0002, and a peer connected to it. The staker's wallet
holds 24 coins of 40 KUVAR paid by one transaction stamped years back; every coinbase pays
anyone. The minter is held back by a reserve balance while the pool is filled.

1. A pool of real size: 40 transactions of 100 bare 1-of-1 multi-signature outputs each
   (2,000 signature operations, 4.7 KB), 700 of 0.6 to 1.4 KB, and one of exactly 1,000
   bytes and one of 1,001 bytes that both pay 0.0002 KUVAR, exactly -mintxfee per 1,000
   bytes and just below it. getblocktemplate's block, finished and handed in with
   submitblock, stays within 80,000 operations and the peer takes it.
2. Two transactions of 1,998,900 bytes (the largest the pool takes) that pay more per byte
   than anything else: getblocktemplate's block of both, 3,997,9xx bytes, goes in through
   submitblock, and the peer takes it.
3. Two more, and the minter let go: its template holds both, 3,998,800 bytes with the
   template's 1,000-byte start, and its coinstake goes beside them. The peer takes the
   staked block.
"""

import os
import random
import struct
import time

from framework import NodeTest, check, check_equal, wait_until
from key_util import sha256d, unbase58check
from p2p_util import varint
from rpc_util import member, result, start_server
from test_mining import Miner, solve

COIN = 100000000
OP_TRUE = b"\x51"
OP_NOP = b"\x61"
MAX_BLOCK_SIZE = 4000000
MAX_BLOCK_SIGOPS = 80000


def txid(raw):
    return sha256d(raw)[::-1].hex()


def raw_tx(inputs, outputs, n_time):
    """A version-1 transaction spending anyone-can-spend outputs (empty input scripts)."""
    data = struct.pack("<iI", 1, n_time) + varint(len(inputs))
    for prev, n in inputs:
        data += bytes.fromhex(prev)[::-1] + struct.pack("<I", n) + varint(0) + struct.pack("<I", 0xFFFFFFFF)
    data += varint(len(outputs))
    for value, script in outputs:
        data += struct.pack("<q", value) + varint(len(script)) + script
    return data + struct.pack("<I", 0)


def sized_spend(prev, n, value_in, fee, size, n_time):
    """A spend of one output into one anyone-can-spend output padded to exactly size bytes."""
    pad = size - 63 - 3  # everything but the script, its length taken as three bytes
    check(pad >= 253, "a spend of %d bytes" % size)
    tx = raw_tx([(prev, n)], [(value_in - fee, OP_NOP * (pad - 1) + OP_TRUE)], n_time)
    check_equal(len(tx), size, "size of the padded spend")
    return tx


def push_height(height):
    if 1 <= height <= 16:
        return bytes([0x50 + height])
    data = height.to_bytes((height.bit_length() + 8) // 8, "little")
    return bytes([len(data)]) + data


def merkle_root(hashes):
    while len(hashes) > 1:
        if len(hashes) % 2:
            hashes.append(hashes[-1])
        hashes = [sha256d(hashes[i] + hashes[i + 1]) for i in range(0, len(hashes), 2)]
    return hashes[0]


def block_from_template(template):
    """The template finished as a miner would: a coinbase of its own paying anyone the
    coinbase value, the template's transactions in order, the nonce searched."""
    height = member(template, "height")
    n_time = member(template, "curtime")
    script = push_height(height) + b"\x04" + os.urandom(4)
    coinbase = (struct.pack("<iI", 1, n_time) + varint(1) + b"\0" * 32 + struct.pack("<I", 0xFFFFFFFF) +
                varint(len(script)) + script + struct.pack("<I", 0xFFFFFFFF) + varint(1) +
                struct.pack("<q", member(template, "coinbasevalue")) + varint(1) + OP_TRUE + struct.pack("<I", 0))
    txs = [coinbase] + [bytes.fromhex(member(t, "data")) for t in member(template, "transactions")]
    root = merkle_root([sha256d(tx) for tx in txs])
    header76 = (struct.pack("<i", member(template, "version")) +
                bytes.fromhex(member(template, "previousblockhash"))[::-1] + root +
                struct.pack("<II", n_time, int(member(template, "bits"), 16)))
    header = solve(header76, int(member(template, "target"), 16))
    return header + varint(len(txs)) + b"".join(txs) + varint(0)


def legacy_sigops(script):
    """Signature operations of a script counted the way the block limit counts them."""
    count, i = 0, 0
    while i < len(script):
        op = script[i]
        i += 1
        if 1 <= op <= 75:
            i += op
        elif op == 0x4c:
            i += 1 + script[i]
        elif op == 0x4d:
            i += 2 + struct.unpack_from("<H", script, i)[0]
        elif op == 0x4e:
            i += 4 + struct.unpack_from("<I", script, i)[0]
        elif op in (0xac, 0xad):
            count += 1
        elif op in (0xae, 0xaf):
            count += 20
    return count


def errors_since(node, mark):
    """The error lines a node logged after mark, a length of its log read before."""
    return [line for line in node.log_text()[mark:].splitlines() if line.startswith("ERROR: ")]


def stake_a_block(staker, peer, *reserve_after):
    """Lets the staker's minter use its coins (reservebalance off) until it stakes a block,
    reserves reserve_after again and waits for the peer to take the block; its hash."""
    result(staker, "reservebalance", False)

    def staked_tip():
        tip = result(staker, "getbestblockhash")
        return tip if "proof-of-stake" in member(result(staker, "getblock", tip), "flags") else None
    staked = wait_until(staked_tip, 240, "a staked block", interval=1)
    result(staker, "reservebalance", True, *reserve_after)
    wait_until(lambda: result(peer, "getbestblockhash") == staked, 120, "the peer to take the staked block")
    return staked


def body(test):
    staker = test.add_node()
    start_server(staker, "-blockmaxsize=3999000", "-blockprioritysize=0", "-mintxfee=0.0002")
    peer = test.add_node()
    start_server(peer, "-connect=127.0.0.1:%d" % staker.port)
    wait_until(lambda: result(staker, "getconnectioncount") >= 1, 30, "the peer to connect")
    result(staker, "reservebalance", True, 1000000)  # the minter held back
    miner = Miner(staker)
    miner.wait_for_work()

    def mine(n_time):
        miner.mine_extended(n_time, OP_TRUE)
        return result(staker, "getblockcount")

    def mine_until_confirmed(tx, n_time):
        for _ in range(5):
            mine(n_time)
            n_time += 60
            if txid(tx) in member(result(staker, "getblock", result(staker, "getbestblockhash")), "tx"):
                return n_time
        raise AssertionError("transaction %s not mined" % txid(tx))

    # Block 1 follows the genesis block: its coinbase, and the coins paid from it, are
    # years old. The next blocks are stamped less than eight hours back, so that the node
    # does not count itself as catching up.
    genesis = result(staker, "getblock", result(staker, "getblockhash", 0))
    old = member(genesis, "time") + 600
    mine(old)
    miner.wait_for_work()
    coinbase1 = result(staker, "getblock", result(staker, "getblockhash", 1))
    coinbase1_id = member(coinbase1, "tx")[0]
    now = int(time.time())
    n_time = now - 28000
    for _ in range(2, 13):
        mine(n_time)
        n_time += 60

    # The wallet's 24 coins, stamped a second after block 1, and the anyone-can-spend rest.
    address = result(staker, "getnewaddress")
    version, key_hash = unbase58check(address)
    pay_to_wallet = b"\x76\xa9\x14" + key_hash + b"\x88\xac"
    fund = raw_tx([(coinbase1_id, 0)], [(40 * COIN, pay_to_wallet)] * 24 + [(25000000 * COIN - 1000 * COIN, OP_TRUE)],
                  old + 1)
    check_equal(result(staker, "sendrawtransaction", fund.hex()), txid(fund), "the wallet's coins")
    n_time = mine_until_confirmed(fund, n_time)
    # Twenty confirmations make them stake candidates; the last two blocks at the current
    # time give the stake modifier the old coins need.
    while result(staker, "getblockcount") < 33:
        mine(n_time)
        n_time += 60
    mine(int(time.time()))
    mine(int(time.time()) + 1)
    wait_until(lambda: result(peer, "getblockcount") == result(staker, "getblockcount"), 60, "the peer to follow")
    check_equal(result(staker, "getbalance"), 960.0, "the wallet's balance")

    # 800 outputs of 100 KUVAR for the pool, confirmed.
    now = int(time.time())
    fanout = raw_tx([(txid(fund), 24)], [(100 * COIN, OP_TRUE)] * 800 + [(24000000 * COIN, OP_TRUE)], now)
    result(staker, "sendrawtransaction", fanout.hex())
    mine_until_confirmed(fanout, int(time.time()))
    fanout_id = txid(fanout)

    # 1. The pool of real size.
    rng = random.Random(20270101)
    now = int(time.time())
    multisig = [b"\x51\x21\x02" + rng.randbytes(32) + b"\x51\xae" for _ in range(100)]
    heavy = [raw_tx([(fanout_id, i)], [(1000, script) for script in multisig] + [(99 * COIN, OP_TRUE)], now)
             for i in range(40)]
    fillers = []
    for i in range(40, 740):
        size = rng.randint(600, 1400)
        fillers.append(sized_spend(fanout_id, i, 100 * COIN, size * rng.randint(25000, 60000) // 1000, size, now))
    at_rate = sized_spend(fanout_id, 740, 100 * COIN, 20000, 1000, now)
    below_rate = sized_spend(fanout_id, 741, 100 * COIN, 20000, 1001, now)
    for tx in heavy + fillers + [at_rate, below_rate]:
        check_equal(result(staker, "sendrawtransaction", tx.hex()), txid(tx), "a pool transaction")
    check_equal(sum(legacy_sigops(script) for script in multisig), 2000, "operations of a heavy transaction")

    template = result(staker, "getblocktemplate")
    chosen = member(template, "transactions")
    ids = [member(t, "hash") for t in chosen]
    sigops = sum(member(t, "sigops") for t in chosen)
    size = sum(len(member(t, "data")) // 2 for t in chosen)
    n_heavy = sum(1 for tx in heavy if txid(tx) in ids)
    print("template: %d transactions, %d bytes, %d signature operations, %d of 40 heavy" %
          (len(chosen), size, sigops, n_heavy))
    check(sigops + 100 <= MAX_BLOCK_SIGOPS, "the template's operations %d leave the coinbase's 100" % sigops)
    check_equal(n_heavy, 39, "heavy transactions up to the operation limit")
    check(txid(at_rate) in ids, "the transaction paying exactly -mintxfee per 1,000 bytes is taken")
    check(txid(below_rate) not in ids, "the transaction paying just below -mintxfee per 1,000 bytes is not")
    block = block_from_template(template)
    check(len(block) <= MAX_BLOCK_SIZE, "a block of %d bytes" % len(block))
    height = result(staker, "getblockcount")
    peer_mark = len(peer.log_text())
    check_equal(result(staker, "submitblock", block.hex()), None, "submitblock of the template's block")
    check_equal(result(staker, "getblockcount"), height + 1, "the staker's height")
    tip = result(staker, "getbestblockhash")
    wait_until(lambda: result(peer, "getbestblockhash") == tip, 60, "the peer to take the block")
    check_equal(errors_since(peer, peer_mark), [], "errors in the peer's log")

    # Transactions that fill a template: each 1,998,900 bytes, the most the pool takes (its
    # fee for a larger one is the whole money range), paying 4,000 KUVAR, more per byte
    # than anything else pooled.
    def bulky_spend(prev, n, value):
        tx = raw_tx([(prev, n)], [(value - 4000 * COIN, OP_NOP * 1998832)], int(time.time()))
        check_equal(len(tx), 1998900, "a bulky transaction's size")
        check_equal(result(staker, "sendrawtransaction", tx.hex()), txid(tx), "a bulky transaction pooled")
        return txid(tx)

    def coinbase_id(height):
        return member(result(staker, "getblock", result(staker, "getblockhash", height)), "tx")[0]

    # 2. A mined block of two of them, 3,997,9xx bytes.
    bulky = [bulky_spend(coinbase_id(h), 0, 25000000 * COIN) for h in (2, 3)]
    template = result(staker, "getblocktemplate")
    check_equal(sorted(member(t, "hash") for t in member(template, "transactions")), sorted(bulky),
                "the template takes both")
    block = block_from_template(template)
    print("mined block of %d bytes" % len(block))
    check(3997800 < len(block) <= MAX_BLOCK_SIZE, "a block of %d bytes" % len(block))
    peer_mark = len(peer.log_text())
    check_equal(result(staker, "submitblock", block.hex()), None, "submitblock of the full block")
    tip = result(staker, "getbestblockhash")
    wait_until(lambda: result(peer, "getbestblockhash") == tip, 120, "the peer to take the full block")
    check_equal(errors_since(peer, peer_mark), [], "errors in the peer's log")

    # 3. Two more, and the minter let go.
    bulky = [bulky_spend(coinbase_id(4), 0, 25000000 * COIN), bulky_spend(fanout_id, 800, 24000000 * COIN)]
    peer_mark, staker_mark = len(peer.log_text()), len(staker.log_text())
    stake_a_block(staker, peer, 1000000)
    # The first staked block is the one that met the full template.
    first = member(result(staker, "getblockbynumber", result(staker, "getblockcount")), "height")
    while "proof-of-stake" in member(result(staker, "getblockbynumber", first - 1), "flags"):
        first -= 1
    staked_block = result(staker, "getblockbynumber", first, True)
    in_block = [member(t, "txid") for t in member(staked_block, "tx")]
    coinstake = member(staked_block, "tx")[1]
    print("first staked block: %d bytes, %d transactions, coinstake of %d inputs and %d outputs" %
          (member(staked_block, "size"), len(in_block), len(member(coinstake, "vin")),
           len(member(coinstake, "vout"))))
    check(member(staked_block, "size") <= MAX_BLOCK_SIZE, "a staked block within the size limit")
    check_equal([t in in_block for t in bulky], [True, True], "the staked block carries the full template")
    check("ERROR: CheckBlock() : size limits failed" not in staker.log_text()[staker_mark:],
          "the staker made a block beyond the size limit")
    check_equal(errors_since(peer, peer_mark), [], "errors in the peer's log")

    check_equal(peer.stop(), 0, "exit status of the peer")
    check_equal(staker.stop(), 0, "exit status of the staker")


if __name__ == "__main__":
    NodeTest("mining_full_blocks").main(body)
