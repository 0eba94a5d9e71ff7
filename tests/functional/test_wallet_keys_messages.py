#!/usr/bin/python3
"""Addresses, keys and signed messages over RPC: validateaddress of the wallet's own, a
foreign, a script and a main-network address; validatepubkey; addmultisigaddress at the
limits of the redeem-script size (15/16 compressed, 7/8 uncompressed keys) and refusing
17 keys with the node still up; addredeemscript; makekeypair; and signmessage /
verifymessage, tampered and with a changed header byte, interchangeable with signatures
made and checked here by Debian's python3-ecdsa."""

import base64

from framework import NodeTest, SkipTest, check, check_equal
from key_util import (KEY_VERSION, MAIN_KEY_VERSION, SCRIPT_VERSION, SECRET_VERSION, base58check, hash160,
                      point_bytes, sha256d, unbase58check)
from rpc_util import member, result, rpc, start_server

try:
    import ecdsa
    from ecdsa.ellipticcurve import PointJacobi
except ImportError:
    ecdsa = None

MAGIC = b"mosVantrel Signed Message:\n"


def compact_size(n):
    return bytes([n]) if n < 253 else b"\xfd" + n.to_bytes(2, "little")


def message_hash(message):
    return sha256d(compact_size(len(MAGIC)) + MAGIC + compact_size(len(message)) + message)


