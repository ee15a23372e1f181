#!/usr/bin/python3
"""The real window's figures with many stored items, the way a user meets them.

Each case writes a chat profile with many items (bench/window_profiles.py) under /tmp, starts the
application on it with the swap logger preloaded (bench/swap_gap), leads to the action by keys and
clicks, marks, performs the action, and prints the longest gap between two frames from the mark on beside
the case's bound, PASS or FAIL. A case may bound more: the time from exec to the visible window, or from
the window's close to the process's end. Each case runs --runs times and reports the median. The profile
is removed after its case. Needs a display at 1600 x 1000 (run it under
`xvfb-run -a -s "-screen 0 1600x1000x24"`), xdotool, and the `swap_gap` and `close_window` targets built.

Clicks are at the window's own coordinates at its first size (1280 x 820) on a fresh profile's layout:
when the layout moves, run with --shots and look where the steps led.

Usage: bench/window_checks.py [--build build/default] [--runs 3] [--only a,b,...] [--keep] [--shots DIR]
"""

import argparse
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "swap_gap"))
import swap_gap  # noqa: E402
import window_profiles as profiles  # noqa: E402
import windowed  # noqa: E402


class Case:
    """A profile maker and its count, the steps (a "mark" where the measured action begins), the bound on
    the longest gap (ms), optional bounds on the first frame and on the close (ms), and an optional proof
    that the action did its work: `done` is (what it shows, a question taking the case, the run's profile
    and the scratch folder), so that a click that missed its button never passes."""

    def __init__(self, key, title, maker, count, steps, bound, first_frame=None, close=None, done=None):
        self.key, self.title, self.maker, self.count = key, title, maker, count
        self.steps, self.bound = steps, bound
        self.first_frame, self.close, self.done = first_frame, close, done


def export_written(case, profile, scratch):
    del case, profile
    path = os.path.join(scratch, "export.json")
    written = os.path.isfile(path) and os.path.getsize(path) > 0
    if os.path.exists(path):
        os.remove(path)
    return written


def workflow_copied(case, profile, scratch):
    del scratch
    stored = os.listdir(os.path.join(profile, "cache", "workflows"))
    return sum(1 for name in stored if name.endswith(".json")) > case.count


# Where the chat module's rail, pages and buttons sit in the window at its first size.
CHAT = "click:24,243"
CHAT_SETTINGS = "click:120,760"
CHAT_PROJECTS = "click:120,173"
CHAT_WORKFLOWS = "click:127,246"
NEW_CHAT = "click:126,65"
STAGED_LINK = "click:671,760"
DATA_SYNC = "click:359,278"
EXPORT_ALL = "click:740,434"
ADVANCED = "click:353,309"
EDIT_AS_JSON = "click:1193,70"
NO_PROJECT = "click:421,126"
FIRST_LIBRARY_ROW = "rclick:329,157"
DUPLICATE = "click:368,203"
FIRST_STEP = "click:733,415"
AGENT_PICKER = "click:1148,285"
WORKFLOW_NAME = "click:1148,229"
WORKFLOW_DESCRIPTION = "click:1148,308"
EMPTY_CANVAS = "click:733,238"

CASES = [
    Case("a", "staged drawer, 100,000 prompts, opened and closed with Escape", profiles.staged_prompts, 100_000,
         [CHAT, "wait:1500", NEW_CHAT, "wait:1500", "mark", STAGED_LINK, "wait:800", "key:Escape"], 300,
         close=3000),
    Case("b", "100,000 skills: first frame, then the Settings click", profiles.skills, 100_000,
         [CHAT, "wait:1500", "mark", CHAT_SETTINGS], 300, first_frame=2000),
    Case("c", "Home's \"No project\" menu, 100,000 projects", profiles.projects, 100_000,
         [CHAT, "wait:4000", "mark", NO_PROJECT, "wait:800", "key:Escape"], 300),
    Case("d", "Data & sync, Export all sessions, 100,000 chats", profiles.sessions, 100_000,
         [CHAT, "wait:2000", CHAT_SETTINGS, "wait:1000", DATA_SYNC, "wait:800", EXPORT_ALL,
          "dialog:Export all sessions:{scratch}/export.json", "mark", "wait:3000"], 300,
         done=("file written", export_written)),
    Case("e", "Duplicate, 100,000 workflows", profiles.workflows, 100_000,
         [CHAT, "wait:1500", CHAT_WORKFLOWS, "wait:2000", FIRST_LIBRARY_ROW, "wait:500", "mark", DUPLICATE,
          "wait:2000"], 300, done=("copy stored", workflow_copied)),
    Case("f", "the inspector's agent picker, 100,000 agents", profiles.workflows_and_agents, 100_000,
         [CHAT, "wait:1500", CHAT_WORKFLOWS, "wait:2000", FIRST_STEP, "wait:800", "mark", AGENT_PICKER,
          "wait:800", "key:Escape"], 300),
    Case("g", "Edit as JSON, 50 MB settings file", profiles.big_settings, 50,
         [CHAT, "wait:1500", CHAT_SETTINGS, "wait:1500", ADVANCED, "wait:800", "mark", EDIT_AS_JSON, "wait:2000"],
         300),
    Case("h", "Settings, Accounts, 10,000 accounts", profiles.accounts, 10_000,
         [CHAT, "wait:1500", "mark", CHAT_SETTINGS], 200),
    Case("j", "the Projects page, one project of 35,000 documents", profiles.project_documents, 35_000,
         [CHAT, "wait:1500", "mark", CHAT_PROJECTS], 200),
    # Thirty edits that do not coalesce: the step the arrow selects deleted, then a letter typed in the
    # workflow's name, in turn; then the focus back on the canvas and ten undos.
    Case("k", "ten undos after 30 edits, 100,000 steps", profiles.long_workflow, 100_000,
         [CHAT, "wait:1500", CHAT_WORKFLOWS, "wait:4000",
          *[s for _ in range(15) for s in (EMPTY_CANVAS, "wait:200", "key:Right Delete", WORKFLOW_NAME,
                                           "wait:200", "type:a")],
          "wait:2000", EMPTY_CANVAS, "wait:1000", "mark", *["key:ctrl+z"] * 10], 150),
]


