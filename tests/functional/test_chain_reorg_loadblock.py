#!/usr/bin/python3
"""Deep reorganisations of blocks of real size (about 16 KB, a hundred signed inputs each),
brought by -loadblock. A node with a wallet sits on chain A: the first 1,400 blocks of the
shared large chain, 74 blocks of real size of its own, 25 blocks paying its wallet and, at
height 1,500, a block confirming a payment of its own; a second payment waits in its pool.
(The payment's block bears the time the payment was made, the blocks before it lie days
back, 600 s apart: a block after it would lie more than the five minutes ahead of the clock
that a node accepts, so the payment's block is the tip.) It imports branches that fork 100 and 500 blocks below its tip and
are one block longer, mined by mosVantrel-testchain --on. Each time it switches to the
branch in one reorganisation, within bounded time and memory, and then, across restarts,
the index ends on the branch's tip and the wallet agrees with it: every coin and payment it
had lies in the disconnected blocks, so nothing is confirmed, the balance is 0 as
listunspent says, and the payments whose coins are gone are not offered to the pool again.

The other scenarios (by a peer, a kill in the middle) build the same chain A through
build_chain_a here."""

import os
import re
import shutil
import subprocess
import time

from framework import TESTCHAIN_BINARY, NodeTest, check, check_equal
from key_util import base58check, hash160, unbase58check
from large_chain import LARGE_CHAIN_INPUTS, large_chain_file
from network import call, start_server_node
from wirepeer import hash_hex, read_block_file

FORK_BASE = 1400        # A keeps the large chain's blocks up to here
OWN_BLOCKS = 74         # A's own blocks of real size, 1,401 to 1,474
WALLET_COINBASES = 25   # A's blocks 1,475 to 1,499 pay the wallet a coin each
TIP = 1500              # A's height
PAYMENT = 3             # confirmed in block 1,500
POOLED = 2              # waiting in the pool when the branch comes
DEPTHS = (100, 500)
IMPORT_SECONDS = 120    # bound of one import with its switch (some 25 s on a quiet machine)
IMPORT_MEMORY_KIB = 400 * 1024


def testchain(*args, timeout=300):
    subprocess.run([TESTCHAIN_BINARY] + [str(a) for a in args], check=True, timeout=timeout,
                   stdout=subprocess.DEVNULL)


def last_hash(path):
    return hash_hex(read_block_file(path)[-1].hash)


def import_file(node, path, timeout=IMPORT_SECONDS):
    """Runs the node's -loadblock import of path to its end; returns (exit status, stdout,
    seconds, peak resident KiB)."""
    started = time.monotonic()
    process = node.start("-loadblock=" + path, wait_ready=False)
    peak = 0
    while process.poll() is None and time.monotonic() - started < timeout:
        try:
            with open("/proc/%d/status" % process.pid) as f:
                peak = max([peak] + [int(line.split()[1]) for line in f if line.startswith("VmHWM:")])
        except (FileNotFoundError, ProcessLookupError):
            pass
        time.sleep(0.1)
    status = node.wait_exit(5)
    return status, node.stdout_text(), time.monotonic() - started, peak


def elsewhere(node):
    """An address of the network that no wallet here holds."""
    version = unbase58check(call(node, "getnewaddress"))[0]
    return base58check(version, hash160(b"elsewhere"))


def build_chain_a(test):
    """Chain A for a new node with a wallet (see above); returns the node, stopped at A's tip
    with the pooled payment in its wallet, the path of A's block file and the ids of the two
    payments."""
    large = large_chain_file()
    node = test.add_node()
    start_server_node(node, "-staking=0")
    pubkey = call(node, "getnewpubkey", "miner")
    outside = elsewhere(node)
    check_equal(node.stop(), 0, "exit status")

    own = os.path.join(test.tmpdir, "a-own.dat")
    testchain("--on", large, "--keep", FORK_BASE, "--inputs", LARGE_CHAIN_INPUTS, OWN_BLOCKS, own)
    paying = os.path.join(test.tmpdir, "a-paying.dat")
    testchain("--on", own, "--pay", pubkey, WALLET_COINBASES, paying)
    status, out, _, _ = import_file(node, paying)
    check_equal(status, 0, "exit status of the import of A's paying blocks: %s" % out)
    start_server_node(node, "-staking=0")
    payment = call(node, "sendtoaddress", outside, PAYMENT)
    tx_file = os.path.join(test.tmpdir, "payment.hex")
    with open(tx_file, "w") as f:
        f.write(call(node, "getrawtransaction", payment) + "\n")
    check_equal(node.stop(), 0, "exit status")

    chain_a = os.path.join(test.tmpdir, "a.dat")
    testchain("--on", paying, "--pay", pubkey, "--tx-file", tx_file, 1, chain_a)
    status, out, _, _ = import_file(node, chain_a)
    check_equal(status, 0, "exit status of the import of A: %s" % out)

    start_server_node(node, "-staking=0")
    check_equal(call(node, "getblockcount"), TIP, "A's height")
    check_equal(call(node, "gettransaction", payment)["confirmations"], 1, "the payment's confirmations on A")
    pooled = call(node, "sendtoaddress", outside, POOLED)
    check_equal(call(node, "getrawmempool"), [pooled], "the pool on A")
    check_wallet_agrees(node, "on A")
    check_equal(node.stop(), 0, "exit status")
    return node, chain_a, payment, pooled


