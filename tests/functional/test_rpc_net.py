#!/usr/bin/python3
"""Peer and alert commands over RPC: getconnectioncount and getpeerinfo alone and with
peers (a real node, and a raw connection that never sent "version"), and sendalert refused
with bad or foreign keys, then signed with the test network's alert key, processed, put in
force as safe mode and relayed to a scripted peer and to a second node."""

import socket
import struct
import time

import p2p_util
from framework import NodeTest, check, check_equal, wait_until
from rpc_util import member, names, result, rpc, start_server

# The private halves of the built-in alert keys (DER, hex); they exist only in the tests.
TESTNET_ALERT_KEY = (
    "307402010104201919a731ea8c22d95ee8fb7ac908065b476411d5fe872c8e8d6af5c69a01628ea00706052b8104000a"
    "a14403420004a6e9acb76e136b00a0fbe32b3e61b730e04341cbfcc06d06dbab9c4f57adb16ef8118d5e6ef6b81b4ad6"
    "c230abed1f644ac1144a2dad33a7b83c08bcfc2ea529")
MAINNET_ALERT_KEY = (
    "3074020101042089b113f90c92421e2ba2cbb9844798b6c2177898eb3217ab64cc847644b468a4a00706052b8104000a"
    "a14403420004a49fe33be211d1a8cf890ca06da471eb3b8b9e8c44254de4c9dc8eda61881ca2c65ba6ae17e81890de79"
    "ab77d6e47664a68f1edb788d3cd90bb11e3c39843f10")
PEER_KEYS = ["addr", "services", "lastsend", "lastrecv", "conntime", "version", "subver", "inbound",
             "startingheight", "banscore"]
SENDALERT_USAGE = (
    "sendalert <message> <privatekey> <minver> <maxver> <priority> <id> [cancelupto]\n"
    "<message> is the alert text message\n<privatekey> is hex string of alert master private key\n"
    "<minver> is the minimum applicable internal client version\n"
    "<maxver> is the maximum applicable internal client version\n<priority> is integer priority number\n"
    "<id> is the alert id\n[cancelupto] cancels all alert id's up to this number\nReturns true or false.")


def error(code, message):
    return {"code": code, "message": message}


def check_alone(node):
    check_equal(result(node, "getconnectioncount"), 0, "no peer")
    check_equal(result(node, "getpeerinfo"), [], "no peer")
    check_equal(rpc(node, "getconnectioncount", 1)[1],
                error(-1, "getconnectioncount\nReturns the number of connections to other nodes."), "usage")
    check_equal(rpc(node, "getpeerinfo", 1)[1],
                error(-1, "getpeerinfo\nReturns data about each connected network node."), "usage")


def check_alert_refusals(node):
    cases = [
        (("hi", TESTNET_ALERT_KEY, 0, 1, 1), error(-1, SENDALERT_USAGE)),
        (("hi", TESTNET_ALERT_KEY, "1", 99999999, 1, 1), error(-1, "value is type str, expected int")),
        (("hi", "", 0, 99999999, 1, 1), error(-1, "Unable to sign alert, check private key?\n")),
        (("hi", "zz" + TESTNET_ALERT_KEY, 0, 99999999, 1, 1), error(-1, "Unable to sign alert, check private key?\n")),
        (("hi", MAINNET_ALERT_KEY, 0, 99999999, 1, 1), error(-1, "Failed to process alert.\n")),
    ]
    for params, expected in cases:
        check_equal(rpc(node, "sendalert", *params)[1], expected, "sendalert %r" % (params[0:1] + params[2:],))


def alert_fields(payload):
    """The fields of an "alert" message's payload bytes up to the status-bar text."""
    def varbytes(data, pos):
        n = data[pos]
        return data[pos + 1:pos + 1 + n], pos + 1 + n
    signed, pos = varbytes(payload, 0)
    version, relay_until, expiration, nid, cancel = struct.unpack_from("<iqqii", signed, 0)
    at = 28
    check_equal(signed[at], 0, "no setCancel entries")
    minver, maxver = struct.unpack_from("<ii", signed, at + 1)
    at += 9
    check_equal(signed[at], 0, "no setSubVer entries")
    (priority,) = struct.unpack_from("<i", signed, at + 1)
    at += 5
    comment, at = varbytes(signed, at)
    status, at = varbytes(signed, at)
    reserved, at = varbytes(signed, at)
    check_equal((comment, reserved, at), (b"", b"", len(signed)), "the payload ends after the reserved text")
    return dict(version=version, relay_until=relay_until, expiration=expiration, id=nid, cancel=cancel,
                minver=minver, maxver=maxver, priority=priority, status=status.decode(), size=len(signed))


