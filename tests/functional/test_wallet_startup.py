#!/usr/bin/python3
"""The wallet at start-up: a first run creates "wallet.dat" with a default key in its address
book, a second run keeps it; the wallet follows the chain and -rescan reads it again; an
unreadable transaction record only warns; a wallet file the node cannot use as it is (corrupt, written
by a newer program, or a refused downgrade) stops start-up with its one error before the
wallet is registered or written to, leaving the file byte for byte as it was. The file is
read and written with Berkeley DB's own db5.3_dump and db5.3_load."""

import hashlib
import os
import shutil
import subprocess

from framework import TEST_BLOCK_COUNT, TEST_BLOCKS, NodeTest, SkipTest, check, check_equal

DUMP_HEADER = "VERSION=3\nformat=bytevalue\ndatabase=main\ntype=btree\ndb_pagesize=4096\nHEADER=END\n"


def ser_string(text):
    data = text.encode()
    return bytes([len(data)]) + data


def load_wallet_file(path, records):
    """Writes a wallet file holding the given (key bytes, value bytes) records and, as every
    wallet file has, the "version" record of the program that wrote it."""
    lines = [DUMP_HEADER]
    for key, value in [(ser_string("version"), (3000000).to_bytes(4, "little"))] + records:
        lines.append(" %s\n %s\n" % (key.hex(), value.hex()))
    lines.append("DATA=END\n")
    subprocess.run(["db5.3_load", path], input="".join(lines).encode(), check=True)


def dump_records(path):
    """The records of a wallet file as (key bytes, value bytes), read by db5.3_dump."""
    out = subprocess.run(["db5.3_dump", path], stdout=subprocess.PIPE, check=True).stdout.decode()
    body = out.split("HEADER=END\n", 1)[1].split("DATA=END", 1)[0].split()
    return [(bytes.fromhex(body[i]), bytes.fromhex(body[i + 1])) for i in range(0, len(body), 2)]


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def records_of_type(records, type_name):
    prefix = ser_string(type_name)
    return [(k, v) for k, v in records if k.startswith(prefix)]


def check_first_run(test):
    node = test.add_node()
    node.start()
    log = node.new_log()
    check("Performing wallet upgrade to 60000\n" in log, "a new wallet is upgraded")
    check("setKeyPool.size() = 100\n" in log, "the key pool is filled")
    check("mapAddressBook.size() = 1\n" in log, "the default key has an address-book entry")
    check_equal(node.stop(), 0, "exit status")

    records = dump_records(node.path("wallet.dat"))
    default_keys = records_of_type(records, "defaultkey")
    check_equal(len(default_keys), 1, "defaultkey records")
    check_equal(len(records_of_type(records, "pool")), 100, "pool records")
    names = records_of_type(records, "name")
    check_equal(len(names), 1, "name records")
    check_equal(names[0][1], ser_string(""), "the default address's label")
    minversion = records_of_type(records, "minversion")
    check_equal(minversion[0][1], (60000).to_bytes(4, "little"), "minversion record")

    # The second start is no first run: the same default key, no new address.
    node.start()
    log = node.new_log()
    check("Performing wallet upgrade" not in log, "an existing wallet is not upgraded unasked")
    check("mapAddressBook.size() = 1\n" in log, "no second default address")
    check_equal(node.stop(), 0, "exit status of the second run")
    check_equal(records_of_type(dump_records(node.path("wallet.dat")), "defaultkey"), default_keys,
                "the default key after the second run")


def check_rescan(test):
    """The wallet follows the chain it was registered with; -rescan reads the whole chain
    again, and a wallet that saw the best block is not rescanned."""
    node = test.add_node()
    os.makedirs(node.net_dir)
    shutil.copy(TEST_BLOCKS, node.path("bootstrap.dat"))
    node.start(timeout=120)
    check("Loaded %d blocks from external file" % TEST_BLOCK_COUNT in node.new_log(), "the chain was imported")
    check_equal(node.stop(), 0, "exit status after the import")

    node.start()
    check("Rescanning" not in node.new_log(), "a wallet that followed the import is not rescanned")
    check_equal(node.stop(), 0, "exit status")

    node.start("-rescan")
    check("Rescanning last %d blocks (from block 0)...\n" % TEST_BLOCK_COUNT in node.new_log(),
          "-rescan reads the chain from the genesis block")
    check_equal(node.stop(), 0, "exit status after the rescan")


def check_unreadable_transaction(test):
    """A transaction record that cannot be read costs only that transaction: a warning, and
    start-up goes on (with a rescan to find it again)."""
    node = test.add_node()
    os.makedirs(node.net_dir)
    junk_tx = ser_string("tx") + bytes(range(32))
    load_wallet_file(node.path("wallet.dat"), [(junk_tx, b"\x01\x02")])
    node.start()
    check("mosVantrel: Warning: error reading wallet.dat! All keys read correctly, but transaction data or address "
          "book entries might be missing or incorrect." in node.stderr_text(), "the warning line")
    check_equal(node.stop(), 0, "exit status after the warning")


def check_refused(test, name, records, extra_args, expected_error):
    node = test.add_node()
    os.makedirs(node.net_dir, exist_ok=True)
    wallet = node.path("wallet.dat")
    if records is not None:
        load_wallet_file(wallet, records)
        before = digest(wallet)
    status, _, err = node.run(*extra_args)
    check_equal(status, 1, "%s: exit status" % name)
    check("mosVantrel: " + expected_error in err, "%s: the error line (stderr: %r)" % (name, err))
    log = node.new_log()
    check("setKeyPool.size()" not in log and "Done loading" not in log,
          "%s: start-up stopped at the wallet" % name)
    if records is not None:
        check_equal(digest(wallet), before, "%s: wallet.dat is untouched" % name)
    check(not os.path.exists(node.path("mosVantreld.pid")), "%s: no pid file left" % name)


def body(test):
    for tool in ("db5.3_dump", "db5.3_load"):
        if not shutil.which(tool):
            raise SkipTest("%s is not installed (package db5.3-util)" % tool)
    check_first_run(test)
    check_rescan(test)
    check_unreadable_transaction(test)

    # A key record whose key cannot be read makes the wallet corrupt.
    junk_key = ser_string("key") + bytes([33]) + bytes(range(1, 34))
    check_refused(test, "corrupt", [(junk_key, bytes([5]) + b"junk!")], [],
                  "Error loading wallet.dat: Wallet corrupted")
    # A minimum version above this program's.
    too_new = [(ser_string("minversion"), (99999999).to_bytes(4, "little"))]
    check_refused(test, "too new", too_new, [],
                  "Error loading wallet.dat: Wallet requires newer version of mosVantrel")
    # -upgradewallet=1 asks for a maximum version below any wallet's.
    current = [(ser_string("minversion"), (60000).to_bytes(4, "little"))]
    check_refused(test, "downgrade", current, ["-upgradewallet=1"], "Cannot downgrade wallet")
    # A maximum beyond a version's range is the largest version, not its low 32 bits (1).
    node = test.add_node()
    os.makedirs(node.net_dir)
    load_wallet_file(node.path("wallet.dat"), current)
    node.start("-upgradewallet=4294967297")
    check("Allowing wallet upgrade up to 2147483647\n" in node.new_log(), "-upgradewallet beyond the range")
    check_equal(node.stop(), 0, "exit status after an upgrade allowed to the largest version")


if __name__ == "__main__":
    NodeTest("wallet_startup").main(body)
