#!/usr/bin/env python3
"""Keeps each wire record's member table compiled once.

A record declared with QX_WIRE_RECORD builds its member table in base::wire::Describe<R>(), and every
source that shows, compares or reads a record instantiates that table with the readers, writers and
samples of all its members' types, records within records down to the last one. So the headers under
src/ end with QX_WIRE_DESCRIBED_ONCE for each record they declare, which keeps other sources from
instantiating it, and their library's WireRecords.cpp compiles them with QX_WIRE_DESCRIBE: one source a
library, where the lists and options of the members' types are instantiated once for all its records
(the haulage records: 92 s at -O2 in one source, 157 s in one source a folder).

usage: wire_records.py [SOURCE_DIR] [--write]
Without --write it names every header or library source that is not so (exit 1); --write brings them in line.
"""
import argparse
import pathlib
import re
import sys

# Comments, literals and directives are passed over; namespaces, classes and other braces are followed so
# that each record is named as it is from the global namespace.
TOKEN = re.compile(
    r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|#(?:[^\n]*\\\n)*[^\n]*'
    r'|QX_WIRE_RECORD(?:_OWN_EQUALITY)?\s*\(\s*(\w+)\s*\)'
    r'|\b(namespace)\s+([\w:]+)\s*\{'
    r'|\b(template)\b'
    r'|\b(?:struct|class)\s+(\w+)(?:\s+final)?\s*(?::[^;{()]*)?\{'
    r'|[{};]', re.S)
EXTERN = "QX_WIRE_DESCRIBED_ONCE"
BLOCK_START = "// Member tables compiled once, in this library's WireRecords.cpp.\n"
DEFINITIONS = "WireRecords.cpp"
RECORD_HEADER = "base/wire/Record.h"


def records(text):
    """The qualified names of the records a header declares, in order; templates are left out."""
    names = []
    stack = []  # (kind, name, templated)
    templated = False
    for match in TOKEN.finditer(text):
        token = match.group(0)
        if token.startswith(("//", "/*", '"', "'", "#")):
            continue
        if match.group(1):
            top = stack[-1] if stack else None
            if top and top[0] == "class" and top[1] == match.group(1) and not any(t for _, _, t in stack):
                names.append("::".join(name for kind, name, _ in stack if kind in ("namespace", "class")))
        elif match.group(2):
            stack.append(("namespace", match.group(3), False))
        elif match.group(4):
            templated = True
        elif match.group(5):
            stack.append(("class", match.group(5), templated))
            templated = False
        elif token == "{":
            stack.append(("block", "", False))
            templated = False
        elif token == "}":
            if stack:
                stack.pop()
        else:
            templated = False
    return names


def library(relative):
    """The folder of the library that compiles a header under src/: a module's screens are a library of
    their own, beside the module's logic (cmake/Targets.cmake)."""
    parts = relative.split("/")
    if parts[0] == "modules" and len(parts) > 3 and parts[2] == "screens":
        return "/".join(parts[:3])
    return "/".join(parts[:2] if parts[0] == "modules" else parts[:1])


def without_block(text):
    """The header without its closing block: QX_WIRE_DESCRIBED_ONCE lines and the comment over them."""
    lines = text.rstrip("\n").split("\n")
    if not lines[-1].startswith(EXTERN + "("):
        return text
    while lines and lines[-1].startswith(EXTERN + "("):
        lines.pop()
    if lines and lines[-1].startswith(BLOCK_START[:30]):
        lines.pop()
    return "\n".join(lines).rstrip("\n") + "\n"


def header_text(text, names):
    body = without_block(text)
    if not names:
        return body
    lines = "".join(f"{EXTERN}({name});\n" for name in names)
    return body + "\n" + BLOCK_START + lines


def definitions_text(headers):
    includes = sorted({RECORD_HEADER} | {h for h, _ in headers})
    out = [
        "// The member tables of the wire records this library's headers declare, compiled here once: each\n",
        "// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates\n",
        "// them (scripts/wire_records.py --write keeps the two in line).\n",
    ]
    out += [f'#include "{h}"\n' for h in includes]
    out.append("\n")
    out += [f"QX_WIRE_DESCRIBE({name});\n" for _, names in headers for name in names]
    return "".join(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root", nargs="?", default=str(pathlib.Path(__file__).resolve().parent.parent))
    parser.add_argument("--write", action="store_true")
    options = parser.parse_args()
    src = pathlib.Path(options.root) / "src"
    libraries = {}
    wanted = {}
    for header in sorted(src.rglob("*.h")):
        relative = header.relative_to(src).as_posix()
        if relative == RECORD_HEADER:
            continue
        text = header.read_text()
        names = records(text) if "QX_WIRE_RECORD" in text else []
        wanted[header] = header_text(text, names)
        if names:
            libraries.setdefault(src / library(relative), []).append((relative, names))
    for folder, headers in libraries.items():
        wanted[folder / DEFINITIONS] = definitions_text(headers)
    for stale in src.rglob(DEFINITIONS):
        if stale.parent not in libraries:
            wanted[stale] = None
    names = {pathlib.Path(src / h): n for headers in libraries.values() for h, n in headers}
    wrong = []
    for path, text in sorted(wanted.items()):
        current = path.read_text() if path.exists() else None
        if current == text:
            continue
        wrong.append(path)
        if options.write:
            if text is None:
                path.unlink()
            else:
                path.write_text(text)
    if wrong and not options.write:
        for path in wrong:
            if wanted[path] is None:
                what = "should not exist: no header of its library declares a record"
            elif path.name == DEFINITIONS:
                what = "is missing" if not path.exists() else "does not describe exactly its library's records"
            elif path in names:
                what = "should end with " + ", ".join(f"{EXTERN}({n})" for n in names[path])
            else:
                what = f"declares no record: it should not end with {EXTERN}"
            print(f"{path.relative_to(options.root).as_posix()} {what}")
        print(f"{len(wrong)} files out of line with the wire records: run scripts/wire_records.py --write")
        return 1
    count = sum(len(names) for headers in libraries.values() for _, names in headers)
    print(f"{count} wire records in {len(libraries)} libraries, each table compiled once"
          + (f" ({len(wrong)} files written)" if wrong else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
