#!/usr/bin/env python3
"""Fails where code can reach an element from another thread than its scene's without the thread check.

Every element class of the program (the toolkit, markup, the modules and the host): a class that
derives, directly or through its bases, from UiElement. The check stands where code can arrive from
elsewhere, not in every body:

- Entry points check. Every public non-const member of any name (and a public const one that writes a
  mutable field) makes CheckDrawThread() its first statement, inline or in its definition elsewhere.
- What only the element or its scene reaches does not. A private or protected member, and a scene hook
  (the layout, drawing, pointer, key and wheel members the scene calls on its own thread), is reached
  through an entry that checked or through the scene, which runs on its thread: it must not start with
  the call (it would pay it for every element every frame).
- A lambda holding the element (`this` among its captures), in any member or constructor, checks first
  whatever it then does: it runs whenever, and on whichever thread, what it was handed to calls it, and
  it can call the element's private members, which do not check. A raw pointer made of `this` held by
  a lambda is `this` by another name. A lambda subscribed to an event of an element (its own, declared
  by its class or a base, or one it names by a field or local of an element type) is exempt; an event
  with no owner (`ThemeChanged()`) or a scope's (`Settings::Changed`) is not the element's.
- The ways off the frame are refused where they start, in an element's members: a `ConfigureAwait(false)`
  (the rest of the member would run on whichever thread ends the awaited work), a synchronisation scope
  without a context, and a task or thread started with the element captured (`this`, `shared_from_this`
  or `weak_from_this`, or a name the member made of one of them; started with parentheses or braces).
  Work that must end on an element runs outside it and lands through application::ReadThenLand /
  LandOnFrame, whose landing runs on the element's frame and calls its checked members.

A base named through an alias (`using Base = UiElement;`) is the class it names; an attribute before a
member (`[[nodiscard]]`) changes nothing; where a class of the element's declares a member named Assign
of its own, only `CheckDrawThread()` or `UiElement::Assign(` count as the check.

Exempt: constructors and destructors themselves (no scene has the element yet, or any more), static
members, operators, empty bodies, an accessor of an event to subscribe to, a member that takes the
scene's passkey (SceneKey: the scene's own, on its thread), and a member meant for any thread, which
says so in a comment beginning "Any thread" or "From any thread" on the line above its declaration.

Not seen: a lambda capturing by default ([&], [=]), which is mostly a helper run in place; a write
through a pointer or reference to state the element shares with others; another class writing an
element's public field; a class template's members defined out of line.

Usage: check_element_changes.py [SOURCE_DIR] [--fix]
  --fix inserts the missing calls and removes the ones that do not belong (then run clang-format over
  the changed files).
"""
import pathlib
import re
import sys

ROOTS = ("src/tirsane", "src/markup", "src/modules", "src/host", "src/application", "src/editions", "src/platform-client")
CALL = "CheckDrawThread("
# A setter's one statement, UiElement::Assign, makes the check first too.
CHECKS = (CALL, "Assign(")

# What the scene calls on its own thread, once the element is attached: UiElement's frame steps and input
# handlers (their overrides: a member of the same name that overrides nothing is the element's own), and
# the measuring and arranging of the containers, which their layout calls.
LAYOUT_HOOKS = {"Measure", "Arrange"}
HOOKS = {
    "Update", "Layout", "Measure", "Arrange", "Draw", "OnDraw", "DrawUnderlay", "DrawOverUnderlay",
    "HitTest", "FindElementAt", "FindFocusableAt", "OnDescendantPointerDown", "OnPointerEnter",
    "OnPointerLeave", "OnPointerDown", "OnPointerUp", "OnPointerMove", "OnClick", "OnScroll",
    "OnFocusGained", "OnFocusLost", "BringIntoView", "OnKeyDown", "OnKeyUp", "OnTextInput",
    "OnContextRequested", "OnDescendantKeyDown", "OnContextKey", "OnPopupKeyDown", "OnPopupTextInput",
}

