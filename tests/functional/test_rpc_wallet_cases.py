#!/usr/bin/python3
"""Wallet commands over RPC, case by case, on one node whose thirty-block chain pays its own
key: listtransactions' count and from, a payment to the wallet's own address in the listing
and in gettransaction, the received tallies with and without includeempty, a move and
listaccounts, every real of the replies written with eight decimals; then, encrypted,
getinfo's members, the send commands refused while locked and while unlocked for staking
only, and the key pool of a locked wallet running out."""

import os
import re

from framework import NodeTest, check, check_equal, wait_until
from rpc_util import member, names, raw_body, result, rpc, start_server, wait_stopped
from test_rpc_wallet import BLOCKS, GETINFO_KEYS, check_reals, error, mine, raw_result

PASS = "a long passphrase"
LOCKED = "Error: Please enter the wallet passphrase with walletpassphrase first."
STAKING_ONLY = "Error: Wallet is unlocked for staking only."
STAKING_ONLY_SEND = "Error: Wallet unlocked for staking only, unable to create transaction."
# Coinbases mature at depth 20: of thirty, the eleven oldest.
MATURE = BLOCKS - 19


def txids(entries):
    return [member(e, "txid") for e in entries]


def categories(entries):
    return [member(e, "category") for e in entries]


def check_listing_slices(a):
    full = result(a, "listtransactions", "*", 100)
    check_equal(categories(full), ["generate"] * MATURE + ["immature"] * (BLOCKS - MATURE), "oldest first")
    check_equal([member(e, "confirmations") for e in full], list(range(BLOCKS, 0, -1)), "one entry per block")
    ids = txids(full)
    # (count, from) -> the slice of the full listing: the newest count entries after skipping
    # the from newest, returned oldest first.
    cases = [
        ((), (BLOCKS - 10, 10)),
        (("*", 10, 0), (BLOCKS - 10, 10)),
        (("*", 3), (BLOCKS - 3, 3)),
        (("*", 3, 2), (BLOCKS - 5, 3)),
        (("*", 0), (0, 0)),
        (("*", 5, BLOCKS), (0, 0)),
        (("*", 5, BLOCKS - 2), (0, 2)),
        (("*", 100, BLOCKS - 1), (0, 1)),
        (("*", BLOCKS), (0, BLOCKS)),
        (("*", BLOCKS + 1, 0), (0, BLOCKS)),
        (("*", 1, BLOCKS - 1), (0, 1)),
    ]
    for params, (first, n) in cases:
        check_equal(txids(result(a, "listtransactions", *params)), ids[first:first + n],
                    "listtransactions %r" % (params,))
    check_equal(result(a, "listtransactions", "nobody"), [], "an account without entries")
    for params, expected in ((("*", -1), error(-8, "Negative count")), (("*", 1, -1), error(-8, "Negative from"))):
        check_equal(rpc(a, "listtransactions", *params)[1], expected, "listtransactions %r" % (params,))


def check_payment_to_self(a, own):
    txid = result(a, "sendtoaddress", own, 2)
    last = result(a, "listtransactions", "*", 2)
    check_equal(categories(last), ["receive", "send"], "a payment to self in the listing")
    check_equal([member(e, "txid") for e in last], [txid, txid], "both entries are the payment")
    check_equal((member(last[0], "account"), member(last[0], "address"), member(last[0], "amount")),
                ("self", own, 2.0), "the receive entry")
    check_equal((names(last[1])[0], member(last[1], "account")), ("account", ""), "the send entry's account")
    check_equal(member(last[1], "amount"), -2.0, "the send entry")
    check_equal([member(e, "confirmations") for e in last], [0, 0], "unconfirmed")
    check(member(last[1], "fee") < 0, "the send entry shows the fee")

    tx = result(a, "gettransaction", txid)
    check_equal(names(tx)[:8], ["txid", "version", "time", "locktime", "vin", "vout", "amount", "fee"],
                "gettransaction's first members")
    check_equal(names(tx)[-1], "details", "gettransaction ends with its details")
    check_equal(categories(member(tx, "details")), ["send", "receive"], "the details")
    check_equal(member(tx, "fee"), member(last[1], "fee"), "one fee")
    check(member(tx, "fee") < 0, "the fee is negated")
    check(re.search(r'"vout":\[.*\],"amount":0\.00000000,"fee":-\d+\.\d{8},', raw_body(a, "gettransaction", txid)),
          "the net amount of a payment to self is 0.00000000")
    return txid


