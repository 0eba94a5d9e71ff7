#!/usr/bin/python3
"""signrawtransaction over RPC with keys made here: a 2-of-2 multisignature input signed
by each key separately and merged from the two partial variants into a complete
transaction, by a node that holds neither key; SINGLE on three inputs and two outputs;
the six hash-type names and the byte each signs with; a variant with fewer inputs; and the
errors of the parameters."""


from framework import NodeTest, SkipTest, check, check_equal
from key_util import SECRET_VERSION, base58check, point_bytes
from rpc_util import member, result, rpc, start_server

try:
    import ecdsa
except ImportError:
    ecdsa = None

SIGHASH = {"ALL": 1, "NONE": 2, "SINGLE": 3, "ALL|ANYONECANPAY": 0x81, "NONE|ANYONECANPAY": 0x82,
           "SINGLE|ANYONECANPAY": 0x83}


class Key:
    def __init__(self):
        sk = ecdsa.SigningKey.generate(curve=ecdsa.SECP256k1)
        self.pubkey = point_bytes(sk.get_verifying_key().pubkey.point).hex()
        self.secret = base58check(SECRET_VERSION, sk.to_string() + b"\x01")


def error_of(node, method, *params):
    value, error = rpc(node, method, *params)
    check(error is not None, "%s %r succeeded: %r" % (method, params, value))
    return error["code"], error["message"]


def script_sigs(node, hex_tx):
    decoded = dict(result(node, "decoderawtransaction", hex_tx))
    return [member(member(vin, "scriptSig"), "hex") for vin in decoded["vin"]]


def sign(node, *params):
    reply = result(node, "signrawtransaction", *params)
    check_equal([n for n, _ in reply], ["hex", "complete"], "keys of the reply")
    return member(reply, "hex"), member(reply, "complete")


def body(test):
    if ecdsa is None:
        raise SkipTest("python3-ecdsa is not installed (scripts/install-deps installs it)")
    node = test.add_node()
    start_server(node)
    payee = result(node, "getnewaddress")
    a, b = Key(), Key()

    # 2-of-2: each signer alone is incomplete; the two variants merge into a complete one.
    multisig = "52" + "21" + a.pubkey + "21" + b.pubkey + "52ae"
    txid = "ab" * 32
    prevouts = [{"txid": txid, "vout": 1, "scriptPubKey": multisig}]
    raw = result(node, "createrawtransaction", [{"txid": txid, "vout": 1}], {payee: 1.5})
    part_a, complete_a = sign(node, raw, prevouts, [a.secret])
    part_b, complete_b = sign(node, raw, prevouts, [b.secret])
    check(not complete_a and not complete_b, "one signature of two made the input complete")
    check(part_a != part_b, "the two signers gave the same script")
    merged, complete = sign(node, part_a + part_b, prevouts, [])
    check(complete, "the merged 2-of-2 is not complete")
    sig = script_sigs(node, merged)[0]
    check(sig.startswith("00") and len(sig) > 2 * 140, "merged script %s lacks two signatures" % sig)
    check_equal(sign(node, merged, prevouts, [])[1], True, "signing the merged transaction again")
    # Without keys the wallet (which lacks both) signs nothing, but the merge still happens.
    check_equal(sign(node, part_b + part_a, prevouts)[1], True, "merge with the wallet as the signer")

    # SINGLE with three inputs and two outputs: input 2 has no output of its index.
    pay_to_key = "21" + a.pubkey + "ac"
    ins = [{"txid": "%02x" % (i + 1) * 32, "vout": 0} for i in range(3)]
    prev3 = [dict(i, scriptPubKey=pay_to_key) for i in ins]
    raw3 = result(node, "createrawtransaction", ins, {payee: 1, result(node, "getnewaddress"): 2})
    signed3, complete3 = sign(node, raw3, prev3, [a.secret], "SINGLE")
    sigs3 = script_sigs(node, signed3)
    check(not complete3, "SINGLE with more inputs than outputs reported complete")
    check(sigs3[0] and sigs3[1] and sigs3[2] == "", "SINGLE signed %r" % sigs3)
    check(sigs3[0].endswith("03"), "SINGLE signature ends in %s" % sigs3[0][-2:])

    for name, value in SIGHASH.items():
        hex_tx, done = sign(node, raw3, prev3, [a.secret], name)
        sigs = script_sigs(node, hex_tx)
        check(all(s.endswith("%02x" % value) for s in sigs if s), "%s signs with %02x" % (name, value))
        check_equal(done, value & 0x7f != 3, "complete with %s" % name)
    check_equal(error_of(node, "signrawtransaction", raw3, prev3, [a.secret], "all"),
                (-8, "Invalid sighash param"), "lower-case name")
    check_equal(sign(node, raw3, None, None, None)[1], False, "nulls count as absent")

    # A variant with fewer inputs contributes only to the inputs it has.
    short = result(node, "createrawtransaction", ins[:1], {payee: 1})
    short_signed = sign(node, short, prev3[:1], [a.secret])[0]
    merged3, _ = sign(node, raw3 + short_signed, prev3, [])
    check(script_sigs(node, merged3)[0] and script_sigs(node, merged3)[1:] == ["", ""], "short variant merge")

    # Errors, in the order of the checks.
    for params, expected in (
            ([""], (-22, "Missing transaction")),
            ([raw + "00"], (-22, "TX decode failed")),
            ([raw, "x"], (-3, "Expected type array, got str")),
            ([raw, [5]], (-22, "expected object with {\"txid'\",\"vout\",\"scriptPubKey\"}")),
            ([raw, [{}]], (-3, "Missing scriptPubKey")),
            ([raw, [{"txid": "zz", "vout": 0, "scriptPubKey": "51"}]], (-22, "txid must be hexadecimal")),
            ([raw, [{"txid": txid, "vout": -1, "scriptPubKey": "51"}]], (-22, "vout must be positive")),
            ([raw, [{"txid": txid, "vout": 0, "scriptPubKey": "5"}]], (-22, "scriptPubKey must be hexadecimal")),
            ([raw, prevouts + [{"txid": txid, "vout": 1, "scriptPubKey": "51"}]],
             (-22, "Previous output scriptPubKey mismatch:\n2 %s %s 2 OP_CHECKMULTISIG\nvs:\n1" % (a.pubkey, b.pubkey))),
            ([raw, prevouts, ["notakey"]], (-5, "Invalid private key")),
            ([raw, prevouts, [a.secret + "\0junk"]], (-5, "Invalid private key"))):
        check_equal(error_of(node, "signrawtransaction", *params), expected, "signrawtransaction %r" % params[1:])
    check_equal(sign(node, raw, prevouts + prevouts, [a.secret])[1], False, "the same previous output twice")
    result(node, "getinfo")
    check(a.secret not in node.log_text(), "a private key reached debug.log")


if __name__ == "__main__":
    NodeTest("rpc_signrawtx").main(body)
