#!/usr/bin/python3
"""The wallet dump file over RPC: dumpwallet's header, key lines and mode; the round trip
through importwallet into a fresh wallet with awkward labels (blanks, percent signs,
non-ASCII); a second import that skips every key; dumpprivkey and importprivkey with
their errors; and a dump onto a full file system (a small tmpfs when the test may mount
one, and /dev/full) reported as a failure with no file left behind."""

import os
import re
import stat
import subprocess
import tempfile

from framework import NodeTest, check, check_equal
from rpc_util import result, rpc, start_server

LABELS = ["", "two words", "100% sure", "Gr\u00fc\u00dfe \u20ac", "tab\there", "a%20b"]
LINE = re.compile(r"^(\S+) (\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ) (label=\S*|reserve=1|change=1) # addr=(\S+)$")


def error_of(node, method, *params):
    value, error = rpc(node, method, *params)
    check(error is not None, "%s %r succeeded: %r" % (method, params, value))
    return error["code"], error["message"]


def escape(label):
    out = ""
    for b in label.encode():
        out += "%%%02x" % b if b <= 32 or b >= 128 or b == 0x25 else chr(b)
    return out


def read_dump(path):
    with open(path, encoding="ascii") as f:
        lines = f.read().split("\n")
    check_equal(lines[-3:], ["", "# End of dump", ""], "footer of %s" % path)
    keys = {}
    for line in lines[5:-3]:
        m = LINE.match(line)
        check(m is not None, "key line %r" % line)
        keys[m.group(4)] = (m.group(1), m.group(3))
    return lines[:5], keys


def mount_small_tmpfs(test):
    """A one-page (4 KiB) tmpfs, smaller than a dump, or None when this test may not mount one."""
    if os.geteuid() != 0:
        return None
    where = tempfile.mkdtemp(dir=test.tmpdir)
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4k", "tmpfs", where], capture_output=True).returncode:
        return None
    return where


