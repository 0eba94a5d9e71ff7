#!/usr/bin/python3
"""A start that stops for an error ends with exit status 1 and says why on standard error,
and on a terminal its start line never claims a port it did not get: the RPC port taken on
both loopback addresses, -server without a password and with the password equal to the
user name, and a data directory on a full disk (a small tmpfs the test mounts, skipped
where it cannot). With the port taken on 127.0.0.1 alone the node serves ::1 and its log
says why. A node whose RPC listener fails otherwise (a certificate it cannot load) runs on,
and its start line says RPC is not listening. mosVantrel-qt, on a private X server where
one can be started, shows the taken RPC port in a box and ends with status 1 too."""

import os
import pty
import shutil
import socket
import subprocess

from framework import NodeTest, SkipTest, check, check_equal
from gui_util import GUI_BINARY, Xvfb, which
from rpc_util import PASSWORD, USER
from test_startup_shutdown import read_terminal

SERVER = ["-server", "-rpcuser=" + USER, "-rpcpassword=" + PASSWORD]
DISK_MB = 80  # room for a first start, which needs 50 MiB free
FULL_DISK = "mosVantrel: The disk that holds the data directory %s has too little space left: "
PORT_TAKEN = "Error: An error occurred while setting up the RPC port %d for listening on IPv4: Address already in use\n"


def occupy(port):
    """Listening sockets on the port at both loopback addresses (IPv6 where there is one)."""
    sockets = []
    for family, host in ((socket.AF_INET, "127.0.0.1"), (socket.AF_INET6, "::1")):
        try:
            s = socket.socket(family, socket.SOCK_STREAM)
            if family == socket.AF_INET6:
                s.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_V6ONLY, 1)
            s.bind((host, port))
            s.listen(1)
            sockets.append(s)
        except OSError:
            if family == socket.AF_INET:
                raise
    return sockets


def run_on_terminal(test, node, args, timeout=120):
    """Runs the node with its standard output on a terminal (where it prints its start line)
    to its end: (exit status, what it wrote on the terminal, standard error)."""
    master, slave = pty.openpty()
    stderr = open(os.path.join(test.tmpdir, "node%d-terminal.stderr" % node.index), "w+b")
    try:
        process = subprocess.Popen(node.command(args), stdin=subprocess.DEVNULL, stdout=slave, stderr=stderr,
                                   env=test.node_environment())
        os.close(slave)
        slave = None
        terminal = read_terminal(master, "\0", timeout)  # all of it, until the node closes it
        status = process.wait(timeout)
    finally:
        if slave is not None:
            os.close(slave)
        os.close(master)
    stderr.seek(0)
    return status, terminal, stderr.read().decode("utf-8", "replace")


def check_failed_start(node, status, terminal, err, reason, what):
    check_equal(status, 1, "exit status when %s" % what)
    check(reason in err, "the reason on standard error when %s: %r" % (what, err))
    check_equal(terminal, "", "the terminal when %s (no start line, no stop line)" % what)
    check("Done loading" not in node.log_text(), "start-up did not complete when %s" % what)
    check(not os.path.exists(node.path("mosVantreld.pid")), "no pid file left when %s" % what)


def check_rpc_port_taken(test):
    node = test.add_node()
    held = occupy(node.rpcport)
    try:
        status, terminal, err = run_on_terminal(test, node, SERVER)
        check_failed_start(node, status, terminal, err, PORT_TAKEN % node.rpcport, "the RPC port is taken")
    finally:
        for s in held:
            s.close()
    # Freed, the same start comes up and names the port on its start line.
    line = start_line_then_stop(test, node, SERVER)
    check("RPC port %d." % node.rpcport in line, "the start line names the RPC port once it is bound: %r" % line)


def start_line_then_stop(test, node, args):
    """Starts the node with args on a terminal; returns the first line it prints there, after
    stopping it with SIGTERM and checking that it exits 0."""
    master, slave = pty.openpty()
    try:
        process = subprocess.Popen(node.command(args), stdin=subprocess.DEVNULL, stdout=slave,
                                   stderr=subprocess.DEVNULL, env=test.node_environment())
        os.close(slave)
        slave = None
        line = read_terminal(master, "\n", 60)
        process.terminate()
        check_equal(process.wait(60), 0, "exit status after SIGTERM")
        return line
    finally:
        if slave is not None:
            os.close(slave)
        os.close(master)


