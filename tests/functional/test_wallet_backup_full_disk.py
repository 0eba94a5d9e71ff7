#!/usr/bin/python3
"""backupwallet to another volume while the data directory's disk is full (a small tmpfs the
test mounts; skipped with the reason where it cannot): addresses handed out on the full disk
are in the database log only, as the wallet file takes none of its pages. The backup is
refused with a message that says so and the old backup stays, instead of a copy of the
stale wallet file reported as made (in two runs of three it lacked 2 or 3 of 20 such
addresses); once space is freed the backup is made and holds every address, and the node,
started again, has them all."""

import os
import shutil
import subprocess

from framework import NodeTest, check, check_equal
from rpc_util import member, result, rpc, start_server
from small_disk import small_tmpfs

DISK_MB = 100  # room for a start, which needs 50 MiB free
REFUSED = ("Error: Wallet backup failed! wallet.dat could not be written out from its database log: "
           "is its disk full?")


def start(node):
    start_server(node, "-bind=127.0.0.1", "-staking=0")


def mine(node, addresses):
    return sum(1 for a in addresses if member(result(node, "validateaddress", a), "ismine"))


def check_backup_holds(test, backup, addresses):
    """The backup, as the wallet of a node of its own, owns every address."""
    restored = test.add_node()
    os.makedirs(restored.net_dir, exist_ok=True)
    shutil.copy(backup, restored.path("wallet.dat"))
    start(restored)
    check_equal(mine(restored, addresses), len(addresses), "addresses the backup owns")
    check_equal(restored.stop(), 0, "exit status of the node on the backup")


def body(test):
    backup = os.path.join(test.tmpdir, "backup.dat")  # on another volume than the data directory
    with small_tmpfs(test, DISK_MB) as disk:
        node = test.add_node(datadir=os.path.join(disk, "node"))
        start(node)
        addresses = [result(node, "getnewaddress", "before")]
        # Started again, the wallet's database log has room left in its file.
        check_equal(node.stop(), 0, "exit status")
        start(node)
        check_equal(rpc(node, "backupwallet", backup), (None, None), "a backup with room")
        kept = open(backup, "rb").read()

        filler = os.path.join(disk, "filler")
        subprocess.run(["dd", "if=/dev/zero", "of=" + filler, "bs=4k"], capture_output=True)
        check_equal(os.statvfs(disk).f_bavail, 0, "free blocks on the filled disk")
        for n in range(20):
            value, err = rpc(node, "getnewaddress", "full%d" % n)
            if err is None:
                addresses.append(value)
        check(len(addresses) > 1, "addresses handed out on the full disk")
        value, err = rpc(node, "backupwallet", backup)
        if err is None:
            check_backup_holds(test, backup, addresses)
        else:
            check_equal(err, {"code": -4, "message": REFUSED}, "backupwallet on the full disk")
            check(open(backup, "rb").read() == kept, "the old backup stays as it was")

        os.remove(filler)
        check_equal(rpc(node, "backupwallet", backup), (None, None), "a backup once space is freed")
        check_equal(node.stop(), 0, "exit status")
        check_backup_holds(test, backup, addresses)
        start(node)
        check_equal(mine(node, addresses), len(addresses), "addresses the wallet owns after a restart")
        check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("wallet_backup_full_disk").main(body)
