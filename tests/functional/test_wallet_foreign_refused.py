#!/usr/bin/python3
"""wallet.dat files the node must refuse, edited with db5.3_dump and db5.3_load as another
program or a hand would leave them: one written for a newer program without the "version"
record this program writes, and an encrypted wallet whose master key record is gone. The
start ends with status 1 and the error, and the file keeps every record as it was; once the
newer program's mark is gone, the file starts and works."""

import shutil
import struct

from framework import NodeTest, SkipTest, check, check_equal, wait_until
from rpc_util import result, rpc, start_server
from wallet_file_util import load_records, record_bytes, record_kind, ser_string


def check_refused(node, records, error, log_line, what):
    wallet = node.path("wallet.dat")
    load_records(wallet, records)
    before = record_bytes(wallet)
    node.start(wait_ready=False)
    # A node that took the file runs on: it is stopped as soon as it says it is ready.
    wait_until(lambda: node.process.poll() is not None or "Done loading\n" in node.new_log(), 60,
               "%s: the start to end or finish" % what)
    check(node.process.poll() is not None, "%s: the start is refused" % what)
    status = node.wait_exit()
    err = node.stderr_text()
    check_equal(status, 1, "%s: exit status" % what)
    check("mosVantrel: " + error in err, "%s: the error (stderr: %r)" % (what, err))
    if log_line:
        check(log_line in node.new_log(), "%s: debug.log says why" % what)
    after = record_bytes(wallet)
    check(after == before, "%s: the records of the refused file changed: %s added, %s gone"
          % (what, [k.hex() for k, v in set(after) - set(before)], [k.hex() for k, v in set(before) - set(after)]))


def body(test):
    for tool in ("db5.3_dump", "db5.3_load"):
        if not shutil.which(tool):
            raise SkipTest("%s is not installed (package db5.3-util)" % tool)
    node = test.add_node()
    start_server(node, "-keypool=5")
    address = result(node, "getnewaddress", "mine")
    check_equal(node.stop(), 0, "exit status of the first run")
    wallet = node.path("wallet.dat")
    plain = record_bytes(wallet)

    # Written for a newer program, without a "version" record: the open that creates a
    # missing file added one (3000000) to the file it then refused.
    newer = [(k, v) for k, v in plain if record_kind(k) not in (b"version", b"minversion")]
    newer.append((ser_string("minversion"), struct.pack("<i", 3000001)))
    check_refused(node, newer, "Error loading wallet.dat: Wallet requires newer version of mosVantrel", None,
                  "a newer program's wallet")
    # A program that can read it (here: the file without the newer program's mark) starts.
    load_records(wallet, [r for r in newer if record_kind(r[0]) != b"minversion"])
    start_server(node, "-keypool=5")
    check_equal(result(node, "getaddressesbyaccount", "mine"), [address], "the labelled address")
    check(result(node, "getnewaddress", ""), "a new address")
    check_equal(node.stop(), 0, "exit status with the readable file")
    versions = [v for k, v in record_bytes(wallet) if record_kind(k) == b"version"]
    check_equal(versions, [struct.pack("<i", 3000000)], "the version record once the file loaded")

    # Encrypted keys without their master key: no passphrase can unlock them, and the wallet
    # handed out their addresses (walletpassphrase said the passphrase was wrong).
    load_records(wallet, plain)
    start_server(node, "-keypool=5")
    _, error = rpc(node, "encryptwallet", "a passphrase")
    check(error is None, "encryptwallet: %r" % error)
    node.wait_exit()
    encrypted = record_bytes(wallet)
    crypted_keys = len([k for k, _ in encrypted if record_kind(k) == b"ckey"])
    check_refused(node, [(k, v) for k, v in encrypted if record_kind(k) != b"mkey"],
                  "Error loading wallet.dat: Wallet corrupted",
                  "Error reading wallet database: no master key for the %d encrypted keys\n" % crypted_keys,
                  "encrypted keys without a master key")
    # With its master key back the wallet unlocks.
    load_records(wallet, encrypted)
    start_server(node, "-keypool=5")
    _, error = rpc(node, "walletpassphrase", "a passphrase", 5)
    check(error is None, "walletpassphrase: %r" % error)
    check_equal(node.stop(), 0, "exit status of the encrypted wallet")


if __name__ == "__main__":
    NodeTest("wallet_foreign_refused").main(body)