CLASS = re.compile(r"\b(class|struct)\s+(\w+(?:::\w+)*)(?:\s+final)?\s*:(?!:)\s*([^{;]+)\{")
# A member declaration or definition at the class body's top level: return type, name, parameters.
MEMBER = re.compile(
    r"(?P<ret>(?:[\w:<>,\s*&]|::)+?)\s*(?P<ref>&)?\s*\b(?P<name>[A-Z]\w*)\s*\((?P<params>[^()]*(?:\([^()]*\)[^()]*)*)\)"
    r"(?P<tail>[^;{]*)(?P<end>[;{])"
)
ACCESS = re.compile(r"\b(public|protected|private)\s*:(?!:)")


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
    """(name, bases, body start, body end, path, keyword) of each class defined in `text`."""
    found = []
    for match in CLASS.finditer(text):
        bases = [re.sub(r"^(public|protected|private|virtual)\s+", "", b.strip()) for b in match.group(3).split(",")]
        bases = [re.sub(r"<.*", "", b).split("::")[-1].strip() for b in bases]
        start = match.end() - 1
        found.append((match.group(2), bases, start, matching(text, start), path, match.group(1)))
    return found


def top_level(text, start, end, access):
    """(start, end, access) of the body's top-level statements (depth 0 inside the class body); a brace
    inside parentheses (a default argument's `= {}`) opens no body. `access` is the class's default."""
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
                out.append((statement, i, access))
            depth += 1
        elif c == "}":
            depth -= 1
            if depth == 0:
                statement = i + 1
        elif c == ";" and depth == 0:
            out.append((statement, i, access))
            statement = i + 1
        elif c == ":" and depth == 0:
            label = re.match(r"(public|protected|private)\s*$", text[statement:i].strip())
            if label and text[i + 1 : i + 2] != ":":
                access = label.group(1)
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


def members(text, start, end, name, keyword):
    """(member, body open brace or None, declaration position, statement start, kind, access, hook) of each
    member function in the body [start, end): any name, any access; kind is "constructor", "const" or
    "member"; hook when the scene calls it. Not a destructor, operator, static member, one taking the
    scene's passkey, or one with no body of its own."""
    found = []
    default = "public" if keyword == "struct" else "private"
    for first, last, access in top_level(text, start + 1, end, default):
        head = re.sub(r"^\s*((public|protected|private)\s*:(?!:)\s*)+", "", text[first : last + 1]).strip()
        head = collapse_arguments(skip_template(head))
        # An attribute (`[[nodiscard]]`) says nothing of who may call the member.
        head = re.sub(r"^(?:\[\[[^\]]*\]\]\s*)+", "", head)
        if head.startswith(("using", "friend", "static", "typedef", "enum", "struct", "class", "~")):
            continue
        built = re.match(r"(?:explicit\s+)?" + name + r"\s*\(", head)
        if built:
            brace = last if text[last] == "{" else None
            found.append((name, brace, first + text[first : last + 1].find(name), first, "constructor", access, False))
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
        hook = member in LAYOUT_HOOKS or (
            member in HOOKS and re.search(r"\b(?:override|virtual)\b", text[first : last + 1]) is not None
        )
        found.append((member, brace, first + named.start(), first, "const" if const else "member", access, hook))
    return found


def write_of(name):
    """What writes the field `name`: an assignment, an increment, an element of it, a container's
    changing member, or a call of one of this project's (capitalised) members on it or through it."""
    mutators = r"clear|push_back|push_front|emplace\w*|insert\w*|erase|reset|resize|assign|swap|pop_\w+|append|try_emplace|[A-Z]\w*"
    after = r"=(?!=)|[-+*/|&^]=|\+\+|--|\["
    return (
        rf"(?:\b{name}\s*(?:{after}|(?:\.|->)\s*(?:{mutators})\s*\()|(?:\+\+|--)\s*{name}\b"
        rf"|std::(?:exchange|swap)\(\s*{name}\b)"
    )


