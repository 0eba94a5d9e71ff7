#!/usr/bin/python3
"""A block file at its cap (2,097,152,000 bytes): the block that crosses it, the files after.

The node stores the first 1,000 blocks of the test chain; then blk0001.dat is made 100 bytes
short of the cap (sparse: the stretch after the blocks takes no space on the disk), and an
import of blocks 1,001 to 1,999 puts block 1,001 across the cap and the rest in blk0002.dat,
byte for byte as they came. The block that filled blk0001.dat is committed to the disk
(fsync, seen by strace): an import during the download commits only every 500th block and,
at its end, the file it ended in, so the blocks written to blk0001.dat since its last commit
went without one. A restart appends block 2,000 to blk0002.dat, walking past the full file;
every block verifies at the deepest check level and reads back by RPC from both files, and a
second node downloads the whole chain from the first. Last, a longer branch from height 990
takes over: the blocks disconnected lie in both files, the branch goes to blk0002.dat, and
the chain verifies again."""

import os
import shutil
import subprocess

from framework import TEST_BLOCK_COUNT, TEST_BLOCKS, TESTCHAIN_BINARY, NodeTest, SkipTest, check, check_equal, wait_until
from network import call, start_server_node
from p2p_util import TESTNET_MAGIC
from wirepeer import hash_hex, read_block_file, write_block_file

CAP = 0x7D000000
SHORT_OF_CAP = 100
FIRST = 1000  # blocks stored before blk0001.dat is brought to the cap
FORK = 990
BRANCH = 1100


def record(block):
    return TESTNET_MAGIC + len(block.raw).to_bytes(4, "little") + block.raw


def import_traced(test, node, path):
    """-loadblock=path under strace; the files the node committed (fsync or fdatasync)."""
    trace = os.path.join(test.tmpdir, "fsync.trace")
    args = ["strace", "-f", "-y", "-qq", "-e", "trace=fsync,fdatasync", "-o", trace]
    args += node.command(["-loadblock=" + path])
    done = subprocess.run(args, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          env=test.node_environment(), timeout=240)
    if done.returncode != 0 and b"ptrace" in done.stderr:
        raise SkipTest("strace may not trace here: %s" % done.stderr.decode(errors="replace").strip())
    check_equal((done.returncode, done.stdout.decode()),
                (0, "Imported %d blocks from %s; exiting\n" % (TEST_BLOCK_COUNT - 1 - FIRST, path)),
                "the import across the cap")
    with open(trace, errors="replace") as f:
        return [os.path.basename(line.split("<", 1)[1].split(">", 1)[0]) for line in f if "sync(" in line and "<" in line]


def body(test):
    if shutil.which("strace") is None:
        raise SkipTest("no strace to see which files the node commits")
    blocks = read_block_file(TEST_BLOCKS)
    node = test.add_node()
    first = os.path.join(test.tmpdir, "first.dat")
    write_block_file(first, blocks[:FIRST])
    check_equal(node.run("-loadblock=" + first)[0], 0, "exit status of the first import")
    os.truncate(node.path("blk0001.dat"), CAP - SHORT_OF_CAP)

    rest = os.path.join(test.tmpdir, "rest.dat")
    write_block_file(rest, blocks[FIRST:-1])
    committed = import_traced(test, node, rest)
    check("blk0001.dat" in committed, "blk0001.dat was committed once full (committed: %s)" % sorted(set(committed)))

    with open(node.path("blk0001.dat"), "rb") as f:
        f.seek(CAP - SHORT_OF_CAP)
        check_equal(f.read(), record(blocks[FIRST]), "the record across the cap")
    stored = read_block_file(node.path("blk0002.dat"))
    check_equal([b.raw for b in stored], [b.raw for b in blocks[FIRST + 1:-1]], "the blocks of blk0002.dat")

    # The first block after a restart: the append walks past the full file.
    write_block_file(node.path("bootstrap.dat"), blocks[-1:])
    start_server_node(node, "-checkblocks=0", "-checklevel=6")
    log = node.new_log()
    check("Verifying last %d blocks at level 6\n" % (TEST_BLOCK_COUNT - 1) in log and "***" not in log,
          "every block stored verified at level 6")
    check_equal(call(node, "getblockcount"), TEST_BLOCK_COUNT, "height after the restart")
    check_equal(os.path.getsize(node.path("blk0001.dat")), CAP - SHORT_OF_CAP + len(record(blocks[FIRST])),
                "the size of the full blk0001.dat after the restart")
    check_equal(read_block_file(node.path("blk0002.dat"))[-1].raw, blocks[-1].raw, "the last block of blk0002.dat")
    # The last block below the cap, the one across it, the first and the last of blk0002.dat.
    for height in (FIRST, FIRST + 1, FIRST + 2, TEST_BLOCK_COUNT):
        hash_text = hash_hex(blocks[height - 1].hash)
        check_equal(call(node, "getblockhash", height), hash_text, "hash at height %d" % height)
        check_equal(call(node, "getblock", hash_text)["height"], height, "getblock at height %d" % height)

    fresh = test.add_node()
    start_server_node(fresh, "-connect=127.0.0.1:%d" % node.port)
    wait_until(lambda: call(fresh, "getblockcount") == TEST_BLOCK_COUNT, 240, "the download from both files")
    check_equal(call(fresh, "getbestblockhash"), call(node, "getbestblockhash"), "the downloaded tip")
    check_equal(fresh.stop(), 0, "exit status of the downloading node")
    check_equal(node.stop(), 0, "exit status of the node at the cap")

    branch = os.path.join(test.tmpdir, "branch.dat")
    subprocess.run([TESTCHAIN_BINARY, "--on", TEST_BLOCKS, "--keep", str(FORK), "--inputs", "1", str(BRANCH), branch],
                   check=True, stdout=subprocess.DEVNULL, timeout=240)
    check_equal(node.run("-loadblock=" + branch, timeout=240)[0], 0, "exit status of the branch's import")
    branch_blocks = read_block_file(branch)
    start_server_node(node, "-checkblocks=0", "-checklevel=6")
    log = node.new_log()
    check("Verifying last %d blocks at level 6\n" % (FORK + BRANCH) in log and "***" not in log,
          "the branch verified at level 6")
    check_equal(call(node, "getbestblockhash"), hash_hex(branch_blocks[-1].hash), "the branch's tip")
    check_equal(call(node, "getblockhash", FORK), hash_hex(blocks[FORK - 1].hash), "the fork point")
    check_equal(read_block_file(node.path("blk0002.dat"))[-BRANCH].raw, branch_blocks[FORK].raw,
                "the branch's first block in blk0002.dat")
    check_equal(node.stop(), 0, "exit status after the reorganisation")


if __name__ == "__main__":
    NodeTest("block_files_cap").main(body)
