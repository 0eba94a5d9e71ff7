#!/usr/bin/python3
"""A payment from the send page of an encrypted wallet, in mosVantrel-qt on a private X
server, leaves the wallet no more open than the user left it while the program waits for
the user. The wallet, unlocked for staking only and then locked, pays from the send page:
the passphrase is typed into the unlock dialog, and while the fee question that follows
is open RPC sendtoaddress and dumpprivkey are refused exactly as before the payment
(staking only, or locked), getblockcount answers, and getinfo's unlocked_until is
unchanged. Declining the question sends nothing; saying yes sends the payment. Afterwards
the wallet is as it was."""

import time

from framework import NodeTest, check, check_equal, wait_until
from gui_util import in_desktop_session, start_desktop
from key_util import KEY_VERSION, base58check, hash160
from network import RPCError, amount, call, make_chain, stopped_wallet_node
from test_gui_send import SendPage, no_window, type_text

BLOCKS = 40
PAYMENT = "1.5"
PASS = "correct horse"
# The refusals of sendtoaddress and dumpprivkey, unlocked for staking only and locked.
STAKING_ONLY = ((-4, "Error: Wallet unlocked for staking only, unable to create transaction."),
                (-13, "Error: Wallet is unlocked for staking only."))
LOCKED = ((-13, "Error: Please enter the wallet passphrase with walletpassphrase first."),) * 2


def refusal(node, method, *params):
    """(code, message) of a call that must be refused for want of the keys."""
    try:
        call(node, method, *params, timeout=10)
    except RPCError as e:
        return e.code, e.message
    return "%s went through" % method


def wallet_state(node, own, payee):
    """What RPC clients see of the wallet's lock: the refusals of a payment and of a key
    export, and the end of the unlock (0 when locked)."""
    return (refusal(node, "sendtoaddress", payee, 0.1), refusal(node, "dumpprivkey", own),
            call(node, "getinfo")["unlocked_until"])


def run(test, xvfb):
    chain = make_chain(test, BLOCKS)
    # Funded and encrypted by the daemon first.
    gui = stopped_wallet_node(test, chain, PASS)

    window = start_desktop(xvfb, gui, "-staking=0")
    own = call(gui, "listunspent")[0]["address"]
    payee = base58check(KEY_VERSION, hash160(b"dave"))
    page = SendPage(xvfb, window)
    page.key("alt+2")

    def pool():
        return sorted(call(gui, "getrawmempool"))

    for state in ("staking-only", "locked"):
        if state == "staking-only":
            call(gui, "walletpassphrase", PASS, 3600, True)
            expected_refusals = STAKING_ONLY
        else:
            call(gui, "walletlock")
            expected_refusals = LOCKED
        as_left = wallet_state(gui, own, payee)
        check_equal(as_left[:2], expected_refusals, "the refusals of the %s wallet" % state)
        check_equal(as_left[2] > 0, state == "staking-only", "unlocked_until of the %s wallet" % state)

        for answer in ("no", "yes"):
            name = "%s-%s" % (state, answer)
            before_pool, balance = pool(), amount(call(gui, "getbalance"))
            page.fill(payee, "dave " + name, PAYMENT)
            page.send("unlock-" + name)
            page.confirm("alt+y")
            unlock = xvfb.wait_for_window(r"^Unlock wallet$", timeout=15)
            time.sleep(0.5)  # the dialog takes the focus first
            type_text(xvfb, unlock, PASS)
            xvfb.key(unlock, "Return")

            fee_box = xvfb.wait_for_window(r"^Confirm transaction fee$", timeout=30)
            xvfb.screenshot("send-unlock-fee-question-" + name)
            # While the question is open: the node answers, and the keys are shut as before.
            started = time.monotonic()
            check_equal(call(gui, "getblockcount", timeout=10), BLOCKS, "getblockcount during the question")
            check(time.monotonic() - started < 5, "getblockcount answered within 5 s during the question")
            check_equal(wallet_state(gui, own, payee), as_left, "the wallet during the fee question (%s)" % name)
            check_equal(pool(), before_pool, "nothing sent by RPC during the question (%s)" % name)

            xvfb.key(fee_box, "Return" if answer == "yes" else "Escape")
            wait_until(lambda: not xvfb.find_windows(r"^Confirm transaction fee$"), 10, "the fee question closed")
            if answer == "yes":
                wait_until(lambda: len(pool()) == len(before_pool) + 1, 30, "the payment in the memory pool",
                           interval=0.3)
                txid = (set(pool()) - set(before_pool)).pop()
                paid = [d for d in call(gui, "gettransaction", txid)["details"] if d["category"] == "send"]
                check_equal([(d["address"], d["amount"]) for d in paid], [(payee, -float(PAYMENT))],
                            "the payment sent (%s)" % name)
                check(amount(call(gui, "getbalance")) < balance, "the balance went down (%s)" % name)
            else:
                check(no_window(xvfb, r"^Send Coins$", 1), "a warning after the declined fee (%s)" % name)
                check_equal(pool(), before_pool, "nothing sent after the declined fee (%s)" % name)
                check_equal(amount(call(gui, "getbalance")), balance, "balance after the declined fee (%s)" % name)
                page.key("Escape")  # the rows stay for another try; clear them
            check_equal(wallet_state(gui, own, payee), as_left, "the wallet after the payment (%s)" % name)

    check_equal(gui.stop(), 0, "exit status of the desktop program")
    check_equal(gui.stderr_text(), "", "the desktop program's error stream")


if __name__ == "__main__":
    NodeTest("gui_send_unlock").main(in_desktop_session(run))
