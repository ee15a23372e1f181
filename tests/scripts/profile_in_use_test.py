#!/usr/bin/env python3
"""A profile is open in one window at a time, through the real executable under the suite's display: a
second start on a profile in use ends with exit 1 and the sentence naming the folder within 20 seconds
(the default profile and a --data-dir one); once the first window is killed with SIGKILL, the next start
opens and stays open; with --walk, the screen walk runs on the profile in use.

Usage: profile_in_use_test.py --app PATH [--walk]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
import windowed  # noqa: E402

BOUND = 20.0
# A start that is still running after this long opened its window rather than refusing the profile.
OPENED_AFTER = 4.0


def start(command, env):
    return subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, env=env)


def stays_open(process):
    try:
        process.wait(timeout=OPENED_AFTER)
        return False
    except subprocess.TimeoutExpired:
        return True


def finish(process):
    if process.poll() is None:
        windowed.stop(process)
    return process.returncode, process.stderr.read().decode(errors="replace")


def check_profile(app, label, profile_args, folder, env, walk, work, failures):
    first = start([app] + profile_args, env)
    if not stays_open(first):
        code, err = finish(first)
        failures.append("%s: the first window did not open: exit %s, %r" % (label, code, err[:300]))
        return
    began = time.monotonic()
    try:
        second = subprocess.run([app] + profile_args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, env=env, timeout=BOUND)
        took = time.monotonic() - began
        err = second.stderr.decode(errors="replace")
        sentence = "[quarnix-admin] The profile '%s' is open in another window" % folder
        if second.returncode != 1 or sentence not in err:
            failures.append("%s: the second start: exit %s, %r" % (label, second.returncode, err[:300]))
        print("%s: the second start ended in %.2f s with exit %s" % (label, took, second.returncode))
    except subprocess.TimeoutExpired:
        failures.append("%s: the second start was still running after %.0f s" % (label, BOUND))
    if walk:
        out = os.path.join(work, "walk")
        walked = subprocess.run([app] + profile_args + ["--screen-walk", out], stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, timeout=600)
        if walked.returncode != 0:
            failures.append("%s: the walk on the profile in use: exit %s, %r"
                            % (label, walked.returncode, walked.stderr.decode(errors="replace")[-300:]))
        else:
            print("%s: the walk on the profile in use ended with exit 0" % label)
    first.kill()
    first.wait()
    after = start([app] + profile_args, env)
    if stays_open(after):
        code, err = finish(after)
        print("%s: after SIGKILL of the first window, a new start opened (closed with exit %s)" % (label, code))
        if code != 0:
            failures.append("%s: the start after the kill closed with exit %s, %r" % (label, code, err[:300]))
    else:
        code, err = finish(after)
        failures.append("%s: after SIGKILL, the next start ended: exit %s, %r" % (label, code, err[:300]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--walk", action="store_true")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        print("skipped: no display")
        return 0
    app = os.path.abspath(args.app)
    work = tempfile.mkdtemp(prefix="profile-in-use-")
    env = dict(os.environ, HOME=os.path.join(work, "home"))
    os.mkdir(env["HOME"])
    failures = []
    try:
        isolated = os.path.join(work, "profile")
        check_profile(app, "--data-dir", ["--data-dir", isolated], isolated, env, args.walk, work, failures)
        default = os.path.join(env["HOME"], ".tirsane", "haulvane-admin")
        check_profile(app, "the default profile", [], default, env, False, work, failures)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print(failure)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
