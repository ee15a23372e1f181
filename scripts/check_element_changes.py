#!/usr/bin/env python3
"""Fails when a member that can write an element's state does not check the thread first.

Every element class of the program (the toolkit, markup, the modules and the host): a class that
derives, directly or through its bases, from UiElement. What can write its state is known by what a
member is, not by its name: every non-const member of any name and any access (the compiler keeps a
const one from writing a field), a const member that writes a mutable field, and a lambda holding the
element (`this` among its captures) that writes one of its fields itself, in any member or constructor
(it runs whenever, and on whichever thread, what it was handed to calls it). Each must call
CheckDrawThread() as its first statement, inline or in its definition elsewhere, so that a write from
another thread than the scene's drawing one is reported.

Exempt: constructors and destructors themselves (no scene has the element yet, or any more), static
members, operators, empty bodies, an accessor of an event to subscribe to, a member that takes the
scene's passkey (SceneKey: the scene's own, on its thread), and a member meant for any thread, which
says so in a comment beginning "Any thread" or "From any thread" on the line above its declaration.

Not seen: a lambda capturing by default ([&], [=]), which is mostly a helper run in place; a write
through a pointer or reference to state the element shares with others; a class template's members
defined out of line.

Usage: check_element_changes.py [SOURCE_DIR] [--fix]
  --fix inserts the missing calls (then run clang-format over the changed files).
"""
import pathlib
import re
import sys

ROOTS = ("src/tirsane", "src/markup", "src/modules", "src/host", "src/application", "src/editions", "src/platform-client")
CALL = "CheckDrawThread("

CLASS = re.compile(r"\b(?:class|struct)\s+(\w+(?:::\w+)*)(?:\s+final)?\s*:(?!:)\s*([^{;]+)\{")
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


def top_level(text, start, end):
    """Positions of the body's top-level statements' starts (depth 0 inside the class body); a brace
    inside parentheses (a default argument's `= {}`) opens no body."""
    depth = 0
    parens = 0
    i = start
    out = []
    statement = start
    while i < end:
        c = text[i]
        if depth == 0 and c in "()":
            parens += 1 if c == "(" else -1
        elif c == "{" and depth == 0 and parens > 0:
            i = matching(text, i) + 1
            continue
        elif c == "{":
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



def skip_template(head):
    """The declaration after a leading `template <...>`, if any."""
    if not head.startswith("template"):
        return head
    at = head.find("<")
    depth = 0
    for i in range(at, len(head)):
        if head[i] == "<":
            depth += 1
        elif head[i] == ">":
            depth -= 1
            if depth == 0:
                rest = head[i + 1 :].lstrip()
                return re.sub(r"^requires\s+[^()]*?(\([^()]*\))?\s+(?=[\w:])", "", rest) if rest.startswith("requires") else rest
    return head


def collapse_arguments(head):
    """The declaration with each template's arguments as `<T>`, so that a return type such as
    `std::function<void(int)>` reads as one name."""
    while True:
        shorter = re.sub(r"<[^<>;{}]*>", "\x00", head)
        if shorter == head:
            return head.replace("\x00", "<T>")
        head = shorter


def writers(text, start, end, name):
    """(member, body open brace or None, declaration position, const) of each member function in the body
    [start, end) that can write the element: any name, any access; not a constructor, destructor, operator,
    static member, one taking the scene's passkey, or one with no body of its own."""
    found = []
    for first, last in top_level(text, start + 1, end):
        head = re.sub(r"^\s*((public|protected|private)\s*:(?!:)\s*)+", "", text[first : last + 1]).strip()
        head = collapse_arguments(skip_template(head))
        if head.startswith(("using", "friend", "static", "typedef", "enum", "struct", "class", "~")):
            continue
        built = re.match(r"(?:explicit\s+)?" + name + r"\s*\(", head)
        if built:
            # A constructor writes before any scene has the element; the lambdas it leaves behind do not.
            brace = last if text[last] == "{" else None
            found.append((name, brace, first + text[first : last + 1].find(name), first, "constructor"))
            continue
        match = MEMBER.match(head)
        if not match:
            continue
        member, tail, ret = match.group("name"), match.group("tail"), match.group("ret").strip()
        if "operator" in ret or ret in ("", "virtual", "constexpr", "inline", "explicit"):
            continue
        if "SceneKey" in match.group("params") or re.search(r"=\s*(delete|default|0)\b", tail):
            continue
        if re.search(r"\bstatic\b", ret) or "Event" in ret:
            continue
        const = re.search(r"\bconst\b", tail) is not None
        brace = last if text[last] == "{" else None
        named = re.search(r"\b" + member + r"\s*\(", text[first : last + 1])
        found.append((member, brace, first + named.start(), first, "const" if const else "member"))
    return found


# What writes the field `name`: an assignment, an increment, a container's changing member, and with
# `member_calls` also an element of it and a call of one of this project's (capitalised) members on it or
# through it.
def write_of(name, member_calls):
    mutators = r"clear|push_back|push_front|emplace\w*|insert\w*|erase|reset|resize|assign|swap|pop_\w+|append|try_emplace"
    after = r"=(?!=)|[-+*/|&^]=|\+\+|--"
    if member_calls:
        after += r"|\["
        mutators += r"|[A-Z]\w*"
    reach = r"(?:\.|->)" if member_calls else r"\."
    return (
        rf"(?:\b{name}\s*(?:{after}|{reach}\s*(?:{mutators})\s*\()|(?:\+\+|--)\s*{name}\b"
        rf"|std::(?:exchange|swap)\(\s*{name}\b)"
    )


