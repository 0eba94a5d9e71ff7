"""Copies of a signed transaction with its unlocking scripts changed in ways that keep every
signature valid, and so give another transaction id for the same spends and payments: what
anyone who relays a payment can do before a block takes it. A signature covers its input
with the unlocking script left out, so the scripts may carry:

- pushes in a longer form than needed (OP_PUSHDATA1 for a 72-byte signature),
- an extra push-only element below the signature (the check looks at the top only; up to
  520 bytes, which makes the copy too large for the fee it pays to be relayed),
- OP_NOP in front (only the relay rules ask an unlocking script to be push-only).

The relay rules refuse all three, blocks take them. Raw transactions go in and come out
as hex; the layout is version, time, inputs, outputs and lock time."""

import hashlib
import os
import struct
import subprocess

from framework import TESTCHAIN_BINARY
from p2p_util import read_varint, varint

OP_0 = 0x00
OP_PUSHDATA1 = 0x4C
OP_PUSHDATA2 = 0x4D
OP_PUSHDATA4 = 0x4E
OP_NOP = 0x61


def parse_tx(raw):
    """(version, time, inputs, outputs, lock time) of a transaction's bytes; an input is
    [previous hash bytes, index, script bytes, sequence], an output [value, script bytes]."""
    version, time = struct.unpack_from("<iI", raw, 0)
    pos = 8
    count, pos = read_varint(raw, pos)
    inputs = []
    for _ in range(count):
        prev, index = raw[pos:pos + 32], struct.unpack_from("<I", raw, pos + 32)[0]
        length, pos = read_varint(raw, pos + 36)
        script = raw[pos:pos + length]
        sequence = struct.unpack_from("<I", raw, pos + length)[0]
        pos += length + 4
        inputs.append([prev, index, script, sequence])
    count, pos = read_varint(raw, pos)
    outputs = []
    for _ in range(count):
        value = struct.unpack_from("<q", raw, pos)[0]
        length, pos = read_varint(raw, pos + 8)
        outputs.append([value, raw[pos:pos + length]])
        pos += length
    lock_time = struct.unpack_from("<I", raw, pos)[0]
    if pos + 4 != len(raw):
        raise ValueError("%d bytes after the transaction" % (len(raw) - pos - 4))
    return version, time, inputs, outputs, lock_time


def serialize_tx(version, time, inputs, outputs, lock_time):
    out = [struct.pack("<iI", version, time), varint(len(inputs))]
    for prev, index, script, sequence in inputs:
        out += [prev, struct.pack("<I", index), varint(len(script)), script, struct.pack("<I", sequence)]
    out.append(varint(len(outputs)))
    for value, script in outputs:
        out += [struct.pack("<q", value), varint(len(script)), script]
    out.append(struct.pack("<I", lock_time))
    return b"".join(out)


def txid(raw_hex):
    return hashlib.sha256(hashlib.sha256(bytes.fromhex(raw_hex)).digest()).digest()[::-1].hex()


def script_ops(script):
    """The operations of a script as (opcode, data or None, the operation's bytes)."""
    ops, pos = [], 0
    while pos < len(script):
        start, op = pos, script[pos]
        pos += 1
        data = None
        if op <= OP_PUSHDATA4:
            if op < OP_PUSHDATA1:
                length = op
            else:
                size = {OP_PUSHDATA1: 1, OP_PUSHDATA2: 2, OP_PUSHDATA4: 4}[op]
                length = int.from_bytes(script[pos:pos + size], "little")
                pos += size
            if pos + length > len(script):
                raise ValueError("a push runs past the end of the script")
            data = script[pos:pos + length]
            pos += length
        ops.append((op, data, script[start:pos]))
    return ops


def long_pushes(script):
    """The script with every direct push of data written with OP_PUSHDATA1."""
    out = bytearray()
    for op, data, encoded in script_ops(script):
        if 0 < op < OP_PUSHDATA1:
            out += bytes([OP_PUSHDATA1, len(data)]) + data
        else:
            out += encoded
    return bytes(out)


def extra_push(script):
    """The script with one more element, an empty push, below everything it pushes."""
    return bytes([OP_0]) + script


def big_extra_push(script):
    """The script with one more element below everything it pushes, of the 520 bytes a push
    may carry at most: the copy needs a larger fee than the payment paid to enter a memory
    pool, but a block takes it."""
    return bytes([OP_PUSHDATA2]) + (520).to_bytes(2, "little") + bytes(520) + script


def nop_first(script):
    """The script with OP_NOP in front."""
    return bytes([OP_NOP]) + script


MUTATIONS = {"long pushes": long_pushes, "extra push": extra_push, "big extra push": big_extra_push,
             "OP_NOP first": nop_first}


def mutated(raw_hex, mutation):
    """raw_hex with mutation (a name of MUTATIONS or a function of a script) applied to the
    unlocking script of each input; a list of them takes one per input, in turn."""
    changes = [MUTATIONS.get(m, m) for m in (mutation if isinstance(mutation, (list, tuple)) else [mutation])]
    version, time, vin, vout, lock_time = parse_tx(bytes.fromhex(raw_hex))
    for n, txin in enumerate(vin):
        txin[2] = changes[n % len(changes)](txin[2])
    out = serialize_tx(version, time, vin, vout, lock_time).hex()
    if out == raw_hex:
        raise ValueError("the mutation changed nothing")
    return out


def with_time(raw_hex, time):
    """An unsigned raw transaction with its time stamp set to time: a block is stamped no
    earlier than its transactions, and no block may be stamped more than 300 s ahead of the
    node's clock, so two blocks in a row can carry transactions made now only when the
    first one's are stamped back."""
    version, _, vin, vout, lock_time = parse_tx(bytes.fromhex(raw_hex))
    return serialize_tx(version, time, vin, vout, lock_time).hex()


def mine_on(base, out, pubkey, count, *txs, keep=None):
    """count blocks paying pubkey on the chain in the block file base (on its first keep
    blocks when given), the last one carrying txs (hex, handed over in files); out gets the
    kept blocks and the new ones."""
    args = [TESTCHAIN_BINARY, "--on", base, "--pay", pubkey]
    if keep is not None:
        args += ["--keep", str(keep)]
    for n, tx in enumerate(txs):
        with open("%s.tx%d" % (out, n), "w") as f:
            f.write(tx + "\n")
        args += ["--tx-file", "%s.tx%d" % (out, n)]
    subprocess.run(args + [str(count), out], check=True, stdout=subprocess.DEVNULL)
    for n in range(len(txs)):
        os.remove("%s.tx%d" % (out, n))
    return out
