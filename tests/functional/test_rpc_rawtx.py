#!/usr/bin/python3
"""Raw transaction commands over RPC on the 2,000-block test-network chain: decodescript
over a table of scripts, createrawtransaction decoded back by decoderawtransaction, the
errors of each command, getrawtransaction of a transaction in a block, and the refusals of
sendrawtransaction. Expected addresses are computed here (RIPEMD-160 of SHA-256, base58check
with the test network's version bytes), not taken from the node."""

import http.client
import os
import shutil
import struct
import time

from framework import TEST_BLOCKS, NodeTest, check, check_equal
from key_util import KEY_VERSION, SCRIPT_VERSION, base58check, hash160, sha256d
from p2p_util import varint
from rpc_util import AUTH, member, names, result, rpc, start_server

G1 = "0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"
G2 = "02c6047f9441ed7d6d3045406e95c07cd85c778e4b8cef3ca7abac09b95c709ee5"
G3 = "02f9308a019258c31049344f85f89d5229b531c845836f99b08601f113bce036f9"
H20 = "89abcdefabbaabbaabbaabbaabbaabbaabbaabba"
def key_address(pubkey_hex):
    return base58check(KEY_VERSION, hash160(bytes.fromhex(pubkey_hex)))


def p2sh(script_hex):
    return base58check(SCRIPT_VERSION, hash160(bytes.fromhex(script_hex)))


# (what, script hex, asm, type, reqSigs or None, addresses)
SCRIPTS = [
    ("pay-to-key", "21" + G1 + "ac", G1 + " OP_CHECKSIG", "pubkey", 1, [key_address(G1)]),
    ("key hash", "76a914" + H20 + "88ac", "OP_DUP OP_HASH160 " + H20 + " OP_EQUALVERIFY OP_CHECKSIG", "pubkeyhash",
     1, [base58check(KEY_VERSION, bytes.fromhex(H20))]),
    ("script hash", "a914" + H20 + "87", "OP_HASH160 " + H20 + " OP_EQUAL", "scripthash", 1,
     [base58check(SCRIPT_VERSION, bytes.fromhex(H20))]),
    ("2-of-3 multisig", "52" + "21" + G1 + "21" + G2 + "21" + G3 + "53ae",
     "2 %s %s %s 3 OP_CHECKMULTISIG" % (G1, G2, G3), "multisig", 2, [key_address(G) for G in (G1, G2, G3)]),
    ("nulldata", "6a", "OP_RETURN", "nulldata", None, None),
    ("empty", "", "", "nonstandard", None, None),
    ("small pushes", "0102" + "03ffffff" + "00", "2 -8388607 0", "nonstandard", None, None),
    ("unparsable", "4c", "[error]", "nonstandard", None, None),
    ("cut short", "0501", "[error]", "nonstandard", None, None),
]


def check_decodescript(node):
    for what, script, asm, kind, req, addresses in SCRIPTS:
        expected = [("asm", asm)]
        if req is not None:
            expected += [("reqSigs", req), ("type", kind), ("addresses", addresses)]
        else:
            expected += [("type", kind)]
        expected.append(("p2sh", p2sh(script)))
        check_equal(result(node, "decodescript", script), expected, "decodescript of %s" % what)
    for text in ("zz", "abc", "0x6a"):
        check_equal(rpc(node, "decodescript", text)[1],
                    {"code": -8, "message": "argument must be hexadecimal string (not '%s')" % text},
                    "decodescript %r" % text)
    check_equal(rpc(node, "decodescript", 5)[1], {"code": -3, "message": "Expected type str, got int"},
                "decodescript of a number")


