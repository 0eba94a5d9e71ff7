#!/usr/bin/python3
"""Mining and staking against real nodes on the test network.

A first node answers the status commands and refuses work while alone. Then a second node
connects and the first hands out work: 29 blocks are solved through getworkex by the small
solver below, each with its own coinbase stamped hours in the past (so that the coins are
old enough to stake: the test network's minimum stake age is one hour of block time), one
through submitblock, and one through getwork at the current time, after checking the work
buffers and recomputing the midstate, and one more through getworkex. A chained pair of pool transactions shows in
getblocktemplate with its "depends". Finally the first node's stake minter stakes a block
with those coins, and the second node accepts it."""

import struct
import time

from framework import NodeTest, check, check_equal, wait_until
from key_util import sha256d
from p2p_util import read_varint, varint
from rpc_util import member, names, result, rpc, start_server

OP_TRUE = b"\x51"


def swap_words(data):
    return b"".join(data[i:i + 4][::-1] for i in range(0, len(data), 4))


# One SHA-256 compression (FIPS 180-4), for recomputing the midstate.
K = [
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2]
H0 = [0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19]


def compress(state, block):
    def rotr(x, n):
        return ((x >> n) | (x << (32 - n))) & 0xFFFFFFFF
    w = list(struct.unpack(">16I", block))
    for i in range(16, 64):
        s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3)
        s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10)
        w.append((w[i - 16] + s0 + w[i - 7] + s1) & 0xFFFFFFFF)
    a, b, c, d, e, f, g, h = state
    for i in range(64):
        t1 = (h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i]) & 0xFFFFFFFF
        t2 = ((rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c))) & 0xFFFFFFFF
        h, g, f, e, d, c, b, a = g, f, e, (d + t1) & 0xFFFFFFFF, c, b, a, (t1 + t2) & 0xFFFFFFFF
    return [(x + y) & 0xFFFFFFFF for x, y in zip(state, [a, b, c, d, e, f, g, h])]


def solve(header76, target):
    """The first nonce whose header hash, read as a little-endian number, meets the target."""
    for nonce in range(1 << 32):
        header = header76 + struct.pack("<I", nonce)
        if int.from_bytes(sha256d(header), "little") <= target:
            return header
    raise AssertionError("no nonce")


def merkle_root(first_hash, branch):
    h = first_hash
    for sibling in branch:
        h = sha256d(h + sibling)
    return h


def coinbase_with(coinbase, n_time, script=None):
    """The coinbase with another timestamp and, when given, another output script."""
    tx = bytearray(coinbase)
    struct.pack_into("<I", tx, 4, n_time)
    if script is None:
        return bytes(tx)
    # version, time, one input (outpoint, script, sequence), then the outputs.
    pos = 8
    n_in, pos = read_varint(tx, pos)
    check_equal(n_in, 1, "coinbase inputs")
    pos += 36
    n_script, pos = read_varint(tx, pos)
    pos += n_script + 4
    n_out, pos = read_varint(tx, pos)
    check_equal(n_out, 1, "coinbase outputs")
    value = tx[pos:pos + 8]
    return bytes(tx[:pos]) + value + varint(len(script)) + script + struct.pack("<I", 0)


def error_of(node, method, *params):
    value, error = rpc(node, method, *params)
    check(error is not None, "%s %r should fail, gave %r" % (method, params, value))
    return error["code"], error["message"]


def best_height(node):
    return result(node, "getblockcount")


