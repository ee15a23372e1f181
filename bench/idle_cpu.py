#!/usr/bin/python3
"""CPU the application burns while nobody touches it.

Starts `quarnix-admin` on a fresh isolated profile (Home; with --connect the start screen; and a new chat,
whose composer holds the keyboard with its caret blinking), waits for it to settle, then reads the
process's CPU time (user + system, every thread) from /proc/<pid>/stat over a measuring window, and
prints CPU-seconds per second for each screen, min / median / max over the runs. The new chat is
reached with xdotool, pressing the Chat module's rail icon and then New Chat at the 1280 × 820 window's
places of them.
The floor beside it is a bare window that draws every display refresh (bench/glfw_floor --redraw),
what a loop that never sleeps costs.

Needs a display (run it under xvfb-run). With --bound, exits 1 when a screen's median is above it: CI
runs it so that a regression to a busy loop fails.

Usage: bench/idle_cpu.py --app PATH [--floor PATH] [--runs 3] [--settle 3] [--seconds 5] [--bound 0.1]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import windowed

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def press(proc, presses):
    """Clicks each (x, y) of the process's window in turn, then moves the pointer off them."""
    window = None
    for _ in range(100):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)],
                               capture_output=True, text=True)
        if found.stdout.strip():
            window = found.stdout.split()[0]
            break
        time.sleep(0.1)
    if window is None:
        raise SystemExit("the window did not show")
    for x, y in presses:
        subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"], check=True)
        time.sleep(1.5)
    # Away from what was pressed, so no hover stays.
    subprocess.run(["xdotool", "mousemove", "--window", window, "900", "400"], check=True)
    time.sleep(1.5)


def measure(command, settle, seconds, env, presses=()):
    proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    try:
        time.sleep(settle)
        if proc.poll() is not None:
            raise SystemExit(f"{command[0]} ended early with exit code {proc.returncode}")
        if presses:
            press(proc, list(presses))
        start_cpu, start = cpu_seconds(proc.pid), time.monotonic()
        time.sleep(seconds)
        return (cpu_seconds(proc.pid) - start_cpu) / (time.monotonic() - start)
    finally:
        windowed.stop(proc)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--floor")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--settle", type=float, default=3)
    parser.add_argument("--seconds", type=float, default=5)
    parser.add_argument("--bound", type=float)
    args = parser.parse_args()
    windowed.require_display()

    scratch = tempfile.mkdtemp(prefix="qx-idle-")
    try:
        env = dict(os.environ, HOME=os.path.join(scratch, "home"))
        # The Chat module's icon on the rail, then its New Chat.
        new_chat = [(24, 243), (126, 66)]
        cases = [("start screen", ["--connect"], ()), ("Home", [], ()),
                 ("a caret in a new chat's composer", [], new_chat)]
        figures = {}
        for name, extra, presses in cases:
            figures[name] = []
            for run in range(args.runs):
                profile = os.path.join(scratch, f"profile-{len(figures)}-{run}")
                command = [args.app, "--data-dir", profile] + extra
                figures[name].append(measure(command, args.settle, args.seconds, env, presses))
        if args.floor:
            figures["floor: a window drawn every refresh"] = [
                measure([args.floor, "--redraw"], args.settle, args.seconds, env) for _ in range(args.runs)]
        load = os.getloadavg()[0]
        print(f"idle CPU-seconds per second ({args.runs} runs of {args.seconds:g} s after {args.settle:g} s, "
              f"load {load:.2f})")
        failed = False
        for name, values in figures.items():
            median = statistics.median(values)
            print(f"  {name:<40} min {min(values):.4f}  median {median:.4f}  max {max(values):.4f}")
            if args.bound is not None and not name.startswith("floor") and median > args.bound:
                print(f"  {name}: above the bound of {args.bound:g}")
                failed = True
        return 1 if failed else 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