def check_wallet_agrees(node, when, balance=None):
    """The balance is what listunspent counts, and listtransactions gives every transaction the
    confirmations gettransaction gives it."""
    unspent = call(node, "listunspent")
    counted = round(sum(u["amount"] for u in unspent), 8)
    if balance is not None:
        check_equal(call(node, "getbalance"), balance, "the balance %s" % when)
    # Unconfirmed change of the wallet's own payments counts in the balance, not in listunspent.
    pooled_change = sum(u["amount"] for u in call(node, "listunspent", 0) if u["confirmations"] == 0)
    check_equal(round(call(node, "getbalance") - pooled_change, 8), counted,
                "the balance %s less unconfirmed change against listunspent" % when)
    for entry in call(node, "listtransactions", "*", 1000):
        check_equal(entry["confirmations"], call(node, "gettransaction", entry["txid"])["confirmations"],
                    "listtransactions' confirmations of %s %s" % (entry["txid"], when))
    for u in unspent:
        check_equal(u["confirmations"], call(node, "gettransaction", u["txid"])["confirmations"],
                    "listunspent's confirmations of %s %s" % (u["txid"], when))


def copy_node(test, node):
    """A new node on a copy of node's data directory (node stopped)."""
    datadir = os.path.join(test.tmpdir, "node%d" % len(test.nodes))
    shutil.copytree(node.datadir, datadir)
    return test.add_node(datadir=datadir)


def check_on_branch(node, branch_tip, depth, payment, pooled, when):
    check_equal(call(node, "getblockcount"), TIP + 1, "the height %s" % when)
    check_equal(call(node, "getbestblockhash"), branch_tip, "the tip %s" % when)
    check_equal(call(node, "getblock", call(node, "getblockhash", TIP - depth + 1))["hash"],
                call(node, "getblockhash", TIP - depth + 1), "the branch's first block in the index %s" % when)
    for txid, what in ((payment, "the confirmed payment"), (pooled, "the pooled payment")):
        check(call(node, "gettransaction", txid)["confirmations"] <= 0, "%s is not confirmed %s" % (what, when))
    entries = call(node, "listtransactions", "*", 1000)
    check(entries, "the history keeps the wallet's transactions %s" % when)
    check_equal([e for e in entries if e["confirmations"] > 0], [], "nothing confirmed in the history %s" % when)
    check_equal(call(node, "listunspent"), [], "listunspent %s" % when)
    check_wallet_agrees(node, when, balance=0)


def body(test):
    node_a, chain_a, payment, pooled = build_chain_a(test)
    for depth in DEPTHS:
        node = copy_node(test, node_a)
        branch = os.path.join(test.tmpdir, "b%d.dat" % depth)
        started = time.monotonic()
        testchain("--on", chain_a, "--keep", TIP - depth, "--inputs", LARGE_CHAIN_INPUTS, depth + 1, branch)
        mined = time.monotonic() - started
        status, out, seconds, peak = import_file(node, branch)
        print("fork %d back: branch mined in %.1f s; import with the switch %.1f s, peak resident %d MiB"
              % (depth, mined, seconds, peak // 1024))
        check_equal(status, 0, "exit status of the branch's import: %s" % out)
        check(("Imported %d blocks" % (depth + 1)) in out, "the import names the branch's blocks: %s" % out)
        log = node.new_log()
        check(("REORGANIZE: Disconnect %d blocks" % depth) in log, "%d blocks disconnected" % depth)
        check(("REORGANIZE: Connect %d blocks" % (depth + 1)) in log, "%d blocks connected" % (depth + 1))
        check("REORGANIZE: done" in log, "the reorganisation ended")
        check(seconds < IMPORT_SECONDS, "the import took %.1f s" % seconds)
        check(peak < IMPORT_MEMORY_KIB, "the import peaked at %d KiB" % peak)

        branch_tip = last_hash(branch)
        start_server_node(node, "-staking=0")
        check_on_branch(node, branch_tip, depth, payment, pooled, "after a %d-block switch" % depth)
        # The wallet offers its payments again at start: their coins are gone, so the pool
        # refuses them.
        check_equal(call(node, "getrawmempool"), [], "the pool after the switch")
        check_equal(node.stop(), 0, "exit status")
        start_server_node(node, "-staking=0")
        check_on_branch(node, branch_tip, depth, payment, pooled, "after a restart on the branch")
        check_equal(call(node, "getrawmempool"), [], "the pool after a restart")
        # (The refusals of the payments are logged as errors of their inputs, FetchInputs.)
        check(not re.search(r"^(InvalidChainFound|ERROR: (?!FetchInputs))", node.new_log(), re.M),
              "no other error at the restart")
        check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("chain_reorg_loadblock").main(body)
