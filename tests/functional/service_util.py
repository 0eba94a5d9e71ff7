"""Helpers for the scenarios of a node run as an ordinary user: the node started through
setpriv as an unprivileged user with a chosen file-mode mask, and RPC calls with
credentials of the scenario's own (so that a search of the log for the password finds
only that password)."""

import base64
import http.client
import json
import os
import pwd
import shutil
import stat

from framework import NODE_BINARY, SkipTest, check

# An RPC password nothing else in a log would hold by chance.
RPC_USER = "serviceuser"
RPC_PASSWORD = "Pw7c1d0a9e4b2f86e3a5d7c9b1f0e2d4c6"
RPC_AUTH = "Basic " + base64.b64encode(("%s:%s" % (RPC_USER, RPC_PASSWORD)).encode()).decode()
RPC_ARGS = ["-server", "-rpcuser=" + RPC_USER, "-rpcpassword=" + RPC_PASSWORD]


def unprivileged_user():
    """(uid, gid) of the user "nobody"; skips where the test cannot switch to it."""
    if os.geteuid() != 0:
        raise SkipTest("the node is run as another user, which needs root")
    if shutil.which("setpriv") is None:
        raise SkipTest("setpriv (util-linux) is not installed")
    try:
        entry = pwd.getpwnam("nobody")
    except KeyError:
        raise SkipTest("the system has no user nobody")
    return entry.pw_uid, entry.pw_gid


def run_as(node, uid, gid, mask, home=None):
    """From now on `node` runs as uid:gid (no supplementary groups) with the file-mode mask
    `mask`, and with HOME set to `home` when given, through a script in the test's
    directory. The node's process id stays the script's (setpriv execs the node)."""
    os.chmod(node.test.tmpdir, 0o711)
    check(os.access(NODE_BINARY, os.X_OK), "the node binary")
    path = os.path.join(node.test.tmpdir, "node%d-as-%d-mask-%03o" % (node.index, uid, mask))
    with open(path, "w") as f:
        f.write("#!/bin/sh\numask %03o\n" % mask)
        if home is not None:
            f.write("export HOME='%s'\n" % home)
        f.write("exec setpriv --reuid=%d --regid=%d --clear-groups %s \"$@\"\n" % (uid, gid, NODE_BINARY))
    os.chmod(path, 0o755)
    node.binary = path


def call(node, method, *params):
    """One RPC call with the scenario's credentials; returns (result, error)."""
    c = http.client.HTTPConnection("127.0.0.1", node.rpcport, timeout=60)
    c.request("POST", "/", json.dumps({"method": method, "params": list(params), "id": 1}),
              {"Authorization": RPC_AUTH})
    reply = json.loads(c.getresponse().read())
    c.close()
    return reply["result"], reply["error"]


def mode(path):
    return stat.S_IMODE(os.lstat(path).st_mode)


def tree(top):
    """Every directory and file below `top`, `top` itself first."""
    yield top
    for root, dirs, files in os.walk(top):
        for name in dirs + files:
            yield os.path.join(root, name)
