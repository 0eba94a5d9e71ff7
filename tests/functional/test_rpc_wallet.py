#!/usr/bin/python3
"""Wallet commands over RPC on test-network chains whose coins the tests mine to the node's
own key: getinfo on a fresh wallet, balances, payments with sendtoaddress, sendfrom and
sendmany seen on a second node in its pool and, once a block carries them, confirmed; their
refusals; listings, tallies and the accounts interface behind -enableaccounts and -staking."""

import os
import re
import struct
import subprocess

import p2p_util
from framework import NODE_BINARY, TESTCHAIN_BINARY, NodeTest, check, check_equal, wait_until
from rpc_util import member, names, raw_body, result, rpc, start_server

MAKE_TEST_BLOCKS = TESTCHAIN_BINARY
GETINFO_KEYS = ["version", "protocolversion", "walletversion", "balance", "newmint", "stake", "blocks",
                "timeoffset", "moneysupply", "connections", "proxy", "ip", "difficulty", "testnet",
                "keypoololdest", "keypoolsize", "paytxfee", "mininput", "errors"]
DEPRECATED = ("Accounting API is deprecated and will be removed in future.\nIt can easily result in negative or "
              "odd balances if misused or misunderstood, which has happened in the field.\nIf you still want to "
              "enable it, add to your config file enableaccounts=1\n")
STAKING_ON = "If you want to use accounting API, staking must be disabled, add to your config file staking=0\n"
BLOCKS = 30


def mine(path, count, pubkey, *txs):
    """count blocks paying pubkey, the last one carrying txs (hex, handed over in files:
    a transaction of real size does not fit a command-line argument)."""
    args = [MAKE_TEST_BLOCKS, "--pay", pubkey]
    for n, tx in enumerate(txs):
        tx_file = "%s.tx%d" % (path, n)
        with open(tx_file, "w") as f:
            f.write(tx + "\n")
        args += ["--tx-file", tx_file]
    subprocess.run(args + [str(count), path], check=True)
    for n in range(len(txs)):
        os.remove("%s.tx%d" % (path, n))


def mine_into_bootstrap(test, node, count, pubkey):
    """count blocks paying pubkey, written as the node's bootstrap.dat (imported at its next
    start); returns the path of the block file they were mined into."""
    blocks_file = os.path.join(test.tmpdir, "blocks.dat")
    mine(blocks_file, count, pubkey)
    os.makedirs(node.net_dir, exist_ok=True)
    with open(blocks_file, "rb") as src, open(node.path("bootstrap.dat"), "wb") as dst:
        dst.write(src.read())
    return blocks_file


def start_funded_node(test, *args):
    """A new node with its RPC server, started with args (by default bound to loopback and
    not staking), whose wallet holds the coinbases of a BLOCKS-block chain paying a key of
    its own (imported from bootstrap.dat); returns the node, the block file the chain was
    mined into and that key."""
    args = args or ("-bind=127.0.0.1", "-staking=0")
    node = test.add_node()
    start_server(node, *args)
    pubkey = result(node, "getnewpubkey", "miner")
    check_equal(node.stop(), 0, "exit status")
    blocks_file = mine_into_bootstrap(test, node, BLOCKS, pubkey)
    start_server(node, *args)
    wait_until(lambda: result(node, "getblockcount") == BLOCKS, 60, "the import")
    return node, blocks_file, pubkey


def last_block(path):
    """The last block of a block file, as the bytes of a "block" message."""
    data = open(path, "rb").read()
    pos, block = 0, None
    while pos < len(data):
        size = struct.unpack_from("<I", data, pos + 4)[0]
        block = data[pos + 8:pos + 8 + size]
        pos += 8 + size
    return block


def error(code, message):
    return {"code": code, "message": message}


def raw_result(node, *call):
    """The text of a successful call's result, exactly as the node wrote it."""
    text = raw_body(node, *call)
    m = re.fullmatch(r'\{"result":(.*),"error":null,"id":1\}\n?', text, re.S)
    check(m, "%r failed: %s" % (call, text))
    return m.group(1)