def check_tallies(a, own, idle, miner):
    # Coinbases never count and the payment to self is unconfirmed.
    check_equal(result(a, "listreceivedbyaddress"), [], "listreceivedbyaddress")
    check_equal(result(a, "listreceivedbyaccount"), [], "listreceivedbyaccount")
    check_equal(raw_result(a, "listreceivedbyaddress", 0),
                '[{"address":"%s","account":"self","amount":2.00000000,"confirmations":0}]' % own,
                "listreceivedbyaddress 0")
    check_equal(raw_result(a, "listreceivedbyaccount", 0), '[{"account":"self","amount":2.00000000,"confirmations":0}]',
                "listreceivedbyaccount 0")

    # includeempty: every entry of the address book, every label, with what they received.
    book = set()
    for account in ("", "miner", "self", "idle"):
        book |= set(result(a, "getaddressesbyaccount", account))
    check({own, idle, miner} <= book, "the address book")
    every = result(a, "listreceivedbyaddress", 0, True)
    check(all(names(e) == ["address", "account", "amount", "confirmations"] for e in every), "entry members")
    check_equal(sorted(member(e, "address") for e in every), sorted(book), "includeempty lists the address book")
    amounts = {member(e, "address"): (member(e, "account"), member(e, "amount"), member(e, "confirmations"))
               for e in every}
    check_equal((amounts[own], amounts[idle], amounts[miner]), (("self", 2.0, 0), ("idle", 0, 0), ("miner", 0, 0)),
                "the tallies of the payment, the unused label and the coinbases' key")
    by_account = result(a, "listreceivedbyaccount", 1, True)
    check(all(names(e) == ["account", "amount", "confirmations"] for e in by_account), "account entry members")
    # Every label, the default account's too, in order of the names.
    for minconf, received in ((1, "0.00000000"), (0, "2.00000000")):
        check_equal(raw_result(a, "listreceivedbyaccount", minconf, True),
                    '[{"account":"","amount":0.00000000,"confirmations":0},'
                    '{"account":"idle","amount":0.00000000,"confirmations":0},'
                    '{"account":"miner","amount":0.00000000,"confirmations":0},'
                    '{"account":"self","amount":%s,"confirmations":0}]' % received,
                    "listreceivedbyaccount %d with includeempty" % minconf)


def check_moves(a, self_txid):
    fee = member(result(a, "gettransaction", self_txid), "fee")
    check_equal(result(a, "move", "idle", "other", 1, 1, "why"), True, "move")
    moves = result(a, "listtransactions", "*", 2)
    check_equal(categories(moves), ["move", "move"], "a move is listed as two entries")
    check_equal(names(moves[0]), ["account", "category", "time", "amount", "otheraccount", "comment"], "move members")
    check_equal([(member(e, "account"), member(e, "amount"), member(e, "otheraccount"), member(e, "comment"))
                 for e in moves], [("idle", -1.0, "other", "why"), ("other", 1.0, "idle", "why")], "the two sides")
    check_equal(len(result(a, "listtransactions", "other")), 1, "the credited account's listing")
    # A zero byte would end the stored comment early and leave both entries unreadable.
    check_equal(rpc(a, "move", "idle", "other", 1, 1, "a\u0000b")[1],
                error(-8, "Invalid comment: it may not contain a zero byte"), "move with a zero byte in its comment")
    check_equal(result(a, "listtransactions", "*", 2), moves, "the listing after the refused move")
    check_equal(raw_result(a, "listaccounts", 0),
                '{"":%.8f,"idle":-1.00000000,"miner":100000007.00000000,"other":1.00000000,"self":2.00000000}'
                % (-2 + fee), "listaccounts: the coinbases' label, the payment to self from the default account, the move")


def check_eight_decimals(a, self_txid):
    coinbase = member(result(a, "listtransactions", "*", 1, BLOCKS - 1)[0], "txid")
    check_reals(a, [("getinfo",), ("getbalance",), ("getbalance", "*"), ("getbalance", "self", 0),
                    ("listtransactions", "*", 100), ("gettransaction", self_txid), ("gettransaction", coinbase),
                    ("listunspent",), ("listreceivedbyaddress", 0, True), ("listreceivedbyaccount", 0, True),
                    ("listaccounts", 0)])
    fee = member(result(a, "gettransaction", self_txid), "fee")
    for call, value in ((("getbalance",), 100000007 + fee), (("getbalance", "self", 0), 2)):
        check_equal(raw_result(a, *call), "%.8f" % value, "%r" % (call,))


