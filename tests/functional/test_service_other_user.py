#!/usr/bin/python3
"""A data directory that belongs, wholly or in part, to another user (one run of the node
with sudo leaves it so): started as nobody, the node says which file it may not read and
write, whose it is and as whom it runs, and changes nothing. Before, a directory of root's
gave an exception about a lock file that did not exist, a database environment of root's
the advice to remove everything from the data directory but the wallet, an index of root's
an exception, and a block file of root's no word at all: the node ran until it had to read
or store a block. The lock also keeps two users' nodes off one directory: the second is
refused whichever user it runs as. A file of the user's own whose mode keeps the user out
is named too."""

import os
import pwd

from framework import NodeTest, check, check_equal
from service_util import run_as, unprivileged_user

LOCK_REFUSAL = "mosVantrel: Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.\n"


def chown_tree(top, uid, gid):
    os.chown(top, uid, gid)
    for root, dirs, files in os.walk(top):
        for name in dirs + files:
            os.chown(os.path.join(root, name), uid, gid)


def snapshot(top):
    """Every file below `top` with its bytes."""
    found = {}
    for root, _, files in os.walk(top):
        for name in files:
            path = os.path.join(root, name)
            if name != "debug.log":
                with open(path, "rb") as f:
                    found[os.path.relpath(path, top)] = f.read()
    return found


def body(test):
    uid, gid = unprivileged_user()
    user = pwd.getpwuid(uid).pw_name
    node = test.add_node()
    node.start()  # as root, the way a run with sudo would
    check_equal(node.stop(), 0, "exit status of root's run")
    root_binary = node.binary
    run_as(node, uid, gid, 0o022)

    # What belongs to root; the rest is the user's.
    cases = [
        (node.datadir,
         "mosVantrel: Cannot open the lock file %s: Permission denied. The data directory must be readable and "
         "writable by the user who runs mosVantrel.\n" % node.path(".lock")),
    ]
    for name in ("database", "txleveldb", "blk0001.dat"):
        cases.append((node.path(name),
                      "mosVantrel: Cannot read and write %s: Permission denied. It belongs to user root, and mosVantrel "
                      "runs as user %s: start mosVantrel as the user who owns the data directory, or give that user "
                      "its files.\n" % (node.path(name), user)))
    for roots, message in cases:
        chown_tree(node.datadir, uid, gid)
        chown_tree(roots, 0, 0)
        before = snapshot(node.net_dir)
        status, _, err = node.run()
        case = os.path.relpath(roots, node.datadir)
        check_equal((status, err), (1, message), "%s of root's: exit status and message" % case)
        check_equal(sorted(snapshot(node.net_dir)), sorted(before), "%s of root's: the files" % case)
        check(snapshot(node.net_dir) == before, "%s of root's: every byte as it was" % case)

    # The user's own index, with a mode that keeps the user out.
    chown_tree(node.datadir, uid, gid)
    os.chmod(node.path("txleveldb"), 0o500)
    status, _, err = node.run()
    check_equal((status, err), (1, "mosVantrel: Cannot read and write %s: Permission denied.\n" % node.path("txleveldb")),
                "an index the user may not write")
    os.chmod(node.path("txleveldb"), 0o700)

    # All the user's own: the node runs, and a second user is refused by the lock, either way.
    node.start()
    second = test.add_node(datadir=node.datadir)
    status, _, err = second.run()
    check_equal((status, err), (1, LOCK_REFUSAL % node.net_dir), "root beside the user's node")
    check_equal(node.stop(), 0, "exit status of the user's run")

    node.binary = root_binary
    node.start()
    run_as(second, uid, gid, 0o022)
    status, _, err = second.run()
    check_equal((status, err), (1, LOCK_REFUSAL % node.net_dir), "the user beside root's node")
    check_equal(node.stop(), 0, "exit status of root's second run")


if __name__ == "__main__":
    NodeTest("service_other_user").main(body)
