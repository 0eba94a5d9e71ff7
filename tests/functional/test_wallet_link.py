#!/usr/bin/python3
"""A wallet file that is a symbolic link, as users make to keep the wallet on another disk:
the node runs on the file the link points to; encryptwallet rewrites that file and keeps the
link, so no copy with the plain keys stays where the link points; and with the link's target
gone the node stops with a message naming both instead of making a new, empty wallet through
the link."""

import os
import subprocess

from framework import NodeTest, check, check_equal
from key_util import unbase58check
from rpc_util import result, start_server, wait_stopped

PASS = "a passphrase for the linked wallet"


def record_kinds(path):
    """The kind strings of a Berkeley DB file's records, through Debian's dump tool."""
    dump = subprocess.run(["db5.3_dump", path], capture_output=True, text=True, check=True).stdout
    lines = dump.split("HEADER=END\n", 1)[1].splitlines()
    kinds = []
    for key in lines[0:-1:2]:
        raw = bytes.fromhex(key.strip())
        kinds.append(raw[1:1 + raw[0]].decode("latin-1"))
    return kinds


def body(test):
    node = test.add_node()
    start_server(node, "-staking=0")
    addresses = [result(node, "getnewaddress", "linked %d" % i) for i in range(3)]
    secrets = {a: result(node, "dumpprivkey", a) for a in addresses}
    check_equal(node.stop(), 0, "exit status")

    elsewhere = os.path.join(test.tmpdir, "other disk")
    os.makedirs(elsewhere)
    target = os.path.join(elsewhere, "my wallet.dat")
    os.replace(node.path("wallet.dat"), target)
    os.symlink(target, node.path("wallet.dat"))

    start_server(node, "-staking=0")
    check_equal(result(node, "getaccount", addresses[0]), "linked 0", "a label read through the link")
    check_equal(result(node, "encryptwallet", PASS)[:17], "wallet encrypted;", "encryptwallet")
    wait_stopped(node)

    check(os.path.islink(node.path("wallet.dat")), "the link was replaced by a file")
    check_equal(os.readlink(node.path("wallet.dat")), target, "where the link points")
    kinds = record_kinds(target)
    check(kinds.count("ckey") >= len(addresses), "no encrypted keys in the link's target: %r" % sorted(set(kinds)))
    check_equal(kinds.count("key"), 0, "plain key records in the link's target")
    raw = open(target, "rb").read()
    for address, secret in secrets.items():
        # The 32 secret bytes of the exported key (a compression flag may follow them).
        check(unbase58check(secret)[1][:32] not in raw, "the plain secret of %s is in the link's target" % address)
    check_equal([n for n in os.listdir(elsewhere) if n != "my wallet.dat"], [], "files left beside the target")

    start_server(node, "-staking=0")
    result(node, "walletpassphrase", PASS, 30)
    for address, secret in secrets.items():
        check_equal(result(node, "dumpprivkey", address), secret, "the key of %s after encryption" % address)
    check_equal(node.stop(), 0, "exit status")

    # The link's target gone (a disk not mounted): the node stops and makes nothing.
    os.replace(target, target + ".away")
    status, _, err = node.run("-server", "-staking=0")
    check_equal(status, 1, "exit status with the link's target missing")
    message = "The wallet file %s is a link to %s, which does not exist." % (node.path("wallet.dat"), target)
    check(message in err, "standard error: %r" % err[-2000:])
    check(message in node.log_text(), "debug.log lacks the message")
    check(os.path.islink(node.path("wallet.dat")) and not os.path.exists(target),
          "a wallet was made through the link")

    os.replace(target + ".away", target)
    start_server(node, "-staking=0")
    check_equal(result(node, "getaccount", addresses[2]), "linked 2", "a label once the target is back")
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("wallet_link").main(body)
