#!/usr/bin/python3
"""The README's test-network recipe works as written: its lines are those of
scripts/try-testnet, which this runs on free loopback ports in a temporary directory, and
which ends with a payment between two nodes confirmed in a block."""

import os
import re
import signal
import subprocess

from framework import NODE_BINARY, SOURCE_DIR, NodeTest, SkipTest, TestFailure, check, check_equal, free_port

SCRIPT = os.path.join(SOURCE_DIR, "scripts", "try-testnet")
README = os.path.join(SOURCE_DIR, "README.md")


def recipe_of_script():
    """The parameter line of the script's defaults, and the recipe's lines."""
    with open(SCRIPT) as f:
        text = f.read()
    defaults = re.search(r"^T=\$\{1:-(\S+)\} PA=\$\{2:-(\d+)\} RA=\$\{3:-(\d+)\} PB=\$\{4:-(\d+)\} RB=\$\{5:-(\d+)\}$",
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
    env = test.node_environment()
    env["JOBS"] = "2"  # everything is built already: the recipe's build step has nothing to do
    process = subprocess.Popen([SCRIPT, workdir] + ports, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, env=env, start_new_session=True)
    try:
        out, _ = process.communicate(timeout=240)
    except subprocess.TimeoutExpired:
        # The script and the nodes it started are one process group of this test's own.
        os.killpg(process.pid, signal.SIGKILL)
        out, _ = process.communicate()
        raise TestFailure("the recipe did not end within 240 s:\n" + out.decode("utf-8", "replace"))
    text = out.decode("utf-8", "replace")
    print(text)
    check_equal(process.returncode, 0, "exit status of the recipe")
    check("Imported 30 blocks from %s/chain.dat; exiting\n" % workdir in text, "the chain is imported")
    check("Imported 1 blocks from %s/chain.dat; exiting\n" % workdir in text, "the confirming block is imported")
    check(re.search(r'^    "confirmations" : 1,$', text, re.M), "the payment has its first confirmation: %s" % text)
    check("\n1000.00000000\n" in text, "b's balance is the payment")
    for name in ["a", "b"]:
        check(not os.path.exists(os.path.join(workdir, name, "testnet", "mosVantreld.pid")),
              "node %s has stopped" % name)


if __name__ == "__main__":
    NodeTest("readme_recipe").main(body)
