#!/usr/bin/python3
"""The RPC server's life on a real node: the refusal to start without a proper password,
help and help <command>, safe mode, and stop while a pooled client keeps an idle
connection open."""

import http.client
import json
import os
import time

from framework import NodeTest, check, check_equal, wait_until
from rpc_util import AUTH, call, can_connect, client, start_server, wait_stopped, elapsed


def check_weak_password_refused(test, node):
    conf = os.path.join(node.datadir, "mosVantrel.conf")
    for args, opening in ((["-rpcuser=u", "-rpcpassword="], 'To use the "-server" option'),
                          (["-rpcuser=same", "-rpcpassword=same"], 'To use the "-server" option')):
        node.start("-server", *args, wait_ready=False)
        status = wait_stopped(node)
        check_equal(status, 1, "exit status after the refusal")
        err = node.stderr_text()
        check(opening + ", you must set a rpcpassword in the configuration file:\n %s\n" % conf in err,
              "the refusal names the configuration file: %r" % err)
        check("\nrpcuser=mosVantrelrpc\nrpcpassword=" in err, "it suggests a password")
        check("The username and password MUST NOT be the same." in err, "it explains the rule")


def check_help(node):
    code, out, err = client(node, "help")
    lines = out.splitlines()
    check_equal(code, 0, "help's exit status")
    check_equal([line.split(" ")[0] for line in lines], sorted(line.split(" ")[0] for line in lines),
                "help lists the commands in name order")
    check("help [command]" in lines and "stop <detach>" in lines and "getblock <hash> [txinfo]" in lines,
          "one synopsis line per command: %r" % lines)
    check_equal(len(lines), len(set(lines)), "each command once")
    code, out, err = client(node, "help", "stop")
    check_equal(out, "stop <detach>\n<detach> is true or false to detach the database or not for this stop only\n"
                     "Stop mosVantrel server (and possibly override the detachdb config value).\n", "help stop")
    code, out, err = client(node, "help", "getInfo")
    check_equal(out, "help: unknown command: getInfo\n", "help of a name the table lacks")


def check_stop_with_idle_pooled_client(node):
    # A pooled client: one kept-alive connection that has made a call and now sits idle.
    pooled = http.client.HTTPConnection("127.0.0.1", node.rpcport, timeout=30)
    pooled.request("POST", "/", json.dumps({"method": "help", "id": 1}), {"Authorization": AUTH})
    reply = pooled.getresponse()
    reply.read()
    check_equal(reply.getheader("Connection"), "keep-alive", "the pooled connection stays open")
    start = time.monotonic()
    code, out, err = client(node, "stop")
    check_equal((code, out), (0, "mosVantrel server stopping\n"), "stop's reply")
    check_equal(wait_stopped(node, timeout=15), 0, "exit status after stop")
    check(elapsed(start) < 10, "the idle connection does not hold the shutdown (%.1f s)" % elapsed(start))
    check(pooled.sock.recv(1) == b"", "the pooled connection was closed")
    pooled.close()


def body(test):
    node = test.add_node()
    check_weak_password_refused(test, node)

    start_server(node)
    check_help(node)
    check_stop_with_idle_pooled_client(node)

    # Safe mode refuses only the commands not allowed in it; help and stop still run.
    start_server(node, "-testsafemode")
    check_equal(call(node.rpcport, "help", ["stop"])[2]["error"], None, "help in safe mode")
    code, out, err = client(node, "stop")
    check_equal((code, out), (0, "mosVantrel server stopping\n"), "stop in safe mode")
    check_equal(wait_stopped(node), 0, "exit status")


if __name__ == "__main__":
    NodeTest("rpc_startup").main(body)
