#!/usr/bin/python3
"""The longest gap between the window's frames during an action, as the screen saw them.

Starts the application on a profile with bench/swap_gap's shim preloaded (it logs each buffer swap with a
monotonic timestamp), waits for its window, lets it settle, then performs the steps in order while the
pointer is nudged by a pixel every 25 ms: the window swaps only when something changed, so the nudges
keep frames coming and a gap means a frame that took that long. Prints the longest gap between two swaps
from the first step (or the last mark) until --after ms past the last, the swaps seen and the median gap.
Needs a display (run it under xvfb-run), xdotool, and for shots xwd and netpbm.

Steps (each one --step): key:<keys> (xdotool key, e.g. key:ctrl+k), type:<text>, click:<x>,<y>,
rclick:<x>,<y> (the right button), wheel:<x>,<y>,<notches> (negative notches scroll up), move:<x>,<y>,
wait:<ms>, shot:<png path> (the display as it is, through xwd and netpbm, to find where to click),
dialog:<title>:<text> (types into the desktop's file dialog of that title and presses Enter), mark (the
measurement starts here: the steps before it only lead to the action). Coordinates are the window's own.

Usage: bench/swap_gap/swap_gap.py --app PATH --shim PATH [--data-dir DIR] [--settle 3000] [--after 1000]
       --step ... [--step ...] [-- extra app arguments]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import windowed  # noqa: E402


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, check=False)


def window_of(proc, title, patience=30):
    started = time.monotonic()
    while time.monotonic() - started < patience:
        found = xdotool("search", "--all", "--onlyvisible", "--pid", str(proc.pid), "--name", f"^{title}$")
        if found.returncode == 0 and found.stdout.split():
            return found.stdout.split()[0]
        if proc.poll() is not None:
            raise SystemExit(f"the application ended with exit code {proc.returncode} before showing a window")
        time.sleep(0.01)
    raise SystemExit(f"the application showed no window in {patience} s")


class Nudger(threading.Thread):
    """Moves the pointer a pixel and back every 25 ms inside the window, around where it was put last."""

    def __init__(self, window):
        super().__init__(daemon=True)
        self.window = window
        self.at = (600, 400)
        self.stopping = threading.Event()

    def run(self):
        flip = 0
        while not self.stopping.wait(0.025):
            flip ^= 1
            x, y = self.at
            xdotool("mousemove", "--window", self.window, str(x + flip), str(y))


def perform(step, window, nudger):
    kind, _, value = step.partition(":")
    numbers = [int(v) for v in value.split(",")] if kind in ("click", "rclick", "wheel", "move") else []
    if kind == "key":
        xdotool("key", "--window", window, "--clearmodifiers", *value.split())
    elif kind == "type":
        xdotool("type", "--window", window, "--delay", "20", value)
    elif kind in ("click", "rclick", "move"):
        nudger.at = (numbers[0], numbers[1])
        xdotool("mousemove", "--window", window, str(numbers[0]), str(numbers[1]))
        if kind != "move":
            xdotool("click", "--window", window, "1" if kind == "click" else "3")
    elif kind == "wheel":
        nudger.at = (numbers[0], numbers[1])
        xdotool("mousemove", "--window", window, str(numbers[0]), str(numbers[1]))
        button = "5" if numbers[2] > 0 else "4"
        xdotool("click", "--window", window, "--repeat", str(abs(numbers[2])), "--delay", "30", button)
    elif kind == "wait":
        time.sleep(int(value) / 1000)
    elif kind == "shot":
        screenshot(value)
    elif kind == "dialog":
        answer_dialog(*value.split(":", 1))
    else:
        raise SystemExit(f"unknown step {step!r}: key:, type:, click:, rclick:, wheel:, move:, wait:, shot:, "
                         "dialog: or mark")


def answer_dialog(title, text, patience=20):
    """Types the text into the file dialog of that title (the desktop's own, another process) and presses
    Enter; the dialog's name box takes a whole path. A dialog still open a second later (its name box was
    not ready for the keys) is answered again."""
    started = time.monotonic()
    while time.monotonic() - started < patience:
        found = xdotool("search", "--onlyvisible", "--name", f"^{title}$")
        if found.returncode == 0 and found.stdout.split():
            dialog = found.stdout.split()[0]
            time.sleep(0.5)
            # The toolkit of the dialog ignores sent key events: focus it and type through XTEST.
            xdotool("windowfocus", "--sync", dialog)
            xdotool("key", "ctrl+a")
            xdotool("type", "--delay", "10", text)
            xdotool("key", "Return")
            for _ in range(20):
                time.sleep(0.05)
                if xdotool("search", "--onlyvisible", "--name", f"^{title}$").returncode != 0:
                    return
            continue
        time.sleep(0.05)
    raise SystemExit(f"the dialog named {title!r} was not answered in {patience} s")


def screenshot(path):
    """The whole display as a PNG (xwd and netpbm), for finding where to click."""
    dump = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
    pnm = subprocess.run(["xwdtopnm"], input=dump, capture_output=True, check=True).stdout
    with open(path, "wb") as out:
        out.write(subprocess.run(["pnmtopng"], input=pnm, capture_output=True, check=True).stdout)


def swaps(path):
    try:
        with open(path, encoding="ascii") as log:
            return [float(line) for line in log if line.strip()]
    except FileNotFoundError:
        return []


class Measured:
    """What one run saw: the longest gap and the median gap between frames (ms) from the first step until
    `after` ms past the last, the swaps in that span, the time from exec to the visible window (ms) and,
    when the window was closed, the time from the close to the process's end (ms)."""

    def __init__(self, longest, median, swaps_seen, span, shown, closed):
        self.longest, self.median, self.swaps, self.span = longest, median, swaps_seen, span
        self.shown, self.closed = shown, closed


