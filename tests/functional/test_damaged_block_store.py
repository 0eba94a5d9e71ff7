#!/usr/bin/python3
"""A damaged index database or a damaged block file stops start-up with a message that
names it and says what to do; the node never starts a new chain beside the stored blocks,
never rolls the chain back past a block it finds bad, and never runs on one. Each case
starts from a copy of one data directory holding the 2,000 test blocks, damages it, and
checks the message, exit status 1, and that no block file, wallet or table file was
created, changed or deleted. (Opening leveldb rewrites its own bookkeeping files, so those
are left out where the damage lies past the open.)"""

import fnmatch
import hashlib
import os
import shutil

from framework import TEST_BLOCK_COUNT, TEST_BLOCKS, NodeTest, flip_bit, best_height, check, check_equal
from p2p_util import read_varint

# Written or rewritten by every start whatever the chain holds.
RUN_FILES = ["debug.log", "db.log", ".lock", "mosVantreld.pid", "database/*"]
# What leveldb itself rewrites on every open, and on an open it refuses.
LEVELDB_BOOKKEEPING = ["txleveldb/LOG", "txleveldb/LOG.old", "txleveldb/LOCK", "txleveldb/CURRENT",
                       "txleveldb/MANIFEST-*", "txleveldb/*.log"]
LEVELDB_REFUSED_OPEN = ["txleveldb/LOG", "txleveldb/LOG.old", "txleveldb/LOCK"]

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


def last_block_layout(path):
    """Where the parts of the last block of a block file lie: file offsets of its header,
    its coinbase's time and previous-output hash, and its signature's length."""
    with open(path, "rb") as f:
        data = f.read()
    pos = start = None
    while pos is None or pos + 8 <= len(data):
        pos = 0 if pos is None else pos
        size = int.from_bytes(data[pos + 4:pos + 8], "little")
        start, pos = pos + 8, pos + 8 + size
    block = data[start:pos]
    count, at = read_varint(block, 80)
    check(count >= 1, "the last block holds transactions")
    # The coinbase comes first: version, time, its input (previous output, script,
    # sequence), outputs, lock time; then the other transactions alike.
    layout = {"header": start, "coinbase time": start + at + 4}
    for tx in range(count):
        at += 8
        inputs, at = read_varint(block, at)
        if tx == 0:
            layout["coinbase previous output"] = start + at
        for _ in range(inputs):
            at += 36
            length, at = read_varint(block, at)
            at += length + 4
        outputs, at = read_varint(block, at)
        for _ in range(outputs):
            at += 8
            length, at = read_varint(block, at)
            at += length
        at += 4
    layout["signature length"] = start + at
    length, end = read_varint(block, at)
    check_equal(end + length, len(block), "the last block's layout")
    return layout


def flip_in_last_block(part, mask=0x01):
    def damage(node):
        path = node.path("blk0001.dat")
        flip_bit(path, last_block_layout(path)[part], mask)
    return damage


def flip_in_manifest(node):
    index = node.path("txleveldb")
    manifest = [name for name in os.listdir(index) if name.startswith("MANIFEST-")]
    check_equal(len(manifest), 1, "manifests of the index")
    path = os.path.join(index, manifest[0])
    flip_bit(path, os.path.getsize(path) // 2, 0x01)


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

    unreadable = "the block at height %d cannot be read back as it was stored" % TEST_BLOCK_COUNT
    failing = "the block at height %d fails its checks" % TEST_BLOCK_COUNT
    cases = [
        ("a table file of the index cut in half",
         lambda node: truncate_to_half(largest_table(node)),
         INDEX_MESSAGE, "it is damaged", LEVELDB_BOOKKEEPING),
        ("the index's CURRENT file deleted",
         lambda node: os.remove(node.path("txleveldb", "CURRENT")),
         INDEX_MESSAGE, "its CURRENT file is missing", []),
        ("the index deleted, the block files kept",
         lambda node: shutil.rmtree(node.path("txleveldb")),
         INDEX_MESSAGE, "it is missing while the block files are still there", []),
        ("blk0001.dat cut in half",
         lambda node: truncate_to_half(node.path("blk0001.dat")),
         BLOCK_FILE_MESSAGE, "it ends before the block at height %d, the best block the index names" % TEST_BLOCK_COUNT,
         LEVELDB_BOOKKEEPING),
        # One bit of the best block: its hash no longer matches, its signature's length runs
        # past the file, or its coinbase no longer matches the merkle root. Rolled back, the
        # last would leave the coinbase's record behind or mark the good parent invalid.
        ("a bit of the best block's header",
         flip_in_last_block("header"),
         BLOCK_FILE_MESSAGE, unreadable, LEVELDB_BOOKKEEPING),
        ("a high bit of the best block's signature length",
         flip_in_last_block("signature length", 0x80),
         BLOCK_FILE_MESSAGE, unreadable, LEVELDB_BOOKKEEPING),
        ("a bit of the best block's coinbase time",
         flip_in_last_block("coinbase time"),
         BLOCK_FILE_MESSAGE, failing, LEVELDB_BOOKKEEPING),
        ("a bit of the best block's coinbase previous output",
         flip_in_last_block("coinbase previous output"),
         BLOCK_FILE_MESSAGE, failing, LEVELDB_BOOKKEEPING),
        # leveldb itself finds the damage as it opens the index.
        ("a bit of the index's manifest",
         flip_in_manifest,
         INDEX_MESSAGE, "it is damaged", LEVELDB_REFUSED_OPEN),
    ]
    for what, damage, message, reason, leveldb_files in cases:
        node = test.add_node()
        shutil.rmtree(node.datadir)
        shutil.copytree(origin.datadir, node.datadir)
        damage(node)
        ignored = RUN_FILES + leveldb_files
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