def expected_tx_hex(ntime, inputs, outputs):
    raw = struct.pack("<iI", 1, ntime) + varint(len(inputs))
    for txid, vout in inputs:
        raw += bytes.fromhex(txid)[::-1] + struct.pack("<I", vout) + b"\0" + b"\xff\xff\xff\xff"
    raw += varint(len(outputs))
    for script, value in outputs:
        raw += struct.pack("<q", value) + varint(len(script) // 2) + bytes.fromhex(script)
    return (raw + struct.pack("<I", 0)).hex()


def check_create_and_decode(node):
    txid_a = "ab" * 32
    txid_b = "0123456789abcdef" * 4
    key = base58check(KEY_VERSION, bytes.fromhex(H20))
    script = base58check(SCRIPT_VERSION, bytes.fromhex(H20))
    before = int(time.time())
    # JSON objects keep their member order on the wire: the outputs follow it.
    raw = result(node, "createrawtransaction", [{"txid": txid_a, "vout": 0}, {"txid": txid_b, "vout": 7}],
                 {script: 0.5, key: 12.34567891})
    ntime = struct.unpack("<I", bytes.fromhex(raw[8:16]))[0]
    check(before - 5 <= ntime <= int(time.time()) + 5, "nTime is the time of creation")
    check_equal(raw, expected_tx_hex(ntime, [(txid_a, 0), (txid_b, 7)],
                                     [("a914" + H20 + "87", 50000000), ("76a914" + H20 + "88ac", 1234567891)]),
                "the serialised transaction")

    decoded = result(node, "decoderawtransaction", raw)
    txid = sha256d(bytes.fromhex(raw))[::-1].hex()
    check_equal(decoded, [
        ("txid", txid), ("version", 1), ("time", ntime), ("locktime", 0),
        ("vin", [[("txid", txid_a), ("vout", 0), ("scriptSig", [("asm", ""), ("hex", "")]), ("sequence", 4294967295)],
                 [("txid", txid_b), ("vout", 7), ("scriptSig", [("asm", ""), ("hex", "")]), ("sequence", 4294967295)]]),
        ("vout", [[("value", 0.5), ("n", 0), ("scriptPubKey", [("asm", "OP_HASH160 %s OP_EQUAL" % H20), ("reqSigs", 1),
                                                               ("type", "scripthash"), ("addresses", [script])])],
                  [("value", 12.34567891), ("n", 1),
                   ("scriptPubKey", [("asm", "OP_DUP OP_HASH160 %s OP_EQUALVERIFY OP_CHECKSIG" % H20),
                                     ("reqSigs", 1), ("type", "pubkeyhash"), ("addresses", [key])])]]),
    ], "decoderawtransaction")
    check_equal(result(node, "decoderawtransaction", raw + "00ff"), decoded, "bytes after the transaction are ignored")
    empty = result(node, "createrawtransaction", [], {})
    check_equal(empty, expected_tx_hex(struct.unpack("<I", bytes.fromhex(empty[8:16]))[0], [], []),
                "no inputs and no outputs")
    # The same outpoint twice is accepted; a txid of 62 digits is hex and is read zero-extended.
    twice = result(node, "createrawtransaction", [{"txid": txid_a, "vout": 0}] * 2 + [{"txid": "cd" * 31, "vout": 0}], {})
    check_equal(member(result(node, "decoderawtransaction", twice), "vin")[2][0], ("txid", "00" + "cd" * 31),
                "a short txid")

    bad_key = base58check(KEY_VERSION, bytes.fromhex(H20))[:-1] + "z"
    main_key = base58check(28, bytes.fromhex(H20))
    cases = [
        (([{"vout": 0}], {}), -8, "Invalid parameter, missing txid key"),
        (([{"txid": 5, "vout": 0}], {}), -8, "Invalid parameter, missing txid key"),
        (([{"txid": "abc", "vout": 0}], {}), -8, "Invalid parameter, expected hex txid"),
        (([{"txid": "zz" * 32, "vout": 0}], {}), -8, "Invalid parameter, expected hex txid"),
        (([{"txid": txid_a}], {}), -8, "Invalid parameter, missing vout key"),
        (([{"txid": txid_a, "vout": 1.0}], {}), -8, "Invalid parameter, missing vout key"),
        (([{"txid": txid_a, "vout": -1}], {}), -8, "Invalid parameter, vout must be positive"),
        (([], {bad_key: 1}), -5, "Invalid mosVantrel address: " + bad_key),
        (([], {main_key: 1}), -5, "Invalid mosVantrel address: " + main_key),
        (([], {key: 0}), -3, "Invalid amount"),
        (([], {key: -1}), -3, "Invalid amount"),
        (([], {key: 350000001}), -3, "Invalid amount"),
        (([], {key: "1"}), -1, "value is type str, expected real"),
        (({}, {}), -3, "Expected type array, got obj"),
        (([], []), -3, "Expected type obj, got array"),
        (([5], {}), -1, "value is type int, expected obj"),
    ]
    for params, code, message in cases:
        check_equal(rpc(node, "createrawtransaction", *params)[1], {"code": code, "message": message},
                    "createrawtransaction %r" % (params,))
    # A name given twice in the outputs object: the second is refused.
    body = '{"method":"createrawtransaction","params":[[],{"%s":1,"%s":2}],"id":1}' % (key, key)
    c = http.client.HTTPConnection("127.0.0.1", node.rpcport, timeout=30)
    c.request("POST", "/", body, {"Authorization": AUTH})
    reply = c.getresponse().read().decode()
    c.close()
    check_equal(reply, '{"result":null,"error":{"code":-8,"message":"Invalid parameter, duplicated address: %s"},'
                       '"id":1}\n' % key, "a duplicated output address")

    for text, code, message in (("", -22, "TX decode failed"), (raw[:-2], -22, "TX decode failed"),
                                (5, -3, "Expected type str, got int")):
        check_equal(rpc(node, "decoderawtransaction", text)[1], {"code": code, "message": message},
                    "decoderawtransaction %r" % text)


def check_get_and_send(node):
    block3 = result(node, "getblockbynumber", 3, True)
    coinbase = member(block3, "tx")[0]
    txid = member(coinbase, "txid")
    raw = result(node, "getrawtransaction", txid)
    check_equal(result(node, "getrawtransaction", txid, 0), raw, "verbose 0 is the plain text")
    check_equal(result(node, "getrawtransaction", txid, 1 << 32), raw, "only the low 32 bits of verbose count")
    verbose = result(node, "getrawtransaction", txid, 1)
    check_equal(names(verbose), ["hex", "txid", "version", "time", "locktime", "vin", "vout", "blockhash",
                                 "confirmations", "time", "blocktime"], "the verbose form of a transaction in a block")
    check_equal(member(verbose, "hex"), raw, "hex first")
    check_equal(member(verbose, "blockhash"), member(block3, "hash"), "its block")
    check_equal(member(verbose, "confirmations"), member(block3, "confirmations"), "its depth")
    check_equal(verbose[-1], ("blocktime", member(block3, "time")), "the block's time")
    check_equal(verbose[1:7], coinbase[1:], "the same transaction keys as in the block")

    cases = [
        (("getrawtransaction", "not hex"), -5, "No information available about transaction"),
        (("getrawtransaction", "00" * 32), -5, "No information available about transaction"),
        (("getrawtransaction", txid, True), -1, "value is type bool, expected int"),
        (("getrawtransaction", txid, 1.5), -1, "value is type real, expected int"),
        (("getrawtransaction", 5), -1, "value is type int, expected str"),
        (("sendrawtransaction", raw), -5, "transaction already in block " + member(block3, "hash")),
        (("sendrawtransaction", ""), -22, "TX decode failed"),
        (("sendrawtransaction", "zz"), -22, "TX decode failed"),
        (("sendrawtransaction", 1), -3, "Expected type str, got int"),
    ]
    for call, code, message in cases:
        check_equal(rpc(node, *call)[1], {"code": code, "message": message}, "%r" % (call,))
    # A spend of an output nobody has: the pool refuses it, and nothing stays behind.
    orphan = result(node, "createrawtransaction", [{"txid": "ee" * 32, "vout": 0}],
                    {base58check(KEY_VERSION, bytes.fromhex(H20)): 1})
    check_equal(rpc(node, "sendrawtransaction", orphan)[1], {"code": -22, "message": "TX rejected"}, "a rejected spend")
    check_equal(result(node, "getrawmempool"), [], "the pool stays empty")


def body(test):
    node = test.add_node()
    os.makedirs(node.net_dir)
    shutil.copy(TEST_BLOCKS, node.path("bootstrap.dat"))
    start_server(node)
    check_decodescript(node)
    check_create_and_decode(node)
    check_get_and_send(node)
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("rpc_rawtx").main(body)
