#!/usr/bin/python3
"""The desktop program read as a user reads it, on a private X server, over an encrypted
wallet that holds coins of a chain mined for the test and is unlocked for staking only.

A payment from the send page asks for the passphrase; cancelled or answered wrongly, it pays
nothing and the wallet stays unlocked for staking only. Answered, it asks the fee; while the fee
question is open the node answers RPC calls (getblockcount within seconds). After the
payment the wallet is unlocked for staking only again: still unlocked (getinfo), and
payments that do not ask for the passphrase are still refused. A second node confirms the
payment once and pays the desktop wallet, unconfirmed.

Then screenshots, each measured: the File, Settings and Help menus opened (the popup's
text against its ground), the history with mined rows (confirmed and immature), the
confirming payment and the unconfirmed one, whose status column shows its pictures, and the send page with its
coin-control panel (switched on in the settings), whose captions read on its ground."""

import os
import time

import key_util
from framework import NodeTest, check, check_equal, wait_until
from gui_util import changed_box, in_desktop_session, ink_contrast, read_png, start_desktop
from network import (RPCError, call, confirmations, import_keys, load_chain, make_chain, start_server_node,
                     stopped_wallet_node, wait_for_heights, wait_for_mempool)
from test_gui_send import SendPage, mine_block, type_text

BLOCKS = 40
PASS = "staking only, please"
PAYMENT = "1.5"
# Below this the text of a menu or a panel counts as unreadable (the web's accessibility
# rules ask 4.5 of body text; the panel's red warnings reach about 4).
READABLE = 3.0


def shot(xvfb, name):
    xvfb.screenshot(name)
    return read_png(xvfb.screenshot_path(name))