# A lambda that holds the element (`this` among its captures).
LAMBDA = re.compile(
    r"\[[^\[\]]*\bthis\b[^\[\]]*\]\s*(?:\((?:[^()]|\([^()]*\))*\))?\s*(?:mutable\s*)?(?:noexcept\s*)?"
    r"(?:->\s*[\w:<>,\s*&]+?)?\s*\{"
)

# The ways off the frame an element's member may not take.
HOLDERS = ("this", "shared_from_this", "weak_from_this")


def started_holding(names):
    """A task or thread started (with parentheses or braces) by a lambda capturing one of `names`."""
    return re.compile(
        r"\b(?:Run|Post|Schedule|Enqueue|QueueWork|thread|jthread|async)\s*[({]\s*(?:std::launch::\w+\s*,\s*)?"
        r"\[[^\[\]]*\b(?:" + "|".join(re.escape(n) for n in names) + r")\b"
    )


OFF_FRAME = (
    (re.compile(r"\bConfigureAwait\s*\(\s*false\s*\)"), "ConfigureAwait(false)"),
    (re.compile(r"\bSynchronizationContextScope\s+\w+\s*[({]\s*nullptr\s*[)}]"), "a synchronisation scope without a context"),
    (started_holding(HOLDERS), "a task or thread started with the element captured"),
)
# A name the body makes for the element itself (`Probe* self = this;`, `auto weak = weak_from_this();`):
# a lambda capturing it holds the element as `[this]` would.
ALIAS_OF_THIS = re.compile(r"\b(\w+)\s*=\s*(?:this\b(?!\s*->)|(?:shared|weak)_from_this\s*\(\s*\))\s*[;,)]")
# A raw pointer made of `this` is `this` by another name; a shared or weak one the lambda locks itself
# (which the rule leaves to it), but it still may not go to the pool.
RAW_ALIAS_OF_THIS = re.compile(r"\b(\w+)\s*=\s*this\b(?!\s*->)\s*[;,)]")


# An event named by a scope (`Settings::Changed`) is a static one or a namespace's, never an element's:
# the scope keeps it from matching at all.
SUBSCRIPTION = re.compile(
    r"(?<![\w.>:])(?:(?P<owner>\w+)\s*(?:->|\.)\s*)?(?P<event>[A-Z]\w*)\s*(?:\(\s*\))?\s*(?:\.|->)\s*(?:Subscribe|SubscribeScoped)\s*\(\s*$"
)


def declared_types(name, texts):
    """The class names `name` is declared or made as in `texts` (a field, a parameter or a local)."""
    n = re.escape(name)
    kinds = (
        rf"_ptr<\s*(?:const\s+)?(?:[\w:]+::)?(\w+)\s*>\s*&?\s*{n}\b",
        rf"\b(?:[\w:]+::)?(\w+)\s*[*&]\s*{n}\b",
        rf"\b{n}\s*=\s*(?:std::)?make_shared<\s*(?:[\w:]+::)?(\w+)",
    )
    return {m.group(1) for text in texts for kind in kinds for m in re.finditer(kind, text)}


def on_an_elements_event(text, lambda_at, texts, is_element, own_event):
    """True for a lambda subscribed to an event of an element (the element's own, or one it names): the
    element raises it from its own members, which are its checked entry points or the scene's hooks, so
    the handler runs on the frame or after a check has spoken. An event named without an owner is the
    element's own only when its class declares it (`ThemeChanged()` is everyone's)."""
    before = text[max(0, lambda_at - 400) : lambda_at]
    before = before[: before.rfind("[")].rstrip()
    match = SUBSCRIPTION.search(before)
    if not match:
        return False
    owner = match.group("owner")
    if owner is None or owner == "this":
        return own_event(match.group("event"))
    return any(is_element(kind) for kind in declared_types(owner, texts))


def event_names(text, start, end):
    """The events a class body declares: a field of an event type or an accessor returning one."""
    body = text[start:end]
    fields = re.findall(r"\bEvent\s*<[^;{}]*?>\s*&?\s*(\w+)\s*[;({=]", body)
    return set(fields)


