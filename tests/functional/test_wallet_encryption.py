#!/usr/bin/python3
"""The wallet's encryption lifecycle over RPC: the refusals of an unencrypted wallet,
encryptwallet and the node's own shutdown, the restart with a locked wallet,
walletpassphrase with a timeout and for staking only, the relock by the timer and its
extension after walletlock, walletpassphrasechange, and a wrongly typed timeout or
staking flag that leaves the wallet locked."""

import os
import time

from framework import NodeTest, check, check_equal, wait_until
from key_util import SECRET_VERSION, base58check
from rpc_util import member, result, rpc, start_server, wait_stopped

PASS, NEWPASS = "correct horse", "battery staple"


def error_code(node, method, *params):
    value, error = rpc(node, method, *params)
    check(error is not None, "%s %r succeeded: %r" % (method, params, value))
    return error["code"], error["message"]


def unlocked_until(node):
    return member(result(node, "getinfo"), "unlocked_until")


def is_locked(node):
    """A command needing the keys tells locked (or staking-only) from unlocked."""
    value, error = rpc(node, "dumpprivkey", node.address)
    return error is not None and error["code"] == -13


def body(test):
    node = test.add_node()
    start_server(node)
    node.address = result(node, "getnewaddress")
    signature = result(node, "signmessage", node.address, "before encryption")
    raw = result(node, "createrawtransaction", [{"txid": "cd" * 32, "vout": 0}], {node.address: 1})
    prevouts = [{"txid": "cd" * 32, "vout": 0, "scriptPubKey": "51"}]

    # Unencrypted: the three commands of an encrypted wallet refuse with -15, and help
    # lists none of them.
    for method, params in (("walletpassphrase", [PASS, 10]), ("walletpassphrasechange", [PASS, NEWPASS]),
                           ("walletlock", [])):
        check_equal(error_code(node, method, *params),
                    (-15, "Error: running with an unencrypted wallet, but %s was called." % method), method)
    helptext = result(node, "help")
    for name in ("walletpassphrase ", "walletlock", "walletpassphrasechange"):
        check(name not in helptext, "help lists %s on an unencrypted wallet" % name)
    check("encryptwallet" in helptext, "help lacks encryptwallet")
    check(not any(n == "unlocked_until" for n, _ in result(node, "getinfo")), "unlocked_until shown unencrypted")
    check_equal(error_code(node, "encryptwallet", "")[0], -1, "encryptwallet with an empty passphrase")

    notice = result(node, "encryptwallet", PASS)
    check_equal(notice, "wallet encrypted; mosVantrel server stopping, restart to run with encrypted wallet.  "
                "The keypool has been flushed, you need to make a new backup.", "encryptwallet notice")
    wait_stopped(node)

    start_server(node)
    check_equal(error_code(node, "encryptwallet", PASS),
                (-15, "Error: running with an encrypted wallet, but encryptwallet was called."), "encrypt twice")
    check("encryptwallet" not in result(node, "help"), "help lists encryptwallet on an encrypted wallet")
    check(is_locked(node), "wallet not locked after the restart")
    check_equal(unlocked_until(node), 0, "unlocked_until while locked")
    check_equal(error_code(node, "walletpassphrase", "wrong", 60),
                (-14, "Error: The wallet passphrase entered was incorrect."), "wrong passphrase")
    code, message = error_code(node, "walletpassphrase", "", 60)
    check_equal((code, message.split("\n")), (-1, ["walletpassphrase <passphrase> <timeout>",
                "Stores the wallet decryption key in memory for <timeout> seconds."]), "empty passphrase")

    # What a locked wallet refuses, and what works without the keys.
    locked = (-13, "Error: Please enter the wallet passphrase with walletpassphrase first.")
    dump = os.path.join(test.tmpdir, "dump.txt")
    for method, params in (("signmessage", ["junk", "x"]), ("signrawtransaction", [raw, prevouts]),
                           ("dumpwallet", [dump]), ("importwallet", [dump]), ("keypoolrefill", [])):
        check_equal(error_code(node, method, *params), locked, "%s on a locked wallet" % method)
    check(not os.path.exists(dump), "dumpwallet of a locked wallet made a file")
    check(result(node, "verifymessage", node.address, signature, "before encryption"), "verify while locked")
    # An empty key list needs no unlock (the OP_TRUE output needs no signature either).
    check_equal(member(result(node, "signrawtransaction", raw, prevouts, []), "complete"), True,
                "signrawtransaction with an empty key list while locked")
    check_equal(error_code(node, "keypoolrefill", -1)[0], -8, "a negative size is refused before the lock test")
    new_secret = base58check(SECRET_VERSION, os.urandom(31) + b"\x01\x01")
    check_equal(error_code(node, "importprivkey", new_secret), (-4, "Error adding key to wallet"),
                "importprivkey on a locked wallet")

    # Wrong types are refused before the unlock: the wallet stays locked.
    for params in ([PASS, "60"], [PASS, 1.5], [PASS, 60, "yes"], [5, 60]):
        code, _ = error_code(node, "walletpassphrase", *params)
        check_equal(code, -1, "walletpassphrase %r" % params)
        check(is_locked(node), "walletpassphrase %r left the wallet unlocked" % (params,))

    # A timed unlock, reported in getinfo, refused a second time, relocked by the timer.
    before = int(time.time())
    check_equal(result(node, "walletpassphrase", PASS, 3), None, "walletpassphrase")
    until = unlocked_until(node)
    check(before + 3 <= until <= int(time.time()) + 3, "unlocked_until %d not about now + 3" % until)
    check(not is_locked(node), "wallet not unlocked")
    check_equal(error_code(node, "walletpassphrase", PASS, 100)[0], -17, "unlock an unlocked wallet")
    check_equal(unlocked_until(node), until, "a refused unlock moved the relock time")
    wait_until(lambda: is_locked(node), 10, "the relock")
    check_equal(unlocked_until(node), 0, "unlocked_until after the relock")

    # walletlock cancels the timer; the cancelled timer later follows a new, longer unlock.
    result(node, "walletpassphrase", PASS, 2)
    check_equal(result(node, "walletlock"), None, "walletlock")
    check(is_locked(node), "walletlock left the wallet unlocked")
    check_equal(unlocked_until(node), 0, "unlocked_until after walletlock")
    result(node, "walletpassphrase", PASS, 6)
    time.sleep(3.5)
    check(not is_locked(node), "the cancelled timer relocked early")
    wait_until(lambda: is_locked(node), 10, "the relock of the later unlock")

    # Staking only: keys refused with the staking message; a later unlock without the flag
    # clears it. A huge timeout is kept in range rather than wrapping into the past.
    result(node, "walletpassphrase", PASS, 60, True)
    staking = (-13, "Error: Wallet is unlocked for staking only.")
    for method, params in (("dumpprivkey", [node.address]), ("signmessage", [node.address, "x"]),
                           ("keypoolrefill", []), ("signrawtransaction", [raw, prevouts])):
        check_equal(error_code(node, method, *params), staking, "staking-only %s" % method)
    check_equal(error_code(node, "importprivkey", new_secret), (-13, "Wallet is unlocked for staking only."),
                "staking-only importprivkey")
    result(node, "walletlock")
    check_equal(error_code(node, "dumpprivkey", node.address),
                (-13, "Error: Please enter the wallet passphrase with walletpassphrase first."), "locked dumpprivkey")
    result(node, "walletpassphrase", PASS, 2 ** 62)
    time.sleep(1.5)
    check(not is_locked(node), "a huge timeout relocked at once")
    check(unlocked_until(node) > 2 ** 40, "unlocked_until of a huge timeout")
    result(node, "walletlock")

    # Changing the passphrase: wrong old one -14 (and locked), then only the new one works.
    check_equal(error_code(node, "walletpassphrasechange", "wrong", NEWPASS)[0], -14, "change with a wrong passphrase")
    check_equal(error_code(node, "walletpassphrasechange", PASS, "")[0], -1, "change to an empty passphrase")
    check_equal(result(node, "walletpassphrasechange", PASS, NEWPASS), None, "walletpassphrasechange")
    check_equal(error_code(node, "walletpassphrase", PASS, 60)[0], -14, "the old passphrase after the change")
    result(node, "walletpassphrase", NEWPASS, 60)
    check(not is_locked(node), "the new passphrase does not unlock")
    check(result(node, "verifymessage", node.address, result(node, "signmessage", node.address, "x"), "x"),
          "signmessage once unlocked")
    result(node, "keypoolrefill", 120)
    check(member(result(node, "getinfo"), "keypoolsize") >= 120, "keypoolrefill 120 on the unlocked wallet")
    result(node, "walletlock")

    log = node.log_text()
    for secret in (PASS, NEWPASS):
        check(secret not in log, "a passphrase reached debug.log")


if __name__ == "__main__":
    NodeTest("wallet_encryption").main(body)