def check_alone(node):
    """What a node with no peer answers."""
    info = result(node, "getmininginfo")
    check_equal(names(info), ["blocks", "current block size", "current block tx", "difficulty", "block value",
                              "netmhashps", "netstakeweight", "errors", "pooled tx", "stake weight",
                              "stake interest", "testnet"], "getmininginfo keys")
    check_equal(names(member(info, "difficulty")), ["proof of work", "proof of stake", "search interval"],
                "difficulty keys")
    check_equal(names(member(info, "stake weight")), ["minimum", "maximum", "combined"], "stake weight keys")
    check_equal(member(info, "stake interest"), 2500000, "stake interest")
    check_equal(member(info, "testnet"), True, "testnet")
    check_equal(member(info, "netstakeweight"), 0.0, "no stake blocks yet")
    staking = result(node, "getstakinginfo")
    check_equal(names(staking), ["Enabled", "Staking", "Errors", "Current Block Size", "Current Block Tx",
                                 "Pooled Tx", "Difficulty", "Search Interval", "Weight", "Net Stake Weight",
                                 "Expected Time"], "getstakinginfo keys")
    check_equal(member(staking, "Staking"), False, "not staking alone")
    check_equal(member(staking, "Expected Time"), -1, "no expected time")
    check_equal(result(node, "getsubsidy"), 2500000000000000, "the subsidy of the first blocks")
    check_equal(result(node, "getsubsidy", "anything"), 2500000000000000, "getsubsidy ignores its parameter")
    check_equal(error_of(node, "getsubsidy", 1, 2)[0], -1, "getsubsidy with two parameters")

    check_equal(error_of(node, "getwork"), (-9, "mosVantrel is not connected!"), "getwork alone")
    check_equal(error_of(node, "getworkex"), (-9, "mosVantrel is not connected!"), "getworkex alone")
    check_equal(error_of(node, "getworkex", "a", "b", "c")[0], -1, "getworkex with three parameters")
    # The mode is looked at before the connection.
    check_equal(error_of(node, "getblocktemplate", {"mode": "proposal"}), (-8, "Invalid mode"), "another mode")
    check_equal(error_of(node, "getblocktemplate", {"mode": 5}), (-8, "Invalid mode"), "a mode number")
    check_equal(error_of(node, "getblocktemplate", "template")[0], -1, "a string instead of an object")
    check_equal(error_of(node, "getblocktemplate", {"mode": None}), (-9, "mosVantrel is not connected!"),
                "a null mode is the template mode")
    check_equal(error_of(node, "submitblock", ""), (-22, "Block decode failed"), "an empty block")
    check_equal(error_of(node, "submitblock", "00" * 81), (-22, "Block decode failed"), "a short block")


class Miner:
    """Solves the node's work units; keeps the last block it built for submitblock."""

    def __init__(self, node):
        self.node = node

    def wait_for_work(self):
        def ready():
            value, error = rpc(self.node, "getworkex")
            return error is None or error["code"] not in (-9, -10)
        wait_until(ready, 60, "work from node%d" % self.node.index, interval=0.5)

    def extended_unit(self, n_time, script=None):
        """A getworkex unit re-stamped at n_time (coinbase and header) and solved. Returns
        (data to submit, coinbase hex, serialised block)."""
        unit = result(self.node, "getworkex")
        check_equal(names(unit), ["data", "target", "coinbase", "merkle"], "getworkex keys")
        data = bytes.fromhex(member(unit, "data"))
        target = int.from_bytes(bytes.fromhex(member(unit, "target")), "little")
        coinbase = coinbase_with(bytes.fromhex(member(unit, "coinbase")), n_time, script)
        branch = [bytes.fromhex(h) for h in member(unit, "merkle")]
        header = swap_words(data[:80])
        root = merkle_root(sha256d(coinbase), branch)
        solved = solve(header[:4] + header[4:36] + root + struct.pack("<I", n_time) + header[72:76], target)
        # The unit is found again by the merkle root it was handed out with; only the time
        # and the nonce of the submitted data are used.
        submitted = header[:68] + solved[68:72] + header[72:76] + solved[76:80]
        block = solved + varint(1) + coinbase + varint(0)
        return swap_words(submitted) + data[80:], coinbase.hex(), block

    def mine_extended(self, n_time, script=None):
        data, coinbase, block = self.extended_unit(n_time, script)
        check_equal(result(self.node, "getworkex", data.hex(), coinbase), True, "solution at %d" % n_time)
        return block

    def mine_getwork(self):
        work = result(self.node, "getwork")
        check_equal(names(work), ["midstate", "data", "hash1", "target"], "getwork keys")
        check_equal(member(work, "hash1"), "00" * 32 + "00000080" + "00" * 24 + "00010000", "hash1")
        data = bytes.fromhex(member(work, "data"))
        check_equal(len(data), 128, "data length")
        check_equal(data[80:84], b"\0\0\0\x80", "padding after the header")
        check_equal(data[124:128], b"\x80\x02\0\0", "the header's length in bits")
        # The midstate is the SHA-256 state after the first 64 header bytes, each state word
        # written least significant byte first.
        midstate = compress(H0, swap_words(data[:64]))
        check_equal(member(work, "midstate"), b"".join(struct.pack("<I", x) for x in midstate).hex(), "midstate")
        header = swap_words(data[:80])
        solved = solve(header[:76], int.from_bytes(bytes.fromhex(member(work, "target")), "little"))
        submission = (swap_words(solved) + data[80:]).hex()
        check_equal(result(self.node, "getwork", submission), True, "the getwork solution")
        # The same unit again: its block's parent is no longer the tip.
        check_equal(result(self.node, "getwork", submission), False, "a stale solution")
        check_equal(result(self.node, "getwork", "00" * 128), False, "a unit never handed out")
        check_equal(error_of(self.node, "getwork", "00" * 127), (-8, "Invalid parameter"), "a short unit")
        return solved