def holding_lambdas(text, brace, aliases=()):
    """Open braces of the lambdas holding the element (by `this` or a name made for it) inside the body at
    `brace`."""
    end = matching(text, brace)
    found = [m.end() - 1 for m in LAMBDA.finditer(text, brace + 1, end)]
    if aliases:
        held = re.compile(LAMBDA.pattern.replace(r"\bthis\b", r"\b(?:" + "|".join(map(re.escape, aliases)) + r")\b"))
        found += [m.end() - 1 for m in held.finditer(text, brace + 1, end)]
    return sorted(set(found))


def aliases_of_this(text, brace, pattern=ALIAS_OF_THIS):
    return tuple(sorted(set(pattern.findall(text, brace + 1, matching(text, brace)))))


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


def body_calls(text, brace, checks=CHECKS):
    body = text[brace + 1 : matching(text, brace)]
    return body.lstrip().startswith(checks)


# Where a class of the element's own declares a member named Assign, a body opening with `Assign(` calls
# that one, which checks nothing: only UiElement's, named so, counts then.
OWN_ASSIGN_CHECKS = (CALL, "UiElement::Assign(")


def writes_mutable(text, brace, fields):
    body = text[brace + 1 : matching(text, brace)]
    return any(re.search(write_of(re.escape(f)), body) for f in fields)


def empty(text, brace):
    return text[brace + 1 : matching(text, brace)].strip() == ""


def mutable_fields(text, start, end):
    return re.findall(r"\bmutable\s+[^;]*?\b(\w+)\s*(?:[={][^;]*)?;", text[start:end])


def any_thread(original, first, where):
    """A member meant for any thread says so in a comment on the line above its declaration."""
    return re.search(r"// (?:From a|A)ny thread\b", original[first:where]) is not None


