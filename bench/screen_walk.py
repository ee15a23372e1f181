#!/usr/bin/python3
"""Frame time and cold start of the screen walk, measured on the optimised executable.

Runs `quarnix-admin --data-dir <fresh profile> --screen-walk <out>` several times and prints:
- per screen, the five renders' milliseconds from the walk's report (median over the runs), and the
  slowest screen against the target of 20 ms;
- the cold start: from just before the process starts to the moment its first PNG is in place (the
  earliest PNG's modification time), against the target of 300 ms;
- the floor in the same runs: a bare fontconfig + Cairo + text → PNG process (bench/cairo_floor) timed
  the same way, and the walk's cold start as a multiple of it (target: within 1.3×).

Usage: bench/screen_walk.py [--build-dir build/walk-rel] [--runs 10] [--no-build]
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FRAME_TARGET_MS = 20.0
COLD_START_TARGET_MS = 300.0
FLOOR_RATIO_TARGET = 1.3
SCREEN_LINE = re.compile(r"^ok {6}(?P<screen>.+?)  [0-9.]+ % ink  +(?P<ms>[0-9.]+) ms$")


def build(build_dir):
    if not os.path.exists(os.path.join(build_dir, "build.ninja")):
        subprocess.run(["cmake", "-S", ROOT, "-B", build_dir, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                        "-DQX_BUILD_BENCH=ON", "-DQX_BUILD_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build_dir, "--target", "quarnix-admin", "cairo_floor", "-j3"], check=True,
                   stdout=subprocess.DEVNULL)


def floor_once(floor, scratch):
    out = os.path.join(scratch, "floor.png")
    started = time.time_ns()
    subprocess.run([floor, out], check=True)
    return (os.stat(out).st_mtime_ns - started) / 1e6


def walk_once(app, scratch):
    profile = os.path.join(scratch, "profile")
    out = os.path.join(scratch, "out")
    env = dict(os.environ, HOME=os.path.join(scratch, "home"))
    os.makedirs(env["HOME"], exist_ok=True)
    started = time.time_ns()
    done = subprocess.run([app, "--data-dir", profile, "--screen-walk", out], env=env, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"the screen walk exited with {done.returncode}:\n{done.stdout}{done.stderr}")
    pngs = [os.path.join(out, name) for name in os.listdir(out) if name.endswith(".png")]
    if not pngs:
        sys.exit("the screen walk wrote no PNG")
    first_png_ns = min(os.stat(png).st_mtime_ns for png in pngs)
    with open(os.path.join(out, "screen-walk.txt"), encoding="utf-8", newline="") as report:
        lines = report.read().split("\r\n")
    screens = {}
    for line in lines[1:]:
        match = SCREEN_LINE.match(line)
        if match:
            screens[match.group("screen")] = float(match.group("ms"))
    return (first_png_ns - started) / 1e6, screens


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build", "walk-rel"))
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--no-build", action="store_true")
    args = parser.parse_args()
    if not args.no_build:
        build(args.build_dir)
    app = os.path.join(args.build_dir, "apps", "quarnix-admin", "quarnix-admin")
    floor = os.path.join(args.build_dir, "bench", "cairo_floor")

    cold_starts = []
    floors = []
    per_screen = {}
    for _ in range(args.runs):
        scratch = tempfile.mkdtemp(prefix="screen-walk-bench-")
        try:
            floors.append(floor_once(floor, scratch))
            cold, screens = walk_once(app, scratch)
        finally:
            shutil.rmtree(scratch, ignore_errors=True)
        cold_starts.append(cold)
        for screen, ms in screens.items():
            per_screen.setdefault(screen, []).append(ms)

    print(f"screen walk, {args.runs} runs of {app} (load {os.getloadavg()[0]:.2f})")
    print("five renders per screen (median / max ms):")
    for screen, samples in per_screen.items():
        print(f"  {screen:<40} {statistics.median(samples):7.1f} {max(samples):7.1f}")
    slowest, samples = max(per_screen.items(), key=lambda item: statistics.median(item[1]))
    slowest_ms = statistics.median(samples)
    verdict = "within" if slowest_ms < FRAME_TARGET_MS else "OVER"
    print(f"slowest screen: {slowest}, {slowest_ms:.1f} ms median ({verdict} the {FRAME_TARGET_MS:.0f} ms target)")
    cold_ms = statistics.median(cold_starts)
    verdict = "within" if cold_ms < COLD_START_TARGET_MS else "OVER"
    print(f"cold start to first PNG: {cold_ms:.0f} ms median, {min(cold_starts):.0f} to {max(cold_starts):.0f} ms "
          f"({verdict} the {COLD_START_TARGET_MS:.0f} ms target)")
    floor_ms = statistics.median(floors)
    ratio = cold_ms / floor_ms
    verdict = "within" if ratio <= FLOOR_RATIO_TARGET else "OVER"
    print(f"floor (fontconfig + Cairo + text → PNG): {floor_ms:.0f} ms median, {min(floors):.0f} to "
          f"{max(floors):.0f} ms; the walk's cold start is {ratio:.2f}× it ({verdict} the {FLOOR_RATIO_TARGET}× target)")


if __name__ == "__main__":
    main()
