#!/usr/bin/python3
"""-salvagewallet on a disk without room for the salvaged copy and its log (a small tmpfs
the test mounts; skipped with the reason where it cannot): the start fails before the file is
touched, and the wallet file keeps its name and its keys instead of giving way to a copy cut
short, so the next start, once space is freed, has the wallet it had."""

import os
import subprocess

from framework import NodeTest, check, check_equal
from rpc_util import member, result, start_server
from small_disk import small_tmpfs

DISK_MB = 100  # room for a start, which needs 50 MiB free, and the 40,000-key wallet
KEYS = 40000  # some 20 MB of key records: their copy and its log outgrow the room left
ROOM_LEFT = 12 << 20  # room for the start's database log, not for the salvage


def start(node, *extra):
    start_server(node, "-bind=127.0.0.1", "-staking=0", *extra)


def is_mine(node, address):
    return member(result(node, "validateaddress", address), "ismine")


def fill_leaving(disk, room):
    """Fills the disk up to room bytes; returns a function that frees it again."""
    filler = os.path.join(disk, "filler")
    stat = os.statvfs(disk)
    size = stat.f_bavail * stat.f_frsize - room
    with open(filler, "wb") as f:
        f.truncate(0)
        block = b"\0" * (1 << 20)
        while size > 0:
            f.write(block[:min(size, len(block))])
            size -= len(block)
    return lambda: os.remove(filler)


def wallet_names(node):
    return sorted(name for name in os.listdir(node.net_dir) if name.startswith("wallet."))


def body(test):
    with small_tmpfs(test, DISK_MB) as disk:
        node = test.add_node(datadir=os.path.join(disk, "node"))
        start(node, "-keypool=%d" % KEYS)
        kept = result(node, "getnewaddress", "kept")
        check_equal(node.stop(), 0, "exit status")

        free = fill_leaving(disk, ROOM_LEFT)
        status, _, _ = node.run("-salvagewallet", "-keypool=1")
        check(status != 0, "a salvage without room for its copy ended the start with status %d" % status)
        refused_log = node.new_log()
        free()

        check_equal(wallet_names(node), ["wallet.dat"], "the wallet files after the failed salvage")
        verified = subprocess.run(["db5.3_verify", "-h", node.net_dir, node.path("wallet.dat")],
                                  capture_output=True, text=True)
        check_equal(verified.returncode, 0, "db5.3_verify of the wallet kept: %s" % verified.stderr)
        start(node, "-keypool=1")
        check_equal(is_mine(node, kept), True, "the address's key after the failed salvage")
        check_equal(node.stop(), 0, "exit status")
        check("Cannot salvage wallet.dat: " in refused_log, "the log tells why the salvage was not made")


if __name__ == "__main__":
    NodeTest("wallet_salvage_full_disk").main(body)