REAL_KEYS = ("amount", "fee", "balance", "newmint", "stake", "moneysupply", "paytxfee", "mininput")
EIGHT_DECIMALS = re.compile(r"-?\d+\.\d{8}")


def check_reals(node, calls):
    """Every real in the text of each call's result has exactly eight decimals, and amounts
    are reals even where they are whole. The texts of strings (versions, addresses) are
    left out."""
    for call in calls:
        text = raw_result(node, *call)
        bare = re.sub(r'"(?:[^"\\]|\\.)*"', '""', text)
        reals = [n for n in re.findall(r"-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?", bare) if re.search(r"[.eE]", n)]
        check(reals, "%r has reals" % (call,))
        bad = [n for n in reals if not EIGHT_DECIMALS.fullmatch(n)]
        check(not bad, "%r writes reals without eight decimals: %r in %s" % (call, bad, text))
        for key, value in re.findall(r'"(%s)":([-+0-9.eE]+)' % "|".join(REAL_KEYS), text):
            check(EIGHT_DECIMALS.fullmatch(value), "%r: %s is %s" % (call, key, value))


def check_fresh_wallet(node):
    info = result(node, "getinfo")
    check_equal(names(info), GETINFO_KEYS, "getinfo's members on an unencrypted wallet")
    check_equal((member(info, "blocks"), member(info, "testnet"), member(info, "proxy")), (0, True, ""),
                "fresh node state")
    check(member(info, "keypoolsize") > 0, "the key pool is filled")
    text = raw_body(node, "getinfo")
    for key in ("balance", "newmint", "stake", "moneysupply", "paytxfee", "mininput"):
        check(re.search(r'"%s":-?\d+\.\d{8}[,}]' % key, text), "%s with eight decimals: %s" % (key, text))
    check(re.search(r'"proof-of-work":\d+\.\d{8},"proof-of-stake":\d+\.\d{8}\}', text), "difficulties: " + text)


def check_addresses(node):
    first = result(node, "getnewaddress", "alpha")
    check_equal(result(node, "getaccount", first), "alpha", "a new address carries its account")
    current = result(node, "getaccountaddress", "alpha")
    check_equal(result(node, "getaccountaddress", "alpha"), current, "the current address stays while unpaid")
    result(node, "setaccount", current, "beta")
    check_equal(result(node, "getaccount", current), "beta", "setaccount moved the address")
    check(result(node, "getaccountaddress", "alpha") != current, "alpha got a new current address")
    check_equal(set(result(node, "getaddressesbyaccount", "beta")), {current}, "beta's addresses")
    check(first in result(node, "getaddressesbyaccount", "alpha"), "alpha keeps its first address")
    check_equal(rpc(node, "getaddressesbyaccount", "*")[1], error(-11, "Invalid account name"), "the star")
    check_equal(rpc(node, "getaccount", "bogus")[1], error(-5, "Invalid mosVantrel address"), "a bad address")


