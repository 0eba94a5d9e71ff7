#!/usr/bin/python3
"""A payment from the send page of mosVantrel-qt while RPC clients work on the same wallet.

The desktop program runs with its RPC server on, holding coins of a chain mined for the
test, beside a second, headless node that receives. Threads of RPC clients keep calling on
the desktop program: some pay small amounts to the second node with sendtoaddress, others
read getbalance, listunspent, listtransactions and getinfo. Meanwhile the send page pays
the second node as a user would (address, label and amount typed, both questions answered).

What the user expects holds: the typed text is painted and the questions show within a
bound, so the window neither freezes nor stops painting; every RPC call returns throughout
(a watchdog names the calls that hang and ends the program instead of letting the test
wait for CTest's timeout); every payment the wallet made, from either side, is taken by
the second node's memory pool and confirmed by a block mined there, none spending a coin
another one spent; the balance is the start less every payment and fee; the second node
received them all; the history shows the desktop payment; and nothing is written to the
program's error stream. An RPC payment refused for want of coins is fine when it says so."""

import csv
import io
import os
import subprocess
import threading
import time

from framework import NodeTest, TestFailure, check, check_equal, wait_until
from gui_util import geometry, in_desktop_session, read_png, start_paying_desktop, which
from network import RPCError, amount, call, wait_for_heights
from test_gui_send import SendPage, mine_block

BLOCKS = 40
GUI_PAYMENT = "1.25"
GUI_LABEL = "payroll"
RPC_PAYMENT = 0.01
PAYERS = 3
# RPC payments made before the user starts typing.
PAYMENTS_FIRST = 60
READS = ("getbalance", "listunspent", "listtransactions", "getinfo")
# One call that has not returned after this long means the program hangs: a wallet payment
# here takes milliseconds, even on a loaded machine far below this.
STALL_SECONDS = 30
# How long the screen may take to show what was typed, or a question to open.
SCREEN_SECONDS = 15
# The one refusal an RPC payment may honestly meet here: the coins ran out.
HONEST_REFUSALS = ("Insufficient funds",)


