#!/usr/bin/python3
"""A wallet whose database log is damaged where it holds the wallet's own creation. An
ordered stop leaves the current log file in "database", and the first one still holds the
transaction that created wallet.dat. A changed byte in its commit record makes the next
start's recovery take the creation for unfinished and undo it, which removes wallet.dat:
the start then went on with a new, empty wallet (every key, label and payment gone). Now
the file is kept under a second name through the recovery and put back, and the wallet
starts whole. The commit record is found with db5.3_printlog."""

import os
import re
import shutil
import subprocess
import tempfile

from framework import NodeTest, SkipTest, check, check_equal
from rpc_util import member, result, start_server

ARGS = ("-bind=127.0.0.1", "-staking=0")
PUT_BACK = "The recovery of the database log removed wallet.dat (the log may be damaged); it is put back as it was\n"


def first_commit(log_dir):
    """The log file and offset of the first transaction commit the log holds."""
    with tempfile.TemporaryDirectory() as home:
        for name in os.listdir(log_dir):
            if name.startswith("log."):
                shutil.copy(os.path.join(log_dir, name), home)
        printed = subprocess.run(["db5.3_printlog", "-h", home], capture_output=True, text=True).stdout
    found = re.search(r"^\[(\d+)\]\[(\d+)\]__txn_regop:", printed, re.M)
    check(found is not None, "a commit in the log: %s" % printed[:400])
    return os.path.join(log_dir, "log.%010d" % int(found.group(1))), int(found.group(2))


def wallet_state(node):
    return {"kept": result(node, "getaddressesbyaccount", "kept"),
            "default": result(node, "getaddressesbyaccount", ""),
            "pool": member(result(node, "getinfo"), "keypoolsize")}


def body(test):
    if not shutil.which("db5.3_printlog"):
        raise SkipTest("db5.3_printlog is not installed (package db5.3-util)")
    node = test.add_node()
    start_server(node, *ARGS)
    result(node, "getnewaddress", "kept")
    before = wallet_state(node)
    check_equal(node.stop(), 0, "exit status")

    path, offset = first_commit(node.path("database"))
    with open(path, "r+b") as f:
        f.seek(offset + 16)
        byte = f.read(1)
        f.seek(offset + 16)
        f.write(bytes([byte[0] ^ 0xca]))

    start_server(node, *ARGS)
    check_equal(wallet_state(node), before, "the wallet after the recovery")
    check(PUT_BACK in node.new_log(), "the start says it put the wallet back")
    check_equal([n for n in os.listdir(node.net_dir) if n.startswith("wallet.dat.")], [], "no second name left")
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("wallet_log_damaged").main(body)
