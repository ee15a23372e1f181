#!/usr/bin/env python3
"""Fails when an include under src/ points against the layer order written in docs/ARCHITECTURE.md, or
when more than two units (a header and its source) of one folder under src/modules include each other round.

Usage: check_includes.py [SOURCE_DIR]   (default: the repository holding this script)
"""
import pathlib
import re
import sys

# Libraries, lowest first: a library includes only itself and the ones before it.
LIBRARIES = ["base", "tirsane", "application", "host", "markup", "platform-client", "modules", "editions"]

# The toolkit's rooms, from the canvas up. Rooms in one tuple are siblings: they stand on everything
# before them and do not include each other.
ROOMS = [
    ("gfx",),
    ("animation",),
    ("theme",),
    ("text",),
    ("scene",),
    ("icons", "reveal"),
    ("layout",),
    ("controls",),
    ("editor",),
    ("data", "charts", "maps", "markdown"),
    ("shell",),
    ("catalog",),
]
# Host's folders, from the launch up; the seams (composition) stand below the shell, the composition root
# and the start-up that use them.
HOST_ROOMS = [
    ("launch",),
    ("settings",),
    ("install",),
    ("signin",),
    ("start",),
    ("composition",),
    ("data", "home", "dialogs", "tiles"),
    ("window",),
    ("shell",),
    ("root",),
    ("startup", "walk"),
]
# Markup's folders, from the records up: documents, contracts and embedded resources read text into
# records; the loader turns documents into elements through a registry; the catalogue on top fills the
# registries with every class the floors below define.
MARKUP_ROOMS = [
    ("documents", "contracts", "resources"),
    ("patterns", "shell"),
    ("loader",),
    ("components", "animation"),
    ("frames",),
    ("catalog",),
]


def ranks(rooms):
    return {room: rank for rank, siblings in enumerate(rooms) for room in siblings}


RANKS = {"tirsane": ranks(ROOMS), "host": ranks(HOST_ROOMS), "markup": ranks(MARKUP_ROOMS)}

# Only the canvas layer speaks to the drawing and text libraries, only the window host to GLFW and GL.
NATIVE = re.compile(r"#include\s*<(cairo|ft2build|freetype|hb[-.]|harfbuzz|fontconfig|jpeglib|GLFW|epoxy)")
NATIVE_HOMES = ("tirsane/gfx/", "host/window/")

LOCAL = re.compile(r'#include\s*"([^"/]+)/([^"/]+)/?')


# A business module never includes another module (what two share lives below them), and every folder
# of it (contracts, services, formats, tools, screens and the rest) reaches the host only through the
# seams it declares for modules.
MODULE_HOST_SEAMS = ("composition", "settings", "dialogs")


def check_module_include(relative, target, target_room, where, faults):
    parts = relative.split("/")
    if parts[0] != "modules" or len(parts) < 3:
        return
    key = parts[1]
    if target == "modules" and target_room != key:
        faults.append(f"{where}: modules/{key} includes modules/{target_room}: a module never includes another")
    elif target == "host" and target_room not in MODULE_HOST_SEAMS:
        faults.append(f"{where}: {'/'.join(parts[:-1])} reaches host/{target_room}; modules use the host's seams "
                      f"({', '.join(MODULE_HOST_SEAMS)})")


def check_file(path, relative, faults):
    parts = relative.split("/")
    library = parts[0]
    room = parts[1] if library in RANKS and len(parts) > 2 else None
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        where = f"src/{relative}:{number}"
        native = NATIVE.search(line)
        if native and not relative.startswith(NATIVE_HOMES):
            faults.append(f"{where}: <{native.group(1)}...> belongs to the canvas layer or the window host")
        match = LOCAL.search(line)
        if not match or match.group(1) not in LIBRARIES or library not in LIBRARIES:
            continue
        target, target_room = match.group(1), match.group(2)
        check_module_include(relative, target, target_room, where, faults)
        if LIBRARIES.index(target) > LIBRARIES.index(library):
            faults.append(f"{where}: {library} includes {target}, which stands above it")
        elif room and target == library and target_room != room and "." not in target_room:
            rank = RANKS[library]
            if room not in rank or target_room not in rank:
                unknown = room if room not in rank else target_room
                faults.append(f"{where}: the {library} folder '{unknown}' has no place in the order yet "
                              "(add it to docs/ARCHITECTURE.md and this script)")
            elif rank[target_room] >= rank[room]:
                faults.append(f"{where}: {library}/{room} includes {library}/{target_room}, which is not below it")


# Inside one of the toolkit's rooms a class's header and source are one unit, and the units' includes
# form a ladder: a cycle between units (the element's source reaching up to the scene that holds it, a
# header and the source of the class it includes naming each other) is an arrow up.
SAME_ROOM = re.compile(r'#include\s*"tirsane/([^"/]+)/([^"/]+)\.h"')
# Rooms not held to it yet: each has a class whose parts live in files of their own and name their owner
# (DataGrid's rows and popups, the property grid's editors), or a pair that does (Canvas and its
# recorder, Path and its parser, RadioButton and RadioGroup, AppBar and AccountMenu).
ROOMS_WITH_PARTS = ("catalog", "controls", "data", "gfx")