def body(test):
    node, fresh = test.add_node(), test.add_node()
    start_server(node)
    start_server(fresh)

    labelled = {}
    for label in LABELS:
        address = result(node, "getnewaddress", label)
        labelled[address] = label

    path = os.path.join(test.tmpdir, "wallet dump.txt")
    check_equal(result(node, "dumpwallet", path), None, "dumpwallet")
    check_equal(stat.S_IMODE(os.stat(path).st_mode), 0o600, "mode of the dump file")
    header, keys = read_dump(path)
    check(re.match(r"^# Wallet dump created by mosVantrel \S.* \(.+\)$", header[0]), "header line 1 %r" % header[0])
    check(re.match(r"^# \* Created on \d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$", header[1]), "header line 2 %r" % header[1])
    best = result(node, "getbestblockhash")
    check_equal(header[2], "# * Best block at time of backup was 0 (%s)," % best, "header line 3")
    check(re.match(r"^#   mined on \d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$", header[3]), "header line 4 %r" % header[3])
    check_equal(header[4], "", "header line 5")
    for address, label in labelled.items():
        check_equal(keys[address][1], "label=" + escape(label), "flag field of %s" % address)
        check_equal(keys[address][0], result(node, "dumpprivkey", address), "secret of %s" % address)
    reserve = [a for a, (_, flag) in keys.items() if flag == "reserve=1"]
    check(len(reserve) >= 100, "only %d reserve keys in the dump" % len(reserve))
    check(not [n for n in os.listdir(test.tmpdir) if ".tmp" in n], "a temporary file was left")

    # Into a fresh wallet: every key, the labels; reserve keys get no address-book entry.
    check_equal(result(fresh, "importwallet", path), None, "importwallet")
    for address, label in labelled.items():
        check_equal(result(fresh, "getaccount", address), label, "label of %s after the import" % address)
        check_equal(result(fresh, "dumpprivkey", address), keys[address][0], "imported secret of %s" % address)
    path2 = os.path.join(test.tmpdir, "fresh.txt")
    result(fresh, "dumpwallet", path2)
    _, keys2 = read_dump(path2)
    for address in reserve:
        check_equal(keys2[address], (keys[address][0], "change=1"), "imported reserve key %s" % address)
    check("Rescanning last" in fresh.log_text(), "importwallet did not rescan")

    # A second import skips every key with a log line and still succeeds.
    check_equal(result(fresh, "importwallet", path), None, "importwallet again")
    some = next(iter(labelled))
    check("Skipping import of %s (key already present)" % some in fresh.log_text(), "no skip line")

    # Lines the reader cannot use are skipped, each with a log line that shows no secret.
    odd = os.path.join(test.tmpdir, "odd.txt")
    secret = keys[reserve[0]][0]
    with open(odd, "w") as f:
        f.write("# comment\n\nonlyonefield\nnot-a-key 2014-03-05T17:30:00Z\n%s 2014-03-05\n" % (secret[:-1] + ("x" if secret[-1] != "x" else "y")))
    check_equal(result(fresh, "importwallet", odd), None, "importwallet of odd lines")
    log = fresh.log_text()
    check("skipping line 3: too few fields" in log, "no log line for a short line")
    check("skipping line 4: not a private key" in log and "skipping line 5: not a private key" in log,
          "no log line for a bad secret")
    check(secret not in log and secret[:-1] not in log, "a secret reached debug.log")

    # dumpprivkey and importprivkey errors; a re-import only relabels.
    check_equal(error_of(node, "dumpprivkey", "notbase58!"), (-5, "Invalid mosVantrel address"), "dumpprivkey junk")
    script_address = result(node, "decodescript", "51")[-1][1]
    check_equal(error_of(node, "dumpprivkey", script_address), (-3, "Address does not refer to a key"), "script")
    foreign = result(fresh, "getnewaddress")
    check_equal(error_of(node, "dumpprivkey", foreign),
                (-4, "Private key for address %s is not known" % foreign), "unknown key")
    check_equal(error_of(node, "importprivkey", "junk"), (-5, "Invalid private key"), "importprivkey junk")
    result(node, "importprivkey", keys[some][0], "relabelled")
    check_equal(result(node, "getaccount", some), "relabelled", "label after a re-import")
    result(node, "importprivkey", result(fresh, "dumpprivkey", foreign), "from fresh")
    check_equal(result(node, "dumpprivkey", foreign), result(fresh, "dumpprivkey", foreign), "imported key")
    check_equal(error_of(node, "dumpwallet", os.path.join(test.tmpdir, "missing", "x")),
                (-8, "Cannot open wallet dump file"), "dump into a missing directory")
    check_equal(error_of(node, "dumpwallet", ""), (-8, "Cannot open wallet dump file"), "dump to an empty name")
    check_equal(error_of(node, "importwallet", os.path.join(test.tmpdir, "missing.txt")),
                (-8, "Cannot open wallet dump file"), "import of a missing file")
    # Onto the wallet file itself, by any of its names: refused, the database left whole (the
    # dump would have replaced it with text, and the next start would fail).
    wallet_size = os.path.getsize(node.path("wallet.dat"))
    for target in (node.path("wallet.dat"), os.path.join(node.net_dir, "..", "testnet", "wallet.dat")):
        check_equal(error_of(node, "dumpwallet", target),
                    (-8, "Cannot open wallet dump file: it is the wallet file itself"), "dump onto " + target)
    check_equal(os.path.getsize(node.path("wallet.dat")), wallet_size, "the wallet file after the refused dumps")
    check_equal(result(node, "dumpprivkey", some), keys[some][0], "a secret read after the refused dumps")

    # A full file system: failure, and nothing left under the name or beside it.
    check_equal(error_of(node, "dumpwallet", "/dev/full"), (-4, "Error writing wallet dump file"), "/dev/full")
    where = mount_small_tmpfs(test)
    if where is None:
        print("no small tmpfs (needs root and mount): only /dev/full was tried")
    else:
        try:
            target = os.path.join(where, "dump.txt")
            check_equal(error_of(node, "dumpwallet", target), (-4, "Error writing wallet dump file"), "full tmpfs")
            check_equal(os.listdir(where), [], "files left on the full tmpfs")
        finally:
            subprocess.run(["umount", where])


if __name__ == "__main__":
    NodeTest("wallet_dump").main(body)
