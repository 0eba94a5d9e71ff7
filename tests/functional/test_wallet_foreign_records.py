#!/usr/bin/python3
"""A wallet.dat that is well-formed Berkeley DB but holds records this program never writes,
as another program, a merge or an edit with Berkeley DB's own tools leaves them: pool
entries at -1 and at the largest index, a default key the wallet does not hold, address-book
entries of the other network and of no address, accounting entries numbered up to the top
of the range, a pool entry of a key handed out before (an older copy merged in), and
record kinds this program does not know. The file is edited with
db5.3_dump and db5.3_load. The node must start and work with it, pay change to a key of
its own, and keep every record it did not mean to change through a start, a payment, a
move and an encryption."""

import os
import shutil
import struct
import subprocess

from framework import TESTCHAIN_BINARY, NodeTest, SkipTest, check, check_equal
from key_util import MAIN_KEY_VERSION, base58check
from rpc_util import result, rpc, start_server
from wallet_file_util import load_records, record_bytes, record_kind, ser_string


INT64_MAX = 2 ** 63 - 1
UINT64_MAX = 2 ** 64 - 1
COIN = 100000000
NODE_ARGS = ["-enableaccounts", "-staking=0"]


def pool_key(index):
    return ser_string("pool") + struct.pack("<q", index)


def acentry(account, number, delta, comment):
    key = ser_string("acentry") + ser_string(account) + struct.pack("<Q", number)
    value = struct.pack("<iqq", 3000000, delta, 1700000000) + ser_string("") + ser_string(comment)
    return key, value


def foreign_records(records, handed_out):
    """The wallet's records with the edits of another program, and the records added; the
    pool of an older copy of the wallet also names the key handed_out (hex), given out since."""
    pools = sorted((k, v) for k, v in records if record_kind(k) == b"pool")
    (lowest, lowest_value), (highest, highest_value) = pools[0], pools[-1]
    edited = [(k, v) for k, v in records if k not in (lowest, highest) and record_kind(k) != b"defaultkey"]
    # A default key nobody here holds: 33 bytes of a point that is no key of the wallet.
    foreign_default = bytes([2]) + bytes(range(1, 33))
    added = [
        (pool_key(-1), lowest_value),
        (pool_key(INT64_MAX), highest_value),
        (pool_key(1), struct.pack("<iq", 3000000, 1700000000) + ser_string(bytes.fromhex(handed_out))),
        (ser_string("defaultkey"), ser_string(foreign_default)),
        (ser_string("name") + ser_string(base58check(MAIN_KEY_VERSION, bytes(range(20)))), ser_string("main net")),
        (ser_string("name") + ser_string("no address at all"), ser_string("nothing")),
        acentry("a", UINT64_MAX, 5 * COIN, "top"),
        acentry("a", 0, 7 * COIN, "zero"),
        (ser_string("xnote") + ser_string("k1"), ser_string("a record of a later version")),
        (ser_string("zzzz"), bytes([1, 2, 3])),
    ]
    return edited + added, added


def check_kept(path, records, what):
    now = set(record_bytes(path))
    for key, value in records:
        check((key, value) in now, "%s: the record %s is kept as it was" % (what, key.hex()))


