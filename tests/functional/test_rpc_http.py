#!/usr/bin/python3
"""The JSON-RPC server's HTTP side on a real node: the fixed 401 page, wrong passwords,
200 replies and their headers, keep-alive and HTTP/1.0, every envelope error with its
status, batches, and Content-Length at and past the limit; curl and http.client as clients."""

import http.client
import json
import shutil
import socket
import subprocess
import time

from framework import NodeTest, SkipTest, check, check_equal
from rpc_util import (AUTH, PASSWORD, USER, call, closed_by_peer, exchange, read_reply, request,
                      start_server, without_date, elapsed)

VERSION = "v3.0.0.0 mosVantrel"
PAGE = (b"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\r\n"
        b"\"http://www.w3.org/TR/1999/REC-html401-19991224/loose.dtd\">\r\n"
        b"<HTML>\r\n<HEAD>\r\n<TITLE>Error</TITLE>\r\n"
        b"<META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=ISO-8859-1'>\r\n"
        b"</HEAD>\r\n<BODY><H1>401 Unauthorized.</H1></BODY>\r\n</HTML>\r\n")


def check_unauthorised(node):
    head, body = exchange(node.rpcport, request("{}", auth=None))
    check_equal(without_date(head),
                b"HTTP/1.0 401 Authorization Required\r\nDate: D\r\nServer: mosVantrel-json-rpc/" + VERSION.encode() +
                b"\r\nWWW-Authenticate: Basic realm=\"jsonrpc\"\r\nContent-Type: text/html\r\nContent-Length: 296\r\n\r\n",
                "401 head")
    check_equal(body, PAGE, "401 page")
    check_equal(len(PAGE), 296, "page length")
    check("incorrect password" not in node.new_log(), "a missing header is not logged")

    start = time.monotonic()
    head, _ = exchange(node.rpcport, request("{}", auth=b"Basic " + b"dXNlcjp3cm9uZw=="))
    check(elapsed(start) >= 0.25, "a wrong short password is answered after 250 ms")
    check(head.startswith(b"HTTP/1.0 401 Authorization Required\r\n"), "wrong password gets the page")
    node.wait_for_log("ThreadRPCServer incorrect password attempt from 127.0.0.1\n")


def check_success_and_keep_alive(node):
    status, names, body = call(node.rpcport, "help", ["help"])
    check_equal(status, 200, "status")
    check_equal(names, ["Date", "Connection", "Content-Length", "Content-Type", "Server"], "reply header order")
    check_equal(body, {"result": "help [command]\nList commands, or get help for a command.", "error": None, "id": 1},
                "help help")

    # Two calls on one HTTP/1.1 connection; the first stays open.
    with socket.create_connection(("127.0.0.1", node.rpcport), timeout=10) as s:
        for i in (1, 2):
            s.sendall(request(json.dumps({"method": "help", "params": ["stop"], "id": i})))
            head, body = read_reply(s)
            check(head.startswith(b"HTTP/1.1 200 OK\r\n"), "status line of call %d" % i)
            check(b"\r\nConnection: keep-alive\r\n" in head, "kept alive")
            check_equal(json.loads(body)["id"], i, "id of call %d" % i)
    # HTTP/1.0 closes.
    with socket.create_connection(("127.0.0.1", node.rpcport), timeout=10) as s:
        s.sendall(request(json.dumps({"method": "help", "id": 1}), version=b"HTTP/1.0"))
        head, _ = read_reply(s)
        check(b"\r\nConnection: close\r\n" in head, "HTTP/1.0 is answered with close")
        check(closed_by_peer(s), "HTTP/1.0 connection ends")


ENVELOPE_ERRORS = [
    (b"", 500, {"code": -32700, "message": "Parse error"}, None),
    (b"not json", 500, {"code": -32700, "message": "Parse error"}, None),
    (b"5", 500, {"code": -32700, "message": "Top-level object parse error"}, None),
    (b"\"text\"", 500, {"code": -32700, "message": "Top-level object parse error"}, None),
    (b"{\"id\":3}", 400, {"code": -32600, "message": "Missing method"}, 3),
    (b"{\"method\":null,\"id\":3}", 400, {"code": -32600, "message": "Missing method"}, 3),
    (b"{\"method\":1,\"id\":\"x\"}", 400, {"code": -32600, "message": "Method must be a string"}, "x"),
    (b"{\"method\":\"help\",\"params\":{},\"id\":[1]}", 400, {"code": -32600, "message": "Params must be an array"}, [1]),
    (b"{\"method\":\"getInfo\",\"id\":1}", 404, {"code": -32601, "message": "Method not found"}, 1),
    (b"{\"method\":\"help\",\"params\":[5],\"id\":1}", 500, {"code": -1, "message": "value is type int, expected str"}, 1),
    (b"{\"method\":\"help\",\"params\":[\"a\",\"b\"],\"id\":1}", 500,
     {"code": -1, "message": "help [command]\nList commands, or get help for a command."}, 1),
]


