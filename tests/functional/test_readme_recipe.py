#!/usr/bin/python3
"""The README's test-network recipe works as written: its lines are those of
scripts/try-testnet, which this runs on free loopback ports in a temporary directory, and
which ends with a payment between two nodes confirmed in a block and a block staked. Run
again in the same directory, or with a port taken, it stops with its message at once."""

import os
import re
import signal
import socket
import subprocess
import time

from framework import NODE_BINARY, SOURCE_DIR, NodeTest, SkipTest, TestFailure, check, check_equal, free_port

SCRIPT = os.path.join(SOURCE_DIR, "scripts", "try-testnet")
README = os.path.join(SOURCE_DIR, "README.md")


def recipe_of_script():
    """The parameter line of the script's defaults, and the recipe's lines."""
    with open(SCRIPT) as f:
        text = f.read()
    defaults = re.search(r"^T=\$\{1:-(.+?)\} PA=\$\{2:-(\d+)\} RA=\$\{3:-(\d+)\} PB=\$\{4:-(\d+)\} RB=\$\{5:-(\d+)\}$",
                         text, re.M)
    check(defaults, "the script's parameter line")
    body = text.split("# ---- recipe ----\n")[1].split("# ---- end of recipe ----\n")[0]
    return "T=%s PA=%s RA=%s PB=%s RB=%s" % defaults.groups(), body.splitlines()


def recipe_of_readme(first_line):
    """The README's indented block that starts with first_line, without its indent."""
    with open(README) as f:
        lines = f.read().splitlines()
    start = lines.index("    " + first_line)
    block = []
    for line in lines[start + 1:]:
        if not line.startswith("    "):
            break
        block.append(line[4:])
    return block


def body(test):
    parameters, script_lines = recipe_of_script()
    check_equal(recipe_of_readme(parameters), script_lines, "the README's recipe and scripts/try-testnet")
    if os.path.realpath(NODE_BINARY) != os.path.realpath(os.path.join(SOURCE_DIR, "build", "mosVantreld")):
        raise SkipTest("the recipe runs build/mosVantreld, and this build is elsewhere")

    workdir = os.path.join(test.tmpdir, "try")
    ports = [str(free_port()) for _ in range(4)]
    text, status, seconds = run_recipe(test, workdir, ports, 240)
    print(text)
    check_equal(status, 0, "exit status of the recipe")
    check("Imported 130 blocks from %s/chain.dat; exiting\n" % workdir in text, "the chain is imported")
    check("Imported 1 blocks from %s/chain.dat; exiting\n" % workdir in text, "the confirming block is imported")
    check(re.search(r'^    "confirmations" : 1,$', text, re.M), "the payment has its first confirmation: %s" % text)
    check("\n1000.00000000\n" in text, "b's balance is the payment")
    check(re.search(r'^    "flags" : "proof-of-stake', text, re.M), "b's best block is a staked one")
    check(re.search(r'^    "Errors" : "\d coins? (is|are) not staked: the stake reward would leave the money range",$',
                    text, re.M), "getstakinginfo names the refused coins")
    for name in ["a", "b"]:
        check(not os.path.exists(os.path.join(workdir, name, "testnet", "mosVantreld.pid")),
              "node %s has stopped" % name)

    # The same directory again: refused before anything in it changes.
    before = directory_state(workdir)
    text, status, seconds = run_recipe(test, workdir, ports, 30)
    check(status != 0 and "%s is not empty: each run needs a new directory." % workdir in text,
          "a second run in the same directory stops with its message:\n" + text)
    check(seconds < 20, "the second run stops at once (%.1f s)" % seconds)
    check_equal(directory_state(workdir), before, "the used directory after the refused run")

    # A port of a taken by something else: the node says so, and the wait ends with it.
    taken = socket.socket()
    taken.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)  # the first run's connections may linger
    taken.bind(("127.0.0.1", int(ports[0])))
    taken.listen(1)
    try:
        text, status, seconds = run_recipe(test, os.path.join(test.tmpdir, "taken"), ports, 90)
    finally:
        taken.close()
    check(status != 0 and "A node has stopped: see its message above" in text,
          "a run with a taken port stops with its message:\n" + text)
    check("Unable to bind" in text or "already in use" in text, "the node says why:\n" + text)
    check(seconds < 60, "the run with a taken port stops within its bound (%.1f s)" % seconds)


def run_recipe(test, workdir, ports, timeout):
    """Runs scripts/try-testnet; returns its output, exit status and duration."""
    env = test.node_environment()
    env["JOBS"] = "2"  # everything is built already: the recipe's build step has nothing to do
    started = time.monotonic()
    process = subprocess.Popen([SCRIPT, workdir] + ports, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, env=env, start_new_session=True)
    try:
        out, _ = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        # The script and the nodes it started are one process group of this test's own.
        os.killpg(process.pid, signal.SIGKILL)
        out, _ = process.communicate()
        raise TestFailure("the recipe did not end within %d s:\n%s" % (timeout, out.decode("utf-8", "replace")))
    return out.decode("utf-8", "replace"), process.returncode, time.monotonic() - started


def directory_state(top):
    """Every file below top with its size and modification time."""
    state = {}
    for folder, _, files in os.walk(top):
        for name in files:
            path = os.path.join(folder, name)
            info = os.stat(path)
            state[os.path.relpath(path, top)] = (info.st_size, info.st_mtime_ns)
    return state


if __name__ == "__main__":
    NodeTest("readme_recipe").main(body)
