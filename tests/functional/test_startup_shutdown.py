#!/usr/bin/python3
"""Start-up banner, pid file and the ordered shutdown on SIGTERM and SIGINT."""

import os
import pty
import re
import select
import signal
import subprocess
import time

from framework import NodeTest, check, check_equal

TESTNET_GENESIS = "0000d12fa33323d6c90cb6f9979bf089a5f2e647807f1e7d74038deaea310f30"
MAIN_GENESIS = "00000084b5a26d2f949390d892e6b45a7c4ae4d94b4fd17da9cad3801bcec9de"


def check_banner(test, node, log):
    lines = log.split("\n")
    # Twenty line feeds set a new run apart from the last one.
    check_equal(lines[:20], [""] * 20, "the blank lines before the banner")
    check(re.fullmatch(r"mosVantrel version v3\.0\.0\.0 mosVantrel \(.+\)", lines[20]), "version line: %r" % lines[20])
    check(re.fullmatch(r"Using OpenSSL version OpenSSL 3\..+", lines[21]), "OpenSSL line: %r" % lines[21])
    check(re.fullmatch(r"Startup time: \d\d/\d\d/\d\d \d\d:\d\d:\d\d", lines[22]), "start time line: %r" % lines[22])
    check_equal(lines[23], "Default data directory %s/.mosVantrel" % test.home,
                "default data directory line")
    check_equal(lines[24], "Used data directory %s" % node.net_dir, "used data directory line")


def check_pid_file(node):
    with open(node.path("mosVantreld.pid")) as f:
        check_equal(f.read(), "%d\n" % node.process.pid, "pid file")


def check_ordered_shutdown(node, signum):
    status = node.stop(signum)
    check_equal(status, 0, "exit status after %s" % signal.Signals(signum).name)
    log = node.new_log()
    done = log.index("Done loading\n")
    # The databases are flushed before and after the network stops, then the node ends.
    order = [log.find(line, done) for line in ["Flush(false)\n", "Flush(true)\n", "mosVantrel exited\n\n"]]
    check(-1 not in order and order == sorted(order), "the shutdown lines in order: %r" % log[done:])
    check(log.endswith("mosVantrel exited\n\n"), "the log ends with the shutdown line")
    check(not os.path.exists(node.path("mosVantreld.pid")), "the pid file is removed at shutdown")
    check(os.path.exists(node.path(".lock")), "the lock file stays")


def read_terminal(fd, until, timeout=60):
    """What the node wrote to its terminal, until the text holds `until` or the terminal
    closes."""
    text, deadline = b"", time.time() + timeout
    while until.encode() not in text and time.time() < deadline:
        ready, _, _ = select.select([fd], [], [], 0.5)
        if not ready:
            continue
        try:
            chunk = os.read(fd, 4096)
        except OSError:  # the node closed its end of the terminal
            break
        if not chunk:
            break
        text += chunk
    return text.decode("utf-8", "replace").replace("\r\n", "\n")


def check_terminal_lines(test, node):
    """On a terminal the headless node says once what it runs and where, and once that it
    stopped; written to a file or a pipe it says nothing."""
    master, slave = pty.openpty()
    try:
        process = subprocess.Popen(node.command(["-server", "-rpcuser=u", "-rpcpassword=p"]), stdin=subprocess.DEVNULL,
                                   stdout=slave, stderr=subprocess.DEVNULL, env=test.node_environment())
        os.close(slave)
        slave = None
        start_line = read_terminal(master, "\n")
        expected = ("mosVantrel v3.0.0.0 mosVantrel on the test network: data directory %s, log %s, P2P port %d, "
                    "RPC port %d. Ctrl-C or the RPC command stop ends it.\n"
                    % (node.net_dir, node.debug_log, node.port, node.rpcport))
        check_equal(start_line, expected, "the start line on the terminal")
        process.send_signal(signal.SIGINT)
        check_equal(read_terminal(master, "stopped.\n"), "mosVantrel stopped.\n", "the stop line on the terminal")
        check_equal(process.wait(60), 0, "exit status after Ctrl-C on a terminal")
    finally:
        if slave is not None:
            os.close(slave)
        os.close(master)
    node.start()
    check_equal(node.stop(), 0, "exit status")
    check_equal(node.stdout_text(), "", "nothing on standard output when it is no terminal")


def body(test):
    node = test.add_node()
    node.start()
    log = node.new_log()
    check_banner(test, node, log)
    check("SetBestChain: new best=%s  height=0" % TESTNET_GENESIS[:20] in log, "the test-network genesis is created")
    check("Invalid or missing peers.dat; recreating\n" in log, "a first start has no peers.dat")
    check(re.search(r"^Loaded 0 addresses from peers.dat  \d+ms$", log, re.M), "the address count line")
    check_pid_file(node)
    check_ordered_shutdown(node, signal.SIGTERM)

    # SIGINT, as from Ctrl-C, ends the node the same way; the stored genesis is loaded again.
    node.start("-logtimestamps")
    log = node.new_log()
    check("Startup time:" not in log, "no start time line with -logtimestamps")
    check("SetBestChain" not in log, "the genesis block is not created twice")
    check_ordered_shutdown(node, signal.SIGINT)

    # A pid file named elsewhere is written there and removed again.
    pid_path = os.path.join(test.tmpdir, "elsewhere.pid")
    node.start("-pid=" + pid_path)
    with open(pid_path) as f:
        check_equal(f.read(), "%d\n" % node.process.pid, "pid file named by -pid")
    check_equal(node.stop(), 0, "exit status")
    check(not os.path.exists(pid_path), "the -pid file is removed at shutdown")

    # A pid file that another program put in place of ours is left alone.
    node.start()
    with open(node.path("mosVantreld.pid"), "w") as f:
        f.write("1\n")
    check_equal(node.stop(), 0, "exit status")
    with open(node.path("mosVantreld.pid")) as f:
        check_equal(f.read(), "1\n", "a pid file this process did not write")

    # The main network: its own genesis block, directly in the data directory.
    main_node = test.add_node(testnet=False)
    main_node.start()
    log = main_node.new_log()
    check_equal(log.split("\n")[24], "Used data directory %s" % main_node.datadir, "main-network data directory")
    check("SetBestChain: new best=%s  height=0" % MAIN_GENESIS[:20] in log, "the main-network genesis is created")
    check(os.path.exists(os.path.join(main_node.datadir, "blk0001.dat")), "main-network block file")
    check_ordered_shutdown(main_node, signal.SIGTERM)

    check_terminal_lines(test, test.add_node())


if __name__ == "__main__":
    NodeTest("startup_shutdown").main(body)
