#!/usr/bin/python3
"""One flipped bit in the largest table of the index either stops start-up as a damaged
store, changing nothing but leveldb's own bookkeeping, or loads the very chain that was
stored: the same hash at every height asked, the same chain trust, stake modifier and
modifier checksum. It never loads another chain, another trust, or a best chain that a
lookup by height falls off. The flips are spread over the whole table (its data blocks,
its block index and its footer); each starts from a copy of one data directory holding the
2,000 test blocks."""

import os
import shutil

from framework import TEST_BLOCK_COUNT, TEST_BLOCKS, NodeTest, flip_bit, check, check_equal, wait_until
from rpc_util import PASSWORD, USER, can_connect, result
from test_damaged_block_store import (INDEX_MESSAGE, LEVELDB_BOOKKEEPING, RUN_FILES, largest_table, snapshot)

FLIPS = 12
# Heights whose blocks are compared: spread over the chain, and the newest ones.
HEIGHTS = sorted(set(list(range(0, TEST_BLOCK_COUNT + 1, 97)) + list(range(TEST_BLOCK_COUNT - 5, TEST_BLOCK_COUNT + 1))))


def chain_view(node):
    """What the node's best chain says at the compared heights."""
    check_equal(result(node, "getblockcount"), TEST_BLOCK_COUNT, "block count")
    view = {}
    for height in HEIGHTS:
        block = dict(result(node, "getblock", result(node, "getblockhash", height)))
        view[height] = (block["hash"], block["height"], block["chaintrust"], block["modifier"],
                        block["modifierchecksum"])
    return view


def server_args():
    return ["-server", "-rpcuser=" + USER, "-rpcpassword=" + PASSWORD]


def body(test):
    origin = test.add_node()
    status, _, err = origin.run("-loadblock=" + TEST_BLOCKS, timeout=180)
    check_equal(status, 0, "exit status of the import: %s" % err)
    # Started once more so that leveldb turns its log into a table file; the view of the
    # stored chain is what every load that goes on must show.
    origin.start(*server_args(), timeout=120)
    wait_until(lambda: can_connect(origin.rpcport), 20, "the RPC port of the origin")
    stored = chain_view(origin)
    check_equal(origin.stop(), 0, "exit status")
    table = os.path.relpath(largest_table(origin), origin.net_dir)
    size = os.path.getsize(origin.path(table))

    # Offsets spread over the table, and into its last bytes: the block index, the footer.
    offsets = [size * (2 * i + 1) // (2 * FLIPS) for i in range(FLIPS - 2)] + [size - 30, size - 5]
    refused = loaded = 0
    for offset in offsets:
        what = "a bit flipped at byte %d of %d of %s" % (offset, size, table)
        node = test.add_node()
        shutil.rmtree(node.datadir)
        shutil.copytree(origin.datadir, node.datadir)
        flip_bit(node.path(table), offset, 0x10)
        ignored = RUN_FILES + LEVELDB_BOOKKEEPING
        before = snapshot(node.net_dir, ignored)

        node.start(*server_args(), wait_ready=False)
        wait_until(lambda: not node.is_running() or "Done loading\n" in node.new_log(), 120,
                   what + ": the end of start-up")
        if not node.is_running():
            status = node.wait_exit()
            check_equal(node.stderr_text(), INDEX_MESSAGE.format(index=node.path("txleveldb"), reason="it is damaged"),
                        what + ": the message")
            check_equal(status, 1, what + ": exit status")
            check_equal(snapshot(node.net_dir, ignored), before, what + ": the data directory")
            refused += 1
        else:
            wait_until(lambda: can_connect(node.rpcport), 20, what + ": the RPC port")
            check_equal(chain_view(node), stored, what + ": the loaded chain")
            check_equal(node.stop(), 0, what + ": exit status")
            loaded += 1
        shutil.rmtree(node.datadir)
    print("%d flips refused, %d loaded the stored chain" % (refused, loaded))
    # The table's blocks carry checksums: most flips must be found.
    check(refused >= len(offsets) // 2, "most flips were refused (%d of %d)" % (refused, len(offsets)))


if __name__ == "__main__":
    NodeTest("damaged_index_table").main(body)
