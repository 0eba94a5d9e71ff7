#!/usr/bin/python3
"""The wallet's maintenance commands over RPC: backupwallet into a directory, onto a file
and refused onto the wallet file itself; keypoolrefill with its sizes and the staking-only
refusal; reservebalance rounding to cents and its refusals; checkwallet and repairwallet on
a consistent wallet; resendtx with and without its ignored parameter; and a backup that
fails on a full file system (a small tmpfs, when the test may mount one), which leaves the
previous backup there as it was."""

import os
import subprocess
import tempfile

from framework import NodeTest, check, check_equal, wait_until
from rpc_util import member, result, rpc, start_server


def error_of(node, method, *params):
    value, error = rpc(node, method, *params)
    check(error is not None, "%s %r succeeded: %r" % (method, params, value))
    return error["code"], error["message"]


def pool_size(node):
    return member(result(node, "getinfo"), "keypoolsize")


def body(test):
    node = test.add_node()
    start_server(node, "-keypool=20")
    wallet = node.path("wallet.dat")

    # backupwallet: into a directory under the wallet's own name, onto a file, never onto itself.
    backups = os.path.join(test.tmpdir, "backups")
    os.makedirs(backups)
    check_equal(result(node, "backupwallet", backups), None, "backupwallet to a directory")
    check(os.path.getsize(os.path.join(backups, "wallet.dat")) > 0, "no wallet.dat in the directory")
    target = os.path.join(backups, "copy.dat")
    with open(target, "w") as f:
        f.write("old")
    result(node, "backupwallet", target)
    with open(target, "rb") as f, open(os.path.join(backups, "wallet.dat"), "rb") as g:
        check(f.read(16) == g.read(16) and os.path.getsize(target) > 3, "the existing file was not replaced")
    size = os.path.getsize(wallet)
    for dest in (wallet, node.net_dir):
        check_equal(error_of(node, "backupwallet", dest),
                    (-4, "Error: Wallet backup failed! %s is the wallet file itself." % wallet), "backup onto itself")
    check(os.path.getsize(wallet) == size, "the refused backup changed the wallet file")
    missing = os.path.join(test.tmpdir, "no", "such", "dir")
    check_equal(error_of(node, "backupwallet", os.path.join(missing, "x")),
                (-4, "Error: Wallet backup failed! The directory %s does not exist." % missing),
                "backup into a missing directory")
    check_equal(error_of(node, "backupwallet", os.path.join(target, "x")),
                (-4, "Error: Wallet backup failed! %s is not a directory." % target), "backup below a file")
    # Otherwise the system's reason: here the name the copy would take is a directory.
    blocked = os.path.join(test.tmpdir, "blocked")
    os.makedirs(os.path.join(blocked, "wallet.dat"))
    reply = error_of(node, "backupwallet", blocked)
    check(reply[0] == -4 and reply[1].startswith("Error: Wallet backup failed! Cannot write %s: "
                                                 % os.path.join(blocked, "wallet.dat")) and reply[1].endswith("."),
          "backup onto a directory of the wallet's name: %r" % (reply,))
    # A name too long for the system: its reason, with the command's error, not a library's.
    long_name = os.path.join(test.tmpdir, "n" * 5000)
    reply = error_of(node, "backupwallet", long_name)
    check(reply[0] == -4 and reply[1].startswith("Error: Wallet backup failed! Cannot write %s: " % long_name),
          "backup to a name too long: %r" % ((reply[0], reply[1][:200]),))
    result(node, "getnewaddress")  # the wallet still works

    # keypoolrefill: the option's size, a larger and a smaller one, 0, a negative size.
    result(node, "keypoolrefill")
    check_equal(pool_size(node), 21, "pool after keypoolrefill")
    result(node, "keypoolrefill", 40)
    check_equal(pool_size(node), 41, "pool after keypoolrefill 40")
    result(node, "keypoolrefill", 5)
    check_equal(pool_size(node), 41, "a smaller size generates nothing")
    result(node, "keypoolrefill", 0)
    check_equal(error_of(node, "keypoolrefill", -1), (-8, "Invalid parameter, expected valid size"), "size -1")
    check_equal(error_of(node, "keypoolrefill", "5")[0], -1, "a size that is no integer")

    # reservebalance: rounds down to whole cents; refusals change nothing.
    for params, reply in (([], [["reserve", False], ["amount", 0.0]]),
                          ([True, 0.019], [["reserve", True], ["amount", 0.01]]),
                          ([], [["reserve", True], ["amount", 0.01]]),
                          ([True, 0.009], [["reserve", False], ["amount", 0.0]]),
                          ([True, 12.345678], [["reserve", True], ["amount", 12.34]]),
                          ([False], [["reserve", False], ["amount", 0.0]])):
        check_equal([list(p) for p in result(node, "reservebalance", *params)], reply, "reservebalance %r" % params)
    result(node, "reservebalance", True, 3)
    for params, expected in (([True], (-1, "must provide amount to reserve balance.\n")),
                             ([False, 5], (-1, "cannot specify amount to turn off reserve.\n")),
                             ([True, 0], (-3, "Invalid amount")),
                             ([True, -1], (-3, "Invalid amount"))):
        check_equal(error_of(node, "reservebalance", *params), expected, "reservebalance %r" % params)
    check_equal(member(result(node, "reservebalance"), "amount"), 3.0, "a refusal changed the reserve")

    # A consistent wallet passes both checks; resendtx ignores one parameter of any type.
    check_equal([list(p) for p in result(node, "checkwallet")], [["wallet check passed", True]], "checkwallet")
    check_equal([list(p) for p in result(node, "repairwallet")], [["wallet check passed", True]], "repairwallet")
    check_equal(error_of(node, "checkwallet", 1)[0], -1, "checkwallet with a parameter")
    for params in ([], [{"any": 1}]):
        check_equal(result(node, "resendtx", *params), None, "resendtx %r" % params)

    check_full_disk_keeps_last_backup(test, node)