def check_peers_and_relay(test, a):
    # A raw connection that never says "version".
    silent = socket.create_connection(("127.0.0.1", a.port), timeout=10)
    wait_until(lambda: result(a, "getconnectioncount") == 1, 20, "the silent peer to be counted")
    [info] = result(a, "getpeerinfo")
    check_equal(names(info), PEER_KEYS, "getpeerinfo's keys")
    check_equal((member(info, "version"), member(info, "subver"), member(info, "startingheight"),
                 member(info, "inbound"), member(info, "lastrecv")), (0, "", -1, True, 0),
                "a peer whose version has not arrived")

    # A scripted peer and a second node; the node's own peer view, from both ends.
    scripted = p2p_util.Peer(a.port)
    scripted.handshake(a.port)
    b = test.add_node()
    start_server(b, "-connect=127.0.0.1:%d" % a.port)
    wait_until(lambda: result(a, "getconnectioncount") == 3, 20, "three peers of the first node")
    wait_until(lambda: [member(p, "version") for p in result(b, "getpeerinfo")] == [3000000], 20,
               "the second node's handshake")
    [outbound] = result(b, "getpeerinfo")
    check_equal((member(outbound, "addr"), member(outbound, "inbound"), member(outbound, "services"),
                 member(outbound, "startingheight")), ("127.0.0.1:%d" % a.port, False, "00000001", 0),
                "the second node's view of the first")
    check(member(outbound, "conntime") > 0 and member(outbound, "banscore") == 0, "connection time and ban score")
    scripted_view = [p for p in result(a, "getpeerinfo") if member(p, "subver") == "/p2p-test:1.0/"]
    check_equal(len(scripted_view), 1, "the scripted peer with its user agent")
    check(member(scripted_view[0], "lastrecv") > 0, "something was received from it")

    # Signed with the test key: processed, relayed to the scripted peer byte for byte.
    before = int(time.time())
    reply = result(a, "sendalert", "Low alert", TESTNET_ALERT_KEY, 0, 99999999, 1, 5)
    check_equal(reply, [("strStatusBar", "Low alert"), ("nVersion", 3000000), ("nMinVer", 0),
                        ("nMaxVer", 99999999), ("nPriority", 1), ("nID", 5)], "sendalert's reply")
    fields = alert_fields(scripted.wait_for("alert", 20))
    check_equal((fields["version"], fields["id"], fields["cancel"], fields["minver"], fields["maxver"],
                 fields["priority"], fields["status"], fields["size"]),
                (3000000, 5, 0, 0, 99999999, 1, "Low alert", 45 + len("Low alert")), "the relayed alert")
    year = 365 * 24 * 3600
    check(before + year - 5 <= fields["relay_until"] <= int(time.time()) + year + 5, "relayed for a year")
    check(abs(fields["expiration"] - fields["relay_until"]) <= 1, "in effect as long")
    check_equal(rpc(a, "getblock", "00")[1], error(-5, "Block not found"), "priority 1 is no safe mode")

    reply = result(a, "sendalert", "Cancels", TESTNET_ALERT_KEY, 0, 99999999, 1, 8, 5)
    check_equal(reply[-1], ("nCancel", 5), "cancelupto ends the reply")
    check_equal(rpc(a, "sendalert", "Again", TESTNET_ALERT_KEY, 0, 99999999, 1, 4)[1],
                error(-1, "Failed to process alert.\n"), "an alert already cancelled is refused")

    # Above priority 1000 the alert is safe mode, here and on the node it reaches.
    result(a, "sendalert", "Upgrade now", TESTNET_ALERT_KEY, 0, 99999999, 1500, 9)
    check_equal(rpc(a, "getblock", "00")[1], error(-2, "Safe mode: Upgrade now"), "the alert put safe mode in force")
    wait_until(lambda: rpc(b, "getblock", "00")[1] == error(-2, "Safe mode: Upgrade now"), 20,
               "the second node to accept the relayed alert")
    silent.close()
    scripted.close()
    check_equal(b.stop(), 0, "exit status")


def body(test):
    a = test.add_node()
    start_server(a, "-bind=127.0.0.1")
    check_alone(a)
    check_alert_refusals(a)
    check_equal(result(a, "getconnectioncount"), 0, "nothing was relayed, nobody connected")
    check_peers_and_relay(test, a)
    check_equal(a.stop(), 0, "exit status")


if __name__ == "__main__":
    NodeTest("rpc_net").main(body)
