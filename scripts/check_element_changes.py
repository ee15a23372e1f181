#!/usr/bin/env python3
"""Fails when a member that changes an element does not make the element's change call first.

Every element class of the program (the toolkit, markup, the modules and the host): a class that
derives, directly or through its bases, from UiElement. Its changing members are the public ones a caller
changes it through: a setter (Set...), a member that adds, inserts, removes or clears what it holds,
one that scrolls, toggles, resets, expands, collapses, selects, moves or replaces,
and a non-const accessor that hands out a reference to what it holds (Items() and the like; not
an event to subscribe to). Each must
call CheckDrawThread("<name>") as its first statement, inline or in its definition in a .cpp beside
it, so that a change from another thread than the scene's drawing one is reported. A setter that takes
the scene's passkey (SceneKey) is the scene's own and is exempt.

Usage: check_element_changes.py [SOURCE_DIR] [--fix]
  --fix inserts the missing calls (then run clang-format over the changed files).
"""
import pathlib
import re
import sys

ROOTS = ("src/tirsane", "src/markup", "src/modules", "src/host", "src/application", "src/editions", "src/platform-client")
CALL = "CheckDrawThread("

CLASS = re.compile(r"\b(?:class|struct)\s+(\w+(?:::\w+)*)(?:\s+final)?\s*:(?!:)\s*([^{;]+)\{")
# The verbs of a change: what a caller sets, adds, inserts, removes or clears, and what it scrolls,
# toggles, resets, expands, collapses, selects, moves or replaces ("Selected..." names a reading).
CHANGER = re.compile(
    r"^(?:Set[A-Z]\w*|Add[A-Z]?\w*|Insert\w*|Remove\w*|Clear\w*|Scroll\w*|Toggle\w*|Reset\w*|Expand\w*"
    r"|Collapse\w*|Select(?!ed)\w*|Move\w*|Replace\w*)$"
)
# A member declaration or definition at the class body's top level: return type, name, parameters.
MEMBER = re.compile(
    r"(?P<ret>(?:[\w:<>,\s*&]|::)+?)\s*(?P<ref>&)?\s*\b(?P<name>[A-Z]\w*)\s*\((?P<params>[^()]*(?:\([^()]*\)[^()]*)*)\)"
    r"(?P<tail>[^;{]*)(?P<end>[;{])"
)


def strip_comments(text):
    def blank(match):
        return re.sub(r"[^\n]", " ", match.group(0))

    text = re.sub(r"//[^\n]*", blank, text)
    text = re.sub(r"/\*.*?\*/", blank, text, flags=re.S)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', blank, text)


def matching(text, open_at):
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return i
    return len(text) - 1


def classes(path, text):
    """(name, bases, body start, body end) of each class defined in `text`."""
    found = []
    for match in CLASS.finditer(text):
        bases = [re.sub(r"^(public|protected|private|virtual)\s+", "", b.strip()) for b in match.group(2).split(",")]
        bases = [re.sub(r"<.*", "", b).split("::")[-1].strip() for b in bases]
        start = match.end() - 1
        found.append((match.group(1), bases, start, matching(text, start), path))
    return found


def public_ranges(text, start, end, is_struct):
    """Spans of the class body that are public, at the body's top level only."""
    spans = []
    access = is_struct
    depth = 0
    span_start = start + 1 if access else None
    i = start + 1
    while i < end:
        c = text[i]
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
        elif depth == 0:
            label = re.match(r"(public|protected|private)\s*:(?!:)", text[i:])
            if label and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
                now = label.group(1) == "public"
                if access and not now:
                    spans.append((span_start, i))
                if now and not access:
                    span_start = i
                access = now
                i += label.end()
                continue
        i += 1
    if access:
        spans.append((span_start, end))
    return spans


def top_level(text, start, end):
    """Positions of the body's top-level statements' starts (depth 0 inside the class body)."""
    depth = 0
    i = start
    out = []
    statement = start
    while i < end:
        c = text[i]
        if c == "{":
            if depth == 0:
                out.append((statement, i))
            depth += 1
        elif c == "}":
            depth -= 1
            if depth == 0:
                statement = i + 1
        elif c == ";" and depth == 0:
            out.append((statement, i))
            statement = i + 1
        elif c == ":" and depth == 0 and re.match(r"(public|protected|private)\s*$", text[statement:i].strip() + ""):
            statement = i + 1
        i += 1
    return out


