#!/usr/bin/python3
"""A stop asked for while encryptwallet runs: the encryption ends with the rewrite that
clears the plaintext keys out of wallet.dat, the shutdown then completes in order (exit
status 0, "mosVantrel exited"), and the restarted wallet opens with the passphrase. Stopped
through RPC and with SIGTERM, each landing while the keys are being encrypted."""

import os
import signal
import threading
import time

from framework import NodeTest, check, check_equal
from key_util import unbase58check
from rpc_util import member, rpc, result, start_server, wait_stopped

PASS = "a passphrase asked for just before a stop"
# Enough keys that encrypting them takes a good part of a second: the stop lands meanwhile.
POOL = 6000


def wallet_secrets(node, test, name):
    """The 32 secret bytes of every key of the wallet, through dumpwallet."""
    path = os.path.join(test.tmpdir, name)
    result(node, "dumpwallet", path)
    secrets = []
    for line in open(path, encoding="utf-8"):
        if line.strip() and not line.startswith("#"):
            secrets.append(unbase58check(line.split()[0])[1][:32])
    return secrets


def encrypt_and_stop(test, node, how):
    """Starts encryptwallet, asks for the stop while it runs; the reply and exit status."""
    reply = {}
    caller = threading.Thread(target=lambda: reply.update(r=rpc(node, "encryptwallet", PASS)))
    caller.start()
    node.wait_for_log("ThreadRPCServer method=encryptwallet", 30)
    time.sleep(0.1)
    at_stop = len(node.log_text())
    if how == "rpc":
        result(node, "stop")
    else:
        node.send_signal(signal.SIGTERM)
    status = wait_stopped(node, 120)
    caller.join(60)
    return reply.get("r", (None, "no reply")), status, at_stop


def body(test):
    for how in ("rpc", "SIGTERM"):
        node = test.add_node()
        start_server(node, "-staking=0", "-keypool=%d" % POOL)
        secrets = wallet_secrets(node, test, "dump-%s" % how)
        check(len(secrets) > POOL, "the key pool was not filled: %d keys" % len(secrets))
        address = result(node, "getnewaddress", "kept")

        (value, error), status, at_stop = encrypt_and_stop(test, node, how)
        log = node.log_text()
        check(error is None and value.startswith("wallet encrypted;"), "%s: encryptwallet gave %r" % (how, error))
        check_equal(status, 0, "%s: exit status" % how)
        check("mosVantrel exited" in log, "%s: the shutdown did not end in order" % how)
        check("EXCEPTION" not in log and "env open failed" not in node.stderr_text(),
              "%s: the shutdown failed: %s" % (how, node.stderr_text()[-500:]))
        check("could not be rewritten after encryption" not in log, "%s: the rewrite was left undone" % how)
        check(log.find("Rewriting wallet.dat", at_stop) >= 0,
              "%s: the stop did not land while the keys were encrypted" % how)

        raw = open(node.path("wallet.dat"), "rb").read()
        plain = sum(1 for s in secrets if s in raw)
        check_equal(plain, 0, "%s: plaintext secrets left in wallet.dat" % how)

        start_server(node, "-staking=0")
        check_equal(member(result(node, "getinfo"), "unlocked_until"), 0, "%s: the wallet is locked" % how)
        result(node, "walletpassphrase", PASS, 30)
        check(result(node, "dumpprivkey", address), "%s: a key after the restart" % how)
        check_equal(node.stop(), 0, "%s: exit status after the restart" % how)


if __name__ == "__main__":
    NodeTest("wallet_encrypt_stop").main(body)
