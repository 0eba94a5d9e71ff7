#!/usr/bin/python3
"""The scripted peer of the whole-network tests reads the test chain as the node wrote it
(every block's header hash is the next block's predecessor), and frames, forges and reads
messages as the wire protocol has them. (Its conversations with a running node are part of
the hostile-peer scenario.)"""

import socket

from framework import TEST_BLOCK_COUNT, TEST_BLOCKS, NodeTest, check, check_equal
from wirepeer import (MSG_BLOCK, PeerClosed, Reader, WirePeer, checksum, compact_size, hash_hex, inv,
                      read_block_file, sha256d, u64, vector)



def check_framing():
    a, b = socket.socketpair()
    sender, reader = WirePeer(a), WirePeer(b)
    sender.send("ping", u64(7))
    check_equal(reader.receive(5), ("ping", u64(7)), "a framed ping reads back")
    # Split into single bytes, a message still reads whole.
    sender.send_in_pieces(sender.frame("inv", vector([inv(MSG_BLOCK, b"\x01" * 32)])), piece=1)
    command, payload = reader.receive(5)
    check_equal(command, "inv", "command of the split message")
    check_equal(Reader(payload).inv_list(), [(MSG_BLOCK, b"\x01" * 32)], "inventory of the split message")
    # Forged checksums and foreign magics are noticed by the reader.
    sender.send("ping", u64(1), check=b"\x00\x00\x00\x00")
    try:
        reader.receive(5)
        check(False, "a bad checksum is refused")
    except ValueError:
        pass
    check_equal(sender.frame("ping", b"", magic=b"\x01\x02\x03\x04")[:4], b"\x01\x02\x03\x04", "a forged magic")
    check_equal(len(sender.frame("x" * 20, b"")), 24, "an overlong command is cut to 12 bytes")
    check_equal(sender.frame("ping", b"", length=0xFFFFFFFF)[16:20], b"\xff\xff\xff\xff", "a forged length")
    for n, encoded in ((0, b"\x00"), (252, b"\xfc"), (253, b"\xfd\xfd\x00"), (0x10000, b"\xfe\x00\x00\x01\x00")):
        check_equal(compact_size(n), encoded, "size prefix of %d" % n)
        check_equal(Reader(encoded).compact_size(), n, "size prefix %r read" % encoded)
    check_equal(checksum(b""), bytes.fromhex("5df6e0e2"), "checksum of an empty payload")
    a.close()
    b.close()
    try:
        reader.receive(1)
        check(False, "a closed connection is noticed")
    except (PeerClosed, OSError):
        pass


def check_block_file():
    blocks = read_block_file(TEST_BLOCKS)
    check_equal(len(blocks), TEST_BLOCK_COUNT, "blocks in the test chain's file")
    for previous, block in zip(blocks, blocks[1:]):
        if block.prev_hash != previous.hash:
            check(False, "block %s follows %s" % (hash_hex(block.hash), hash_hex(previous.hash)))
        check(block.time > previous.time, "block times increase")
    check_equal(sha256d(blocks[0].header), blocks[0].hash, "a block hash is the double SHA-256 of its header")
    return blocks


def body(test):
    check_framing()
    check_block_file()


if __name__ == "__main__":
    NodeTest("wirepeer").main(body)