def run_case(case, build, runs, keep, shots):
    app = os.path.join(build, "apps", "quarnix-admin", "quarnix-admin")
    shim = os.path.join(build, "bench", "swap_gap.so")
    closer = os.path.join(build, "bench", "close_window")
    scratch = tempfile.mkdtemp(prefix=f"qx-window-{case.key}-", dir="/tmp")
    try:
        profile = os.path.join(scratch, "profile")
        made = time.monotonic()
        case.maker(profile, case.count)
        made = time.monotonic() - made
        seen = []
        for run in range(runs):
            # Each run starts on the profile as made: an action that writes (a duplicate) would grow it.
            run_profile = os.path.join(scratch, "run")
            shutil.rmtree(run_profile, ignore_errors=True)
            shutil.copytree(profile, run_profile, symlinks=True)
            steps = [s.format(scratch=scratch) for s in case.steps]
            if shots:
                # The display just before the action and once it is over, to see that the steps led there.
                at = steps.index("mark") if "mark" in steps else 0
                steps[at:at] = [f"shot:{shots}/{case.key}-{run}-before.png"]
                steps.append(f"shot:{shots}/{case.key}-{run}-after.png")
            result = swap_gap.measure(app, shim, steps, data_dir=run_profile, settle=3000, after=1000,
                                      closer=closer if case.close else None)
            seen.append((result, case.done[1](case, run_profile, scratch) if case.done else None))
        report(case, seen, made)
        return all(passed(case, result, done) for result, done in seen)
    finally:
        if not keep:
            shutil.rmtree(scratch, ignore_errors=True)


def passed(case, result, done):
    return (result.longest <= case.bound and (case.first_frame is None or result.shown <= case.first_frame)
            and (case.close is None or (result.closed is not None and result.closed <= case.close))
            and done is not False)


def report(case, seen, made):
    longest = statistics.median(r.longest for r, _ in seen)
    parts = [f"({case.key}) {case.title}: longest gap {longest:.0f} ms (runs "
             + ", ".join(f"{r.longest:.0f}" for r, _ in seen) + f"), bound {case.bound} ms"]
    if case.first_frame is not None:
        shown = statistics.median(r.shown for r, _ in seen)
        parts.append(f"first frame {shown:.0f} ms, bound {case.first_frame} ms")
    if case.close is not None:
        closes = [r.closed for r, _ in seen]
        text = ", ".join("no exit" if c is None else f"{c:.0f}" for c in closes)
        parts.append(f"close to exit {text} ms, bound {case.close} ms")
    if case.done:
        parts.append(case.done[0] if all(w for _, w in seen) else f"NOT {case.done[0].upper()}")
    verdict = "PASS" if all(passed(case, r, w) for r, w in seen) else "FAIL"
    print("; ".join(parts) + f"; profile made in {made:.1f} s; load {os.getloadavg()[0]:.1f}; {verdict}",
          flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/default")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--only", help="case keys, comma-separated")
    parser.add_argument("--keep", action="store_true", help="keep the profiles (under /tmp) to look at")
    parser.add_argument("--shots", help="a folder for a PNG of the display before and after each action")
    args = parser.parse_args()
    windowed.require_display()
    chosen = [c for c in CASES if not args.only or c.key in args.only.split(",")]
    failed = [c.key for c in chosen if not run_case(c, args.build, args.runs, args.keep, args.shots)]
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
