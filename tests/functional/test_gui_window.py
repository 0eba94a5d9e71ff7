#!/usr/bin/python3
"""The main window of the desktop program on a private X server over a funded test-network
wallet: a screenshot of each page (Alt+1 to Alt+6); the wallet encrypted from the Settings
menu, with screenshots of the dialog, the question and the closing notice, after which the
program ends; the restart with a locked wallet; Settings > Unlock Wallet with the
staking-only box left checked; then a block staked by the wallet while so unlocked, which
three peers accept, and a payment the staking-only unlock refuses."""

import time

from framework import NodeTest, check, check_equal
from gui_util import desktop_session, start_desktop
from network import (RPCError, call, import_keys, load_chain, make_chain, require_network, start_peers,
                     start_server_node, wait_for_heights, wait_for_staked_block, wait_until)

BLOCKS = 120
PASSPHRASE = "correct horse battery staple"
PAGES = [("alt+1", "overview"), ("alt+2", "send"), ("alt+3", "receive"), ("alt+4", "transactions"),
         ("alt+5", "addressbook"), ("alt+6", "links")]


def fund_wallet(test, chain, node):
    """Imports the chain and the keys of ordinary coins with the daemon, then stops it."""
    load_chain(node, chain)
    start_server_node(node)
    require_network(node)
    import_keys(node, chain.stakeable_keys(21, BLOCKS - 20))
    check(call(node, "getbalance") > 0, "the wallet holds coins of the chain")
    check_equal(node.stop(), 0, "exit status of the daemon")


def passphrase_dialog_from_the_menu(node, xvfb, window, item_key, title, screenshot):
    """Picks the item of the Settings menu, waits for its dialog, takes the screenshot once it
    has drawn, and types the passphrase into its first field; returns the dialog."""
    dialog = xvfb.open_from_menu(window, "alt+s", item_key, title, process=node.process)
    time.sleep(0.5)
    xvfb.screenshot(screenshot)
    xvfb.type_text(dialog, PASSPHRASE)
    return dialog


def encrypt_from_the_menu(node, xvfb, window):
    dialog = passphrase_dialog_from_the_menu(node, xvfb, window, "e", r"^Encrypt wallet$", "window-encrypt-dialog")
    xvfb.key(dialog, "Tab")
    xvfb.type_text(dialog, PASSPHRASE)
    xvfb.key(dialog, "Return")
    question = xvfb.wait_for_window(r"^Confirm wallet encryption$", process=node.process)
    time.sleep(0.5)
    xvfb.screenshot("window-encrypt-question")
    xvfb.key(question, "alt+y")
    notice = xvfb.wait_for_window(r"^Wallet encrypted$", timeout=120, process=node.process)
    time.sleep(0.5)
    xvfb.screenshot("window-encrypt-done")
    xvfb.key(notice, "Return")
    check_equal(node.wait_exit(120), 0, "exit code after the encryption")


def unlock_for_staking_from_the_menu(node, xvfb, window):
    dialog = passphrase_dialog_from_the_menu(node, xvfb, window, "u", r"^Unlock wallet$", "window-unlock-dialog")
    xvfb.key(dialog, "Return")

    def dialog_closed():
        return not xvfb.find_windows(r"^Unlock wallet$")
    wait_until(dialog_closed, 60, "the unlock dialog to close")


def body(test):
    chain = make_chain(test, BLOCKS)
    with desktop_session(test) as xvfb:
        staker = test.add_node()
        fund_wallet(test, chain, staker)

        window = start_desktop(xvfb, staker)
        for keys, name in PAGES:
            xvfb.key(window, keys)
            time.sleep(1)
            xvfb.screenshot("window-" + name)
        xvfb.key(window, "alt+1")
        check("unlocked_until" not in call(staker, "getinfo"), "the wallet starts unencrypted")

        encrypt_from_the_menu(staker, xvfb, window)

        window = start_desktop(xvfb, staker)
        check_equal(call(staker, "getinfo").get("unlocked_until"), 0, "the wallet is encrypted and locked")
        peers = start_peers(test, staker, 3)
        wait_for_heights(peers, BLOCKS, timeout=120)
        xvfb.screenshot("window-locked")

        unlock_for_staking_from_the_menu(staker, xvfb, window)
        wait_for_staked_block(staker, peers, BLOCKS)
        xvfb.screenshot("window-staking")

        # Unlocked for staking only: the wallet refuses to pay.
        try:
            call(staker, "sendtoaddress", call(peers[0], "getnewaddress"), 1.0)
            check(False, "sendtoaddress is refused while the wallet is unlocked for staking only")
        except RPCError as e:
            check_equal(e.code, -4, "error code of sendtoaddress")
        check_equal(call(staker, "getrawmempool"), [], "the staker's memory pool")

        check_equal(staker.stop(), 0, "exit status of the desktop program")


if __name__ == "__main__":
    NodeTest("gui_window").main(body)
