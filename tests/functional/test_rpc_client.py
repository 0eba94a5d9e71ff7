#!/usr/bin/python3
"""mosVantreld <command> [params] as the command-line client of a running node: what it
prints and its exit status for a result, a JSON error, type errors, no server and wrong
credentials."""

from framework import NodeTest, check_equal
from rpc_util import client, start_server

CASES = [
    # arguments, exit status, standard output, standard error
    (["help", "help"], 0, "help [command]\nList commands, or get help for a command.\n", ""),
    (["-rpcconnect=127.0.0.1", "help", "x"], 0, "help: unknown command: x\n", ""),
    # The exit status is the error code's absolute value; the system keeps its low byte.
    (["nosuchcommand"], 32601 & 0xff, "", 'error: {"code":-32601,"message":"Method not found"}\n'),
    (["help", "a", "b"], 1, "",
     'error: {"code":-1,"message":"help [command]\\nList commands, or get help for a command."}\n'),
    (["stop", "5"], 87, "", "error: value is type int, expected bool\n"),
    (["stop", "yes"], 87, "", "error: Error parsing JSON:yes\n"),
]


def body(test):
    node = test.add_node()
    start_server(node)
    for args, status, out, err in CASES:
        check_equal(client(node, *args), (status, out, err), "client %s" % " ".join(args))

    code, out, err = client(node, "-rpcpassword=wrong", "help")
    check_equal((code, out, err), (87, "", "error: incorrect rpcuser or rpcpassword (authorization failed)\n"),
                "wrong credentials")
    code, out, err = client(node, "help", credentials=False)
    check_equal(code, 87, "no credentials at all")
    check_equal(err.split("\n")[0], "error: You must set rpcpassword=<password> in the configuration file:",
                "its message")
    check_equal(node.stop(), 0, "exit status")

    code, out, err = client(node, "help")
    check_equal((code, out, err), (87, "", "error: couldn't connect to server\n"), "no server")


if __name__ == "__main__":
    NodeTest("rpc_client").main(body)