def check_listener_failure_claims_no_port(test):
    """A certificate that exists but cannot be loaded leaves the node running without RPC;
    its start line then says so instead of naming the port."""
    node = test.add_node()
    os.makedirs(node.net_dir, exist_ok=True)
    with open(node.path("server.cert"), "w") as f:
        f.write("not a certificate\n")
    line = start_line_then_stop(test, node, SERVER + ["-rpcssl"])
    check("RPC not listening (see debug.log)." in line and "RPC port" not in line,
          "the start line without a listener: %r" % line)


def check_one_loopback_address_taken(test):
    """With only 127.0.0.1's port taken the node serves on ::1 and its log says why the
    IPv4 address is not served, where the command-line client would find nobody."""
    node = test.add_node()
    held = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    try:
        held.bind(("127.0.0.1", node.rpcport))
        held.listen(1)
        node.start(*SERVER)
        node.wait_for_log(PORT_TAKEN[len("Error: "):] % node.rpcport)
        check_equal(node.stop(), 0, "exit status after a start on one loopback address")
    finally:
        held.close()


def check_passwords_refused(test):
    node = test.add_node()
    conf = os.path.join(node.datadir, "mosVantrel.conf")
    opening = 'Error: To use the "-server" option, you must set a rpcpassword in the configuration file:\n %s\n' % conf
    same = "The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.\n"
    status, terminal, err = run_on_terminal(test, node, ["-server", "-rpcuser=u"])
    check_failed_start(node, status, terminal, err, opening + "It is recommended", "there is no password")
    check(same not in err, "no word of an equal password when there is none")
    status, terminal, err = run_on_terminal(test, node, ["-server", "-rpcuser=same", "-rpcpassword=same"])
    check_failed_start(node, status, terminal, err, opening + same + "It is recommended",
                       "the password equals the user name")


def check_full_disk(test):
    """A node that ran before is started again once its disk has filled up."""
    disk = os.path.join(test.tmpdir, "disk")
    os.makedirs(disk)
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%dm" % DISK_MB, "tmpfs", disk],
                             capture_output=True, text=True)
    if mounted.returncode != 0:
        print("full disk not tried: cannot mount a tmpfs: %s" % mounted.stderr.strip())
        return False
    try:
        node = test.add_node(datadir=os.path.join(disk, "node"))
        node.start(*SERVER)
        check_equal(node.stop(), 0, "exit status of the first start")
        filler = os.path.join(disk, "filler")
        try:
            with open(filler, "wb") as f:
                while True:
                    f.write(b"\0" * 65536)
                    f.flush()
        except OSError:
            pass
        status, terminal, err = run_on_terminal(test, node, SERVER)
        check_equal(status, 1, "exit status on a full disk")
        check_equal(terminal, "", "the terminal on a full disk")
        check(FULL_DISK % node.net_dir in err, "the reason on standard error on a full disk: %r" % err)
        # Nothing was lost: with the space back, the node starts on what it had.
        os.remove(filler)
        node.start(*SERVER)
        check_equal(node.stop(), 0, "exit status once space is freed")
    finally:
        for node in test.nodes:
            node.kill()
        # The logs of a failed run are kept from outside the tmpfs, which goes now.
        kept = os.path.join(test.tmpdir, "kept-full-disk")
        if os.path.exists(node.debug_log):
            os.makedirs(kept, exist_ok=True)
            shutil.copy(node.debug_log, kept)
        subprocess.run(["umount", "-l", disk], capture_output=True)
    return True


def check_desktop_rpc_port_taken(test):
    if not (which("Xvfb") and which("xdotool")):
        print("mosVantrel-qt not tried: no Xvfb or xdotool")
        return
    xvfb = Xvfb(test)
    base_environment = test.node_environment
    test.node_environment = lambda: xvfb.environment(base_environment())
    try:
        node = test.add_node()
        node.binary = GUI_BINARY
        held = occupy(node.rpcport)
        try:
            node.start("-splash=0", *SERVER, wait_ready=False)
            box = xvfb.wait_for_window(r"^Error$", timeout=60, process=node.process)
            xvfb.screenshot("startup-rpc-port-taken")
            xvfb.key(box, "Return")
            check_equal(node.wait_exit(30), 1, "mosVantrel-qt's exit status when the RPC port is taken")
            check("Done loading" not in node.log_text(), "the desktop start-up stopped before it was done")
        finally:
            for s in held:
                s.close()
    finally:
        test._stop_all()
        test.node_environment = base_environment
        xvfb.stop()


def body(test):
    check_rpc_port_taken(test)
    check_one_loopback_address_taken(test)
    check_passwords_refused(test)
    check_listener_failure_claims_no_port(test)
    check_desktop_rpc_port_taken(test)
    if not check_full_disk(test):
        raise SkipTest("the full disk could not be made (the other cases passed)")


if __name__ == "__main__":
    NodeTest("startup_failures").main(body)
