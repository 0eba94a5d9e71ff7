#!/usr/bin/python3
"""The address book of the desktop program on a private X server, over a wallet funded by
thirty imported blocks: the sending page (Alt+5) and the receiving page (Alt+3) with their
entries, screenshots of both, and File > Export on the receiving page writing the receiving
entries only, as quoted CSV."""

import os
import time

import key_util
from framework import NodeTest, check, check_equal, wait_until
from gui_util import GUI_BINARY, Xvfb
from rpc_util import member, result, start_server
from test_rpc_wallet import mine

WINDOW_TITLE = r"^mosVantrel Core Wallet \[testnet\]$"
BLOCKS = 30


def foreign_address(seed):
    return key_util.base58check(key_util.KEY_VERSION, key_util.hash160(seed))


def prepare_wallet(test, node):
    """A wallet with labelled receiving and sending entries and thirty blocks to import."""
    start_server(node, "-bind=127.0.0.1")
    pubkey = result(node, "getnewpubkey", "Mining rewards")
    receiving = {"Mining rewards": result(node, "getaddressesbyaccount", "Mining rewards")[0],
                 'Savings, "rainy day"': result(node, "getnewaddress", 'Savings, "rainy day"')}
    sending = {"Alice": foreign_address(b"alice"), "Bob's shop": foreign_address(b"bob")}
    for label, address in sending.items():
        result(node, "setaccount", address, label)
    check_equal(node.stop(), 0, "exit status of the preparing run")

    blocks_file = os.path.join(test.tmpdir, "blocks.dat")
    mine(blocks_file, BLOCKS, pubkey)
    with open(blocks_file, "rb") as src, open(node.path("bootstrap.dat"), "wb") as dst:
        dst.write(src.read())
    return receiving, sending


def csv_field(text):
    return '"%s"' % text.replace('"', '""')


def export_receiving_page(test, node, xvfb, window, receiving, sending):
    """File > Export while the receiving page shows; the save dialog answered by typing."""
    path = os.path.join(test.tmpdir, "receiving.csv")
    xvfb.key(window, "alt+f")
    time.sleep(0.5)
    xvfb.key(window, "e")
    dialog = xvfb.wait_for_window(r"^Export Address Book Data$", process=node.process)
    time.sleep(0.5)
    xvfb._run(["xdotool", "windowfocus", "--sync", dialog])
    xvfb._run(["xdotool", "type", "--delay", "20", path])
    xvfb.key(dialog, "Return")
    wait_until(lambda: os.path.exists(path) and open(path, "rb").read().endswith(b"\n"), 20, "the export file")
    lines = open(path, "rb").read().decode().split("\n")
    check_equal(lines[0], '"Label","Address"', "the export's first line")
    rows = lines[1:-1]
    for label, address in receiving.items():
        check(csv_field(label) + "," + csv_field(address) in rows, "%s is exported: %r" % (label, rows))
    for row in rows:
        address = row.rsplit(",", 1)[1].strip('"')
        check(member(result(node, "validateaddress", address), "ismine") is True, "only own addresses: %s" % row)
    check(not any(address in row for address in sending.values() for row in rows), "no sending entry: %r" % rows)
    check_equal(rows, sorted(rows, key=lambda row: row.split('",')[0].lower()), "in the page's label order")


def body(test):
    xvfb = Xvfb(test)
    base_environment = test.node_environment
    test.node_environment = lambda: xvfb.environment(base_environment())
    try:
        node = test.add_node()
        receiving, sending = prepare_wallet(test, node)

        node.binary = GUI_BINARY
        start_server(node, "-bind=127.0.0.1", "-splash=0", "-staking=0")
        window = xvfb.wait_for_window(WINDOW_TITLE, process=node.process)
        wait_until(lambda: result(node, "getblockcount") == BLOCKS, 60, "the import")
        check(result(node, "getbalance") > 0, "the wallet is funded")

        xvfb.key(window, "alt+5")
        time.sleep(1)
        xvfb.screenshot("addressbook-sending")
        xvfb.key(window, "alt+3")
        time.sleep(1)
        xvfb.screenshot("addressbook-receiving")
        export_receiving_page(test, node, xvfb, window, receiving, sending)

        check_equal(node.stop(), 0, "exit status of the desktop program")
    finally:
        test._stop_all()
        xvfb.stop()


if __name__ == "__main__":
    NodeTest("gui_addressbook").main(body)