def check_payments(a, b, peer, blocks_file, pubkey):
    to_b = result(b, "getnewaddress", "from a")
    many1, many2 = result(b, "getnewaddress"), result(b, "getnewaddress")
    cases = [
        (("sendtoaddress", "bogus", 1), error(-5, "Invalid mosVantrel address")),
        (("sendtoaddress", to_b, 0), error(-3, "Invalid amount")),
        (("sendtoaddress", to_b, 300000000), error(-4, "Insufficient funds")),
        (("sendtoaddress", to_b, "1"), error(-1, "value is type str, expected real")),
        (("sendfrom", "nobody", to_b, 1), error(-6, "Account has insufficient funds")),
        (("sendmany", "", {to_b: 1, "bogus": 2}), error(-5, "Invalid mosVantrel address: bogus")),
        (("sendmany", "", {to_b: 0}), error(-3, "Invalid amount")),
        (("sendmany", "", {to_b: 80000000}), error(-6, "Account has insufficient funds")),
    ]
    for call, expected in cases:
        check_equal(rpc(a, *call)[1], expected, "%r" % (call,))

    paid = [result(a, "sendtoaddress", to_b, 10, "rent", "landlord"),
            result(a, "sendfrom", "miner", to_b, 0.5),
            result(a, "sendmany", "miner", {many1: 1, many2: 2.25}, 1, "split")]
    check_equal(sorted(result(a, "getrawmempool")), sorted(paid), "the payments wait in the pool")
    wait_until(lambda: sorted(result(b, "getrawmempool")) == sorted(paid), 30, "the payments to reach the other node")
    wait_until(lambda: len(result(b, "listtransactions")) == 4, 30, "the other wallet to see them")
    unconfirmed = result(b, "listtransactions")
    check_equal([member(e, "category") for e in unconfirmed], ["receive"] * 4, "received, not yet confirmed")
    check_equal({member(e, "confirmations") for e in unconfirmed}, {0}, "unconfirmed")
    check_equal(member(result(a, "gettransaction", paid[0]), "to"), "landlord", "the comment-to is kept")

    # A block carrying the three payments, handed to the first node by a scripted peer.
    raws = [result(a, "getrawtransaction", txid) for txid in paid]
    mine(blocks_file, BLOCKS + 1, pubkey, *raws)
    peer.send("block", last_block(blocks_file))
    for node in (a, b):
        wait_until(lambda: result(node, "getblockcount") == BLOCKS + 1, 30, "the block on node%d" % node.index)
    wait_until(lambda: result(b, "getbalance") == 13.75, 30, "the other wallet's confirmed balance")
    check_equal({member(e, "confirmations") for e in result(b, "listtransactions")}, {1}, "confirmed once")
    check_equal(result(b, "getreceivedbyaddress", to_b), 10.5, "received by the address")
    tallies = {member(e, "address"): (names(e), member(e, "account"), member(e, "amount"), member(e, "confirmations"))
               for e in result(b, "listreceivedbyaddress")}
    keys = ["address", "account", "amount", "confirmations"]
    check_equal(tallies, {to_b: (keys, "from a", 10.5, 1), many1: (keys, "", 1.0, 1), many2: (keys, "", 2.25, 1)},
                "the other wallet's tallies by address")
    check_equal(result(b, "listreceivedbyaddress", 2), [], "confirmed once, not twice")
    check_reals(b, [("getinfo",), ("getbalance",), ("listtransactions",), ("gettransaction", paid[2]),
                    ("listunspent",), ("listreceivedbyaddress",), ("listsinceblock",)])
    check_equal(result(a, "getrawmempool"), [], "the pool is empty again")
    sends = [e for e in result(a, "listtransactions", "*", 100) if member(e, "category") == "send"]
    check_equal(sorted(member(e, "amount") for e in sends), [-10.0, -2.25, -1.0, -0.5], "the send entries")
    check(all(member(e, "fee") < 0 for e in sends), "each send shows its fee")
    since = result(b, "listsinceblock", result(b, "getblockhash", BLOCKS))
    check_equal(len(member(since, "transactions")), 4, "listsinceblock lists the new block's payments")
    check_equal(member(since, "lastblock"), result(b, "getbestblockhash"), "and the tip")
    return to_b


def check_history_of_minted_coins(a):
    entries = result(a, "listtransactions", "*", 1000)
    generated = [e for e in entries if member(e, "category") in ("generate", "immature")]
    check_equal(len(generated), BLOCKS + 1, "one entry per coinbase")
    check_equal([member(e, "category") for e in generated[:2]], ["generate", "generate"], "old coinbases are mature")
    check_equal(member(generated[-1], "category"), "immature", "the newest coinbase is immature")
    check(all(member(e, "generated") is True for e in generated), "marked as generated")
    check_equal(len(result(a, "listtransactions", "*", 3, 1)), 3, "count and from slice the list")
    check_equal(rpc(a, "listtransactions", "*", -1)[1], error(-8, "Negative count"), "negative count")