def recover(digest, r, s, recid):
    """The public point that signed digest with (r, s) under recovery id recid, or None."""
    curve = ecdsa.SECP256k1
    # Plain integers throughout: with python3-gmpy2 the library's numbers are gmpy2's.
    p, n, G = int(curve.curve.p()), int(curve.order), curve.generator
    r, s = int(r), int(s)
    x = r + (recid // 2) * n
    if x >= p:
        return None
    alpha = (x * x * x + 7) % p
    beta = pow(alpha, (p + 1) // 4, p)
    y = beta if beta % 2 == recid % 2 else p - beta
    if (y * y - alpha) % p:
        return None
    R = PointJacobi(curve.curve, x, y, 1, n)
    e = int.from_bytes(digest, "big")
    Q = (R * s + G * ((-e) % n)) * pow(r, -1, n)
    return Q


def python_sign(secret, compressed, message):
    """A signed-message signature made with the third-party library."""
    digest = message_hash(message)
    sk = ecdsa.SigningKey.from_string(secret, curve=ecdsa.SECP256k1)
    r, s = sk.sign_digest(digest, sigencode=lambda r, s, order: (int(r), int(s)))
    mine = point_bytes(sk.get_verifying_key().pubkey.point, compressed)
    for recid in range(4):
        Q = recover(digest, r, s, recid)
        if Q is not None and point_bytes(Q, compressed) == mine:
            header = 27 + recid + (4 if compressed else 0)
            return base64.b64encode(bytes([header]) + r.to_bytes(32, "big") + s.to_bytes(32, "big")).decode()
    raise AssertionError("no recovery id")


def python_verify(address, signature, message):
    raw = base64.b64decode(signature)
    if len(raw) != 65 or not 27 <= raw[0] <= 34:
        return False
    recid, compressed = (raw[0] - 27) & 3, raw[0] >= 31
    Q = recover(message_hash(message), int.from_bytes(raw[1:33], "big"), int.from_bytes(raw[33:], "big"), recid)
    return Q is not None and base58check(KEY_VERSION, hash160(point_bytes(Q, compressed))) == address


def random_pubkey(compressed):
    sk = ecdsa.SigningKey.generate(curve=ecdsa.SECP256k1)
    return point_bytes(sk.get_verifying_key().pubkey.point, compressed).hex()


def plain(value):
    """Member pairs as lists, so replies compare with literal expectations."""
    if isinstance(value, (list, tuple)):
        return [plain(v) for v in value]
    return value


def call(node, method, *params):
    return plain(result(node, method, *params))


def error_of(node, method, *params):
    value, error = rpc(node, method, *params)
    check(error is not None, "%s %r succeeded: %r" % (method, params, value))
    return error["code"], error["message"]


def check_addresses(node, other):
    own = result(node, "getnewaddress", "mine")
    info = result(node, "validateaddress", own)
    check_equal([n for n, _ in info], ["isvalid", "address", "ismine", "isscript", "pubkey", "iscompressed", "account"],
                "keys of validateaddress for an own address")
    pubkey = member(info, "pubkey")
    check_equal((member(info, "ismine"), member(info, "isscript"), member(info, "iscompressed"), member(info, "account")),
                (True, False, len(pubkey) == 66, "mine"), "own address")
    check_equal(base58check(KEY_VERSION, hash160(bytes.fromhex(pubkey))), own, "address of the reported key")

    foreign = result(other, "getnewaddress")
    check_equal(call(node, "validateaddress", foreign), [["isvalid", True], ["address", foreign], ["ismine", False]],
                "foreign address")
    main_net = base58check(MAIN_KEY_VERSION, unbase58check(own)[1])
    check_equal(call(node, "validateaddress", main_net), [["isvalid", False]], "main-network address")
    check_equal(call(node, "validateaddress", "junk"), [["isvalid", False]], "junk")
    unknown_script = base58check(SCRIPT_VERSION, b"\x11" * 20)
    check_equal(call(node, "validateaddress", unknown_script),
                [["isvalid", True], ["address", unknown_script], ["ismine", False]], "unknown script address")

    pk = result(node, "validatepubkey", pubkey)
    check_equal([n for n, _ in pk], ["isvalid", "address", "ismine", "iscompressed", "isscript", "pubkey",
                                     "iscompressed", "account"], "keys of validatepubkey for an own key")
    check_equal(call(node, "validatepubkey", "02" + "00" * 32)[:3],
                [["isvalid", True], ["address", base58check(KEY_VERSION, hash160(b"\x02" + b"\0" * 32))],
                 ["ismine", False]], "33 bytes that are no point")
    for size in (32, 34):
        check_equal(call(node, "validatepubkey", "02" * size), [["isvalid", False]], "%d bytes" % size)
    return own, pubkey


def check_multisig(node, own, own_pubkey):
    other_key = random_pubkey(True)
    addr = result(node, "addmultisigaddress", 2, [own, other_key], "joint")
    script = "52" + "21" + own_pubkey + "21" + other_key + "52ae"
    check_equal(addr, base58check(SCRIPT_VERSION, hash160(bytes.fromhex(script))), "multisig address")
    info = call(node, "validateaddress", addr)
    check_equal(info, [["isvalid", True], ["address", addr], ["ismine", True], ["isscript", True],
                       ["script", "multisig"], ["hex", script],
                       ["addresses", [own, base58check(KEY_VERSION, hash160(bytes.fromhex(other_key)))]],
                       ["sigsrequired", 2], ["account", "joint"]], "validateaddress of the multisig address")
    check(result(node, "addmultisigaddress", 2, [other_key, own]) != addr, "key order does not change the address")

    for compressed, fits in ((True, 15), (False, 7)):
        keys = [random_pubkey(compressed) for _ in range(fits + 1)]
        result(node, "addmultisigaddress", 1, keys[:fits])
        check_equal(error_of(node, "addmultisigaddress", 1, keys), (-1, "AddCScript() failed"),
                    "%d %s keys" % (fits + 1, "compressed" if compressed else "uncompressed"))
    many = [random_pubkey(True) for _ in range(17)]
    check_equal(error_of(node, "addmultisigaddress", 1, many),
                (-1, "too many keys supplied (got 17 keys, at most 16 are allowed)"), "17 keys")
    check_equal(error_of(node, "addmultisigaddress", 17, many)[0], -1, "17 required")
    result(node, "getinfo")  # still up

    for params, message in (
            ([0, [own]], "a multisignature address must require at least one key to redeem"),
            ([2, [own]], "not enough keys supplied (got 1 keys, but need at least 2 to redeem)"),
            ([1, [addr]], "%s does not refer to a key" % addr),
            ([1, ["zz"]], " Invalid public key: zz"),
            ([1, ["02" + "ff" * 32]], " Invalid public key: 02" + "ff" * 32)):
        check_equal(error_of(node, "addmultisigaddress", *params), (-1, message), "addmultisigaddress %r" % params)
    # The hybrid form of a point (first byte 6 or 7 by the parity of y) decodes, but no
    # signature check takes it: a script holding one could never be spent.
    uncompressed = random_pubkey(False)
    hybrid = "%02x" % (6 + (int(uncompressed[-2:], 16) & 1)) + uncompressed[2:]
    for keys in ([hybrid], [own, hybrid]):
        check_equal(error_of(node, "addmultisigaddress", 1, keys, "hybrid"), (-1, " Invalid public key: " + hybrid),
                    "a hybrid key among %d" % len(keys))
    check_equal(result(node, "getaddressesbyaccount", "hybrid"), [], "nothing labelled for the refused keys")
    foreign = base58check(KEY_VERSION, b"\x22" * 20)
    check_equal(error_of(node, "addmultisigaddress", 1, [foreign]),
                (-1, "no full public key for address %s" % foreign), "foreign key address")
    check_equal(error_of(node, "addmultisigaddress", 1, [own], "*"), (-11, "Invalid account name"), "account *")

    # addredeemscript takes any hex of at most 520 bytes.
    check_equal(result(node, "addredeemscript", "ff" * 520, "big"),
                base58check(SCRIPT_VERSION, hash160(b"\xff" * 520)), "addredeemscript of 520 bytes")
    check_equal(error_of(node, "addredeemscript", "ff" * 521), (-1, "AddCScript() failed"), "521 bytes")
    check_equal(error_of(node, "addredeemscript", "xyz"),
                (-8, "redeemScript must be hexadecimal string (not 'xyz')"), "not hex")

    pair = result(node, "makekeypair", "prefix")
    check_equal([n for n, _ in pair], ["PrivateKey", "PublicKey"], "makekeypair keys")
    pub = bytes.fromhex(member(pair, "PublicKey"))
    check(len(pub) == 65 and pub[0] == 4, "makekeypair public key %s" % pub.hex())
    check(len(bytes.fromhex(member(pair, "PrivateKey"))) == 279, "makekeypair private key length")
    check_equal(error_of(node, "makekeypair", 5)[0], -1, "makekeypair 5")


def check_messages(node, own):
    for message in (b"hello", b"", b"line\n", "Gr\u00fc\u00dfe".encode()):
        text = message.decode()
        sig = result(node, "signmessage", own, text)
        check_equal(len(sig), 88, "signature length")
        raw = base64.b64decode(sig)
        check(31 <= raw[0] <= 34, "header of a compressed key: %d" % raw[0])
        check(result(node, "verifymessage", own, sig, text), "own signature of %r" % message)
        check(python_verify(own, sig, message), "the library rejects the node's signature of %r" % message)
        check(not result(node, "verifymessage", own, sig, text + "x"), "tampered message verified")
        uncompressed = base64.b64encode(bytes([raw[0] - 4]) + raw[1:]).decode()
        check(not result(node, "verifymessage", own, uncompressed, text), "header of the other form verified")

    version, payload = unbase58check(result(node, "dumpprivkey", own))
    check_equal((version, len(payload), payload[-1:]), (SECRET_VERSION, 33, b"\x01"), "exported secret")
    for compressed in (True, False):
        # The library's signature of the node's key, compressed and uncompressed form.
        address = own if compressed else base58check(KEY_VERSION, hash160(point_bytes(
            ecdsa.SigningKey.from_string(payload[:32], curve=ecdsa.SECP256k1).get_verifying_key().pubkey.point,
            False)))
        sig = python_sign(payload[:32], compressed, b"from the library")
        check(result(node, "verifymessage", address, sig, "from the library"), "library signature not verified")
        check(not result(node, "verifymessage", address, sig, "from the library!"), "tampered library signature")

    sig = result(node, "signmessage", own, "x")
    check_equal(result(node, "verifymessage", own, " " + sig, "x"), False, "leading blank")
    check_equal(result(node, "verifymessage", own, sig + " ", "x"), True, "trailing blank")
    check_equal(result(node, "verifymessage", own, base64.b64encode(b"\x1f" * 64).decode(), "x"), False, "64 bytes")
    check_equal(error_of(node, "verifymessage", own, "a", "x"), (-5, "Malformed base64 encoding"), "malformed")
    script = base58check(SCRIPT_VERSION, b"\x33" * 20)
    for method, params in (("signmessage", [script, "x"]), ("verifymessage", [script, sig, "x"])):
        check_equal(error_of(node, method, *params), (-3, "Address does not refer to key"), method + " script")
    main_net = base58check(MAIN_KEY_VERSION, unbase58check(own)[1])
    check_equal(error_of(node, "signmessage", main_net, "x"), (-3, "Invalid address"), "main-network address")
    check_equal(error_of(node, "signmessage", base58check(KEY_VERSION, b"\x44" * 20), "x"),
                (-4, "Private key not available"), "foreign key")

    # A text is all of its characters: the valid address or key before a NUL does not make
    # the whole text one.
    secret = result(node, "dumpprivkey", own)
    for name, (method, params, expected) in {
            "sign": ("signmessage", [own + "\0zz", "x"], (-3, "Invalid address")),
            "verify": ("verifymessage", [own + "\0zz", sig, "x"], (-3, "Invalid address")),
            "sign, a NUL inside": ("signmessage", [own[:5] + "\0" + own[6:], "x"], (-3, "Invalid address")),
            "export": ("dumpprivkey", [own + "\0x"], (-5, "Invalid mosVantrel address")),
            "export, a NUL at the end": ("dumpprivkey", [own + "\0"], (-5, "Invalid mosVantrel address")),
            "import": ("importprivkey", [secret + "\0junk", "relabelled"], (-5, "Invalid private key")),
            "import, a NUL at the end": ("importprivkey", [secret + "\0", "relabelled"], (-5, "Invalid private key")),
    }.items():
        check_equal(error_of(node, method, *params), expected, name + " with a NUL byte")
    check_equal(call(node, "validateaddress", own + "\0zz"), [["isvalid", False]], "validateaddress with a NUL byte")
    check_equal(member(result(node, "validateaddress", own), "account"), "mine", "the refused import relabelled")


def body(test):
    if ecdsa is None:
        raise SkipTest("python3-ecdsa is not installed (scripts/install-deps installs it)")
    node, other = test.add_node(), test.add_node()
    start_server(node)
    start_server(other)
    own, pubkey = check_addresses(node, other)
    check_multisig(node, own, pubkey)
    check_messages(node, own)


if __name__ == "__main__":
    NodeTest("wallet_keys_messages").main(body)
