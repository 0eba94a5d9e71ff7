#!/usr/bin/python3
"""A payment from the send page of an encrypted wallet in mosVantrel-qt while RPC clients
unlock, pay with sendmany and lock the same wallet in a loop, and others read it.

The wallet first pays itself a few hundred coins, so that the payments choose among many.
Then the RPC payers loop on walletpassphrase (2 s), sendmany and walletlock, and readers on
getbalance, listunspent and listtransactions, while the user pays from the send page: the
unlock dialog is answered when it shows (the wallet may be open by RPC at that moment, and
then no dialog is asked). What holds: the questions show within a bound; the desktop
payment is made once, or refused with a warning the user reads; RPC refusals are only those
of a wallet another client locked or unlocked, or of coins that ran out; every payment
from either side is taken by the second node's memory pool and confirmed by one block
there (no coin spent twice); the balance is the start less every payment and fee; the
wallet ends locked, getinfo's unlocked_until 0; the error stream is empty."""

import threading
import time

from framework import NodeTest, TestFailure, check, check_equal, wait_until
from gui_util import in_desktop_session, start_desktop_beside_peer
from network import RPCError, amount, call, make_chain, stopped_wallet_node, wait_for_heights
from test_gui_send import SendPage, mine_block, type_text

BLOCKS = 40
PASS = "correct horse"
GUI_PAYMENT = "1.25"
GUI_LABEL = "rent"
OWN_COINS = 300
PAYERS = 3
READS = ("getbalance", "listunspent", "listtransactions")
SCREEN_SECONDS = 15
STALL_SECONDS = 30
# Presses of Send the user makes before giving up: a press loses when an RPC client locks
# the wallet between the unlock dialog and the signing.
TRIES = 8
# What an RPC payer may honestly meet with other clients locking and unlocking the wallet.
HONEST = ("Insufficient funds", "Please enter the wallet passphrase with walletpassphrase first",
          "Wallet is already unlocked")


class LockingLoad:
    def __init__(self, node, payees):
        self.node = node
        self.payees = payees
        self.stopping = threading.Event()
        self.lock = threading.Lock()
        self.payments, self.refusals, self.faults = [], [], []
        self.slowest = 0.0
        self.calls = {}
        self.threads = [threading.Thread(target=self._pay, args=(i,), daemon=True) for i in range(PAYERS)]
        self.threads += [threading.Thread(target=self._read, args=(m,), daemon=True) for m in READS]

    def _call(self, method, *params):
        started = time.monotonic()
        with self.lock:
            self.calls[method] = self.calls.get(method, 0) + 1
        try:
            return call(self.node, method, *params, timeout=STALL_SECONDS)
        finally:
            with self.lock:
                self.slowest = max(self.slowest, time.monotonic() - started)

    def _honest(self, method, e):
        with self.lock:
            if any(h in e.message for h in HONEST):
                self.refusals.append("%s: %s" % (method, e.message))
            else:
                self.faults.append("%s: %s" % (method, e))

    def _pay(self, i):
        while not self.stopping.is_set():
            for method, params in (("walletpassphrase", (PASS, 2)),
                                   ("sendmany", ("", {self.payees[0]: 0.001, self.payees[1]: 0.002 + i / 1000}))
                                   , ("walletlock", ())):
                try:
                    value = self._call(method, *params)
                    if method == "sendmany":
                        with self.lock:
                            self.payments.append(value)
                except RPCError as e:
                    self._honest(method, e)
                except Exception as e:
                    with self.lock:
                        self.faults.append("%s: %r" % (method, e))
            self.stopping.wait(0.3)

    def _read(self, method):
        params = {"listtransactions": ("*", 50)}.get(method, ())
        while not self.stopping.is_set():
            try:
                self._call(method, *params)
            except Exception as e:
                with self.lock:
                    self.faults.append("%s: %r" % (method, e))
            self.stopping.wait(0.02)

    def start(self):
        for t in self.threads:
            t.start()

    def stop(self):
        self.stopping.set()
        for t in self.threads:
            t.join(STALL_SECONDS * 2)
        check(not any(t.is_alive() for t in self.threads), "every RPC client thread ended")


