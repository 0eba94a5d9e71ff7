#!/usr/bin/python3
"""getblock and getblockbynumber of a block whose transactions were damaged in the block
file beneath an intact header (start-up checks only the newest -checkblocks blocks, here
one): the call fails with -1 "Can't read block from disk" (the damaged transactions were
shown as the block's own, with "confirmations" -1 as if the block lay off the best chain),
and the blocks around it are shown as before. getrawtransaction of the damaged
transaction fails with -1 "Can't read transaction from disk" (another transaction, with
another id, was shown under the id asked for)."""

import os
import struct

from framework import NodeTest, check, check_equal
from rpc_util import member, result, rpc, start_server
from test_rpc_wallet import BLOCKS, mine

DAMAGED = 10
UNREADABLE = {"code": -1, "message": "Can't read block from disk"}


def block_offsets(path):
    """(offset of each block's bytes, its size), in file order."""
    data = open(path, "rb").read()
    pos, blocks = 0, []
    while pos < len(data):
        size = struct.unpack_from("<I", data, pos + 4)[0]
        blocks.append((pos + 8, size))
        pos += 8 + size
    return blocks


def body(test):
    node = test.add_node()
    start_server(node, "-staking=0")
    pubkey = result(node, "getnewpubkey")
    check_equal(node.stop(), 0, "exit status")
    blocks_file = os.path.join(test.tmpdir, "blocks.dat")
    mine(blocks_file, BLOCKS, pubkey)
    with open(blocks_file, "rb") as src, open(node.path("bootstrap.dat"), "wb") as dst:
        dst.write(src.read())
    start_server(node, "-staking=0")
    check_equal(result(node, "getblockcount"), BLOCKS, "the chain imported")
    damaged = result(node, "getblockhash", DAMAGED)
    before = {h: result(node, "getblockbynumber", h, True) for h in (DAMAGED - 1, DAMAGED, DAMAGED + 1)}
    check_equal(member(before[DAMAGED], "confirmations"), BLOCKS - DAMAGED + 1, "the block's depth")
    check_equal(node.stop(), 0, "exit status")

    # A byte of the block's coinbase (past the 80-byte header and the count) turned over.
    store = node.path("blk0001.dat")
    offset, size = block_offsets(store)[DAMAGED]  # the genesis block is the file's first
    data = bytearray(open(store, "rb").read())
    check_equal(data[offset + 4:offset + 36][::-1].hex(), result_prev(before[DAMAGED]), "the damaged block's place")
    data[offset + 80 + 1 + 50] ^= 0xFF
    open(store, "wb").write(bytes(data))

    start_server(node, "-staking=0", "-checkblocks=1")
    check_equal(rpc(node, "getblock", damaged), (None, UNREADABLE), "getblock of the damaged block")
    check_equal(rpc(node, "getblock", damaged, True), (None, UNREADABLE), "getblock of the damaged block, detailed")
    check_equal(rpc(node, "getblockbynumber", DAMAGED, True), (None, UNREADABLE), "getblockbynumber of it")
    for height in (DAMAGED - 1, DAMAGED + 1):
        check_equal(result(node, "getblockbynumber", height, True), before[height], "block %d" % height)
    coinbase = member(member(before[DAMAGED], "tx")[0], "txid")
    unreadable_tx = {"code": -1, "message": "Can't read transaction from disk"}
    for params in ((coinbase,), (coinbase, 1)):
        check_equal(rpc(node, "getrawtransaction", *params), (None, unreadable_tx),
                    "getrawtransaction %r of the damaged transaction" % (params,))
    neighbour = member(member(before[DAMAGED + 1], "tx")[0], "txid")
    check_equal(member(result(node, "getrawtransaction", neighbour, 1), "txid"), neighbour, "the next block's coinbase")
    check_equal(result(node, "getblockcount"), BLOCKS, "the node serves on")
    check_equal(node.stop(), 0, "exit status")


def result_prev(block):
    return member(block, "previousblockhash")


if __name__ == "__main__":
    NodeTest("rpc_damaged_block").main(body)
