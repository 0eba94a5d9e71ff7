#!/usr/bin/python3
"""The overview and the transaction history of the desktop program on a private X server,
over a wallet funded by thirty imported blocks and one payment to a labelled foreign
address still in the memory pool: screenshots of both pages, and File > Export on the
history page writing every row as quoted CSV (its exact header, the label's quotation
marks doubled), the pooled payment first."""

import os
import time

import key_util
from framework import NodeTest, check, check_equal
from gui_util import desktop_session, start_desktop_on_import
from rpc_util import result, start_server
from test_rpc_wallet import mine_into_bootstrap

BLOCKS = 30
PAYEE_LABEL = 'Bob "the builder", Ltd'
HEADER = '"Confirmed","Date","Type","Label","Address","Amount","ID"'


def prepare_wallet(test, node):
    """Thirty blocks paying the wallet, ready to import, and a labelled payee."""
    start_server(node, "-bind=127.0.0.1")
    pubkey = result(node, "getnewpubkey", "Mining rewards")
    payee = key_util.base58check(key_util.KEY_VERSION, key_util.hash160(b"bob"))
    result(node, "setaccount", payee, PAYEE_LABEL)
    check_equal(node.stop(), 0, "exit status of the preparing run")
    mine_into_bootstrap(test, node, BLOCKS, pubkey)
    return payee


def csv_fields(line):
    """The quoted fields of one line, undoubling the quotation marks inside them."""
    check(line.startswith('"') and line.endswith('"'), "every field is quoted: %r" % line)
    fields, i = [], 0
    while i < len(line):
        check(line[i] == '"', "a field starts with a quotation mark at %d: %r" % (i, line))
        j, text = i + 1, ""
        while True:
            k = line.index('"', j)
            text += line[j:k]
            if line[k + 1:k + 2] == '"':
                text += '"'
                j = k + 2
                continue
            break
        fields.append(text)
        i = k + 1
        if i < len(line):
            check(line[i] == ",", "fields are separated by commas: %r" % line)
            i += 1
    return fields


def body(test):
    with desktop_session(test) as xvfb:
        node = test.add_node()
        payee = prepare_wallet(test, node)

        window = start_desktop_on_import(node, xvfb, BLOCKS)
        txid = result(node, "sendtoaddress", payee, 12.5, "for the roof")

        xvfb.key(window, "alt+1")
        time.sleep(1.5)
        xvfb.screenshot("overview")
        xvfb.key(window, "alt+4")
        time.sleep(1.5)
        xvfb.screenshot("history")

        path = os.path.join(test.tmpdir, "history.csv")
        data = xvfb.export_through_file_menu(window, r"^Export Transaction Data$", path, process=node.process)
        lines = data.decode("utf-8").split("\n")
        check_equal(lines[0], HEADER, "the export's first line")
        check_equal(lines[-1], "", "the file ends with a line break")
        rows = [csv_fields(line) for line in lines[1:-1]]
        for row in rows:
            check_equal(len(row), 7, "seven fields in %r" % row)
        mined = [row for row in rows if row[2] == "Mined"]
        check_equal(len(mined), BLOCKS, "one row per imported block")
        sent = [row for row in rows if row[6].startswith(txid + "-")]
        check_equal(len(sent), 1, "one row for the payment: %r" % rows)
        confirmed, date, kind, label, address, amount, _ = sent[0]
        # Unconfirmed, but the wallet's own payment of confirmed coins counts in the balance.
        check_equal((confirmed, kind, label, address), ("true", "Sent to", PAYEE_LABEL, payee),
                    "the payment's row")
        check(amount.startswith("-12.50"), "the payment's amount (with its fee): %s" % amount)
        check(len(date) == 19 and date[10] == "T", "the date in ISO form to the second: %s" % date)
        raw = [line for line in lines if txid in line][0]
        check('"Bob ""the builder"", Ltd"' in raw, "the label's quotation marks are doubled: %s" % raw)
        # The newest first, as the history shows it.
        check_equal(rows[0][6], sent[0][6], "the payment heads the export")

        check_equal(node.stop(), 0, "exit status of the desktop program")


if __name__ == "__main__":
    NodeTest("gui_history").main(body)