def close_and_wait(proc, window, closer, patience=10):
    """Closes the window as a window manager would and gives the ms until the process ended."""
    begun = time.monotonic()
    subprocess.run([closer, window], check=True)
    try:
        proc.wait(timeout=patience)
    except subprocess.TimeoutExpired:
        return None
    return (time.monotonic() - begun) * 1000


def measure(app, shim, steps, data_dir=None, title="Quarnix Admin", settle=3000, after=1000, rest=(),
            closer=None):
    """Runs the application once and performs the steps; with `closer` (the built close_window) the
    window is then closed as a user closes it and the time to the process's end is measured."""
    scratch = tempfile.mkdtemp(prefix="qx-swap-gap-")
    try:
        log = os.path.join(scratch, "swaps.log")
        env = dict(os.environ, LD_PRELOAD=os.path.abspath(shim), QX_SWAP_LOG=log)
        env.setdefault("HOME", os.path.join(scratch, "home"))
        profile = data_dir or os.path.join(scratch, "profile")
        launched = time.monotonic()
        proc = subprocess.Popen([app, "--data-dir", profile, *rest], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, env=env)
        closed = None
        try:
            window = window_of(proc, title)
            shown = (time.monotonic() - launched) * 1000
            time.sleep(settle / 1000)
            if not swaps(log):
                raise SystemExit("no swap was logged: is the shim built and the window drawn through GLX?")
            nudger = Nudger(window)
            nudger.start()
            begun = time.monotonic()
            for step in steps:
                if step == "mark":
                    begun = time.monotonic()
                else:
                    perform(step, window, nudger)
            time.sleep(after / 1000)
            ended = time.monotonic()
            nudger.stopping.set()
            nudger.join()
            if closer:
                closed = close_and_wait(proc, window, closer)
        finally:
            if proc.poll() is None:
                windowed.stop(proc)
        # From the first step to the first swap, between swaps, and from the last to the end: a window
        # idle before the action swapped nothing, so the time before the first step is not a gap.
        during = [t for t in swaps(log) if begun <= t <= ended]
        series = [begun] + during + [ended]
        gaps = [(b - a) * 1000 for a, b in zip(series, series[1:])]
        return Measured(max(gaps), statistics.median(gaps), len(during), (ended - begun) * 1000, shown, closed)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--shim", required=True, help="the built swap_gap.so")
    parser.add_argument("--data-dir", help="the profile; a fresh one when absent")
    parser.add_argument("--title", default="Quarnix Admin")
    parser.add_argument("--settle", type=int, default=3000, help="ms after the window shows")
    parser.add_argument("--after", type=int, default=1000, help="ms measured past the last step")
    parser.add_argument("--step", action="append", default=[])
    parser.add_argument("rest", nargs="*", help="more arguments for the application")
    args = parser.parse_args()
    windowed.require_display()
    if not args.step:
        raise SystemExit("give at least one --step")
    seen = measure(args.app, args.shim, args.step, args.data_dir, args.title, args.settle, args.after, args.rest)
    print(f"{seen.swaps} swaps in {seen.span:.0f} ms (load {os.getloadavg()[0]:.2f}); "
          f"longest gap {seen.longest:.1f} ms; median gap {seen.median:.1f} ms")
    return 0


if __name__ == "__main__":
    sys.exit(main())