def run(test, xvfb):
    chain = make_chain(test, BLOCKS)
    # The wallet is funded and encrypted by the daemon.
    gui = stopped_wallet_node(test, chain, PASS)

    # The coin-control panel on, as the options dialog would store it.
    settings = os.path.join(test.home, ".config", "mosVantrel")
    os.makedirs(settings, exist_ok=True)
    with open(os.path.join(settings, "mosVantrel-Qt-testnet.conf"), "w") as f:
        f.write("[General]\nfCoinControlFeatures=true\n")

    window = start_desktop(xvfb, gui, "-listen=1", "-staking=0")
    call(gui, "walletpassphrase", PASS, 3600, True)
    unlocked_until = call(gui, "getinfo")["unlocked_until"]
    check(unlocked_until > 0, "unlocked for staking")
    payee = key_util.base58check(key_util.KEY_VERSION, key_util.hash160(b"carol"))
    # The second node, connected before the payment so that it is relayed to it.
    other = test.add_node()
    load_chain(other, chain)
    start_server_node(other, "-connect=127.0.0.1:%d" % gui.port, "-staking=0")
    wait_for_heights([gui, other], BLOCKS, timeout=60)
    import_keys(other, chain.stakeable_keys(30, 35))

    page = SendPage(xvfb, window)
    page.key("alt+2")
    page.fill(payee, "carol", PAYMENT)

    # The keys refused for staking only: a locked wallet is refused with another text.
    own = call(gui, "listunspent")[0]["address"]

    def refusal():
        try:
            call(gui, "dumpprivkey", own)
            return "the key was handed out"
        except RPCError as e:
            return e.message

    # Asked in vain first, cancelled and then answered wrongly: nothing is paid, and the
    # wallet stays unlocked for staking only.
    for name, wrong in (("cancelled", None), ("wrong-passphrase", "not the passphrase")):
        page.send("staking-only-" + name)
        page.confirm("alt+y")
        unlock = xvfb.wait_for_window(r"^Unlock wallet$", timeout=15)
        time.sleep(0.5)
        if wrong:
            type_text(xvfb, unlock, wrong)
            xvfb.key(unlock, "Return")
            failed = xvfb.wait_for_window(r"^Wallet unlock failed$", timeout=30)
            xvfb.key(failed, "Return")
            wait_until(lambda: not xvfb.find_windows(r"^Wallet unlock failed$"), 10, "the failure box closed")
        xvfb.key(unlock, "Escape")
        wait_until(lambda: not xvfb.find_windows(r"^Unlock wallet$"), 10, "the unlock dialog closed (%s)" % name)
        check_equal(refusal(), "Error: Wallet is unlocked for staking only.",
                    "unlocked for staking only after the %s question" % name)
        check_equal(call(gui, "getrawmempool"), [], "nothing paid after the %s question" % name)

    page.send("staking-only")
    page.confirm("alt+y")
    unlock = xvfb.wait_for_window(r"^Unlock wallet$", timeout=15)
    time.sleep(0.5)
    type_text(xvfb, unlock, PASS)
    xvfb.key(unlock, "Return")

    fee_box = xvfb.wait_for_window(r"^Confirm transaction fee$", timeout=15)
    # The node goes on behind the question: RPC calls answer, the chain lock is free.
    started = time.monotonic()
    check_equal(call(gui, "getblockcount", timeout=10), BLOCKS, "getblockcount while the fee question is open")
    check(time.monotonic() - started < 5, "getblockcount answered within 5 s while the question was open")
    check(call(gui, "getinfo", timeout=10)["blocks"] == BLOCKS, "getinfo while the fee question is open")
    xvfb.screenshot("readable-fee-question-open")
    xvfb.key(fee_box, "Return")

    def sent():
        pool = call(gui, "getrawmempool")
        return pool[0] if pool else None
    txid = wait_until(sent, 30, "the payment in the memory pool", interval=0.3)

    # Back to staking only once the page is done with the payment (its label is the last
    # thing written): unlocked, and the keys refused to what does not ask for the passphrase.
    wait_until(lambda: call(gui, "getaccount", payee) == "carol", 30, "the payment's label")
    wait_until(lambda: refusal() == "Error: Wallet is unlocked for staking only.", 10,
               "the keys refused for staking only (last: %r)" % refusal(), interval=0.2)
    check(call(gui, "getinfo")["unlocked_until"] > 0, "the wallet is still unlocked after the GUI payment")
    try:
        call(gui, "sendtoaddress", payee, 1)
        check(False, "sendtoaddress paid from a wallet unlocked for staking only")
    except RPCError as e:
        check_equal(e.message, "Error: Wallet unlocked for staking only, unable to create transaction.",
                    "the refusal of sendtoaddress")
    check_equal(len(call(gui, "getrawmempool")), 1, "nothing else was paid")
    staking = call(gui, "getstakinginfo")
    check_equal(staking["Enabled"], False, "staking is off in this run (-staking=0)")

    # A second node confirms the payment once (a block mined through getwork) and pays the
    # desktop wallet, unconfirmed: the history then shows every kind of status.
    wait_for_mempool(other, txid, timeout=30)
    mine_block(other)
    wait_until(lambda: confirmations(gui, txid) == 1, 60, "the payment confirmed once", interval=0.5)
    incoming = call(other, "sendtoaddress", own, 2)
    wait_for_mempool(gui, incoming, timeout=30)

    # The send page after the payment: the coin-control panel on its dark ground.
    time.sleep(1)
    send_page = shot(xvfb, "readable-send-coin-control")
    # The panel's caption row, just right of the toolbar at the top of the page.
    check(ink_contrast(send_page, (110, 30, 890, 60)) >= READABLE, "the coin-control caption reads")

    # Every coin ticked in the coin-control dialog ("Inputs...", then "(un)select all" and
    # OK, clicked where the dialog puts them), and an amount typed: the panel's figures.
    xvfb._run(["xdotool", "mousemove", "158", "70", "click", "1"])
    dialog = xvfb.wait_for_window(r"^Coin Control$", timeout=15)
    time.sleep(1)
    geometry = xvfb._run(["xdotool", "getwindowgeometry", dialog]).stdout.decode()
    left, top = (int(v) for v in geometry.split("Position: ")[1].split(" ")[0].split(","))
    width, height = (int(v) for v in geometry.split("Geometry: ")[1].split()[0].split("x"))
    xvfb._run(["xdotool", "mousemove", str(left + 63), str(top + 79), "click", "1"])
    time.sleep(0.5)
    xvfb.screenshot("readable-coin-control-dialog")
    xvfb._run(["xdotool", "mousemove", str(left + width - 52), str(top + height - 24), "click", "1"])
    time.sleep(1)
    page.set_amount("0.005")
    time.sleep(1)
    ticked = shot(xvfb, "readable-send-coins-ticked")
    check(ink_contrast(ticked, (110, 30, 890, 60)) >= READABLE, "the caption reads with coins ticked")
    # The two rows of figures under the button ("Quantity:" to "Change"), labels only.
    for row, (y0, y1) in enumerate(((86, 104), (112, 130))):
        for x0 in range(112, 713, 120):
            box = (x0, y0, x0 + 120, y1)
            contrast = ink_contrast(ticked, box)
            check(contrast >= READABLE, "figure row %d reads at %r: contrast %.1f" % (row + 1, box, contrast))

    # Each menu opened, against the same window closed.
    for keys, name in (("alt+f", "file"), ("alt+s", "settings"), ("alt+h", "help")):
        page.key("alt+1")
        time.sleep(1)
        closed = shot(xvfb, "readable-menus-closed")
        page.key(keys)
        time.sleep(1)
        opened = shot(xvfb, "readable-menu-" + name)
        box = changed_box(closed, opened)
        check(box is not None, "the %s menu opened" % name)
        contrast = ink_contrast(opened, box)
        check(contrast >= READABLE, "the %s menu reads: contrast %.1f in %r" % (name, contrast, box))
        page.key("Escape")
        time.sleep(0.3)

    # The history: mined rows (confirmed and immature), the payment confirmed once and the
    # incoming payment unconfirmed, each with its status picture.
    page.key("alt+4")
    time.sleep(1.5)
    history = shot(xvfb, "readable-history")
    _, _, rows = history
    pictures = 0
    for y in range(60, 560):
        row = rows[y]
        for x in range(110, 300):
            r, g, b = row[3 * x:3 * x + 3]
            if g > 150 and r < 120 and b < 200 or b > 150 and r < 100 and g < 150:
                pictures += 1
    check(pictures > 200, "the status column shows its pictures (%d green or blue pixels)" % pictures)
    check(ink_contrast(history, (110, 60, 890, 560)) >= READABLE, "the history reads")

    check_equal(gui.stop(), 0, "exit status of the desktop program")
    # Qt says nothing about the style sheets (a refused colour is a warning at every start).
    errors = gui.stderr_text()
    check("QCssParser" not in errors and "stylesheet" not in errors.lower(), "style-sheet warnings: %s" % errors)


if __name__ == "__main__":
    NodeTest("gui_readable").main(in_desktop_session(run))
