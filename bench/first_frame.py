#!/usr/bin/python3
"""Time from exec to the application's first frame on screen, beside a bare window's.

The window is shown right after its first frame is drawn (a window with nothing drawn within half a
second is shown anyway), so the moment the window becomes visible is the moment its first frame is
there. Each run starts the process and asks `xdotool search --onlyvisible` every few milliseconds until
a window of that process (by its process id, so that other instances on the same display are never
taken for it) is visible; the floor is bench/glfw_floor --first-frame, a bare GLFW window with the
application's context hints that clears, swaps and shows. Prints min / median / max of both and their
ratio (target: within 1.1×). Needs a display (run it under xvfb-run).

Usage: bench/first_frame.py --app PATH --floor PATH [--runs 9]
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


def shown_after(command, title, env):
    # The program's standard error goes to a file, read only when the start failed: its sentence says why.
    with tempfile.TemporaryFile() as errors:
        started = time.monotonic()
        proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=errors, env=env)
        try:
            while time.monotonic() - started < 30:
                found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(proc.pid),
                                        "--name", f"^{title}$"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                if found.returncode == 0:
                    return (time.monotonic() - started) * 1000
                if proc.poll() is not None:
                    failed(command, errors, f"ended with exit code {proc.returncode} before showing a window")
                time.sleep(0.003)
            failed(command, errors, "showed no window in 30 s")
        finally:
            windowed.stop(proc)


def failed(command, errors, what):
    errors.seek(0)
    said = errors.read().decode("utf-8", "replace").strip()
    raise SystemExit(f"{command[0]} {what}" + (f"; its standard error:\n{said}" if said else
                                                 " (nothing on its standard error)"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--runs", type=int, default=9)
    args = parser.parse_args()
    windowed.require_display()
    scratch = tempfile.mkdtemp(prefix="qx-first-frame-")
    try:
        env = dict(os.environ, HOME=os.path.join(scratch, "home"))
        app, floor = [], []
        for run in range(args.runs):
            floor.append(shown_after([args.floor, "--first-frame"], "floor", env))
            profile = os.path.join(scratch, f"profile-{run}")
            app.append(shown_after([args.app, "--data-dir", profile], "Quarnix Admin", env))
        print(f"exec to first frame shown, ms ({args.runs} runs, load {os.getloadavg()[0]:.2f})")
        for name, values in (("quarnix-admin (Home)", app), ("floor: bare GLFW window", floor)):
            print(f"  {name:<28} min {min(values):7.1f}  median {statistics.median(values):7.1f}  "
                  f"max {max(values):7.1f}")
        ratio = statistics.median(app) / statistics.median(floor)
        print(f"  ratio {ratio:.2f}× ({'within' if ratio <= 1.1 else 'OVER'} the 1.1× target)")
        return 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
