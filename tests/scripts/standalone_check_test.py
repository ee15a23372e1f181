#!/usr/bin/env python3
"""scripts/check_standalone.py over a small build of its own: two unity batches the build compiled (their
first sources not checked again), one it left out (checked whole) and a source compiled alone (not
checked), with a source in each batch that compiles only beside its neighbours. The check must name those
three and no other, so a change that stops it reading a batch fails here."""
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

root = pathlib.Path(sys.argv[1])
fixture = root / "tests/standalone/src"
compiler = shutil.which("g++") or shutil.which("c++")
batches = {
    "unity_0_cxx.cxx": (["first.cpp", "leans.cpp", "whole.cpp"], True),
    "unity_1_cxx.cxx": (["pages.cpp", "rows.cpp"], True),
    "unity_2_cxx.cxx": (["left_first.cpp", "left_second.cpp"], False),
}

with tempfile.TemporaryDirectory() as build:
    build = pathlib.Path(build)
    unity = build / "CMakeFiles/fixture.dir/Unity"
    unity.mkdir(parents=True)
    database = []

    def add(source, compiled):
        output = f"CMakeFiles/fixture.dir/{pathlib.Path(source).name}.o"
        if compiled:
            (build / output).parent.mkdir(parents=True, exist_ok=True)
            (build / output).write_text("")
        database.append({"directory": str(build), "file": str(source),
                         "arguments": [compiler, "-std=c++20", "-MD", "-MT", output, "-MF", output + ".d",
                                       "-o", output, "-c", str(source)]})

    for name, (sources, compiled) in batches.items():
        (unity / name).write_text("".join(f'#include "{fixture / s}"\n' for s in sources))
        add(unity / name, compiled)
    add(fixture / "alone.cpp", True)
    (build / "compile_commands.json").write_text(json.dumps(database))

    result = subprocess.run([sys.executable, "-B", str(root / "scripts/check_standalone.py"), str(build),
                             "-j", "2"], capture_output=True, text=True, timeout=120)

named = [line.split(" does not compile")[0] for line in result.stdout.splitlines()
         if line.endswith("does not compile on its own:")]
expected = ["tests/standalone/src/leans.cpp", "tests/standalone/src/left_first.cpp",
            "tests/standalone/src/rows.cpp"]
failures = []
if result.returncode != 1:
    failures.append(f"exit {result.returncode}, expected 1")
if named != expected:
    failures.append(f"named {named}, expected {expected}")
if "3 of 5 sources do not compile outside their unity batch" not in result.stdout:
    failures.append("the closing count is not 3 of 5")
if failures:
    print("\n".join(failures))
    print(result.stdout + result.stderr)
    sys.exit(1)
print("check_standalone names the three sources that lean on their batch, and only those")