# A lambda that holds the element (`this` among its captures): it runs when what it was handed to calls
# it, on whichever thread that is.
LAMBDA = re.compile(
    r"\[[^\[\]]*\bthis\b[^\[\]]*\]\s*(?:\((?:[^()]|\([^()]*\))*\))?\s*(?:mutable\s*)?(?:noexcept\s*)?"
    r"(?:->\s*[\w:<>,\s*&]+?)?\s*\{"
)
# A lambda's own write of a field (named as this project names fields): calls of the element's members
# check for themselves, so only what writes the field in place counts.
FIELD_WRITE = re.compile(r"(?<![.>:\w])" + write_of(r"[a-z]\w*_", member_calls=False))


def writing_lambdas(text, brace):
    """Open braces of the lambdas holding the element, inside the body at `brace`, that write one of its
    fields themselves (a lambda nested in one answers for its own writes)."""
    found = []
    end = matching(text, brace)
    spans = [(m.end() - 1, matching(text, m.end() - 1)) for m in LAMBDA.finditer(text, brace + 1, end)]
    for open_at, close_at in spans:
        own = text[open_at + 1 : close_at]
        for inner_open, inner_close in spans:
            if open_at < inner_open and inner_close <= close_at:
                own = own[: inner_open - open_at - 1] + " " * (inner_close - inner_open + 1) + own[inner_close - open_at :]
        if FIELD_WRITE.search(own):
            found.append(open_at)
    return found


DEFINITION = re.compile(r"\b(?P<owner>\w+)::(?P<member>[A-Z]\w*)\s*\(")


def matching_open(text, at):
    """The open brace of the body of the definition whose name is at `at`, or None for a call or a
    declaration (a `;` or a closing `)` or `}` first)."""
    depth = 0
    for i in range(text.index("(", at), len(text)):
        c = text[i]
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth < 0:
                return None
        elif depth == 0 and c == "{":
            return i
        elif depth == 0 and c in ";}=,":
            return None
    return None


def body_calls(text, brace):
    body = text[brace + 1 : matching(text, brace)]
    return body.lstrip().startswith(CALL)


def writes(body, fields):
    return any(re.search(write_of(re.escape(f), member_calls=True), body) for f in fields)


def writes_mutable(text, brace, fields):
    return writes(text[brace + 1 : matching(text, brace)], fields)


def empty(text, brace):
    return text[brace + 1 : matching(text, brace)].strip() == ""


def mutable_fields(text, start, end):
    return re.findall(r"\bmutable\s+[^;]*?\b(\w+)\s*(?:[={][^;]*)?;", text[start:end])


def any_thread(original, first, where):
    """A member meant for any thread says so in a comment on the line above its declaration."""
    return re.search(r"// (?:From a|A)ny thread\b", original[first:where]) is not None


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

    # Out-of-line definitions, by class and member: `Class::Member(...) ... {` in any source.
    definitions = {}
    for path, text in stripped.items():
        for d in DEFINITION.finditer(text):
            definitions.setdefault((d.group("owner"), d.group("member")), []).append((path, d.start()))

    faults = []
    inserts = {}  # path -> list of brace positions
    checked = 0

    def require(path, text, brace, where, owner, member):
        nonlocal checked
        if empty(text, brace):
            return
        checked += 1
        if not body_calls(text, brace):
            faults.append((path, text.count("\n", 0, where) + 1, owner, member))
            inserts.setdefault(path, set()).add(brace)

    for qualified, _, start, end, path in every:
        name = qualified.split("::")[-1]
        if not is_element(name):
            continue
        text = stripped[path]
        mutables = mutable_fields(text, start, end)
        for member, brace, where, first, kind in writers(text, start, end, name):
            if any_thread(files[path], first, where):
                continue
            bodies = [(path, brace, where)] if brace is not None else []
            # A class of a .cpp is defined there alone; a header's class may be defined in any source.
            for other, at in definitions.get((name, member), ()) if brace is None else ():
                if path.suffix == ".cpp" and other != path:
                    continue
                brace_at = matching_open(stripped[other], at)
                if brace_at is not None:
                    bodies.append((other, brace_at, at))
            for other, brace_at, at in bodies:
                other_text = stripped[other]
                if kind == "member" or (kind == "const" and writes_mutable(other_text, brace_at, mutables)):
                    require(other, other_text, brace_at, at, qualified, member)
                for lambda_at in writing_lambdas(other_text, brace_at):
                    require(other, other_text, lambda_at, lambda_at, qualified, member + " (a lambda in it)")

    if fix:
        for path, places in inserts.items():
            text = files[path]
            for brace in sorted(places, reverse=True):
                text = text[: brace + 1] + f"\n{CALL});" + text[brace + 1 :]
            path.write_text(text)
        print(f"inserted {sum(len(p) for p in inserts.values())} calls in {len(inserts)} files")
        return 0
    for path, line, owner, member in faults:
        print(f"{path.relative_to(root)}:{line}: {owner}::{member} can write the element without {CALL}) first")
    if faults:
        print(f"{len(faults)} of {checked} members and handlers that can write an element skip the thread check (see UiElement.h)")
        return 1
    print(f"{checked} members and handlers that can write an element check the thread first")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
