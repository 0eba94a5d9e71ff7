#!/usr/bin/python3
"""A damaged index database or a block file cut short stops start-up with a message that
names it and says what to do; the node never starts a new chain beside the stored blocks.
Each case starts from a copy of one data directory holding the 2,000 test blocks, damages
it, and checks the message, exit status 1, and that no block file, wallet or table file was
created, appended to or deleted. (Opening leveldb rewrites its own bookkeeping files, so
those are left out where the damage lies past the open.)"""

import fnmatch
import hashlib
import os
import shutil

from framework import TEST_BLOCK_COUNT, TEST_BLOCKS, NodeTest, best_height, check, check_equal

# Written or rewritten by every start whatever the chain holds.
RUN_FILES = ["debug.log", "db.log", ".lock", "mosVantreld.pid", "database/*"]
# What leveldb itself rewrites on every open.
LEVELDB_BOOKKEEPING = ["txleveldb/LOG", "txleveldb/LOG.old", "txleveldb/LOCK", "txleveldb/CURRENT",
                       "txleveldb/MANIFEST-*", "txleveldb/*.log"]

INDEX_MESSAGE = ("mosVantrel: The block index database {index} cannot be used: {reason}. Restore the data "
                 "directory from a backup, or remove {index} together with the block files (blk0001.dat and the "
                 "following ones), so that the block chain is downloaded again.\n")
BLOCK_FILE_MESSAGE = ("mosVantrel: The block file {file} is damaged: {reason}. Restore the data directory from a "
                      "backup, or remove the block files (blk0001.dat and the following ones) together with the "
                      "block index database {index}, so that the block chain is downloaded again.\n")


def snapshot(directory, ignored):
    """Every file below directory but the ignored patterns: relative path -> SHA-256."""
    files = {}
    for root, _, names in os.walk(directory):
        for name in names:
            path = os.path.join(root, name)
            relative = os.path.relpath(path, directory)
            if any(fnmatch.fnmatch(relative, pattern) for pattern in ignored):
                continue
            with open(path, "rb") as f:
                files[relative] = hashlib.sha256(f.read()).hexdigest()
    return files


def truncate_to_half(path):
    with open(path, "r+b") as f:
        f.truncate(os.path.getsize(path) // 2)


def largest_table(node):
    index = node.path("txleveldb")
    tables = [os.path.join(index, name) for name in os.listdir(index) if name.endswith(".ldb")]
    check(tables, "the index holds a table file")
    return max(tables, key=os.path.getsize)


def body(test):
    # A data directory with the chain: imported, then started once more so that leveldb
    # turns its log into a table file.
    origin = test.add_node()
    status, _, err = origin.run("-loadblock=" + TEST_BLOCKS, timeout=180)
    check_equal(status, 0, "exit status of the import: %s" % err)
    origin.start(timeout=120)
    check_equal(best_height(origin.new_log()), TEST_BLOCK_COUNT, "best height of the stored chain")
    check_equal(origin.stop(), 0, "exit status")

    cases = [
        ("a table file of the index cut in half",
         lambda node: truncate_to_half(largest_table(node)),
         INDEX_MESSAGE, "it is damaged", True),
        ("the index's CURRENT file deleted",
         lambda node: os.remove(node.path("txleveldb", "CURRENT")),
         INDEX_MESSAGE, "its CURRENT file is missing", False),
        ("the index deleted, the block files kept",
         lambda node: shutil.rmtree(node.path("txleveldb")),
         INDEX_MESSAGE, "it is missing while the block files are still there", False),
        ("blk0001.dat cut in half",
         lambda node: truncate_to_half(node.path("blk0001.dat")),
         BLOCK_FILE_MESSAGE, "it ends before the block at height %d, the best block the index names" % TEST_BLOCK_COUNT,
         True),
    ]
    for what, damage, message, reason, opens_index in cases:
        node = test.add_node()
        shutil.rmtree(node.datadir)
        shutil.copytree(origin.datadir, node.datadir)
        damage(node)
        ignored = RUN_FILES + (LEVELDB_BOOKKEEPING if opens_index else [])
        before = snapshot(node.net_dir, ignored)

        status, _, err = node.run(timeout=120)
        check_equal(err, message.format(index=node.path("txleveldb"), file=node.path("blk0001.dat"), reason=reason),
                    what + ": the message")
        check_equal(status, 1, what + ": exit status")
        check_equal(snapshot(node.net_dir, ignored), before, what + ": the data directory")
        log = node.new_log()
        check("Done loading" not in log, what + ": the node did not start")
        check("block.GetHash() ==" not in log, what + ": no genesis block was made")
        shutil.rmtree(node.datadir)


if __name__ == "__main__":
    NodeTest("damaged_block_store").main(body)
