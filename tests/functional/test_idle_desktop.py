#!/usr/bin/python3
"""The desktop program left alone on a private X server, its window shown and then
minimised: how often its window thread is woken, counted from /proc.

Nothing changes, so the thread has only its timers: the models' 500 ms polls, the block
age redrawn each second, the staking indicator every 30 s, and the look at the signal flag.
That look came five times a second and was most of the thread's wake-ups (360 a minute here,
shown or minimised; with three peers and staking 438 shown and 380 minimised); once a second
it leaves about 125 here (190 and 120 with the peers). A termination
signal still ends the program: the message handler turns the flag into a shutdown request
within its 100 ms pace, which the look only backs up.

Counts, not times: timers that a loaded machine delays fire later, not more often. The
figures of every thread are printed.
"""

import time

from framework import NodeTest, check, wait_until
from gui_util import desktop_session, start_desktop
from network import call
from test_idle_wakeups import stopped_in_order, wakeups_per_minute

SAMPLE_SECONDS = 20
# Wake-ups a minute allowed to the window thread (360 before, about 125 now).
MAX_WINDOW_THREAD_PER_MINUTE = 300


def window_thread_rate(node, what):
    pid = node.process.pid
    rates = wakeups_per_minute(pid, SAMPLE_SECONDS)
    print("  %s:" % what)
    for tid, (name, rate) in sorted(rates.items(), key=lambda item: -item[1][1]):
        if rate > 0:
            print("    %-18s %7d  %6.0f wake-ups a minute" % (name, tid, rate))
    check(pid in rates, "the window thread is counted")
    return rates[pid][1]


def body(test):
    with desktop_session(test) as xvfb:
        node = test.add_node()
        window = start_desktop(xvfb, node)
        wait_until(lambda: "addresses to peers.dat" in node.log_text(), 60, "the end of start-up")
        call(node, "getinfo")
        time.sleep(2)  # the first polls and the first drawing of the window are over

        shown = window_thread_rate(node, "window shown")
        xvfb._run(["xdotool", "windowminimize", str(window)])
        time.sleep(2)
        minimised = window_thread_rate(node, "window minimised")
        for what, rate in (("shown", shown), ("minimised", minimised)):
            check(rate <= MAX_WINDOW_THREAD_PER_MINUTE,
                  "the window thread of an idle program (window %s) wakes %.0f times a minute" % (what, rate))

        stopped_in_order(node)


if __name__ == "__main__":
    NodeTest("idle_desktop").main(body)
