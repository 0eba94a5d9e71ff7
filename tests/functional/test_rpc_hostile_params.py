#!/usr/bin/python3
"""A client that knows the password and sends every command the worst parameters, on a
funded node: each command of help with no parameters, too many, and each position as each
of the worst kinds (null, a bool, -1, integers past 64 bits, 1e308, an empty, a 200 KB
and a NUL- and invalid-UTF-8 string, [], {}, arrays 200 deep). Every answer is the
documented reply object (an error object of code and message, the HTTP status of its code),
a failed call changes neither keys, labels, balance nor pool, and a client beside it is
answered throughout. Then replies holding a label that is not UTF-8 stay JSON, the file
commands refuse a name holding a zero byte (the system would cut it there and write another
file), and importprivkey of a key a locked wallet refuses leaves no label behind."""

import http.client
import json
import os
import socket
import threading
import time

from framework import NodeTest, check, check_equal
from key_util import SECRET_VERSION, base58check
from rpc_util import AUTH, result, rpc, start_server
from test_rpc_wallet import start_funded_node

ARGS = ("-bind=127.0.0.1", "-staking=0", "-enableaccounts")
PASS = "a hostile client's passphrase"

# The worst kinds, as JSON text: numbers beyond what Python writes and raw bytes go as they are.
WORST = ["null", "true", "-1", "18446744073709551616", "1e308", '""', '"' + "1" * 200_000 + '"',
         '"a\\u0000b\xff\xfe"', "[]", "{}", "[" * 200 + "]" * 200]


def post(port, body, timeout=60):
    """One call on a connection of its own; (status, decoded reply as pairs)."""
    head = (b"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: " + AUTH.encode() +
            b"\r\nContent-Length: %d\r\nConnection: close\r\n\r\n" % len(body))
    with socket.create_connection(("127.0.0.1", port), timeout=timeout) as s:
        s.sendall(head + body)
        data = b""
        while True:
            chunk = s.recv(1 << 20)
            if not chunk:
                break
            data += chunk
    end = data.find(b"\r\n\r\n")
    check(data.startswith(b"HTTP/1.1 ") and end > 0, "a reply to %r: %r" % (body[:200], data[:200]))
    return int(data[9:12]), json.loads(data[end + 4:].decode("utf-8"), object_pairs_hook=list)


def plausible_calls(node, pubkey):
    """A call of each command that reaches its later parameters: the sweep replaces one
    position at a time."""
    own = result(node, "getnewaddress", "hostile")
    coin = dict(result(node, "listunspent")[0])
    best = result(node, "getbestblockhash")
    tmp = node.test.tmpdir
    tx = "01000000" + "00000000" + "01" + "00" * 32 + "00000000" + "00" + "ffffffff" + "01" + \
        "0100000000000000" + "00" + "00000000"
    calls = {
        "help": ['"getinfo"'], "getsubsidy": ["1"], "getnewaddress": ['"x"'], "getnewpubkey": ['"x"'],
        "getaccountaddress": ['"x"'], "setaccount": ['"%s"' % own, '"x"'], "getaccount": ['"%s"' % own],
        "getaddressesbyaccount": ['"x"'], "sendtoaddress": ['"%s"' % own, "1", '"c"', '"t"'],
        "getreceivedbyaddress": ['"%s"' % own, "1"], "getreceivedbyaccount": ['"x"', "1"],
        "listreceivedbyaddress": ["1", "true"], "listreceivedbyaccount": ["1", "true"],
        "backupwallet": [json.dumps(os.path.join(tmp, "backup"))], "keypoolrefill": ["101"],
        "walletpassphrase": ['"wrong"', "10", "true"], "walletpassphrasechange": ['"wrong"', '"new"'],
        "validateaddress": ['"%s"' % own], "validatepubkey": ['"%s"' % pubkey], "getbalance": ['"*"', "1"],
        "move": ['"x"', '"y"', "1", "1", '"c"'], "sendfrom": ['"x"', '"%s"' % own, "1", "1", '"c"', '"t"'],
        "sendmany": ['"x"', '{"%s":1}' % own, "1", '"c"'], "addmultisigaddress": ["1", '["%s"]' % pubkey, '"m"'],
        "addredeemscript": ['"51"', '"r"'], "getblock": ['"%s"' % best, "true"],
        "getblockbynumber": ["1", "true"], "getblockhash": ["1"], "gettransaction": ['"%s"' % coin["txid"]],
        "listtransactions": ['"*"', "10", "0"], "signmessage": ['"%s"' % own, '"m"'],
        "verifymessage": ['"%s"' % own, '"c2ln"', '"m"'], "getwork": ['"00"'], "getworkex": ['"00"', '"00"'],
        "listaccounts": ["1"], "settxfee": ["0.01"], "getblocktemplate": ["{}"], "submitblock": ['"00"', "{}"],
        "listsinceblock": ['"%s"' % best, "1"], "dumpprivkey": ['"%s"' % own],
        "dumpwallet": [json.dumps(os.path.join(tmp, "dump"))],
        "importwallet": [json.dumps(os.path.join(tmp, "no-dump"))],
        "importprivkey": ['"%s"' % base58check(SECRET_VERSION, b"\x11" * 32 + b"\x01"), '"imp"'],
        "listunspent": ["1", "9999999", '["%s"]' % own], "getrawtransaction": ['"%s"' % coin["txid"], "1"],
        "createrawtransaction": ['[{"txid":"%s","vout":0}]' % coin["txid"], '{"%s":1}' % own],
        "decoderawtransaction": ['"%s"' % tx], "decodescript": ['"51"'],
        "signrawtransaction": ['"%s"' % tx, "[]", "[]", '"ALL"'], "sendrawtransaction": ['"%s"' % tx],
        "reservebalance": ["false"], "makekeypair": ['"a"'], "sendalert": ['"m"', '"00"', "1", "1", "1", "1", "1"],
    }
    return calls


