#!/usr/bin/python3
"""debug.log on a disk that fills up while the node logs, then has room again (a tmpfs of
the test's own). The write that fills the disk takes part of a line; the lines after it are
refused. The next line once there is room used to be glued to that piece ("ThreadRPCServer
method=duriThreadRPCServer method=after_0"); now the piece is ended and a line says how many
lines are missing and why, and every other line in the file is whole. The same after a
rotation (rename and SIGHUP) onto the full disk: the new debug.log starts with the count."""

import os
import re
import signal
import socket
import time

from framework import NodeTest, check, check_equal
from rpc_util import read_reply, request, start_server
from small_disk import small_tmpfs

CALLS = 200
NOTICE = re.compile(r"^(\d+) log lines? could not be written \(No space left on device\)$")
METHOD = re.compile(r"^ThreadRPCServer method=(during|after)_\d+_y{40}$")


def call(port, method):
    with socket.create_connection(("127.0.0.1", port), timeout=30) as sock:
        sock.sendall(request('{"method":"%s","params":[],"id":1}' % method))
        head, _ = read_reply(sock, 30)
    check(head.startswith(b"HTTP/1.1 404"), "call %s answered: %r" % (method, head[:40]))


def fill(disk):
    """Fills the file system to its last byte; returns the filler's path."""
    path = os.path.join(disk, "filler")
    fd = os.open(path, os.O_WRONLY | os.O_CREAT)
    for size in (1 << 20, 4096, 1):
        try:
            while True:
                os.write(fd, b"f" * size)
        except OSError:
            pass
    os.close(fd)
    return path


def check_log(text, what):
    """Every method line whole, but a piece that a count follows; returns the counts."""
    lines, counts = text.splitlines(), []
    for at, line in enumerate(lines):
        m = NOTICE.match(line)
        if m:
            counts.append(int(m.group(1)))
            continue
        if "method=during" not in line and "method=after" not in line:
            continue
        cut = at + 1 < len(lines) and NOTICE.match(lines[at + 1])
        check(METHOD.match(line) or cut, "%s: a broken line: %r" % (what, line[:120]))
    return counts


def body(test):
    with small_tmpfs(test, 120) as disk:
        for rotate in (False, True):
            node = test.add_node(datadir=os.path.join(disk, "node%d" % len(test.nodes)))
            start_server(node)
            filler = fill(disk)
            if rotate:
                os.rename(node.debug_log, node.debug_log + ".1")
                node.send_signal(signal.SIGHUP)
            for i in range(CALLS):
                call(node.rpcport, "during_%d_%s" % (i, "y" * 40))
            check(node.is_running(), "the node runs on beside the full disk")
            os.remove(filler)
            for i in range(3):
                call(node.rpcport, "after_%d_%s" % (i, "y" * 40))
            time.sleep(0.5)
            what = "after a rotation" if rotate else "in place"
            text = node.log_text()
            counts = check_log(text, what)
            check_equal(len(counts), 1, what + ": lines that count the lost ones")
            check(re.search(r"^ThreadRPCServer method=after_0_y{40}$", text, re.M), what + ": the first line after")
            written = len(re.findall(r"^ThreadRPCServer method=during_\d+_y{40}$", text, re.M))
            check(0 < counts[0] <= CALLS and written + counts[0] >= CALLS,
                  "%s: %d lines written whole and %d counted of %d" % (what, written, counts[0], CALLS))
            if rotate:
                check(NOTICE.match(text.splitlines()[0]), "the new debug.log starts with the count: %r" % text[:120])
            print("%s: %d of %d lines lost and counted" % (what, counts[0], CALLS))
            check_equal(node.stop(), 0, what + ": exit status")


if __name__ == "__main__":
    NodeTest("debug_log_full_disk").main(body)
