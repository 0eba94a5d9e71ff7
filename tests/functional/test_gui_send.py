#!/usr/bin/python3
"""Payments from the send page of mosVantrel-qt on a private X server, typed with xdotool.

The desktop program holds coins of a chain mined for the test and runs beside a second,
headless node. On the send page it refuses, leaving the wallet as it was: an empty row
(nothing is asked), a payment whose fee question is declined, an amount over the balance
and the same address in two rows. Then it pays an address of the second node with a label;
a block mined on the second node through getwork confirms the payment, which the second
node's RPC sees, and the label is in the sender's address book."""

import time

from framework import NodeTest, check, check_equal, wait_until
from gui_util import in_desktop_session, start_paying_desktop
from network import amount, call, confirmations, wait_for_mempool
from rpc_util import rpc
from test_mining import solve, swap_words

BLOCKS = 40
PAYMENT = "1.5"


def type_text(xvfb, window, text):
    xvfb._run(["xdotool", "windowfocus", "--sync", window])
    result = xvfb._run(["xdotool", "type", "--delay", "15", text])
    check(result.returncode == 0, "xdotool type failed: %s" % result.stderr.decode(errors="replace"))


def no_window(xvfb, title_regex, seconds):
    """True when no window of that title shows within the time."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        if xvfb.find_windows(title_regex):
            return False
        time.sleep(0.1)
    return True


def mine_block(node):
    """One proof-of-work block on node through getwork, with what its memory pool holds."""
    def work_ready():
        _, error = rpc(node, "getwork")
        return error is None
    wait_until(work_ready, 60, "work from node%d" % node.index, interval=0.5)
    work = call(node, "getwork")
    data = bytes.fromhex(work["data"])
    solved = solve(swap_words(data[:80])[:76], int.from_bytes(bytes.fromhex(work["target"]), "little"))
    check_equal(call(node, "getwork", (swap_words(solved) + data[80:]).hex()), True, "the solved block")


class SendPage:
    """The send page of the window, reached and typed into through its keyboard shortcuts."""

    def __init__(self, xvfb, window):
        self.xvfb = xvfb
        self.window = window

    def key(self, keys):
        self.xvfb.key(self.window, keys)

    def replace(self, focus_keys, text):
        self.key(focus_keys)
        self.key("ctrl+a")
        self.key("BackSpace")
        type_text(self.xvfb, self.window, text)

    def fill(self, address, label, payment):
        # The captions' mnemonics focus their fields: Pay To (Alt+T), Label, Amount.
        self.replace("alt+t", address)
        self.replace("alt+l", label)
        self.set_amount(payment)

    def set_amount(self, payment):
        self.replace("alt+m", payment)

    def send(self, name):
        self.xvfb.screenshot("send-before-" + name)
        self.key("alt+e")

    def confirm(self, answer):
        box = self.xvfb.wait_for_window(r"^Confirm send coins$", timeout=15)
        self.xvfb.screenshot("send-confirm")
        self.xvfb.key(box, answer)

    def expect_warning(self, name):
        box = self.xvfb.wait_for_window(r"^Send Coins$", timeout=15)
        self.xvfb.screenshot("send-warning-" + name)
        self.xvfb.key(box, "Return")


def run(test, xvfb):
    gui, window, other = start_paying_desktop(test, xvfb, BLOCKS)
    balance = amount(call(gui, "getbalance"))
    check(balance > amount(float(PAYMENT)) * 2, "the desktop wallet holds coins of the chain")
    address = call(other, "getnewaddress")

    def nothing_sent(what):
        check_equal(call(gui, "getrawmempool"), [], "memory pool after %s" % what)
        check_equal(amount(call(gui, "getbalance")), balance, "balance after %s" % what)
        check_equal(call(gui, "getaccount", address), "", "label of the address after %s" % what)

    page = SendPage(xvfb, window)
    page.key("alt+2")
    xvfb.screenshot("send-page")

    # An empty row: marked, and nothing asked.
    page.send("empty-row")
    check(no_window(xvfb, r"^(Confirm send coins|Send Coins)$", 2), "a box opened for an empty row")
    xvfb.screenshot("send-empty-row")
    nothing_sent("the empty row")

    # The fee question declined: nothing is committed and no label written.
    page.fill(address, "declined", PAYMENT)
    page.send("fee-declined")
    page.confirm("alt+y")
    fee_box = xvfb.wait_for_window(r"^Confirm transaction fee$", timeout=15)
    xvfb.screenshot("send-fee-question")
    xvfb.key(fee_box, "Escape")
    check(no_window(xvfb, r"^Send Coins$", 1), "a warning after the declined fee")
    nothing_sent("the declined fee")

    # More than the balance.
    page.set_amount("%d" % (balance // 100000000 + 1000))
    page.send("over-balance")
    page.confirm("alt+y")
    page.expect_warning("over-balance")
    nothing_sent("the payment over the balance")

    # The same address in two rows; the new row takes the focus on its address field.
    page.set_amount(PAYMENT)
    page.key("alt+r")
    time.sleep(0.5)  # the new row is laid out and focused first
    type_text(xvfb, window, address)
    for _ in range(5):  # the row's three buttons and its label field to the amount
        page.key("Tab")
    type_text(xvfb, window, "1")
    page.send("duplicate")
    page.confirm("alt+y")
    page.expect_warning("duplicate")
    nothing_sent("the duplicate address")

    # Escape clears the page back to one empty row; then the payment goes through.
    page.key("Escape")
    page.fill(address, "rent", PAYMENT)
    page.send("payment")
    page.confirm("alt+y")
    fee_box = xvfb.wait_for_window(r"^Confirm transaction fee$", timeout=15)
    xvfb.key(fee_box, "Return")

    def sent():
        pool = call(gui, "getrawmempool")
        return pool[0] if pool else None
    txid = wait_until(sent, 30, "the payment in the desktop node's memory pool", interval=0.3)
    xvfb.screenshot("send-done")
    wait_for_mempool(other, txid, timeout=30)
    mine_block(other)
    wait_until(lambda: confirmations(other, txid) >= 1 and confirmations(gui, txid) >= 1, 60,
               "the payment confirmed on both nodes", interval=0.5)
    check_equal(amount(call(other, "getreceivedbyaddress", address, 1)), amount(float(PAYMENT)),
                "received by the second node, confirmed")
    check_equal(call(gui, "getaccount", address), "rent", "the label in the sender's address book")


if __name__ == "__main__":
    NodeTest("gui_send").main(in_desktop_session(run))