def run(test, xvfb):
    chain = make_chain(test, BLOCKS)
    gui = stopped_wallet_node(test, chain, PASS)
    window, other = start_desktop_beside_peer(test, xvfb, gui, BLOCKS)

    # Many coins of its own, confirmed by a block of the second node.
    call(gui, "walletpassphrase", PASS, 60)
    # Half the coins of the chain, in OWN_COINS equal parts.
    part = int(amount(call(gui, "getbalance")) / 2 / OWN_COINS / 1e4) / 1e4
    own = {call(gui, "getnewaddress"): part for _ in range(OWN_COINS)}
    split = call(gui, "sendmany", "", own)
    call(gui, "walletlock")
    wait_until(lambda: split in call(other, "getrawmempool"), 30, "the split in the second node's pool")
    mine_block(other)
    wait_for_heights([gui], BLOCKS + 1, timeout=60)
    start_balance = amount(call(gui, "getbalance"))
    check(len(call(gui, "listunspent")) > OWN_COINS, "the wallet holds its own coins")

    gui_address = call(other, "getnewaddress")
    payees = [call(other, "getnewaddress"), call(other, "getnewaddress")]
    page = SendPage(xvfb, window)
    page.key("alt+2")
    attempts = []   # what each press of Send met: "paid", or the warning it showed

    def gui_sends():
        return [t for t in call(gui, "listtransactions", "*", 100000)
                if t["category"] == "send" and t["address"] == gui_address]

    def attempt(n):
        """One press of Send, the questions answered; True once the payment is in the wallet."""
        started = time.monotonic()
        page.key("alt+e")
        box = xvfb.wait_for_window(r"^Confirm send coins$", timeout=SCREEN_SECONDS)
        confirm_after.append(time.monotonic() - started)
        xvfb.screenshot("guilock-send-confirm-%d" % n)
        xvfb.key(box, "alt+y")
        deadline = time.monotonic() + SCREEN_SECONDS * 2
        while True:
            if time.monotonic() > deadline:
                xvfb.screenshot("guilock-send-stuck-%d" % n)
                raise TestFailure("the payment neither went out nor was refused within %d s (%s)"
                                  % (SCREEN_SECONDS * 2, ", ".join(attempts)))
            if xvfb.find_windows(r"^Unlock wallet$"):
                unlock = xvfb.wait_for_window(r"^Unlock wallet$", timeout=5)
                xvfb.screenshot("guilock-send-unlock-%d" % n)
                time.sleep(0.5)  # the dialog takes the focus first
                type_text(xvfb, unlock, PASS)
                xvfb.key(unlock, "Return")
                wait_until(lambda: not xvfb.find_windows(r"^Unlock wallet$"), 10, "the unlock dialog closed")
                attempts.append("unlock asked")
                # An RPC client that locks the wallet again before the page reads the unlock
                # leaves the page as if the unlock were cancelled: no question, no warning,
                # nothing sent, the rows kept for another press.
                unlocked_at = time.monotonic()
                while time.monotonic() < unlocked_at + 5 and not (
                        gui_sends() or xvfb.find_windows(r"^(Confirm transaction fee|Send Coins|Unlock wallet)$")):
                    time.sleep(0.2)
                if not (gui_sends() or xvfb.find_windows(r"^(Confirm transaction fee|Send Coins|Unlock wallet)$")):
                    xvfb.screenshot("guilock-send-nothing-%d" % n)
                    attempts.append("nothing")
                    return False
            found = xvfb.find_windows(r"^Confirm transaction fee$")
            if found:
                time.sleep(0.3)
                xvfb.screenshot("guilock-send-fee-%d" % n)
                xvfb.key(found[0], "Return")
                wait_until(lambda: gui_sends() or xvfb.find_windows(r"^Send Coins$"), SCREEN_SECONDS,
                           "the desktop payment or its warning", interval=0.2)
            if gui_sends():
                attempts.append("paid")
                return True
            warning = xvfb.find_windows(r"^Send Coins$")
            if warning:
                # An RPC client locked the wallet between the unlock and the signing: refused,
                # nothing sent, and the rows stay for another press of Send.
                xvfb.screenshot("guilock-send-refused-%d" % n)
                xvfb.key(warning[0], "Return")
                attempts.append("refused")
                check_equal(gui_sends(), [], "a refused desktop payment sent nothing")
                return False
            time.sleep(0.1)

    confirm_after = []
    load = LockingLoad(gui, payees)
    load.start()
    try:
        wait_until(lambda: len(load.payments) >= 20, 60, "the first RPC payments", interval=0.2)
        page.fill(gui_address, GUI_LABEL, GUI_PAYMENT)
        xvfb.screenshot("guilock-send-filled")
        paid = False
        for n in range(TRIES):
            if attempt(n):
                paid = True
                break
            time.sleep(0.5)
        time.sleep(2)  # the load goes on after the payment
    finally:
        load.stop()
    print("Send pressed %d times (%s), the question after at most %.2f s; %d RPC payments, %d refusals, "
          "slowest call %.2f s" % (len(confirm_after), ", ".join(attempts), max(confirm_after), len(load.payments),
                                   len(load.refusals), load.slowest))
    kinds = {}
    for r in load.refusals:
        kinds[r] = kinds.get(r, 0) + 1
    print("refusals: %r; calls made: %r" % (kinds, load.calls))
    check_equal(load.faults, [], "RPC calls that failed")
    check(load.slowest < STALL_SECONDS / 2, "every RPC call returned within %d s" % (STALL_SECONDS / 2))
    check(paid, "the desktop payment went out within %d presses of Send" % TRIES)
    check(max(confirm_after) < 5, "the question showed within 5 s of the press")
    check_equal(len(gui_sends()), 1, "payments of the send page")
    gui_txid = gui_sends()[0]["txid"]

    sent = [t for t in call(gui, "listtransactions", "*", 100000) if t["category"] == "send"]
    sent_txids = sorted(set(t["txid"] for t in sent) - {split})
    check_equal(sent_txids, sorted(load.payments + [gui_txid]), "the wallet's payments")
    wait_until(lambda: not set(sent_txids) - set(call(other, "getrawmempool")), 30,
               "every payment in the second node's memory pool", interval=0.5)
    mine_block(other)
    tip = call(other, "getblock", call(other, "getbestblockhash"))
    check_equal(sorted(set(sent_txids) - set(tip["tx"])), [], "payments left out of the block")
    wait_for_heights([gui], BLOCKS + 2, timeout=60)
    # Each row of a payment carries the fee of its whole transaction: counted once.
    fees = {t["txid"]: -amount(t["fee"]) for t in sent}
    spent = sum(-amount(t["amount"]) for t in sent if t["txid"] != split) + \
        sum(fee for txid, fee in fees.items() if txid != split)
    check_equal(amount(call(gui, "getbalance")), start_balance - spent, "the balance after the payments")
    check_equal(amount(call(other, "getreceivedbyaddress", gui_address, 1)), amount(float(GUI_PAYMENT)),
                "the desktop payment received")
    info = call(gui, "getinfo")
    check_equal(info["unlocked_until"], 0, "unlocked_until at the end")
    xvfb.key(window, "alt+1")
    time.sleep(1.0)
    xvfb.screenshot("guilock-overview")
    check_equal(gui.stop(), 0, "exit status of the desktop program")
    check_equal(gui.stderr_text(), "", "the desktop program's error stream")


if __name__ == "__main__":
    NodeTest("gui_send_encrypted_during_rpc").main(in_desktop_session(run))