def mount_tmpfs(test, size):
    """A tmpfs of size bytes, or None when this test may not mount one."""
    if os.geteuid() != 0:
        return None
    where = tempfile.mkdtemp(dir=test.tmpdir)
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%d" % size, "tmpfs", where],
                      capture_output=True).returncode:
        return None
    return where


def check_full_disk_keeps_last_backup(test, node):
    size = os.path.getsize(node.path("wallet.dat"))
    where = mount_tmpfs(test, size + 64 * 1024)
    if where is None:
        print("no tmpfs (needs root and mount): the full-disk backup was not tried")
        return
    try:
        backup = os.path.join(where, "wallet.dat")
        result(node, "backupwallet", where)
        with open(backup, "rb") as f:
            good = f.read()
        # The wallet grows past what the disk has left, then the disk fills up.
        result(node, "keypoolrefill", 1000)
        fd = os.open(os.path.join(where, "filler"), os.O_WRONLY | os.O_CREAT)
        try:
            while os.write(fd, b"\0" * 4096):
                pass
        except OSError:
            pass
        finally:
            os.close(fd)
        check_equal(error_of(node, "backupwallet", where),
                    (-4, "Error: Wallet backup failed! Cannot write %s: No space left on device." % backup),
                    "backup onto a full disk")
        with open(backup, "rb") as f:
            check(f.read() == good, "the failed backup damaged the previous one")
        check_equal(sorted(os.listdir(where)), ["filler", "wallet.dat"], "files on the full disk")
        # Room again: the next backup replaces the old one whole.
        os.remove(os.path.join(where, "filler"))
        subprocess.run(["mount", "-o", "remount,size=%d" % (4 * size + 2 ** 20), where], check=True)
        result(node, "backupwallet", where)
        with open(node.path("wallet.dat"), "rb") as f, open(backup, "rb") as g:
            check(os.path.getsize(backup) > len(good) and f.read(16) == g.read(16), "the new backup")
        check_equal(os.listdir(where), ["wallet.dat"], "files after the backup")
    finally:
        subprocess.run(["umount", where])


if __name__ == "__main__":
    NodeTest("wallet_maintenance").main(body)