class RPCLoad:
    """Client threads calling on one node until stopped. Each call is made on a connection of
    its own with http.client (through network.call); what they did is kept for the checks,
    and a watchdog thread looks for calls that do not return."""

    def __init__(self, node, payee):
        self.node = node
        self.payee = payee
        self.stopping = threading.Event()
        self.lock = threading.Lock()
        self.payments = []   # txids of the RPC payments, in the order they returned
        self.refusals = []   # honest refusals of payments
        self.faults = []     # anything a user would not accept
        self.returned = {}   # method -> number of calls that returned
        self.running = {}    # thread name -> (method, monotonic start)
        self.stall = None    # the watchdog's verdict
        self.threads = [threading.Thread(target=self._pay, name="pay%d" % i) for i in range(PAYERS)]
        self.threads += [threading.Thread(target=self._read, args=(m,), name=m) for m in READS]
        self.watchdog = threading.Thread(target=self._watch, name="watchdog")

    def start(self):
        for t in self.threads:
            t.start()
        self.watchdog.start()

    def _call(self, method, *params):
        name = threading.current_thread().name
        with self.lock:
            self.running[name] = (method, time.monotonic())
        try:
            return call(self.node, method, *params, timeout=STALL_SECONDS * 3)
        finally:
            with self.lock:
                del self.running[name]
                self.returned[method] = self.returned.get(method, 0) + 1

    def _fault(self, text):
        with self.lock:
            self.faults.append(text)

    def _pay(self):
        while not self.stopping.is_set():
            try:
                txid = self._call("sendtoaddress", self.payee, RPC_PAYMENT)
                with self.lock:
                    self.payments.append(txid)
            except RPCError as e:
                if any(r in e.message for r in HONEST_REFUSALS):
                    with self.lock:
                        self.refusals.append(e.message)
                else:
                    self._fault("sendtoaddress refused: %s" % e)
            except Exception as e:  # a dropped connection, a timeout, a reply that is no JSON
                self._fault("sendtoaddress: %r" % e)
            self.stopping.wait(0.05)

    def _read(self, method):
        params = {"listtransactions": ("*", 20)}.get(method, ())
        while not self.stopping.is_set():
            try:
                value = self._call(method, *params)
                if method == "getbalance" and value < 0:
                    self._fault("getbalance answered %r" % value)
            except Exception as e:
                self._fault("%s: %r" % (method, e))
            self.stopping.wait(0.02)

    def _watch(self):
        while not self.stopping.wait(0.5):
            now = time.monotonic()
            with self.lock:
                hung = sorted((name, method, now - since) for name, (method, since) in self.running.items()
                              if now - since > STALL_SECONDS)
            if hung:
                self.stall = ("RPC calls did not return within %d s, the program hangs: %s" % (
                    STALL_SECONDS, ", ".join("%s (%s, %.0f s)" % h for h in hung)))
                self._end_hung_program()
                return

    def keep_stacks(self, name):
        """Writes each thread's stack of the program, where gdb is at hand, beside the node's
        output files, which the test's log directory keeps when the test fails."""
        process = self.node.process
        if process is None or process.poll() is not None or not which("gdb"):
            return
        try:
            dump = subprocess.run(["gdb", "-p", str(process.pid), "-batch", "-ex", "thread apply all bt"],
                                  stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        except subprocess.TimeoutExpired:
            return
        with open(os.path.join(self.node.test.tmpdir, "node%d-%s.stderr" % (self.node.index, name)), "wb") as f:
            f.write(dump.stdout)

    def _end_hung_program(self):
        """Keeps the hung program's stacks, then ends it, so that the test fails now with the
        verdict instead of waiting for calls that never return."""
        self.keep_stacks("hung-stacks")
        if self.node.process is not None and self.node.process.poll() is None:
            self.node.process.kill()

    def check_alive(self, what):
        if self.stall:
            raise TestFailure("%s: %s" % (what, self.stall))

    def payments_so_far(self):
        with self.lock:
            return len(self.payments)

    def calls_so_far(self):
        with self.lock:
            return sum(self.returned.values())

    def stop(self):
        self.stopping.set()
        for t in self.threads + [self.watchdog]:
            t.join(STALL_SECONDS * 4)
        self.check_alive("while the RPC clients finished")
        check(not any(t.is_alive() for t in self.threads), "every RPC client thread ended")


# The send page's payment row on the 1024x768 screen (x0, y0, x1, y1): what is typed shows
# there. The page's balance beneath it changes with every RPC payment, so a change of the
# whole screen proves nothing about the row.
ROW_AREA = (110, 30, 890, 160)


def area_pixels(image, area):
    _, _, rows = image
    x0, y0, x1, y1 = area
    return [row[3 * x0:3 * x1] for row in rows[y0:y1]]


class LoadedSendPage(SendPage):
    """The send page, its screenshots named for this test (tests run side by side), each
    taken once the screen shows the step that was just typed or asked."""

    def __init__(self, xvfb, window, load):
        super().__init__(xvfb, window)
        self.load = load

    def shot(self, name):
        self.load.check_alive("taking screenshot %s" % name)
        self.xvfb.screenshot(name)
        return read_png(self.xvfb.screenshot_path(name))

    def shot_when_painted(self, name, area, unlike):
        """A screenshot once the area shows something that none of the earlier screenshots
        unlike showed there: proof that the window painted the step within the bound."""
        earlier = [area_pixels(image, area) for image in unlike]
        deadline = time.monotonic() + SCREEN_SECONDS
        while True:
            image = self.shot(name)
            if all(area_pixels(image, area) != pixels for pixels in earlier):
                return image
            check(time.monotonic() < deadline,
                  "the window painted nothing new in %r within %d s (%s) under the RPC load"
                  % (area, SCREEN_SECONDS, name))
            time.sleep(0.2)

    def question(self, title, name, unlike):
        """Waits for the question box and for its contents on the screen (mapped is not yet
        painted); returns the box, its screenshot and the seconds it took."""
        started = time.monotonic()
        try:
            box = self.xvfb.wait_for_window(title, timeout=SCREEN_SECONDS)
        except TestFailure:
            self.shot(name + "-missing")
            self.load.keep_stacks("stacks-without-" + name)
            raise
        left, top, width, height = geometry(self.xvfb, box)
        area = (max(left, 0), max(top, 0), min(left + width, 1024), min(top + height, 768))
        image = self.shot_when_painted(name, area, unlike)
        return box, image, time.monotonic() - started


def run(test, xvfb):
    gui, window, other = start_paying_desktop(test, xvfb, BLOCKS)
    start_balance = amount(call(gui, "getbalance"))
    check(start_balance > amount(float(GUI_PAYMENT)) * 2, "the desktop wallet holds coins of the chain")
    gui_address = call(other, "getnewaddress")
    rpc_address = call(other, "getnewaddress")
    check_equal(call(gui, "getrawmempool"), [], "the memory pool before the payments")

    load = RPCLoad(gui, rpc_address)
    page = LoadedSendPage(xvfb, window, load)
    page.key("alt+2")
    time.sleep(0.5)
    empty = page.shot("guirpc-send-empty")

    load.start()
    try:
        # The user starts once the script has been paying for a while: the wallet then has a
        # long history of unconfirmed payments, and the desktop program has followed each.
        wait_until(lambda: load.check_alive("the first RPC payments") or load.payments_so_far() >= PAYMENTS_FIRST,
                   60, "the first RPC payments", interval=0.2)

        # Typed under the load, each field painted before the next one is typed.
        page.replace("alt+t", gui_address)
        typed = page.shot_when_painted("guirpc-send-address", ROW_AREA, [empty])
        page.replace("alt+l", GUI_LABEL)
        typed = page.shot_when_painted("guirpc-send-label", ROW_AREA, [typed])
        page.set_amount(GUI_PAYMENT)
        filled = page.shot_when_painted("guirpc-send-filled", ROW_AREA, [typed])

        payments_before = load.payments_so_far()
        page.key("alt+e")
        box, confirm, waited = page.question(r"^Confirm send coins$", "guirpc-send-confirm", [filled])
        page.xvfb.key(box, "alt+y")
        fee_box, fee, waited_fee = page.question(r"^Confirm transaction fee$", "guirpc-send-fee", [filled, confirm])
        # The RPC payments go on while the question is open, as they would behind a user
        # who reads it: the wallet is not held for the dialog.
        wait_until(lambda: load.check_alive("the fee question") or load.payments_so_far() >= payments_before + 5,
                   SCREEN_SECONDS, "RPC payments while the fee question is open", interval=0.1)
        page.xvfb.key(fee_box, "Return")

        def gui_payment():
            load.check_alive("the desktop payment")
            if xvfb.find_windows(r"^Send Coins$"):
                page.question(r"^Send Coins$", "guirpc-send-refused", [filled, confirm, fee])
                raise TestFailure("the send page refused the payment under the RPC load (guirpc-send-refused.png)")
            return [t for t in call(gui, "listtransactions", "*", 100000)
                    if t["category"] == "send" and t["address"] == gui_address]
        sends = wait_until(gui_payment, SCREEN_SECONDS, "the desktop payment in the wallet", interval=0.2)
        check_equal(len(sends), 1, "payments of the send page")
        gui_txid = sends[0]["txid"]
        # The page cleared itself for the next payment.
        page.shot_when_painted("guirpc-send-done", ROW_AREA, [filled])

        # The load goes on a little after the payment: the program still answers.
        calls_after = load.calls_so_far()
        wait_until(lambda: load.check_alive("after the payment") or load.calls_so_far() >= calls_after + 20,
                   STALL_SECONDS, "RPC calls after the desktop payment", interval=0.2)
    finally:
        load.stop()
    check_equal(load.faults, [], "RPC calls that failed under the load")
    check(load.payments, "RPC payments went through")
    print("under the load: %d RPC payments, %d refused for want of coins, %s calls; questions shown after "
          "%.1f and %.1f s" % (len(load.payments), len(load.refusals), load.returned, waited, waited_fee))

    # Every payment the wallet made: the desktop one and the RPC ones, each once.
    sent = [t for t in call(gui, "listtransactions", "*", 100000) if t["category"] == "send"]
    sent_txids = [t["txid"] for t in sent]
    check_equal(len(sent_txids), len(set(sent_txids)), "payments listed once each")
    check_equal(sorted(sent_txids), sorted(load.payments + [gui_txid]), "the wallet's payments")

    # None spends a coin another spent: the second node's memory pool takes each, and a
    # block mined there confirms them all on both nodes.
    deadline = time.monotonic() + 30
    while True:
        missing = sorted(set(sent_txids) - set(call(other, "getrawmempool")))
        if not missing:
            break
        check(time.monotonic() < deadline, "payments the second node's memory pool did not take within 30 s: %s"
              % ", ".join(missing))
        time.sleep(0.5)
    mine_block(other)
    tip = call(other, "getblock", call(other, "getbestblockhash"))
    check_equal(sorted(set(sent_txids) - set(tip["tx"])), [], "payments left out of the block")
    wait_for_heights([gui], BLOCKS + 1, timeout=60)
    for t in call(gui, "listtransactions", "*", 100000):
        if t["category"] == "send":
            check(t["confirmations"] >= 1, "payment %s confirmed in the desktop wallet: %r" % (t["txid"], t))
    check_equal(call(gui, "getrawmempool"), [], "the desktop node's memory pool after the block")

    # The balance is the start less every payment and fee.
    spent = sum(-amount(t["amount"]) - amount(t["fee"]) for t in sent)
    end_balance = amount(call(gui, "getbalance"))
    check_equal(end_balance, start_balance - spent, "the balance after the payments")
    print("balance: %.8f KUVAR at the start, %.8f at the end (the overview's Available)"
          % (start_balance / 1e8, end_balance / 1e8))
    check_equal(amount(call(other, "getreceivedbyaddress", gui_address, 1)), amount(float(GUI_PAYMENT)),
                "the desktop payment received, confirmed")
    check_equal(amount(call(other, "getreceivedbyaddress", rpc_address, 1)),
                amount(RPC_PAYMENT) * len(load.payments), "the RPC payments received, confirmed")
    check_equal(call(gui, "getaccount", gui_address), GUI_LABEL, "the label in the sender's address book")

    check_history(test, xvfb, window, gui, gui_txid, gui_address, len(sent_txids))
    xvfb.key(window, "alt+1")
    time.sleep(1.0)
    page.shot("guirpc-overview")

    check_equal(gui.stop(), 0, "exit status of the desktop program")
    check_equal(gui.stderr_text(), "", "the desktop program's error stream")


def check_history(test, xvfb, window, gui, gui_txid, gui_address, payment_count):
    """The history page lists every payment, the desktop one with its label; read through
    File > Export, which writes the rows the page's model holds."""
    xvfb.key(window, "alt+4")
    time.sleep(1.0)
    xvfb.screenshot("guirpc-history")
    path = os.path.join(test.tmpdir, "history.csv")
    data = xvfb.export_through_file_menu(window, r"^Export Transaction Data$", path, process=gui.process)
    rows = list(csv.reader(io.StringIO(data.decode("utf-8"))))[1:]
    sent = [row for row in rows if row[2] == "Sent to"]
    check_equal(len(sent), payment_count, "rows of payments in the history")
    mine = [row for row in sent if row[6].startswith(gui_txid + "-")]
    check_equal(len(mine), 1, "rows of the desktop payment in the history")
    confirmed, _, _, label, address, shown, _ = mine[0]
    check_equal((confirmed, label, address), ("true", GUI_LABEL, gui_address), "the desktop payment's row")
    check(shown.startswith("-" + GUI_PAYMENT), "the desktop payment's amount in the history: %s" % shown)


if __name__ == "__main__":
    NodeTest("gui_send_during_rpc").main(in_desktop_session(run))
