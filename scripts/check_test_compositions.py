#!/usr/bin/env python3
"""Fails when a test composes an application or drains its frame on a road of its own.

A test that drives a composed application takes the window's road through the one test helper
(tests/support/editions/AdminEdition): it composes there (through the host thread, as the program does)
and settles there (the frame's work under the frame's context, a wait that comes back to the frame).
Everywhere else under tests/, a source may not:
- call HaulvaneAppComposition::BuildAsync, unless its subject is that building itself (ALLOWED below,
  each with its reason);
- drain a dispatcher reached through a Dispatcher() accessor (an application's or its scene's), directly
  or through a name bound to one.
The tests of the libraries below the host (base, tirsane, application) cannot link an application and
drain their own scenes: they are not read. Nor are the fixture trees of the checks (a folder under
tests/ that holds its own src/ or tests/).

Usage: check_test_compositions.py [SOURCE_DIR]
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from check_element_changes import matching, strip_comments  # noqa: E402

HELPER = ("tests/support/editions/AdminEdition.h", "tests/support/editions/AdminEdition.cpp")
# Tests whose subject is the composition's own building may call it.
ALLOWED = {
    "tests/editions/host/HaulvaneAppBuildTest.cpp": "a failed building leaves the scene as it was; the "
    "profile folder the building makes keeps its mode",
    "tests/editions/host/HaulvaneStartupTest.cpp": "the start-up's own builder, counted and failed on "
    "purpose, stands in for the program's",
}
BELOW_HOST = ("base", "tirsane", "application")

BUILD = re.compile(r"\bHaulvaneAppComposition\s*::\s*BuildAsync\b")
ACCESSOR_DRAIN = re.compile(r"(?:\.|->)\s*Dispatcher\s*\(\s*\)\s*(?:->|\.)\s*Drain\s*\(")
# `frame = app->Dispatcher();`, `frame(app->Dispatcher())`, `frame{scene.Dispatcher()}`.
BINDING = re.compile(r"\b(\w+)\s*(?:=|\(|\{)\s*[\w:.\->()*&]*?(?:\.|->)\s*Dispatcher\s*\(\s*\)\s*[;)}]")


def is_fixture_tree(folder):
    return (folder / "src").is_dir() or (folder / "tests").is_dir()


def sources(root):
    tests = root / "tests"
    for top in sorted(tests.iterdir()):
        if top.is_dir() and (top.name in BELOW_HOST or is_fixture_tree(top)):
            continue
        paths = [top] if top.is_file() else sorted(top.rglob("*"))
        for path in paths:
            if path.suffix in (".h", ".cpp"):
                yield path


def line_of(text, at):
    return text.count("\n", 0, at) + 1


def block_end(text, at):
    """Where the block holding `at` closes: where a brace opened at `at` would."""
    return at - 1 + matching("{" + text[at:], 0)


def offences(text):
    """(line, what) of each road of its own in `text`, comments and strings aside."""
    found = [(line_of(text, m.start()), "calls HaulvaneAppComposition::BuildAsync") for m in BUILD.finditer(text)]
    found += [(line_of(text, m.start()), "drains an application's dispatcher") for m in ACCESSOR_DRAIN.finditer(text)]
    for binding in BINDING.finditer(text):
        name = binding.group(1)
        # A member (name_) is drained anywhere in the file, a local in the rest of its block.
        start, end = (0, len(text)) if name.endswith("_") else (binding.end(), block_end(text, binding.end()))
        drain = re.compile(r"\b" + re.escape(name) + r"\s*(?:->|\.)\s*Drain\s*\(")
        found += [
            (line_of(text, m.start()), f"drains an application's dispatcher ('{name}')")
            for m in drain.finditer(text, start, end)
        ]
    return sorted(set(found))


def main(argv):
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    faults = []
    for path in sources(root):
        relative = path.relative_to(root).as_posix()
        if relative in HELPER:
            continue
        for line, what in offences(strip_comments(path.read_text())):
            if what.startswith("calls") and relative in ALLOWED:
                continue
            faults.append(f"{relative}:{line}: {what} on a road of its own: compose and settle through AdminEdition")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} roads around the test helper (tests/support/editions/AdminEdition.h)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
