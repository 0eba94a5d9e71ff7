"""Helpers of the whole-node RPC tests: starting a node with the server on, raw exchanges
over a socket, calls through Python's http.client, and runs of the binary as its own
command-line client. Standard library only."""

import base64
import http.client
import json
import re
import socket
import subprocess
import time

from framework import NODE_BINARY, check, wait_until

USER = "user"
PASSWORD = "password"
AUTH = "Basic " + base64.b64encode(("%s:%s" % (USER, PASSWORD)).encode()).decode()
DATE = re.compile(rb"Date: [A-Z][a-z]{2}, \d\d [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d \+0000\r\n")


def start_server(node, *extra):
    """Starts the node with -server and the test credentials; waits until RPC answers."""
    node.start("-server", "-rpcuser=" + USER, "-rpcpassword=" + PASSWORD, *extra)
    wait_until(lambda: can_connect(node.rpcport), 20, "the RPC port of node%d" % node.index)


def can_connect(port, host="127.0.0.1"):
    try:
        with socket.create_connection((host, port), timeout=1):
            return True
    except OSError:
        return False


def request(body, headers=b"", version=b"HTTP/1.1", auth=AUTH.encode()):
    if isinstance(body, str):
        body = body.encode()
    text = b"POST / " + version + b"\r\nHost: 127.0.0.1\r\n"
    if auth is not None:
        text += b"Authorization: " + auth + b"\r\n"
    return text + b"Content-Length: %d\r\n" % len(body) + headers + b"\r\n" + body


def read_reply(sock, timeout=10):
    """One reply framed by its Content-Length; returns (head, body) as bytes."""
    sock.settimeout(timeout)
    data = b""
    while True:
        end = data.find(b"\r\n\r\n")
        if end >= 0:
            m = re.search(rb"Content-Length: (\d+)\r\n", data[:end + 2])
            length = int(m.group(1)) if m else 0
            if len(data) >= end + 4 + length:
                return data[:end + 4], data[end + 4:end + 4 + length]
        chunk = sock.recv(65536)
        if not chunk:
            return data, b""
        data += chunk


def closed_by_peer(sock, timeout=10):
    sock.settimeout(timeout)
    try:
        return sock.recv(1) == b""
    except socket.timeout:
        return False
    except ConnectionResetError:
        return True


def exchange(port, text, host="127.0.0.1"):
    """Sends one request on a new connection; returns (head, body)."""
    with socket.create_connection((host, port), timeout=10) as s:
        s.sendall(text)
        return read_reply(s)


def without_date(head):
    return DATE.sub(b"Date: D\r\n", head)


def call(port, method, params=None, id=1):
    """A call through http.client; returns (status, header names in order, decoded body)."""
    c = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    c.request("POST", "/", json.dumps({"method": method, "params": params or [], "id": id}),
              {"Authorization": AUTH, "Content-Type": "application/json"})
    r = c.getresponse()
    body = r.read()
    c.close()
    return r.status, [k for k, _ in r.getheaders()], json.loads(body)


def client(node, *args, credentials=True, timeout=30):
    """Runs the binary as the client of the node; returns (exit status, stdout, stderr)."""
    cmd = [NODE_BINARY, "-datadir=" + node.datadir, "-rpcport=%d" % node.rpcport]
    if node.testnet:
        cmd.append("-testnet")
    if credentials:
        cmd += ["-rpcuser=" + USER, "-rpcpassword=" + PASSWORD]
    p = subprocess.run(cmd + list(args), capture_output=True, timeout=timeout,
                       env=node.test.node_environment())
    return p.returncode, p.stdout.decode(), p.stderr.decode()


def listening(port):
    """The local addresses listening on the TCP port, as ss shows them, sorted."""
    out = subprocess.run(["ss", "-Hltn", "sport = :%d" % port], capture_output=True, text=True).stdout
    return sorted(line.split()[3] for line in out.splitlines() if line.strip())


def wait_stopped(node, timeout=20):
    status = node.wait_exit(timeout)
    check(not can_connect(node.rpcport), "the RPC port is closed after the node ended")
    return status


def elapsed(since):
    return time.monotonic() - since


def rpc(node, method, *params):
    """One call; returns (result, error) with every object as a list of (name, value)
    pairs, so member order and repeated names stay visible."""
    c = http.client.HTTPConnection("127.0.0.1", node.rpcport, timeout=60)
    c.request("POST", "/", json.dumps({"method": method, "params": list(params), "id": 1}),
              {"Authorization": AUTH})
    body = c.getresponse().read()
    c.close()
    reply = dict(json.loads(body, object_pairs_hook=list))
    return reply["result"], reply["error"] and dict(reply["error"])


def result(node, method, *params):
    """The result of a call that must succeed."""
    value, error = rpc(node, method, *params)
    check(error is None, "%s %r failed: %r" % (method, params, error))
    return value


def names(pairs):
    return [name for name, _ in pairs]


def member(pairs, name):
    """The value of the first member called name."""
    for n, v in pairs:
        if n == name:
            return v
    raise KeyError(name)


def raw_body(node, method, *params):
    """The reply body exactly as sent, for checks of the text itself (eight decimals)."""
    c = http.client.HTTPConnection("127.0.0.1", node.rpcport, timeout=60)
    c.request("POST", "/", json.dumps({"method": method, "params": list(params), "id": 1}),
              {"Authorization": AUTH})
    body = c.getresponse().read()
    c.close()
    return body.decode()