def ends_the_run(method, params):
    """Calls that would stop the node or encrypt its wallet if they succeeded."""
    if method == "stop":
        return params in ([], ["true"], ["false"])
    return method == "encryptwallet" and len(params) == 1 and params[0].startswith('"') and params[0] != '""'


class State:
    """What a failed call must leave as it was: balance, key pool, address book, accounts,
    memory pool and the wallet's transactions, read in one batch over a kept-alive connection."""

    BATCH = json.dumps([{"method": m, "params": p, "id": n} for n, (m, p) in enumerate(
        (("getinfo", []), ("listreceivedbyaddress", [0, True]), ("listaccounts", [0]), ("getrawmempool", []),
         ("listtransactions", ["*", 100000])))])

    def __init__(self, node):
        self.connection = http.client.HTTPConnection("127.0.0.1", node.rpcport, timeout=60)

    def read(self):
        self.connection.request("POST", "/", self.BATCH, {"Authorization": AUTH})
        replies = json.loads(self.connection.getresponse().read())
        check(all(r["error"] is None for r in replies), "the state's calls: %r" % replies)
        info, book, accounts, pool, history = (r["result"] for r in replies)
        return (info["balance"], info["keypoolsize"], book, accounts, pool, history)


def honest_client(node, stop, answers, failures):
    """getblockcount over one kept-alive connection, as a monitor would, until stop is set."""
    c = http.client.HTTPConnection("127.0.0.1", node.rpcport, timeout=60)
    while not stop.is_set():
        t0 = time.monotonic()
        try:
            c.request("POST", "/", '{"method":"getblockcount","params":[],"id":1}', {"Authorization": AUTH})
            r = c.getresponse()
            body = json.loads(r.read())
            if r.status != 200 or body["result"] is None:
                failures.append((r.status, body))
        except (OSError, http.client.HTTPException, ValueError) as e:
            failures.append(repr(e))
            c.close()
            c = http.client.HTTPConnection("127.0.0.1", node.rpcport, timeout=60)
        answers.append(time.monotonic() - t0)
        time.sleep(0.01)
    c.close()