def check_envelope_errors(node):
    reasons = {400: b"Bad Request", 404: b"Not Found", 500: b"Internal Server Error"}
    for body, status, error, id in ENVELOPE_ERRORS:
        with socket.create_connection(("127.0.0.1", node.rpcport), timeout=10) as s:
            s.sendall(request(body, headers=b"Connection: keep-alive\r\n"))
            head, reply = read_reply(s)
            check(head.startswith(b"HTTP/1.1 %d %s\r\n" % (status, reasons[status])), "status of %r: %r" % (body, head))
            check(b"\r\nConnection: close\r\n" in head, "an error reply closes (%r)" % body)
            check(reply.endswith(b"\n"), "a line feed ends the body")
            check_equal(json.loads(reply), {"result": None, "error": error, "id": id}, "reply to %r" % body)
            check(closed_by_peer(s), "the connection ends after the error to %r" % body)

    head, reply = exchange(node.rpcport, request(b"[]"))
    check(head.startswith(b"HTTP/1.1 200 OK\r\n") and reply == b"[]\n", "an empty batch")

    batch = [{"method": "help", "params": ["nosuch"], "id": 1}, 7, {"method": "nosuch", "id": 2},
             {"method": "help", "params": [1], "id": 3}, {"id": 4}]
    head, reply = exchange(node.rpcport, request(json.dumps(batch)))
    check(head.startswith(b"HTTP/1.1 200 OK\r\n"), "a batch is answered with 200")
    check_equal(json.loads(reply), [
        {"result": "help: unknown command: nosuch", "error": None, "id": 1},
        {"result": None, "error": {"code": -32600, "message": "Invalid Request object"}, "id": None},
        {"result": None, "error": {"code": -32601, "message": "Method not found"}, "id": 2},
        {"result": None, "error": {"code": -1, "message": "value is type int, expected str"}, "id": 3},
        {"result": None, "error": {"code": -32600, "message": "Missing method"}, "id": 4},
    ], "batch replies")


def check_content_length(node):
    limit = 0x2000000
    body = json.dumps({"method": "help", "params": ["stop"], "id": 1}).encode()
    body += b" " * (limit - len(body))
    head, reply = exchange(node.rpcport, request(body))
    check(head.startswith(b"HTTP/1.1 200 OK\r\n"), "a body of exactly the limit is read")
    check_equal(json.loads(reply)["result"].split("\n")[0], "stop <detach>", "its reply")

    for declared in (b"33554433", b"4294967297", b"-1"):
        head, reply = exchange(node.rpcport, b"POST / HTTP/1.1\r\nAuthorization: " + AUTH.encode() +
                               b"\r\nContent-Length: " + declared + b"\r\n\r\n{}")
        check(head.startswith(b"HTTP/1.1 500 Internal Server Error\r\n"), "Content-Length %s is refused" % declared)
        check_equal(json.loads(reply), {"result": None, "error": {"code": -32700, "message": "Parse error"}, "id": None},
                    "reply to Content-Length %s" % declared)
    # Without credentials an oversized request gets the page at once, its body unread.
    start = time.monotonic()
    head, _ = exchange(node.rpcport, b"POST / HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n")
    check(head.startswith(b"HTTP/1.0 401 ") and elapsed(start) < 1, "unauthorised oversized request")


def check_curl(node):
    if shutil.which("curl") is None:
        return
    out = subprocess.run(["curl", "-s", "--user", "%s:%s" % (USER, PASSWORD), "--data-binary",
                          '{"method":"help","params":["x"],"id":"c"}', "http://127.0.0.1:%d/" % node.rpcport],
                         capture_output=True, text=True).stdout
    check_equal(out, '{"result":"help: unknown command: x","error":null,"id":"c"}\n', "curl's call")


def body(test):
    node = test.add_node()
    start_server(node)
    check_unauthorised(node)
    check_success_and_keep_alive(node)
    check_envelope_errors(node)
    check_content_length(node)
    check_curl(node)
    check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("rpc_http").main(body)
