#!/usr/bin/python3
"""A whole payment in mosVantrel-qt on a private X server by keyboard alone: no mnemonic of a
field's caption, only Tab, typing, Enter and the page keys. The wallet is encrypted.

Alt+2 opens the send page with the focus in the first row's address field; Tab walks the
row in its visual order (address, its two buttons, label, amount, unit) and on to the page's
buttons, where Space on Add Recipient adds the second row. Two recipients are typed, Enter
in the amount field sends (the page's default button), Enter on the question cancels it
(its default) and Alt+Y says yes, the passphrase is typed into the unlock dialog where the
focus starts, Enter unlocks, and Enter pays the fee. The wallet's
listtransactions shows both payments and the address book their labels. Then an address is
copied from the address book with the context-menu key and pasted into the send
page (Alt+P), and a third payment to it goes out; the wallet is locked again afterwards."""

import time

from framework import NodeTest, check_equal, wait_until
from gui_util import in_desktop_session, start_desktop
from key_util import KEY_VERSION, base58check, hash160
from network import call, make_chain, stopped_wallet_node
from test_gui_send import type_text

BLOCKS = 40
PASS = "correct horse"


def run(test, xvfb):
    chain = make_chain(test, BLOCKS)
    gui = stopped_wallet_node(test, chain, PASS)
    window = start_desktop(xvfb, gui, "-staking=0")
    payees = [base58check(KEY_VERSION, hash160(name)) for name in (b"erin", b"frank")]

    def key(keys, where=None):
        xvfb.key(where or window, keys)

    def tab(count):
        for _ in range(count):
            key("Tab")

    def sends():
        return sorted((t["address"], t["amount"])
                      for t in call(gui, "listtransactions", "*", 100) if t["category"] == "send")

    def pay(name, expected_before):
        """Enter in the amount field sends; the question, the unlock and the fee are answered
        by keyboard. Returns once the payment is in the wallet."""
        xvfb.screenshot("keyboard-%s-filled" % name)
        key("Return")
        box = xvfb.wait_for_window(r"^Confirm send coins$", timeout=15)
        xvfb.screenshot("keyboard-%s-question" % name)
        # Cancel is the question's default: Enter sends nothing and the rows stay.
        key("Return", box)
        wait_until(lambda: not xvfb.find_windows(r"^Confirm send coins$"), 10, "the question cancelled")
        check_equal(len(sends()), expected_before, "payments after Enter on the question")
        key("Return")
        box = xvfb.wait_for_window(r"^Confirm send coins$", timeout=15)
        key("alt+y", box)
        unlock = xvfb.wait_for_window(r"^Unlock wallet$", timeout=15)
        time.sleep(0.5)  # the dialog takes the focus first
        xvfb.screenshot("keyboard-%s-unlock" % name)
        type_text(xvfb, unlock, PASS)
        key("Return", unlock)
        fee_box = xvfb.wait_for_window(r"^Confirm transaction fee$", timeout=30)
        key("Return", fee_box)
        wait_until(lambda: len(sends()) > expected_before, 30, "the %s payment in the wallet" % name, interval=0.3)
        xvfb.screenshot("keyboard-%s-done" % name)

    # The send page opens with the focus in the address field of its first row.
    key("alt+2")
    time.sleep(0.5)
    type_text(xvfb, window, payees[0])
    tab(3)  # the address book and paste buttons; the delete button is off with one row
    type_text(xvfb, window, "erin")
    tab(1)
    type_text(xvfb, window, "1.25")
    # Unit, Add Recipient: Space adds the second row, which takes the focus.
    tab(2)
    key("space")
    time.sleep(0.5)
    type_text(xvfb, window, payees[1])
    tab(4)  # with two rows the delete button takes the focus too
    type_text(xvfb, window, "frank")
    tab(1)
    type_text(xvfb, window, "2")
    pay("two-rows", 0)
    check_equal(sends(), sorted([(payees[0], -1.25), (payees[1], -2.0)]), "the two payments of the keyboard")
    check_equal([call(gui, "getaccount", p) for p in payees], ["erin", "frank"], "the labels typed")
    # The payment is in the wallet a moment before the page locks it again.
    wait_until(lambda: call(gui, "getinfo")["unlocked_until"] == 0, 30, "the wallet locked again after the payment")

    # The address book (Alt+5) lists the new labels; Down and Up select the first row, the
    # context-menu key opens the row's menu, whose first item copies the address.
    key("alt+5")
    time.sleep(0.5)
    # The first row is current but not selected (Space would start editing its label):
    # Down and Up select it.
    key("Down")
    key("Up")
    key("Menu")
    time.sleep(0.5)
    xvfb.screenshot("keyboard-addressbook-menu")
    key("Down")  # the menu opens with no item active; Down reaches Copy Address
    key("Return")
    key("alt+2")
    time.sleep(0.5)
    key("alt+p")  # the paste button of the row
    tab(4)
    type_text(xvfb, window, "0.5")
    pay("pasted", 2)
    # The book sorts by label: erin's address was the first row.
    check_equal([s[0] for s in sends() if s[1] == -0.5], [payees[0]], "the payment to the pasted address")
    wait_until(lambda: call(gui, "getinfo")["unlocked_until"] == 0, 30, "the wallet locked again after the third payment")

    check_equal(gui.stop(), 0, "exit status of the desktop program")
    check_equal(gui.stderr_text(), "", "the desktop program's error stream")


if __name__ == "__main__":
    NodeTest("gui_keyboard_payment").main(in_desktop_session(run))