def removed_call(text, brace):
    """`text` without the thread check that opens the body at `brace` (an Assign becomes the plain
    assignment)."""
    body = text[brace + 1 :]
    lead = len(body) - len(body.lstrip())
    at = brace + 1 + lead
    if text.startswith("Assign(", at):
        assigned = re.match(r"Assign\(([^,]+),\s*(.*?)\);", text[at:], re.S)
        return text[:at] + f"{assigned.group(1)} = {assigned.group(2)};" + text[at + assigned.end() :]
    close = text.index(";", at)
    return text[: brace + 1] + text[close + 1 :]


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
    events = {}
    assigns = set()  # classes declaring a member named Assign of their own
    for qualified, names, start, end, path, keyword in every:
        name = qualified.split("::")[-1]
        bases.setdefault(name, set()).update(names)
        events.setdefault(name, set()).update(event_names(stripped[path], start, end))
        if name != "UiElement" and any(m[0] == "Assign" for m in members(stripped[path], start, end, name, keyword)):
            assigns.add(name)
    # A base named through an alias (`using Base = UiElement;`) is the class it names.
    for text in stripped.values():
        for alias, target in re.findall(r"\busing\s+(\w+)\s*=\s*(?:typename\s+)?([\w:]+)\s*;", text):
            bases.setdefault(alias, set()).add(target.split("::")[-1])
        for target, alias in re.findall(r"\btypedef\s+([\w:]+)\s+(\w+)\s*;", text):
            bases.setdefault(alias, set()).add(target.split("::")[-1])

    def lineage(name, seen=()):
        yield name
        for b in bases.get(name, ()):
            if b not in seen:
                yield from lineage(b, seen + (name,))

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
    inserts = {}  # path -> brace positions that take the call
    removals = {}  # path -> brace positions whose call goes
    counts = {"checked": 0, "inner": 0, "lambdas": 0}
    seen_bodies = set()

    def line_of(path, where):
        return stripped[path].count("\n", 0, where) + 1

    def require(path, text, brace, where, owner, member, what, checks=CHECKS):
        if empty(text, brace):
            return
        counts[what] += 1
        if not body_calls(text, brace, checks):
            faults.append((path, line_of(path, where), f"{owner}::{member} can be reached from another thread without {CALL}) first"))
            inserts.setdefault(path, set()).add(brace)

    def refuse_call(path, text, brace, where, owner, member, why):
        counts["inner"] += 1
        if body_calls(text, brace):
            faults.append((path, line_of(path, where), f"{owner}::{member} checks the thread, but {why}: its entry checks"))
            removals.setdefault(path, set()).add(brace)

    def refuse_ways_off(path, text, brace, owner, member, aliases):
        body = text[brace + 1 : matching(text, brace)]
        ways = OFF_FRAME + ((started_holding(aliases), "a task or thread started with the element captured"),) if aliases else OFF_FRAME
        for pattern, what in ways:
            for m in pattern.finditer(body):
                at = brace + 1 + m.start()
                faults.append((path, line_of(path, at), f"{owner}::{member} takes the element off the frame: {what}"))

    for qualified, _, start, end, path, keyword in every:
        name = qualified.split("::")[-1]
        if not is_element(name):
            continue
        text = stripped[path]
        mutables = mutable_fields(text, start, end)
        family = set(lineage(name))
        checks = OWN_ASSIGN_CHECKS if family & assigns else CHECKS

        def own_event(event):
            return any(event in events.get(kind, ()) for kind in family)
        for member, brace, where, first, kind, access, hook in members(text, start, end, name, keyword):
            bodies = [(path, brace, where)] if brace is not None else []
            # A class of a .cpp is defined there alone; a header's class may be defined in any source.
            for other, at in definitions.get((name, member), ()) if brace is None else ():
                if path.suffix == ".cpp" and other != path:
                    continue
                brace_at = matching_open(stripped[other], at)
                if brace_at is not None:
                    bodies.append((other, brace_at, at))
            exempt = any_thread(files[path], first, where)
            for other, brace_at, at in bodies:
                if (other, brace_at) in seen_bodies:
                    continue
                seen_bodies.add((other, brace_at))
                other_text = stripped[other]
                aliases = aliases_of_this(other_text, brace_at)
                refuse_ways_off(other, other_text, brace_at, qualified, member, aliases)
                for lambda_at in holding_lambdas(other_text, brace_at, aliases_of_this(other_text, brace_at, RAW_ALIAS_OF_THIS)):
                    if on_an_elements_event(other_text, lambda_at, (other_text, text), is_element, own_event):
                        continue
                    require(other, other_text, lambda_at, lambda_at, qualified, member + " (a lambda in it)", "lambdas", checks)
                if kind == "constructor" or exempt:
                    continue
                writing = kind == "member" or writes_mutable(other_text, brace_at, mutables)
                if name == "UiElement" and member == "Assign":
                    continue
                if hook:
                    refuse_call(other, other_text, brace_at, at, qualified, member, "the scene alone calls it, on its thread")
                elif access != "public":
                    refuse_call(other, other_text, brace_at, at, qualified, member, f"it is {access}")
                elif writing:
                    require(other, other_text, brace_at, at, qualified, member, "checked", checks)

    if fix:
        changed = set(inserts) | set(removals)
        for path in changed:
            text = files[path]
            edits = [(b, "insert") for b in inserts.get(path, ())] + [(b, "remove") for b in removals.get(path, ())]
            for brace, what in sorted(edits, reverse=True):
                if what == "insert":
                    text = text[: brace + 1] + f"\n{CALL});" + text[brace + 1 :]
                else:
                    text = removed_call(text, brace)
            path.write_text(text)
        added = sum(len(p) for p in inserts.values())
        gone = sum(len(p) for p in removals.values())
        print(f"inserted {added} calls and removed {gone} in {len(changed)} files; the ways off the frame are left to you")
        return 0
    for path, line, sentence in sorted(faults, key=lambda f: (str(f[0]), f[1])):
        print(f"{path.relative_to(root)}:{line}: {sentence}")
    summary = (
        f"{counts['checked']} entry points and {counts['lambdas']} lambdas holding an element check the thread;"
        f" {counts['inner']} private members and scene hooks leave it to them"
    )
    if faults:
        print(f"{len(faults)} faults: {summary} (see UiElement.h)")
        return 1
    print(summary)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