def changers(text, start, end):
    """(name, body open brace or None, declaration position) of each changing member in [start, end)."""
    found = []
    for first, last in top_level(text, start, end):
        statement = text[first : last + 1]
        head = re.sub(r"^\s*(public|protected|private)\s*:(?!:)", "", statement)
        head = head.strip()
        if head.startswith(("using", "friend", "static", "template", "typedef", "enum", "struct", "class")):
            continue
        match = MEMBER.match(head)
        if not match:
            continue
        name, tail, ret = match.group("name"), match.group("tail"), match.group("ret").strip()
        if "SceneKey" in match.group("params") or "= delete" in tail or "= default" in tail or "= 0" in tail:
            continue
        if ret in ("", "explicit", "virtual", "~") or "operator" in ret:
            continue
        const = re.search(r"\bconst\b", tail) is not None
        hands_out = match.group("ref") is not None and not re.search(r"\bconst\b", ret) and not const
        # Handing out an event to subscribe to changes nothing the element shows.
        if "Event" in ret:
            continue
        if const or not (CHANGER.match(name) or hands_out):
            continue
        brace = last if text[last] == "{" else None
        found.append((name, brace, first))
    return found


def body_calls(text, brace):
    body = text[brace + 1 : matching(text, brace)]
    return body.lstrip().startswith(CALL)


def main(argv):
    fix = "--fix" in argv
    args = [a for a in argv[1:] if a != "--fix"]
    root = pathlib.Path(args[0]) if args else pathlib.Path(__file__).resolve().parent.parent
    files = {p: p.read_text() for r in ROOTS for p in sorted((root / r).rglob("*")) if p.suffix in (".h", ".cpp")}
    stripped = {p: strip_comments(t) for p, t in files.items()}

    every = []
    for path, text in stripped.items():
        every += classes(path, text)
    bases = {}
    for qualified, names, *_ in every:
        bases.setdefault(qualified.split("::")[-1], set()).update(names)

    def is_element(name, seen=()):
        if name == "UiElement":
            return True
        return any(b not in seen and is_element(b, seen + (name,)) for b in bases.get(name, ()))

    faults = []
    inserts = {}  # path -> list of (brace position, name)
    for qualified, _, start, end, path in every:
        name = qualified.split("::")[-1]
        if not is_element(name) or path.suffix != ".h":
            continue
        text = stripped[path]
        is_struct = re.search(r"\bstruct\s+" + qualified + r"\b", text[max(0, start - 200) : start]) is not None
        for span_start, span_end in public_ranges(text, start, end, is_struct):
            for member, brace, where in changers(text, span_start, span_end):
                if brace is not None:
                    if not body_calls(text, brace):
                        faults.append((path, text.count("\n", 0, where) + 1, qualified, member))
                        inserts.setdefault(path, []).append((brace, member))
                    continue
                definition = re.compile(r"\b" + qualified + r"::" + member + r"\s*\([^;{]*\)[^;{]*\{")
                defined = False
                for other, other_text in stripped.items():
                    if other.suffix != ".cpp" and other != path:
                        continue
                    for d in definition.finditer(other_text):
                        defined = True
                        brace_at = d.end() - 1
                        if not body_calls(other_text, brace_at):
                            faults.append((other, other_text.count("\n", 0, d.start()) + 1, qualified, member))
                            inserts.setdefault(other, []).append((brace_at, member))
                if not defined:
                    faults.append((path, text.count("\n", 0, where) + 1, qualified, member + " (no definition found)"))

    if fix:
        for path, places in inserts.items():
            text = files[path]
            for brace, member in sorted(set(places), reverse=True):
                text = text[: brace + 1] + f'\n{CALL}"{member}");' + text[brace + 1 :]
            path.write_text(text)
        print(f"inserted {sum(len(set(p)) for p in inserts.values())} calls in {len(inserts)} files")
        return 0
    for path, line, owner, member in faults:
        print(f"{path.relative_to(root)}:{line}: {owner}::{member} changes the element without {CALL}\"...\") first")
    if faults:
        print(f"{len(faults)} changing members of elements skip the element's change call (see UiElement.h)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
