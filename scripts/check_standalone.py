#!/usr/bin/env python3
"""Fails when a source compiled in a unity batch does not compile on its own.

A unity batch reads its sources one after the other, so a source that uses a class whose header only an
earlier source of its batch includes builds in the batch and nowhere else (the default preset compiles
source by source). This compiles every such source alone, with its batch's own flags and precompiled
header and -fsyntax-only, and names each one that fails with its first errors.

usage: check_standalone.py BUILD_DIR... [-j JOBS]
Each BUILD_DIR is a built unity build (the ci preset): its precompiled headers are the ones the sources
are read against, and its compiler launcher (ccache) keeps the answers, so a later run compiles again
only what changed. A source of several builds is checked in the first that has it, and a source a build
already compiled on its own (one kept out of the batches) is not checked again. A target the build
declares but leaves out (the ci preset's tests of the libraries AddressSanitizer covers, which only the
asan build runs) is checked whole: every source of its batches, and those it compiles alone.
"""
import argparse
import concurrent.futures
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys

BATCH_INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)
# The flags that name what a compile writes; a syntax check writes nothing.
OUTPUT_FLAGS = {"-o", "-MF", "-MT", "-MQ"}
ERROR_LINES = 6


def standalone_command(arguments, batch, source):
    """The batch's compile command turned into a syntax check of the one source."""
    out = []
    i = 0
    while i < len(arguments):
        a = arguments[i]
        if a in OUTPUT_FLAGS:
            i += 2
            continue
        if a in ("-c", "-MD", "-MMD"):
            i += 1
            continue
        out.append(source if a == batch else a)
        i += 1
    return out + ["-fsyntax-only"]


def launcher(build_dir):
    """The compiler launcher the build runs its compiles through, as its configuration wrote it."""
    path = pathlib.Path(build_dir) / "compiler_launcher.txt"
    return [line for line in path.read_text().splitlines() if line] if path.is_file() else []


def entries(build_dir):
    """(arguments, file, directory, compiled) for every compile of the build's database."""
    database = pathlib.Path(build_dir) / "compile_commands.json"
    if not database.is_file():
        sys.exit(f"{database} is missing: configure and build {build_dir} first")
    for entry in json.loads(database.read_text()):
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        output = arguments[arguments.index("-o") + 1] if "-o" in arguments else None
        compiled = bool(output) and (pathlib.Path(entry["directory"]) / output).exists()
        yield arguments, entry["file"], entry["directory"], compiled


def compiled_alone(build_dir):
    """The sources the build compiled on their own rather than in a unity batch."""
    return {file for _, file, _, compiled in entries(build_dir) if compiled and "/Unity/unity_" not in file}


def sources_to_check(build_dir):
    """(arguments, file, directory, sources) for every compile of the build whose sources may lean on
    others': the compile's command and what it compiles, and the sources to check with them.

    A batch the build compiled was read whole and its first source before anything its neighbours bring:
    the rest are checked. A compile the build left out (a target outside `all`) is checked whole, as a
    batch or as one source.
    """
    for arguments, file, directory, compiled in entries(build_dir):
        is_batch = "/Unity/unity_" in file
        if compiled and not is_batch:
            continue
        sources = BATCH_INCLUDE.findall(pathlib.Path(file).read_text()) if is_batch else [file]
        yield arguments, file, directory, sources[1:] if compiled else sources


def check(job):
    arguments, directory, source = job
    result = subprocess.run(arguments, cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True)
    if result.returncode == 0:
        return None
    errors = [line for line in result.stdout.splitlines() if ": error: " in line] or result.stdout.splitlines()
    return source, errors[:ERROR_LINES]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dirs", nargs="+")
    parser.add_argument("-j", "--jobs", type=int, default=len(os.sched_getaffinity(0)))
    options = parser.parse_args()
    root = pathlib.Path(__file__).resolve().parent.parent
    jobs = []
    seen = set()
    for build_dir in options.build_dirs:
        seen |= compiled_alone(build_dir)
    for build_dir in options.build_dirs:
        prefix = launcher(build_dir)
        for arguments, unit, directory, sources in sources_to_check(build_dir):
            for source in sources:
                if source not in seen:
                    seen.add(source)
                    jobs.append((prefix + standalone_command(arguments, unit, source), directory, source))
    if not jobs:
        sys.exit("no unity batch of more than one source in " + " ".join(options.build_dirs))
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        for failure in pool.map(check, jobs):
            if failure:
                failures.append(failure)
    for source, errors in sorted(failures):
        try:
            name = pathlib.Path(source).resolve().relative_to(root)
        except ValueError:
            name = source
        print(f"{name} does not compile on its own:")
        for line in errors:
            print(f"  {line}")
    if failures:
        print(f"{len(failures)} of {len(jobs)} sources do not compile outside their unity batch")
        return 1
    print(f"{len(jobs)} sources of unity batches compile on their own")
    return 0


if __name__ == "__main__":
    sys.exit(main())
