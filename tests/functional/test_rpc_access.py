#!/usr/bin/python3
"""Where the RPC server listens and whom it lets in: loopback only by default, every
address with -rpcallowip (with a warning when TLS is off), a 403 for an address no pattern
allows (from a network namespace of the test's own), and TLS with a certificate the test
makes, verified by curl and by the node's own client."""

import os
import shutil
import subprocess

from framework import NodeTest, SkipTest, check, check_equal
from rpc_util import PASSWORD, USER, can_connect, client, listening, start_server

HELP_X = '{"result":"help: unknown command: x","error":null,"id":1}\n'


def sh(command):
    """Runs a shell command; its output as text with the line ends left as they came."""
    result = subprocess.run(command, shell=True, capture_output=True)
    result.stdout = result.stdout.decode("utf-8", "replace")
    result.stderr = result.stderr.decode("utf-8", "replace")
    return result


class Namespace:
    """A network namespace joined to ours by a veth pair, removed on exit."""

    def __init__(self):
        n = os.getpid() % 50000
        self.name, self.host_if, self.ns_if = "mvf%d" % n, "mvfh%d" % n, "mvfn%d" % n
        net = "10.%d.%d." % (200 + n // 250 % 50, n % 250)
        self.host_address, self.ns_address = net + "1", net + "2"

    def __enter__(self):
        result = sh("ip netns add {n} && ip link add {h} type veth peer name {i} && ip link set {i} netns {n} && "
                    "ip addr add {ha}/30 dev {h} && ip link set {h} up && "
                    "ip netns exec {n} ip addr add {na}/30 dev {i} && ip netns exec {n} ip link set {i} up && "
                    "ip netns exec {n} ip link set lo up".format(n=self.name, h=self.host_if, i=self.ns_if,
                                                                 ha=self.host_address, na=self.ns_address))
        self.usable = result.returncode == 0
        self.why = result.stderr.strip()
        return self

    def __exit__(self, *exc):
        sh("ip link del %s; ip netns del %s" % (self.host_if, self.name))

    def curl(self, url, data='{"method":"help","params":["x"],"id":1}'):
        return sh("ip netns exec %s curl -s -i --max-time 5 --user %s:%s -d '%s' %s"
                  % (self.name, USER, PASSWORD, data, url)).stdout


def check_loopback_only(node):
    start_server(node)
    check_equal(listening(node.rpcport), sorted(["127.0.0.1:%d" % node.rpcport, "[::1]:%d" % node.rpcport]),
                "without -rpcallowip only loopback listens")
    check("WARNING: -rpcallowip" not in node.new_log(), "no plain-text warning on loopback")
    check_equal(node.stop(), 0, "exit status")


def check_allowed_patterns(test, node):
    if shutil.which("curl") is None:
        raise SkipTest("curl is not installed")
    with Namespace() as ns:
        if not ns.usable:
            raise SkipTest("cannot make a network namespace here (%s)" % ns.why)
        start_server(node, "-rpcallowip=10.255.255.*")
        check_equal(listening(node.rpcport), ["*:%d" % node.rpcport], "one dual-stack socket on every address")
        node.wait_for_log("*** WARNING: -rpcallowip is set without -rpcssl")
        url = "http://%s:%d/" % (ns.host_address, node.rpcport)
        reply = ns.curl(url)
        check(reply.startswith("HTTP/1.1 403 Forbidden\r\n"), "a refused address gets 403: %r" % reply)
        check(reply.endswith("\r\nContent-Length: 0\r\nContent-Type: application/json\r\nServer: "
                             "mosVantrel-json-rpc/v3.0.0.0 mosVantrel\r\n\r\n"), "the 403 reply: %r" % reply)
        code, out, err = client(node, "help", "x")
        check_equal((code, out), (0, "help: unknown command: x\n"), "loopback is still allowed")
        check_equal(node.stop(), 0, "exit status")

        start_server(node, "-rpcallowip=" + ns.ns_address[:-1] + "*")
        reply = ns.curl(url)
        check(reply.endswith("\r\n\r\n" + HELP_X), "a matching pattern lets the client in: %r" % reply)
        check_equal(node.stop(), 0, "exit status")


def check_tls(test, node):
    if shutil.which("openssl") is None or shutil.which("curl") is None:
        raise SkipTest("the openssl tool or curl is not installed")
    cert, key = node.path("server.cert"), node.path("server.pem")
    made = sh("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout '%s' -out '%s' "
              "-days 2 -subj /CN=localhost -addext subjectAltName=IP:127.0.0.1" % (key, cert))
    check_equal(made.returncode, 0, "certificate made: " + made.stderr)
    start_server(node, "-rpcssl")
    out = sh("curl -s --cacert '%s' --user %s:%s -d '{\"method\":\"help\",\"params\":[\"x\"],\"id\":1}' "
             "https://127.0.0.1:%d/" % (cert, USER, PASSWORD, node.rpcport)).stdout
    check_equal(out, HELP_X, "curl over TLS, verifying the server")
    probe = "echo | openssl s_client -connect 127.0.0.1:%d -CAfile '%s' " % (node.rpcport, cert)
    check_equal(sh(probe + "-tls1_2").returncode, 0, "TLS 1.2 handshake")
    check(sh(probe + "-tls1_1 -cipher 'DEFAULT:@SECLEVEL=0'").returncode != 0, "TLS 1.1 is refused")
    code, out, err = client(node, "-rpcssl", "help", "x")
    check_equal((code, out, err), (0, "help: unknown command: x\n", ""), "the node's client over TLS")
    # A client holding another certificate refuses the server.
    other = os.path.join(test.tmpdir, "other.cert")
    sh("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout '%s.key' -out '%s' "
       "-days 2 -subj /CN=other" % (other, other))
    code, out, err = client(node, "-rpcssl", "-rpcsslcertificatechainfile=" + other, "help")
    check_equal(code, 87, "exit status against an unknown certificate")
    check(err.startswith("error: couldn't connect to server securely (handshake: "), "its message: %r" % err)
    check_equal(node.stop(), 0, "exit status")


def body(test):
    node = test.add_node()
    check_loopback_only(node)
    check_tls(test, node)
    check_allowed_patterns(test, node)


if __name__ == "__main__":
    NodeTest("rpc_access").main(body)
