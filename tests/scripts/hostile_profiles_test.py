#!/usr/bin/env python3
"""Starts the program on profiles whose files it must refuse, many times over, and checks that every run
ends with exit code 1 and the refusal's sentence on standard error: never a crash on the way out (a
library still loading on another thread while the exit tears the libraries down), whatever the timing.

Each case runs headless (the screen walk), then again inside a network namespace with only loopback where
the machine allows one (`unshare -n`), and one case runs windowed when a display is set.

Usage: hostile_profiles_test.py --app PATH [--runs N]
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading

OVER_THE_CAP = 4 * 1024 * 1024 + 1


def plant(folder, name, kind):
    path = os.path.join(folder, name)
    if kind == "larger than 4 MB":
        with open(path, "wb") as f:
            f.write(b" " * OVER_THE_CAP)
    elif kind == "a link loop":
        os.symlink(name, path)
    elif kind == "a link to /dev/zero":
        os.symlink("/dev/zero", path)
    elif kind == "truncated":
        with open(path, "w") as f:
            f.write('{"Url": "https://ins')
    elif kind == "a directory":
        os.mkdir(path)
    return path


def expected(path, kind):
    if kind == "truncated":
        return re.escape("%s is not a Quarnix connection: " % path)
    reason = {
        "larger than 4 MB": "it is larger than 4 MB.",
        "a link loop": "too many levels of symbolic links.",
        "a link to /dev/zero": "it is not a regular file.",
        "a directory": "it is not a regular file.",
    }[kind]
    return re.escape("Could not read '%s': %s" % (path, reason))


CASES = [("host-settings.json", k) for k in ("larger than 4 MB", "a link loop", "a link to /dev/zero", "a directory")]
CASES += [("install.json", k) for k in
          ("larger than 4 MB", "a link loop", "a link to /dev/zero", "truncated", "a directory")]


# A profile is open in one window at a time: the windowed runs on their one profile take turns, or
# all but one would be refused as a profile in use.
WINDOWED = threading.Lock()


def run(command, env, windowed=False):
    if windowed:
        with WINDOWED:
            return run(command, env)
    try:
        done = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, env=env, timeout=60)
        return done.returncode, done.stderr.decode(errors="replace")
    except subprocess.TimeoutExpired:
        return "timed out after 60 s", ""


def namespace_prefix():
    if not shutil.which("unshare"):
        return None, "unshare is not installed"
    probe = subprocess.run(["unshare", "-n", "true"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if probe.returncode != 0:
        return None, probe.stderr.decode(errors="replace").strip() or "unshare -n is not allowed here"
    return ["unshare", "-n"], None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--runs", type=int, default=200)
    args = parser.parse_args()
    app = os.path.abspath(args.app)
    work = tempfile.mkdtemp(prefix="hostile-profiles-")
    env = dict(os.environ, HOME=os.path.join(work, "home"))
    os.mkdir(env["HOME"])
    prefix, why_not = namespace_prefix()
    if why_not:
        print("skipped inside a network namespace: %s" % why_not)
    jobs = []
    for i, (name, kind) in enumerate(CASES):
        folder = os.path.join(work, "profile-%d" % i)
        os.mkdir(folder)
        path = plant(folder, name, kind)
        sentence = re.compile(r"^\[quarnix-admin\] " + expected(path, kind))
        walk = [app, "--data-dir", folder, "--screen-walk", os.path.join(work, "walk-%d" % i)]
        # An isolated profile reads its stored connection only when it may reach out.
        if name == "install.json":
            walk.append("--allow-remote")
        label = "%s %s" % (name, kind)
        jobs.append((label + ", walk", walk, sentence))
        if prefix:
            jobs.append((label + ", walk in a network namespace", prefix + walk, sentence))
        if i == 0 and os.environ.get("DISPLAY"):
            jobs.append((label + ", windowed", [app, "--data-dir", folder], sentence))
    windowed = {label for label, _, _ in jobs if label.endswith(", windowed")}
    failures = []
    counts = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        futures = {}
        for label, command, sentence in jobs:
            counts[label] = 0
            for _ in range(args.runs):
                futures[pool.submit(run, command, env, label in windowed)] = (label, sentence)
        for future in concurrent.futures.as_completed(futures):
            label, sentence = futures[future]
            code, err = future.result()
            counts[label] += 1
            if code != 1 or not sentence.search(err):
                failures.append("%s: exit %s, standard error %r" % (label, code, err[:300]))
    shutil.rmtree(work, ignore_errors=True)
    for label in counts:
        print("%s: %d runs" % (label, counts[label]))
    by_kind = {}
    for failure in failures:
        by_kind.setdefault(failure.split(": exit")[0], []).append(failure)
    for label, found in by_kind.items():
        print("%d of %d runs failed, first: %s" % (len(found), counts[label], found[0]))
    total = sum(counts.values())
    print("%d passed, %d failed" % (total - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
