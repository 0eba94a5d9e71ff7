#!/usr/bin/python3
"""The address book of the desktop program on a private X server, over a wallet funded by
thirty imported blocks: the sending page (Alt+5) and the receiving page (Alt+3) with their
entries, screenshots of both, File > Export on the receiving page writing the receiving
entries only, as quoted CSV, and the signing dialog reached from the receiving page: it
signs, and it verifies the node's own signmessage signature (the status colour read from
the screenshot), until the message changes."""

import os
import struct
import time
import zlib

import key_util
from framework import NodeTest, TestFailure, check, check_equal, wait_until
from gui_util import SCREENSHOT_DIR, desktop_session, start_desktop_on_import
from rpc_util import member, result, start_server
from test_rpc_wallet import mine_into_bootstrap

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
    mine_into_bootstrap(test, node, BLOCKS, pubkey)
    return receiving, sending


def csv_field(text):
    return '"%s"' % text.replace('"', '""')


def export_receiving_page(test, node, xvfb, window, receiving, sending):
    """File > Export while the receiving page shows; the save dialog answered by typing."""
    path = os.path.join(test.tmpdir, "receiving.csv")
    data = xvfb.export_through_file_menu(window, r"^Export Address Book Data$", path, process=node.process)
    lines = data.decode().split("\n")
    check_equal(lines[0], '"Label","Address"', "the export's first line")
    rows = lines[1:-1]
    for label, address in receiving.items():
        check(csv_field(label) + "," + csv_field(address) in rows, "%s is exported: %r" % (label, rows))
    for row in rows:
        address = row.rsplit(",", 1)[1].strip('"')
        check(member(result(node, "validateaddress", address), "ismine") is True, "only own addresses: %s" % row)
    check(not any(address in row for address in sending.values() for row in rows), "no sending entry: %r" % rows)
    check_equal(rows, sorted(rows, key=lambda row: row.split('",')[0].lower()), "in the page's label order")


def click(xvfb, x, y):
    done = xvfb._run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"])
    check(done.returncode == 0, "xdotool click failed: %s" % done.stderr.decode(errors="replace"))


def window_origin(xvfb, window):
    out = xvfb._run(["xdotool", "getwindowgeometry", "--shell", window]).stdout.decode()
    values = dict(line.split("=", 1) for line in out.split())
    return int(values["X"]), int(values["Y"])


def png_pixels(path):
    """(width, height, rows of (r, g, b)) of an 8-bit, non-interlaced RGB or RGBA PNG."""
    data = open(path, "rb").read()
    check(data[:8] == b"\x89PNG\r\n\x1a\n", "%s is a PNG" % path)
    pos, idat, width, height, channels = 8, b"", 0, 0, 3
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunk)
            check(depth == 8 and colour in (2, 6) and interlace == 0, "a plain 8-bit PNG")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    raw, stride, rows, previous = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def colour_counts(name, x0, y0, x1, y1):
    _, _, rows = png_pixels(os.path.join(SCREENSHOT_DIR, name + ".png"))
    green = red = 0
    for row in rows[y0:y1]:
        for r, g, b in row[x0:x1]:
            green += g > 100 and r < 60 and b < 60
            red += r > 180 and g < 60 and b < 60
    return green, red


def wait_for_status(xvfb, name, rect, colour, what):
    """Screenshots until the status text in rect shows in colour alone (green or red)."""
    counts = [(0, 0)]

    def shown():
        xvfb.screenshot(name)
        counts[0] = green, red = colour_counts(name, *rect)
        return (green > 20 and red == 0) if colour == "green" else (red > 20 and green == 0)
    try:
        wait_until(shown, 20, what, interval=0.3)
    except TestFailure:
        raise TestFailure("%s: no %s status (%d green, %d red pixels)" % (what, colour, counts[0][0], counts[0][1]))


def sign_and_verify(test, node, xvfb, receiving):
    """Sign from the receiving page's button; verify what the node's signmessage made."""
    address = receiving["Mining rewards"]
    message = "I own this address."
    click(xvfb, 300, 125)  # the "Mining rewards" row, second by label
    click(xvfb, 352, 541)  # the page's "Sign Message"
    dialog = xvfb.wait_for_window(r"^Signatures - Sign / Verify a Message$", process=node.process)
    time.sleep(0.5)
    x, y = window_origin(xvfb, dialog)
    xvfb.type_text(dialog, message)  # the focus is on the message after the hand-over
    click(xvfb, x + 77, y + 333)  # "Sign Message"
    status = (x + 230, y + 320, x + 690, y + 346)
    wait_for_status(xvfb, "signverify-sign", status, "green", "the sign status")

    signature = result(node, "signmessage", address, message)
    click(xvfb, x + 175, y + 24)  # the verify tab
    for field_x, field_y, text in ((335, 105, address), (350, 200, message), (350, 292, signature)):
        click(xvfb, x + field_x, y + field_y)
        xvfb.type_text(dialog, text)
    click(xvfb, x + 81, y + 333)  # "Verify Message"
    wait_for_status(xvfb, "signverify-verify", status, "green", "the status of the node's signature")
    click(xvfb, x + 350, y + 200)
    xvfb.type_text(dialog, " Or not.")
    click(xvfb, x + 81, y + 333)
    wait_for_status(xvfb, "signverify-verify-changed", status, "red", "the status after the message changed")


def body(test):
    with desktop_session(test) as xvfb:
        node = test.add_node()
        receiving, sending = prepare_wallet(test, node)

        window = start_desktop_on_import(node, xvfb, BLOCKS)

        xvfb.key(window, "alt+5")
        time.sleep(1)
        xvfb.screenshot("addressbook-sending")
        xvfb.key(window, "alt+3")
        time.sleep(1)
        xvfb.screenshot("addressbook-receiving")
        export_receiving_page(test, node, xvfb, window, receiving, sending)
        sign_and_verify(test, node, xvfb, receiving)

        check_equal(node.stop(), 0, "exit status of the desktop program")


if __name__ == "__main__":
    NodeTest("gui_addressbook").main(body)
