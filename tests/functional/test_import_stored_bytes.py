#!/usr/bin/python3
"""An import stores exactly what it always stored. The test chains imported with -loadblock
leave a block file and index records equal, byte for byte, to those an import of
the same file left before the import was made faster; the index is read with leveldb's own
Python binding (plyvel), so the comparison does not go through the node's reading code.
The records are digested in key order, each key and value with its length, so that how
leveldb happened to lay them out in its table files does not matter.

The digests were taken from the import as it was, and stay valid while the stored formats
do: a change here means an import now writes other bytes, which peers, older versions and
users' data directories would meet."""

import hashlib
import os
import struct

from framework import TEST_BLOCK_COUNT, TEST_BLOCKS, NodeTest, SkipTest, check, check_equal

SPENDS_BLOCKS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "testnet-spends-400.dat")

# For each file imported into a fresh data directory: the blocks it holds, the SHA-256 of
# blk0001.dat, and the number and digest (index_digest) of the index records. The 2,000
# test blocks are coinbases only; the 400 blocks of testnet-spends-400.dat (made by
# `mosVantrel-testchain --spends 400`) spend, from block 21 on, the coinbase twenty below.
REFERENCES = [
    (TEST_BLOCKS, TEST_BLOCK_COUNT, "b3a9e9348a40c13b452adc22e6fb0fae7e568745efe02d02ffdb16dd30e09089",
     4005, "00ce687991f30954692839cbfbdb6294beeafddb57153e2b48ed692efd0246c9"),
    (SPENDS_BLOCKS, 400, "4e72ad568b5d194746184a4fc4ed5c0a289f17cd4c9627850a03332839592da0",
     1185, "28d4d9e5acf08ae97b2edafd6f6288d692f4db941982f8727378815327f6c5e8"),
]


def index_digest(directory):
    """SHA-256 over the index's records in key order, and how many there are."""
    import plyvel

    digest = hashlib.sha256()
    count = 0
    db = plyvel.DB(directory, create_if_missing=False)
    try:
        for key, value in db.iterator():
            digest.update(struct.pack("<I", len(key)) + key + struct.pack("<I", len(value)) + value)
            count += 1
    finally:
        db.close()
    return digest.hexdigest(), count


def file_digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def body(test):
    try:
        import plyvel  # noqa: F401
    except ImportError:
        raise SkipTest("Python's leveldb binding (Debian package python3-plyvel) is not installed")

    for blocks, count, block_file_sha256, records, index_sha256 in REFERENCES:
        node = test.add_node()
        status, out, err = node.run("-loadblock=" + blocks, timeout=180)
        check_equal(status, 0, "exit status of the import of %s; stderr: %s" % (blocks, err))
        check("Loaded %d blocks from external file" % count in node.new_log(), "every block of %s imported" % blocks)
        check_equal(file_digest(node.path("blk0001.dat")), block_file_sha256, "the block file's bytes from %s" % blocks)
        digest, n = index_digest(node.path("txleveldb"))
        check_equal(n, records, "the number of index records from %s" % blocks)
        check_equal(digest, index_sha256, "the index records from %s" % blocks)


if __name__ == "__main__":
    NodeTest("import_stored_bytes").main(body)