def raw_spend(prev_txid, n_out, value, n_time):
    """A version-1 transaction spending an anyone-can-spend output to another one."""
    return (struct.pack("<iI", 1, n_time) + varint(1) + bytes.fromhex(prev_txid)[::-1] + struct.pack("<I", n_out) +
            varint(0) + struct.pack("<I", 0xFFFFFFFF) + varint(1) + struct.pack("<q", value) + varint(1) + OP_TRUE +
            struct.pack("<I", 0))


def txid(raw):
    return sha256d(raw)[::-1].hex()


def body(test):
    staker = test.add_node()
    start_server(staker)
    check_alone(staker)

    peer = test.add_node()
    start_server(peer, "-connect=127.0.0.1:%d" % staker.port)
    wait_until(lambda: result(staker, "getconnectioncount") >= 1, 30, "the peer to connect")
    miner = Miner(staker)
    miner.wait_for_work()

    # Blocks ten minutes apart, ending well over two hours ago; the coinbase of block 5
    # pays an anyone-can-spend output for the pool transactions below.
    now = int(time.time())
    start = now - 27000
    coinbase5 = None
    for height in range(1, 30):
        block = miner.mine_extended(start + 600 * height, OP_TRUE if height == 5 else None)
        if height == 5:
            coinbase5 = block[81:-1]
    check_equal(best_height(staker), 29, "height after the extended work")

    # A coinbase that does not decode fails the call and leaves the kept block whole: the
    # same unit is solved afterwards. A getworkex unit is unknown to getwork.
    data, coinbase, _ = miner.extended_unit(start + 600 * 30)
    check_equal(error_of(staker, "getworkex", data.hex(), "00")[0], -1, "a coinbase that does not decode")
    check_equal(result(staker, "getwork", data.hex()), False, "getwork does not know getworkex units")
    check_equal(result(staker, "getworkex", data.hex(), coinbase), True, "the unit after the refused coinbase")
    check_equal(best_height(staker), 30, "height after the repaired solution")

    # Block 31 goes in through submitblock; handing it in again is refused.
    _, _, block31 = miner.extended_unit(start + 600 * 31)
    check_equal(result(staker, "submitblock", block31.hex()), None, "submitblock of a new block")
    check_equal(result(staker, "submitblock", block31.hex(), {"ignored": True}), "rejected", "a known block")
    check_equal(best_height(staker), 31, "height after submitblock")

    # One block at the current time through getwork, and one more: the stake modifier a
    # block carries is stamped with its parent's time, and the old coins need one stamped
    # a whole selection interval (about six hours) after them.
    miner.mine_getwork()
    check_equal(best_height(staker), 32, "height after getwork")
    miner.mine_extended(int(time.time()))
    wait_until(lambda: best_height(peer) == 33, 60, "the peer to follow")

    # A chained pair in the pool: the child depends on the parent's position.
    parent = raw_spend(txid(coinbase5), 0, 100000000 - 1000000, now)
    child = raw_spend(txid(parent), 0, 100000000 - 2000000, now)
    check_equal(result(staker, "sendrawtransaction", parent.hex()), txid(parent), "parent accepted")
    check_equal(result(staker, "sendrawtransaction", child.hex()), txid(child), "child accepted")
    template = result(staker, "getblocktemplate")
    check_equal(names(template), ["version", "previousblockhash", "transactions", "coinbaseaux", "coinbasevalue",
                                  "target", "mintime", "mutable", "noncerange", "sigoplimit", "sizelimit",
                                  "curtime", "bits", "height"], "template keys")
    check_equal(member(template, "version"), 1, "version")
    check_equal(member(template, "previousblockhash"), result(staker, "getbestblockhash"), "parent of the template")
    check_equal(member(template, "coinbaseaux"), [("flags", "")], "coinbaseaux")
    check_equal(member(template, "mutable"), ["time", "transactions", "prevblock"], "mutable")
    check_equal(member(template, "noncerange"), "00000000ffffffff", "noncerange")
    check_equal(member(template, "sigoplimit"), 80000, "sigoplimit")
    check_equal(member(template, "sizelimit"), 4000000, "sizelimit")
    check_equal(member(template, "height"), 34, "height")
    bits = member(template, "bits")
    check_equal(len(bits), 8, "bits as eight hex digits")
    exponent, mantissa = int(bits[:2], 16), int(bits[2:], 16)
    check_equal(int(member(template, "target"), 16), mantissa << (8 * (exponent - 3)), "target of the bits")
    txs = member(template, "transactions")
    check_equal([member(t, "hash") for t in txs], [txid(parent), txid(child)], "the pair in block order")
    check_equal([names(t) for t in txs], [["data", "hash", "fee", "depends", "sigops"]] * 2, "transaction keys")
    check_equal(member(txs[0], "data"), parent.hex(), "transaction data")
    check_equal([member(t, "fee") for t in txs], [1000000, 1000000], "fees")
    check_equal([member(t, "depends") for t in txs], [[], [1]], "the child depends on the parent")
    check_equal(member(template, "coinbasevalue"), result(staker, "getsubsidy") + 2000000, "subsidy and fees")

    # The minter stakes the old coins (after its one-time wait for more peers) and the peer
    # takes the staked block.
    def staked_tip():
        tip = result(staker, "getbestblockhash")
        block = result(staker, "getblock", tip)
        return tip if "proof-of-stake" in member(block, "flags") else None
    tip = wait_until(staked_tip, 150, "a staked block", interval=1)
    wait_until(lambda: result(peer, "getbestblockhash") == tip, 60, "the peer to accept the staked block")
    staking = result(staker, "getstakinginfo")
    check(member(staking, "Weight") > 0, "the staker has weight: %r" % staking)
    # A staked block carries its signature; a mined one has none. The coinstake follows the
    # coinbase.
    staked = result(staker, "getblock", tip)
    signature = member(staked, "signature")
    check(len(signature) >= 16 and signature.startswith("30") and all(c in "0123456789abcdef" for c in signature),
          "the block's signature is a DER signature in hex: %r" % signature)
    check(len(member(staked, "tx")) >= 2, "a staked block holds its coinbase and coinstake")
    mined = result(staker, "getblockbynumber", 1)
    check("proof-of-work" in member(mined, "flags") and "signature" not in names(mined),
          "a mined block has no signature member: %r" % names(mined))
    mining = result(staker, "getmininginfo")
    check_equal(member(mining, "blocks"), result(staker, "getblockcount"), "getmininginfo's height")
    check("CheckStake() : new proof-of-stake block found" in staker.log_text(), "the minter logged its block")

    check_equal(peer.stop(), 0, "exit status of the peer")
    check_equal(staker.stop(), 0, "exit status of the staker")


if __name__ == "__main__":
    NodeTest("mining").main(body)