def check_encrypted(a, target):
    info = result(a, "getinfo")
    check_equal(names(info), GETINFO_KEYS[:-1] + ["unlocked_until", "errors"], "getinfo's members, encrypted")
    check_equal(member(info, "unlocked_until"), 0, "locked")
    check(re.search(r'"keypoolsize":\d+,"paytxfee":\d+\.\d{8},"mininput":\d+\.\d{8},"unlocked_until":0,"errors":"',
                    raw_body(a, "getinfo")), "getinfo's text ends with unlocked_until before errors")
    for method in ("sendtoaddress", "sendfrom", "sendmany"):
        check(result(a, "help", method).endswith("\nrequires wallet passphrase to be set with walletpassphrase first"),
              "help of %s, encrypted" % method)
    check_equal(rpc(a, "getinfo", 1)[1], error(-1, "getinfo\nReturns an object containing various state info."),
                "getinfo with a parameter")
    balance, pool = result(a, "getbalance"), result(a, "getrawmempool")

    sends = [("sendtoaddress", target, 1), ("sendfrom", "", target, 1), ("sendmany", "", {target: 1})]
    # The state of the wallet, each send's refusal in it. Locked is tested first: a wallet
    # relocked after an unlock for staking only answers as locked.
    states = [
        ("locked", [], [error(-13, LOCKED)] * 3),
        ("staking only", [("walletpassphrase", PASS, 60, True)],
         [error(-4, STAKING_ONLY_SEND), error(-13, STAKING_ONLY), error(-13, STAKING_ONLY)]),
        ("relocked after staking only", [("walletlock",)], [error(-13, LOCKED)] * 3),
    ]
    for state, steps, expected in states:
        for step in steps:
            result(a, *step)
        check_equal([rpc(a, *call)[1] for call in sends], expected, "the sends, %s" % state)
    check_equal(result(a, "getrawmempool"), pool, "nothing was sent")
    check_equal(result(a, "getbalance"), balance, "the balance is unchanged")

    result(a, "walletpassphrase", PASS, 60)
    check(member(result(a, "getinfo"), "unlocked_until") > 0, "unlocked_until while unlocked")
    txid = result(a, "sendtoaddress", target, 1)
    check_equal(sorted(result(a, "getrawmempool")), sorted(pool + [txid]), "unlocked, the wallet pays")
    result(a, "walletlock")
    check_equal(member(result(a, "getinfo"), "unlocked_until"), 0, "relocked")

    # Locked, the wallet gives out the keys its pool holds, then refuses.
    pool_size = member(result(a, "getinfo"), "keypoolsize")
    check(pool_size > 0, "the locked wallet's pool holds keys")
    check_equal(len({result(a, "getnewaddress") for _ in range(pool_size)}), pool_size, "one new key each")
    ran_out = error(-12, "Error: Keypool ran out, please call keypoolrefill first")
    check_equal([rpc(a, "getnewaddress")[1], rpc(a, "getaccountaddress", "new account")[1]], [ran_out, ran_out],
                "an empty pool")
    check_equal(member(result(a, "getinfo"), "keypoolsize"), 0, "the pool is empty")


def body(test):
    a = test.add_node()
    start_server(a, "-bind=127.0.0.1")
    pubkey = result(a, "getnewpubkey", "miner")
    check_equal(a.stop(), 0, "exit status")
    blocks_file = os.path.join(test.tmpdir, "blocks.dat")
    mine(blocks_file, BLOCKS, pubkey)
    os.makedirs(a.net_dir, exist_ok=True)
    os.replace(blocks_file, a.path("bootstrap.dat"))

    start_server(a, "-bind=127.0.0.1", "-enableaccounts=1", "-staking=0")
    wait_until(lambda: result(a, "getblockcount") == BLOCKS, 60, "the import")
    wait_until(lambda: len(result(a, "listtransactions", "*", 100)) == BLOCKS, 30, "the wallet to see the coinbases")
    check_listing_slices(a)
    miner = result(a, "getaddressesbyaccount", "miner")
    check_equal(len(miner), 1, "one address of the coinbases' key")
    own, idle, target = result(a, "getnewaddress", "self"), result(a, "getnewaddress", "idle"), result(a, "getnewaddress")
    self_txid = check_payment_to_self(a, own)
    check_tallies(a, own, idle, miner[0])
    check_moves(a, self_txid)
    check_eight_decimals(a, self_txid)
    for method in ("sendtoaddress", "sendfrom", "sendmany"):
        check("requires wallet passphrase" not in result(a, "help", method), "help of %s, unencrypted" % method)

    check_equal(result(a, "encryptwallet", PASS)[:17], "wallet encrypted;", "encryptwallet")
    wait_stopped(a)
    start_server(a, "-bind=127.0.0.1", "-staking=0")
    check_encrypted(a, target)
    check_equal(a.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("rpc_wallet_cases").main(body)