def check_accounts_gate(a):
    # Every -enableaccounts x -staking combination that keeps the accounts closed; the open
    # one (-enableaccounts=1 -staking=0) follows. Every account at once ("*") and the
    # tallies by address are not gated.
    for args, message in (([], DEPRECATED), (["-staking=0"], DEPRECATED), (["-enableaccounts=0", "-staking=0"], DEPRECATED),
                          (["-enableaccounts=1"], STAKING_ON), (["-enableaccounts=1", "-staking=1"], STAKING_ON)):
        start_server(a, "-bind=127.0.0.1", *args)
        for call in (("listaccounts",), ("getbalance", ""), ("move", "a", "b", 1), ("listreceivedbyaccount",),
                     ("getreceivedbyaccount", "a")):
            check_equal(rpc(a, *call)[1], error(-1, message), "%r with %r" % (call, args))
        check_equal(result(a, "getbalance", "*"), result(a, "getbalance"), "getbalance * with %r" % args)
        check_equal(rpc(a, "listreceivedbyaddress")[1], None, "listreceivedbyaddress with %r" % args)
        check_equal(a.stop(), 0, "exit status")

    start_server(a, "-bind=127.0.0.1", "-enableaccounts=1", "-staking=0")
    check_equal(result(a, "move", "savings", "spending", 4.5, 1, "budget"), True, "move")
    check_equal(result(a, "getbalance", "savings"), -4.5, "move can leave an account negative")
    accounts = result(a, "listaccounts")
    check_equal(member(accounts, "spending"), 4.5, "the credited account")
    check("alpha" in names(accounts) and "beta" in names(accounts), "every owned label is an account")
    by_account = result(a, "listreceivedbyaccount", 1, True)
    check(all(names(e) == ["account", "amount", "confirmations"] for e in by_account), "tally entries")
    check("beta" in [member(e, "account") for e in by_account], "includeempty lists labels without payments")
    check_equal(result(a, "listreceivedbyaccount"), [], "without includeempty nothing was received by labels")
    check_equal(a.stop(), 0, "exit status")


def body(test):
    a = test.add_node()
    start_server(a, "-bind=127.0.0.1")
    check_fresh_wallet(a)
    check_addresses(a)
    pubkey = result(a, "getnewpubkey", "miner")
    check_equal(a.stop(), 0, "exit status")

    # Thirty blocks paying that key, imported at the next start.
    blocks_file = mine_into_bootstrap(test, a, BLOCKS, pubkey)
    start_server(a, "-bind=127.0.0.1")
    wait_until(lambda: result(a, "getblockcount") == BLOCKS, 60, "the import")
    # 25,000,000 for each of blocks 1-4, 1 for later ones; minted coins mature at depth 20.
    check_equal(result(a, "getbalance"), 100000007.0, "the mature coinbases")
    check_equal(result(a, "getbalance", "*"), 100000007.0, "the same over every account")
    info = result(a, "getinfo")
    check_equal((member(info, "balance"), member(info, "newmint")), (100000007.0, 19.0), "getinfo's balance and new mint")
    unspent = result(a, "listunspent")
    check_equal(len(unspent), 11, "one unspent output per mature coinbase")
    check_equal(names(unspent[0]), ["txid", "vout", "address", "account", "scriptPubKey", "amount", "confirmations"],
                "listunspent's keys")

    b = test.add_node()
    start_server(b, "-connect=127.0.0.1:%d" % a.port)
    wait_until(lambda: result(b, "getblockcount") == BLOCKS, 60, "the second node to sync")
    peer = p2p_util.Peer(a.port)
    peer.handshake(a.port)
    check_payments(a, b, peer, blocks_file, pubkey)
    check_history_of_minted_coins(a)
    peer.close()
    check_equal(b.stop(), 0, "exit status")
    check_equal(a.stop(), 0, "exit status")
    check_accounts_gate(a)


if __name__ == "__main__":
    NodeTest("rpc_wallet").main(body)