def body(test):
    for tool in ("db5.3_dump", "db5.3_load"):
        if not shutil.which(tool):
            raise SkipTest("%s is not installed (package db5.3-util)" % tool)
    node = test.add_node()
    start_server(node, "-keypool=8", *NODE_ARGS)
    pubkey = dict(result(node, "validateaddress", result(node, "getnewaddress", "")))["pubkey"]
    check_equal(node.stop(), 0, "exit status of the first run")

    chain = os.path.join(test.tmpdir, "chain.dat")
    subprocess.run([TESTCHAIN_BINARY, "--pay", pubkey, "30", chain], check=True, capture_output=True)
    status, _, err = node.run("-loadblock=" + chain, timeout=120)
    check_equal(status, 0, "exit status of the import (%s)" % err)

    wallet = node.path("wallet.dat")
    records, added = foreign_records(record_bytes(wallet), pubkey)
    load_records(wallet, records)

    # The pool needs five more keys than the file holds: one above the largest index
    # wrapped, and the top-up then wrote every further key over that index without end,
    # holding the wallet (getinfo never answered).
    start_server(node, "-keypool=12", *NODE_ARGS)
    info = dict(result(node, "getinfo"))
    check_equal(info["keypoolsize"], 13, "keys in the pool after the top-up")
    # The key of the pool entry 1 was handed out before: a new address is another one.
    check(dict(result(node, "validateaddress", result(node, "getnewaddress", "new")))["pubkey"] != pubkey,
          "getnewaddress hands out an address not given out before")
    balance = result(node, "getbalance")
    check(balance > 0, "the wallet holds the mined coins")

    # Only addresses of this network are listed, and none of the empty destination's text.
    for entry in result(node, "listreceivedbyaddress", 0, True):
        address = dict(entry)["address"]
        check(dict(result(node, "validateaddress", address))["isvalid"], "listed address %r is valid" % address)
    check_equal(result(node, "getaddressesbyaccount", "main net"), [], "the other network's label")
    check_equal(result(node, "getaddressesbyaccount", "nothing"), [], "the label of no address")

    # A payment's change goes to a pool key of the wallet's own, never to the default key,
    # which is nobody's here (a reservation that took the pool entry -1 found "no key" and
    # fell back to it): the balance falls by 1 KUVAR and the fee, not by the coins spent.
    outside = base58check(53, bytes(range(40, 60)))
    txid = result(node, "sendtoaddress", outside, 1.0)
    fee = -dict(result(node, "gettransaction", txid))["fee"]
    check_equal(round((balance - 1.0 - fee) * COIN), round(result(node, "getbalance") * COIN),
                "the balance after paying 1 KUVAR and a fee of %.8f" % fee)
    check_equal(dict(result(node, "checkwallet")), {"wallet check passed": True}, "checkwallet")

    # A move numbers its entries past those the account has: the counter stood at the top of
    # the range and wrapped to 0, and the move wrote over the entry 0 (7 KUVAR gone).
    check_equal(result(node, "getbalance", "a"), 12.0, "the account's entries as loaded")
    check(result(node, "move", "a", "b", 1.0), "move")
    check_equal(result(node, "getbalance", "a"), 11.0, "the account after the move")
    log = node.new_log()
    check("the key-pool entry -1 cannot be told from an empty pool; left out of the key pool" in log,
          "the pool entry -1 is left out")
    check("is not an address of this network; left out of the address book" in log,
          "address-book entries of no address of this network are left out")
    dump_file = os.path.join(test.tmpdir, "dump.txt")
    _, error = rpc(node, "dumpwallet", dump_file)
    check(error is None, "dumpwallet: %r" % error)
    check_equal(node.stop(), 0, "exit status after the payment")
    check_kept(wallet, [r for r in added if record_kind(r[0]) != b"pool"], "after a start, a payment and a move")
    pools = [k for k, _ in record_bytes(wallet) if record_kind(k) == b"pool"]
    check(pool_key(INT64_MAX) in pools and pool_key(INT64_MAX - 4) in pools, "the new keys below the largest index")

    # Encryption rewrites the whole file: the records it does not know stay.
    start_server(node, "-keypool=12", *NODE_ARGS)
    _, error = rpc(node, "encryptwallet", "a passphrase")
    check(error is None, "encryptwallet: %r" % error)
    node.wait_exit()
    check_kept(wallet, [r for r in added if record_kind(r[0]) in (b"xnote", b"zzzz", b"name", b"acentry")],
               "after the encryption")
    start_server(node, "-keypool=12", *NODE_ARGS)
    check_equal(result(node, "getbalance", "a"), 11.0, "the account after the encryption")
    check_equal(node.stop(), 0, "exit status after the encryption")


if __name__ == "__main__":
    NodeTest("wallet_foreign_records").main(body)