def sweep(node, pubkey):
    commands = [line.split()[0] for line in result(node, "help").splitlines()]
    check(len(commands) >= 60, "help lists the commands: %r" % commands)
    calls = plausible_calls(node, pubkey)
    stop, answers, failures = threading.Event(), [], []
    honest = threading.Thread(target=honest_client, args=(node, stop, answers, failures))
    honest.start()
    counted = {"calls": 0, "errors": 0}
    wallet_state = State(node)
    # What one call leaves is what the next one finds.
    before = wallet_state.read()
    try:
        for method in commands:
            base = calls.get(method, [])
            cases = [[], base + ["null"] * 3]
            for pos in range(max(len(base), 1)):
                for kind in WORST:
                    params = list(base) + ["null"] * (pos + 1 - len(base))
                    params[pos] = kind
                    cases.append(params)
            for params in cases:
                if ends_the_run(method, params):
                    continue
                # Latin-1: the NUL kind's \xff\xfe go as the bytes themselves, not UTF-8.
                body = ('{"method":"%s","params":[%s],"id":7}' % (method, ",".join(params))).encode("latin-1")
                what = "%s %s" % (method, body[:160])
                status, reply = post(node.rpcport, body)
                after = wallet_state.read()
                check_equal([name for name, _ in reply], ["result", "error", "id"], "the reply of " + what)
                reply = dict(reply)
                check_equal(reply["id"], 7, "the id of " + what)
                counted["calls"] += 1
                if reply["error"] is None:
                    check_equal(status, 200, "the status of " + what)
                    before = after
                    continue
                counted["errors"] += 1
                check_equal([name for name, _ in reply["error"]], ["code", "message"], "the error of " + what)
                code, message = (value for _, value in reply["error"])
                check(isinstance(code, int) and isinstance(message, str) and message, "the error of " + what)
                check_equal(status, {-32600: 400, -32601: 404}.get(code, 500), "the status of " + what)
                check(reply["result"] is None, "a failed call has no result: " + what)
                check_equal(after, before, "what the failed call %s (%d %s) left" % (what, code, message[:80]))
                check(node.is_running(), "the node runs after " + what)
    finally:
        stop.set()
        honest.join()
    check(counted["errors"] > counted["calls"] / 2, "most of the calls fail: %r" % counted)
    check_equal(failures, [], "what the client beside the sweep was answered")
    check(len(answers) > 50 and max(answers) < 20, "the client beside the sweep was answered: %d calls, "
          "the slowest in %.1f s" % (len(answers), max(answers) if answers else -1))
    answers.sort()
    counted["beside"] = (len(answers), answers[len(answers) // 2], answers[-1])
    return counted


def check_replies_stay_utf8(node):
    """A label that is not UTF-8 (the node stores any bytes) and the replies that hold it:
    written as they were, they were no JSON for any client (listaccounts for everyone)."""
    address = result(node, "getnewaddress", "plain")
    label = b"bad\xff\xc3("
    status, reply = post(node.rpcport, b'{"method":"setaccount","params":["%s","%s"],"id":7}' % (address.encode(), label))
    check_equal((status, dict(reply)["error"]), (200, None), "setaccount of a label that is not UTF-8")
    shown = "bad\u00ff\u00c3("  # each byte that is not UTF-8 as the character of its value
    for call, found in ((b'"getaccount","params":["%s"]' % address.encode(), lambda r: r == shown),
                        (b'"listaccounts","params":[0]', lambda r: shown in dict(r)),
                        (b'"validateaddress","params":["%s"]' % address.encode(), lambda r: dict(r)["account"] == shown),
                        (b'"listreceivedbyaddress","params":[0,true]', lambda r: shown in [dict(e)["account"] for e in r]),
                        (b'"decodescript","params":["%s"]' % label, lambda r: r is None)):
        status, reply = post(node.rpcport, b'{"method":' + call + b',"id":7}')
        check(found(dict(reply)["result"]), "%s shows the label: %r" % (call, reply))
    # Stored as sent: the same bytes still name the account.
    status, reply = post(node.rpcport, b'{"method":"getaddressesbyaccount","params":["%s"],"id":7}' % label)
    check_equal(dict(reply)["result"], [address], "the account named by the bytes of its label")


def check_zero_byte_file_names(node):
    """The system ends a name at its first zero byte: "keys\\0.txt" reached "keys"."""
    directory = os.path.join(node.test.tmpdir, "zero")
    os.makedirs(directory)
    name = os.path.join(directory, "keys") + "\0.txt"
    refused = "a file name cannot hold a zero byte"
    for method, expected in (("dumpwallet", (-8, "Cannot open wallet dump file: " + refused)),
                             ("backupwallet", (-4, "Error: Wallet backup failed! A file name cannot hold a zero byte.")),
                             ("importwallet", (-8, "Cannot open wallet dump file: " + refused))):
        error = rpc(node, method, name)[1]
        check_equal(error and (error["code"], error["message"]), expected, "%s of a name holding a zero byte" % method)
        check_equal(os.listdir(directory), [], "what %s wrote" % method)


def check_refused_import_leaves_no_label(node):
    """A key a locked wallet cannot take: the address was left in the book as somebody else's."""
    before = len(result(node, "listreceivedbyaddress", 0, True))
    secret = base58check(SECRET_VERSION, os.urandom(32) + b"\x01")
    error = rpc(node, "importprivkey", secret, "never mine")[1]
    check_equal(error and (error["code"], error["message"]), (-4, "Error adding key to wallet"),
                "importprivkey on a locked wallet")
    check_equal(len(result(node, "listreceivedbyaddress", 0, True)), before, "the address book after the refusal")
    check("never mine" not in [dict(e)["account"] for e in result(node, "listreceivedbyaddress", 0, True)],
          "the refused key's label")
    result(node, "walletpassphrase", PASS, 60)
    check_equal(result(node, "importprivkey", secret, "mine now"), None, "the import once unlocked")
    address = [dict(e)["address"] for e in result(node, "listreceivedbyaddress", 0, True) if dict(e)["account"] == "mine now"]
    check_equal(len(address), 1, "the imported key's address in the book")
    check_equal(dict(result(node, "validateaddress", address[0]))["ismine"], True, "the imported address is the wallet's")


def body(test):
    node, _, pubkey = start_funded_node(test, *ARGS)
    t0 = time.monotonic()
    counted = sweep(node, pubkey)
    print("%d calls, %d refused, in %.0f s; the client beside them: %d calls, %.1f ms at the median, %.0f ms at most"
          % (counted["calls"], counted["errors"], time.monotonic() - t0, counted["beside"][0],
             1000 * counted["beside"][1], 1000 * counted["beside"][2]))
    check_replies_stay_utf8(node)
    check_zero_byte_file_names(node)

    result(node, "encryptwallet", PASS)
    node.wait_exit(120)
    node.process = None
    start_server(node, *ARGS)
    check_refused_import_leaves_no_label(node)
    check("a hostile client" not in node.log_text(), "the passphrase stays out of debug.log")


if __name__ == "__main__":
    NodeTest("rpc_hostile_params").main(body)
