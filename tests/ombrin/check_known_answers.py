#!/usr/bin/python3
"""A second, separate computation over the stored known answers of the Ombrin tests: the
numbers are parsed from the stored bytes by this script's own reading of the stream form,
written again by its own encoder (which must give the same bytes), and the proofs are
checked with Python's integers: the accumulator proof's challenge and its seven equations
and range, the serial-number signature's hash, and the coin spend's proofs and the
signature over its own signature hash. Usage: check_known_answers.py <data directory>."""

import hashlib
import os
import sys


class Reader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def take(self, n):
        chunk = self.data[self.pos:self.pos + n]
        if len(chunk) != n:
            raise ValueError("end of data")
        self.pos += n
        return chunk

    def compact_size(self):
        first = self.take(1)[0]
        if first < 253:
            return first
        return int.from_bytes(self.take({253: 2, 254: 4, 255: 8}[first]), "little")

    def number(self):
        """A number as a length and little-endian sign-magnitude bytes."""
        raw = self.take(self.compact_size())
        if not raw:
            return 0
        magnitude = int.from_bytes(raw[:-1] + bytes([raw[-1] & 0x7F]), "little")
        return -magnitude if raw[-1] & 0x80 else magnitude

    def numbers(self, count):
        return [self.number() for _ in range(count)]

    def byte(self):
        return self.take(1)[0]

    def uint32(self):
        return int.from_bytes(self.take(4), "little")

    def at_end(self):
        return self.pos == len(self.data)


