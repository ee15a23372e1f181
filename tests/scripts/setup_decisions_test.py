#!/usr/bin/env python3
"""scripts/setup's decisions on a machine that lacks Node.js and some packages, without installing
anything: a PATH of its own, a stand-in dpkg-query, and the set-up's dry run."""
import os
import subprocess
import sys
import tempfile

root = sys.argv[1]
failures = []


def run_setup(installed_but, with_npm):
    with tempfile.TemporaryDirectory() as bin_dir:
        for tool in ("bash", "dirname", "grep", "id"):
            os.symlink(f"/usr/bin/{tool}" if os.path.exists(f"/usr/bin/{tool}") else f"/bin/{tool}",
                       os.path.join(bin_dir, tool))
        missing = " ".join(installed_but)
        with open(os.path.join(bin_dir, "dpkg-query"), "w") as f:
            f.write("#!/bin/bash\nfor m in %s; do [ \"${@: -1}\" = \"$m\" ] && exit 1; done\n"
                    "printf 'install ok installed'\n" % missing)
        os.chmod(os.path.join(bin_dir, "dpkg-query"), 0o755)
        if with_npm:
            with open(os.path.join(bin_dir, "npm"), "w") as f:
                f.write("#!/bin/bash\nexit 0\n")
            os.chmod(os.path.join(bin_dir, "npm"), 0o755)
        env = {"PATH": bin_dir, "QX_SETUP_DRY_RUN": "1", "HOME": bin_dir}
        out = subprocess.run(["/bin/bash", os.path.join(root, "scripts/setup")], env=env,
                             capture_output=True, text=True, timeout=60)
        return out.returncode, out.stdout.strip() + out.stderr.strip()


cases = [
    # (packages dpkg reports missing, npm on PATH, what the set-up says it would install)
    ([], True, "[setup] would install Debian packages: none"),
    (["xdg-utils"], True, "[setup] would install Debian packages: xdg-utils"),
    (["xdg-utils"], False, "[setup] would install Debian packages: xdg-utils nodejs npm"),
    ([], False, "[setup] would install Debian packages: nodejs npm"),
]
for missing, with_npm, expected in cases:
    code, said = run_setup(missing, with_npm)
    if code != 0 or said != expected:
        failures.append(f"missing={missing} npm={with_npm}: exit {code}, said {said!r}, expected {expected!r}")

with open(os.path.join(root, "scripts/packages.txt")) as f:
    listed = {line.strip() for line in f if line.strip() and not line.startswith("#")}
for needed in ("xdg-utils", "zenity", "llvm-19"):
    if needed not in listed:
        failures.append(f"scripts/packages.txt lacks {needed}")

for f in failures:
    print("FAIL:", f)
print(f"{len(cases) + 2 - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