def check_rooms_have_no_cycle(src, faults):
    edges = {}
    for path in sorted((src / "tirsane").glob("*/*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        room, unit = path.parent.name, path.stem
        if room in ROOMS_WITH_PARTS:
            continue
        for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
            match = SAME_ROOM.search(line)
            if match and match.group(1) == room and match.group(2) != unit:
                edges.setdefault((room, unit), set()).add((room, match.group(2)))
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for target in sorted(edges.get(node, ())):
            if state.get(target) == "open":
                loop = trail[trail.index(target):] + [target] if target in trail else [node, target]
                faults.append(f"src/tirsane/{node[0]}: the includes of {' -> '.join(u for _, u in loop)} "
                              "go round: one of them points up")
            elif target not in state:
                visit(target, trail + [target])
        state[node] = "done"

    for node in sorted(edges):
        if node not in state:
            visit(node, [node])


# Inside a module's screens a subfolder counts as one unit beside the folder's files: a header of the
# folder either stands below the subfolder (it includes it) or above it (it includes the subfolder),
# never both, or the two folders' includes go round. A source above the subfolder is not a loop.
MODULE_INCLUDE = re.compile(r'#include\s*"(modules/[^"]+\.h)"')


def check_screens_folders_have_no_loop(src, faults):
    for screens in sorted((src / "modules").glob("*/screens")):
        for folder in [screens] + sorted(p for p in screens.rglob("*") if p.is_dir()):
            for sub in sorted(p for p in folder.iterdir() if p.is_dir()):
                check_folder_and_subfolder(src, folder, sub, faults)


def folder_edges(src, folder, sub):
    inner = {p.relative_to(src).as_posix() for p in folder.iterdir() if p.suffix == ".h" and p.is_file()}
    below = sub.relative_to(src).as_posix() + "/"
    edges = {}
    files = [p for p in folder.iterdir() if p.is_file()] + [p for p in sub.rglob("*") if p.is_file()]
    for path in files:
        if path.suffix not in (".h", ".cpp"):
            continue
        node = path.relative_to(src).as_posix()
        node = sub.name if node.startswith(below) else node
        for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
            match = MODULE_INCLUDE.search(line)
            if not match:
                continue
            target = match.group(1)
            target = sub.name if target.startswith(below) else target
            if target != node and (target in inner or target == sub.name):
                edges.setdefault(node, set()).add(target)
    return edges


def reach(edges, start, avoid):
    seen, todo = set(), [start]
    while todo:
        for target in edges.get(todo.pop(), ()):
            if target not in seen and target != avoid:
                seen.add(target)
                todo.append(target)
    return seen


def check_folder_and_subfolder(src, folder, sub, faults):
    edges = folder_edges(src, folder, sub)
    under = reach(edges, sub.name, sub.name)
    both = sorted(unit for unit in under if sub.name in edges.get(unit, ()) or sub.name in reach(edges, unit, None))
    if both:
        where = folder.relative_to(src).as_posix()
        names = ", ".join(unit.rsplit("/", 1)[-1] for unit in both)
        faults.append(f"src/{where}: {sub.name}/ uses {names}, which include {sub.name}/ in turn: "
                      "the two folders' includes go round")


# Inside every folder of the modules a header and its source are one unit, and no more than two units
# may reach each other through includes: a bigger knot means no unit of it can change, be tested or be
# read without all the others. A pair is left to judgement (a page and the one part that names it back).
UNIT_INCLUDE = re.compile(r'#include\s*"(modules/[^"]+)/([^"/]+)\.h"')
KNOT_LIMIT = 2


def unit_edges(src, folder):
    files = [p for p in sorted(folder.iterdir()) if p.suffix in (".h", ".cpp") and p.is_file()]
    units = {p.stem for p in files}
    where = folder.relative_to(src).as_posix()
    edges = {unit: set() for unit in units}
    for path in files:
        for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
            match = UNIT_INCLUDE.search(line)
            if match and match.group(1) == where and match.group(2) in units and match.group(2) != path.stem:
                edges[path.stem].add(match.group(2))
    return edges


def strongly_connected(edges):
    """Tarjan's sets, walked without recursion so that a long chain of includes cannot overflow."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges[start])))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, targets = work[-1]
            target = next(targets, None)
            if target is not None:
                if target not in index:
                    index[target] = low[target] = len(index)
                    stack.append(target)
                    on_stack.add(target)
                    work.append((target, iter(sorted(edges[target]))))
                elif target in on_stack:
                    low[node] = min(low[node], index[target])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                part = []
                while True:
                    unit = stack.pop()
                    on_stack.discard(unit)
                    part.append(unit)
                    if unit == node:
                        break
                found.append(sorted(part))
    return found


def check_module_units_have_no_knot(src, faults):
    modules = src / "modules"
    for folder in [modules] + sorted(p for p in modules.rglob("*") if p.is_dir()):
        for part in strongly_connected(unit_edges(src, folder)):
            if len(part) > KNOT_LIMIT:
                where = folder.relative_to(src).as_posix()
                faults.append(f"src/{where}: {len(part)} units include each other round ({', '.join(part)}): "
                              "give the knot one direction, a narrow interface or a store of its own")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    src = root / "src"
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix in (".h", ".cpp") and path.is_file():
            check_file(path, path.relative_to(src).as_posix(), faults)
    if (src / "tirsane").is_dir():
        check_rooms_have_no_cycle(src, faults)
    if (src / "modules").is_dir():
        check_screens_folders_have_no_loop(src, faults)
        check_module_units_have_no_knot(src, faults)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) point against the layer order (docs/ARCHITECTURE.md)")
        return 1
    print("includes follow the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
