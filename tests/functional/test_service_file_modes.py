#!/usr/bin/python3
"""The node run as an ordinary user (nobody) under the masks a desktop or a service manager
may start it with (022, 002, 000), making its default data directory on first start: every
directory and file it makes there (the data directory and its network directory, wallet.dat,
database/log.*, db.log, debug.log, peers.dat, the block file, the index, the lock and pid
files), and the copies that backupwallet and dumpwallet write, are its owner's alone. The two
directories were made before start-up set its own mask: under 002 they were group-writable
and under 000 anybody could put a wallet or an index of their own in place of the node's.
debug.log holds neither the RPC password nor a key of the dump."""

import os
import shutil

from framework import NodeTest, check, check_equal, wait_until
from rpc_util import can_connect
from service_util import RPC_ARGS, RPC_PASSWORD, call, mode, run_as, tree, unprivileged_user


def body(test):
    uid, gid = unprivileged_user()
    for mask in (0o022, 0o002, 0o000):
        home = os.path.join(test.tmpdir, "home-%03o" % mask)
        os.makedirs(home)
        os.chown(home, uid, gid)
        os.chmod(home, 0o755)
        base = os.path.join(home, ".mosVantrel")
        node = test.add_node(datadir=base)
        os.rmdir(base)  # made by the framework; the node makes it on its first start
        run_as(node, uid, gid, mask, home=home)
        node.start(*RPC_ARGS, with_datadir=False)
        wait_until(lambda: can_connect(node.rpcport), 30, "the RPC port")
        for _ in range(3):
            _, error = call(node, "getnewaddress")
            check(error is None, "getnewaddress: %r" % error)
        backup, dump = os.path.join(home, "backup.dat"), os.path.join(home, "dump.txt")
        for method, path in (("backupwallet", backup), ("dumpwallet", dump)):
            _, error = call(node, method, path)
            check(error is None, "%s: %r" % (method, error))
        check_equal(node.stop(), 0, "mask %03o: exit status" % mask)

        opened = ["%s %03o" % (os.path.relpath(path, home), mode(path))
                  for path in list(tree(base)) + [backup, dump] if mode(path) & 0o077]
        check_equal(opened, [], "mask %03o: what others may read or write" % mask)
        others = [os.path.relpath(path, home) for path in tree(base) if os.lstat(path).st_uid != uid]
        check_equal(others, [], "mask %03o: what is not the user's own" % mask)
        for name in ("wallet.dat", "debug.log", "peers.dat", "blk0001.dat", ".lock", "db.log", "database",
                     "txleveldb"):
            check(os.path.exists(node.path(name)), "mask %03o: %s was made" % (mask, name))

        with open(dump) as f:
            keys = [line.split(" ")[0] for line in f.read().split("\n") if line and not line.startswith("#")]
        check(len(keys) >= 100, "the dump holds the key pool (%d keys)" % len(keys))
        log = node.log_text()
        check(RPC_PASSWORD not in log, "mask %03o: the RPC password is not in debug.log" % mask)
        check_equal([key for key in keys if key in log], [], "mask %03o: keys of the dump in debug.log" % mask)
        shutil.rmtree(home)


if __name__ == "__main__":
    NodeTest("service_file_modes").main(body)
