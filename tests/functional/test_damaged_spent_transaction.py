#!/usr/bin/python3
"""A block file damaged at an old transaction, beneath an intact header and too deep for the
start's check of the newest blocks, while a sound block spending that transaction comes
from a peer: the node cannot check the spend, and stops with the message that names the
block file and what to do, as the start does when it finds the stored chain damaged. Taken
for invalid, the sound block was refused ("VerifySignature failed" where one byte of the
spent output's script changed, "prevout.n out of range" where its output count did) and
every later block of that chain with it, the node staying on the block before it for good
under a warning to upgrade. A spent transaction that no longer parses is the same case, and
so is a payment relayed alone that spends it (its peer was scored 100 for it). Last, a
branch switch that must undo a best-chain block damaged in the block file stops the same
way, where it undid what it read and went through."""

import hashlib
import os
import subprocess

from framework import TESTCHAIN_BINARY, NodeTest, check, check_equal
from network import call, start_server_node
from wirepeer import Reader, WirePeer, read_block_file, write_block_file

BLOCKS = 30
MESSAGE = "is damaged: a transaction that a block spends cannot be read as it was written"
# A key of nobody's, for a branch whose blocks differ from the chain's: the curve's generator.
OTHER_KEY = "0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"


def skip_tx(reader):
    """Reads one transaction of the chain's format (version, time, inputs, outputs, lock
    time); returns the offsets, from the reader's start, of its input count, its output
    count and its first output's script's last byte."""
    reader.take(8)
    input_count = reader.pos
    for _ in range(reader.compact_size()):
        reader.take(36)
        reader.var_bytes()
        reader.take(4)
    last_script_byte = None
    output_count = reader.pos
    for index in range(reader.compact_size()):
        reader.take(8)
        script = reader.var_bytes()
        if index == 0:
            last_script_byte = reader.pos - 1
            check(len(script) > 0, "the first output has a script")
    reader.take(4)
    return {"input count": input_count, "output count": output_count, "script": last_script_byte}


def spending_transaction(raw_block):
    """The bytes of the block's second transaction, the spend."""
    reader = Reader(raw_block[80:])
    reader.compact_size()
    skip_tx(reader)
    start = reader.pos
    skip_tx(reader)
    return raw_block[80 + start:80 + reader.pos]


def spent_coinbase_height(blocks, height):
    """The height (index into blocks) of the coinbase that the block at height spends."""
    reader = Reader(blocks[height].raw[80:])
    check(reader.compact_size() >= 2, "block %d carries a spend" % height)
    skip_tx(reader)
    reader.take(8)
    reader.compact_size()
    prev_hash = reader.take(32)
    for index in range(height):
        inner = Reader(blocks[index].raw[80:])
        inner.compact_size()
        start = inner.pos
        skip_tx(inner)
        tx = blocks[index].raw[80 + start:80 + inner.pos]
        if hashlib.sha256(hashlib.sha256(tx).digest()).digest() == prev_hash:
            return index
    raise AssertionError("the spent coinbase is not in the chain")


# Where the spent coinbase is damaged, the byte written there, and what the peer sends: the
# block that spends it, or the spend alone as a payment to relay.
DAMAGES = [
    ("script", None, "block"),        # one bit of the output script: another transaction id
    ("output count", 0x00, "block"),  # no outputs: the spent output is out of range
    ("input count", 0xff, "block"),   # a count of 2^64 inputs: it no longer parses
    ("script", None, "tx"),
]


def damage(path, raw_block, where, value):
    data = bytearray(open(path, "rb").read())
    at = data.find(raw_block)
    check(at >= 0, "the spent block is in the block file")
    reader = Reader(raw_block[80:])
    reader.compact_size()
    offset = at + 80 + skip_tx(reader)[where]
    data[offset] = data[offset] ^ 0x01 if value is None else value
    open(path, "wb").write(bytes(data))


def body(test):
    chain = os.path.join(test.tmpdir, "chain.dat")
    subprocess.run([TESTCHAIN_BINARY, "--spends", str(BLOCKS), chain], check=True, stdout=subprocess.DEVNULL,
                   timeout=120)
    blocks = read_block_file(chain)
    last = len(blocks) - 1
    spent = spent_coinbase_height(blocks, last)
    base = os.path.join(test.tmpdir, "base.dat")
    write_block_file(base, blocks[:last])

    for where, value, sent in DAMAGES:
        node = test.add_node()
        status, _, err = node.run("-loadblock=" + base, timeout=120)
        check_equal(status, 0, "exit status of the import: %s" % err)
        damage(node.path("blk0001.dat"), blocks[spent].raw, where, value)

        start_server_node(node, "-checkblocks=2")
        height = call(node, "getblockcount")
        peer = WirePeer.connect(node.port)
        peer.handshake(start_height=height)
        peer.send(sent, blocks[last].raw if sent == "block" else spending_transaction(blocks[last].raw))
        status = node.wait_exit(timeout=60)
        text = node.new_log()
        case = "%s, %s sent" % (where, sent)
        check_equal(status, 0, "exit status after the damage (%s)" % case)
        check("*** The block file %s %s" % (node.path("blk0001.dat"), MESSAGE) in text,
              "the log names the damaged block file (%s)" % case)
        check("InvalidChainFound" not in text, "the sound block was not taken for invalid (%s)" % case)
        check("misbehaving" not in text.lower(), "the peer was not scored (%s)" % case)
        print("%s: the node stopped naming the block file" % case)
    switch_away_from_damage(test, chain, blocks)


def switch_away_from_damage(test, chain, blocks):
    """A branch that outweighs the tip makes the node undo a best-chain block damaged in its
    block file (one bit of its payment's output script): undone as read, the block erased
    the record of a transaction it does not hold and left its payment's record in the index,
    a payment the chain no longer has, and the switch went through without a word."""
    fork = len(blocks) - 3  # the blocks above it: the damaged one, and two that the start checks
    branch = os.path.join(test.tmpdir, "branch.dat")
    subprocess.run([TESTCHAIN_BINARY, "--on", chain, "--keep", str(fork), "--pay", OTHER_KEY, "4", branch],
                   check=True, stdout=subprocess.DEVNULL, timeout=120)
    node = test.add_node()
    status, _, err = node.run("-loadblock=" + chain, timeout=120)
    check_equal(status, 0, "exit status of the import: %s" % err)
    damaged = blocks[fork]  # the block at the height above the fork
    reader = Reader(damaged.raw[80:])
    reader.compact_size()
    skip_tx(reader)
    offset = 80 + skip_tx(reader)["script"]  # of the payment, after the coinbase
    stored = node.path("blk0001.dat")
    data = bytearray(open(stored, "rb").read())
    at = data.find(damaged.raw)
    check(at >= 0, "the damaged block is in the block file")
    data[at + offset] ^= 0x01
    open(stored, "wb").write(bytes(data))

    node.run("-loadblock=" + branch, "-checkblocks=1", timeout=120)  # the newest two blocks
    text = node.log_text()
    check("*** The block file %s is damaged: a block of the chain cannot be read as it was written" % stored in text,
          "the switch named the damaged block file")
    check("REORGANIZE: done" not in text, "the switch did not go through over the damaged block")
    check("InvalidChainFound" not in text, "the branch was not taken for invalid")
    print("switch: the node stopped naming the block file")


if __name__ == "__main__":
    NodeTest("damaged_spent_transaction").main(body)