def encode(n):
    if n == 0:
        raw = b""
    else:
        raw = abs(n).to_bytes((abs(n).bit_length() + 7) // 8, "little")
        if raw[-1] & 0x80:
            raw += b"\x00"
        if n < 0:
            raw = raw[:-1] + bytes([raw[-1] | 0x80])
    size = len(raw)
    if size < 253:
        return bytes([size]) + raw
    if size <= 0xFFFF:
        return b"\xfd" + size.to_bytes(2, "little") + raw
    return b"\xfe" + size.to_bytes(4, "little") + raw


def hash256(data):
    return hashlib.sha256(hashlib.sha256(data).digest()).digest()


def group(reader):
    reader.byte()  # the initialized flag
    return dict(zip("g h p q".split(), reader.numbers(4)))


def load(directory, name):
    with open(os.path.join(directory, name)) as f:
        return bytes.fromhex(f.read().strip())


class Params:
    def __init__(self, data):
        r = Reader(data)
        r.byte()
        start = r.pos
        r.byte()
        self.N, _base = r.numbers(2)
        self.internal, self.qrn = group(r), group(r)
        _min, self.M = r.numbers(2)
        self.K = r.uint32() + r.uint32()
        self.acc_bytes = data[start:r.pos]
        self.coin, self.serial = group(r), group(r)
        self.rounds, _hash_length = r.uint32(), r.uint32()
        assert r.at_end(), "parameters longer than their fields"
        self.all_bytes = data


def accumulator_proof_holds(p, f, A, C):
    N, gN, hN = p.N, p.qrn["g"], p.qrn["h"]
    G, H, P, Q = p.internal["g"], p.internal["h"], p.internal["p"], p.internal["q"]
    challenge_input = p.acc_bytes + b"".join(encode(x) for x in [G, H, gN, hN, C] + f[:10])
    c = int.from_bytes(hash256(challenge_input), "little")
    (cV, cW, cR2, T1, T2, T3, Q1, Q2, Q3, Q4,
     rV, rVR2, rR3, rIP, rR1, rR2, rVR3, rRIP, rRand, rIM, rRIM) = f
    hN_inv, gN_inv = pow(hN, -1, N), pow(gN, -1, N)
    checks = {
        "T1": T1 == pow(C, c, P) * pow(G, rV, P) * pow(H, rRand, P) % P,
        "T2": T2 == pow(G, c, P) * pow(C * pow(G, -1, P), rIM, P) * pow(H, rRIM, P) % P,
        "T3": T3 == pow(G, c, P) * pow(G * C, rIP, P) * pow(H, rRIP, P) % P,
        "Q1": Q1 == pow(cR2, c, N) * pow(hN, rR3, N) * pow(gN, rR2, N) % N,
        "Q2": Q2 == pow(cV, c, N) * pow(hN, rR1, N) * pow(gN, rV, N) % N,
        "Q4": Q4 == pow(cR2, rV, N) * pow(hN_inv, rVR3, N) * pow(gN_inv, rVR2, N) % N,
        "range": -(p.M << (p.K + 1)) <= rV <= (p.M << (p.K + 1)),
    }
    if A is not None:
        checks["Q3"] = Q3 == pow(A, c, N) * pow(cW, rV, N) * pow(hN_inv, rVR2, N) % N
    return [name for name, ok in checks.items() if not ok]


def signature_holds(p, exponents, blinding, challenge, serial, V, message):
    a, b = p.coin["g"], p.coin["h"]
    g, h, q2, p2 = p.serial["g"], p.serial["h"], p.serial["q"], p.serial["p"]
    data = p.all_bytes + encode(V) + encode(serial) + message
    for i in range(p.rounds):
        if (challenge[i // 8] >> (i % 8)) & 1:
            t = pow(g, pow(a, serial, q2) * pow(b, exponents[i], q2) % q2, p2) * pow(h, blinding[i], p2) % p2
        else:
            t = pow(V, pow(b, exponents[i], q2), p2) * pow(h, blinding[i], p2) % p2
        data += encode(t)
    return hash256(data) == challenge


def main(directory):
    failures = []
    p = Params(load(directory, "params.hex"))

    stored = load(directory, "accumulator_proof.hex")
    r = Reader(stored)
    proof = r.numbers(21)
    assert r.at_end()
    if b"".join(encode(x) for x in proof) != stored:
        failures.append("accumulator proof: written again, the bytes differ")
    r = Reader(load(directory, "accumulator_proof_inputs.hex"))
    A, C = r.numbers(2)
    failed = accumulator_proof_holds(p, proof, A, C)
    if failed:
        failures.append("accumulator proof: " + ", ".join(failed))

    r = Reader(load(directory, "serial_signature.hex"))
    exponents = r.numbers(r.compact_size())
    blinding = r.numbers(r.compact_size())
    challenge = r.take(32)
    assert r.at_end() and len(exponents) == len(blinding) == p.rounds
    r = Reader(load(directory, "serial_signature_inputs.hex"))
    serial, V = r.numbers(2)
    if not signature_holds(p, exponents, blinding, challenge, serial, V, hash256(b"message")):
        failures.append("serial-number signature: the hash does not recompute")

    r = Reader(load(directory, "coin_spend.hex"))
    denomination = int.from_bytes(r.take(4), "little", signed=True)
    acc_commitment, serial_commitment, spend_serial = r.numbers(3)
    spend_proof = r.numbers(21)
    exponents = r.numbers(r.compact_size())
    blinding = r.numbers(r.compact_size())
    challenge = r.take(32)
    commitment_proof = r.numbers(4)
    assert r.at_end()
    if denomination != 50:
        failures.append("coin spend: denomination %d" % denomination)
    # The spend's accumulator is not stored: every equation but the one using it.
    failed = accumulator_proof_holds(p, spend_proof, None, acc_commitment)
    if failed:
        failures.append("coin spend's accumulator proof: " + ", ".join(failed))
    metadata = (1).to_bytes(32, "little") * 2
    signature_hash = hash256(metadata + b"".join(
        encode(x) for x in [serial_commitment, acc_commitment] + commitment_proof + spend_proof))
    if not signature_holds(p, exponents, blinding, challenge, spend_serial, serial_commitment, signature_hash):
        failures.append("coin spend's signature: the hash over its signature hash does not recompute")

    for failure in failures:
        print("FAIL:", failure)
    print("known answers checked: %s" % ("failed" if failures else "all hold"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
