#!/usr/bin/env python3
"""Generates the toolkit control catalogue from the description files in src/tirsane/catalog.

Usage: generate_catalog.py SOURCE_ROOT OUTPUT_DIR
       generate_catalog.py --markup MARKUP_ROOT TOOLKIT_ROOT OUTPUT_DIR

SOURCE_ROOT is src/tirsane. Each "<Family>.rows" file there becomes OUTPUT_DIR/Catalog<Family>.cpp with
the accessor bodies, factories and class descriptors of its owners; OUTPUT_DIR/CatalogTables.cpp holds
the five tables and CatalogTypes.h the descriptor declarations. Pending owners are left out. Files are
rewritten only when their text changes, so an unchanged catalogue compiles nothing again.

With --markup, the description files in MARKUP_ROOT/catalog (src/markup) become OUTPUT_DIR/MarkupControlTable.cpp:
the markup layer's descriptors, accessor bodies and the tables MarkupControlTable hands out. Its rows name
the toolkit's classes by their catalogue words. Property rows are sorted as the toolkit's are; inspectable
rows keep the order the files give them.
"""

import os
import re
import sys

COLLECTIONS = ("read-only list", "read-only set", "list", "sequence", "set")
OWNED_COLLECTIONS = ("list", "set")
PLAIN = {
    "bool": "bool", "int32": "std::int32_t", "float32": "float", "float64": "double", "char": "char16_t",
    "string": "std::string", "colour": "tirsane::gfx::Color", "rectangle": "tirsane::gfx::Rect",
    "size": "tirsane::gfx::Size", "point": "tirsane::gfx::Point",
}


BUILTIN = {
    "bool": "Bool", "int32": "Int32", "float32": "Float32", "float64": "Float64", "char": "Char",
    "string": "String", "colour": "Colour", "rectangle": "Rectangle", "size": "Size", "point": "Point",
}


def constant_name(word):
    """The name of a type's constant descriptor ("KeyValueGrid.Row" -> Type_KeyValueGrid_Row)."""
    return "Type_" + re.sub(r"\W", "_", word)


class CatalogError(Exception):
    pass


class Row:
    def __init__(self, owner, name, word, settable, markup, doc, member, where):
        self.owner, self.name, self.word, self.settable = owner, name, word, settable
        self.markup, self.doc, self.member, self.where = markup, doc, member, where


class Owner:
    def __init__(self, name, base, kind, flags, family, where):
        self.name, self.base, self.kind, self.family, self.where = name, base, kind, family, where
        self.pending = "pending" in flags
        self.fields = "fields" in flags
        # "ns_maps" places the class in a nested namespace of the toolkit (tirsane::maps).
        nested = [f[3:] for f in flags if f.startswith("ns_")]
        self.cpp = "tirsane::" + "".join(n + "::" for n in nested) + name
        self.rows = []


ROW = re.compile(r'^  (\w+) \| (.+?) \| (rw|ro) \| (yes|no) \| (none|".*")(?: \| (.+))?$')
OWNER = re.compile(r'^owner (\w+) : (\w+|-) (control|base|part|item)((?: \w+)*)$')


def read_rows(path, family, owners):
    current = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            where = f"{os.path.basename(path)}:{number}"
            if not line.strip() or line.startswith("#"):
                continue
            m = OWNER.match(line)
            if m:
                name = m.group(1)
                if name in owners:
                    raise CatalogError(f"{where}: owner {name} is described twice")
                current = Owner(name, None if m.group(2) == "-" else m.group(2), m.group(3),
                                m.group(4).split(), family, where)
                owners[name] = current
                continue
            m = ROW.match(line)
            if not m or current is None:
                raise CatalogError(f"{where}: cannot read the line: {line}")
            doc = None if m.group(5) == "none" else m.group(5)[1:-1]
            current.rows.append(Row(current, m.group(1), m.group(2), m.group(3) == "rw", m.group(4) == "yes", doc,
                                    m.group(6), where))


def read_types(path):
    types = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split()
            if len(cells) < 3 or cells[1] not in ("class", "record", "value", "enum"):
                raise CatalogError(f"Types.list:{number}: expected 'word kind C++-type [base=Name] [pending]'")
            base = next((c[5:] for c in cells[3:] if c.startswith("base=")), None)
            types[cells[0]] = (cells[1], cells[2], base, "pending" in cells[3:])
    return types


def scan_headers(root):
    """Maps each class, struct and enumeration name to the header that defines it, and each enum to its
    members."""
    where, enums = {}, {}
    top = os.path.dirname(root)
    decl = re.compile(r'^\s*(?:class|struct|enum class|enum)\s+(\w+)\b(?!\s*;)', re.M)
    for directory, _, files in sorted(os.walk(root)):
        for file in sorted(files):
            if not file.endswith(".h"):
                continue
            path = os.path.join(directory, file)
            text = open(path, encoding="utf-8").read()
            include = os.path.relpath(path, top).replace(os.sep, "/")
            for m in decl.finditer(text):
                # A header named after the type wins over one that merely declares a namesake.
                if m.group(1) == file[:-2] or m.group(1) not in where:
                    if where.get(m.group(1), "").rpartition("/")[2] != m.group(1) + ".h":
                        where[m.group(1)] = include
            for m in re.finditer(r'enum class (\w+)\s*(?::\s*[\w:]+\s*)?\{([^}]*)\}', text):
                enums[m.group(1)] = (include, enum_members(m.group(2)))
            # An enumeration declared with its names through QX_ENUM(Name, Underlying, members...) or
            # QX_ENUM_STYLED(Name, Underlying, Style, members...).
            for m in re.finditer(r'^\s*QX_ENUM(_STYLED)?\(\s*(\w+)\s*,([^;]*?)\)\s*(?://[^\n]*)?$', text, re.M | re.S):
                args = re.sub(r'//[^\n]*', '', m.group(3)).split(",", 2 if m.group(1) else 1)
                if m.group(2) == file[:-2] or m.group(2) not in where:
                    where[m.group(2)] = include
                enums[m.group(2)] = (include, enum_members(args[-1]))
    return where, enums


def enum_members(body):
    """The (name, value) pairs of an enumeration's member list, values counted as C++ counts them."""
    body = re.sub(r'//[^\n]*', '', body)
    members, value = [], 0
    for item in body.split(","):
        item = item.strip()
        if not item:
            continue
        name, _, explicit = item.partition("=")
        if explicit.strip():
            value = eval_enum_value(explicit.strip())
        members.append((name.strip(), value))
        value += 1
    return members


def eval_enum_value(text):
    m = re.fullmatch(r'(-?\w+)\s*<<\s*(\d+)', text)
    if m:
        return int(m.group(1), 0) << int(m.group(2))
    return int(text, 0)


def utf16_key(text):
    return text.encode("utf-16-be")


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def split_top(text, sep=","):
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "(<":
            depth += 1
        elif c in ")>":
            depth -= 1
        elif c == sep and depth == 0:
            parts.append(text[start:i].strip())
            start = i + 1
    parts.append(text[start:].strip())
    return [p for p in parts if p]


class Catalog:
    def __init__(self, root):
        self.root = root
        self.owners = {}
        self.families = []
        for file in sorted(os.listdir(root + "/catalog")):
            if file.endswith(".rows"):
                family = file[:-5]
                self.families.append(family)
                read_rows(os.path.join(root, "catalog", file), family, self.owners)
        self.types = read_types(os.path.join(root, "catalog", "Types.list"))
        self.controls = [l.strip() for l in open(os.path.join(root, "catalog", "Controls.list"), encoding="utf-8")
                         if l.strip() and not l.startswith("#")]
        self.headers, self.enums = scan_headers(root)
        self.used_classes, self.used_values, self.used_enums = set(), set(), set()
        self.composites = {}
        # A class can travel as an item of an "any value" list without a row naming it.
        self.used_classes |= {n for n, t in self.types.items() if t[0] == "class" and not t[3]}
        self.check()

    def live(self):
        return [o for o in self.owners.values() if not o.pending]

    def check(self):
        for owner in self.owners.values():
            seen = {}
            for row in owner.rows:
                key = row.name.lower()
                if key in seen:
                    raise CatalogError(f"{row.where}: {owner.name}.{row.name} repeats {seen[key]} (case ignored)")
                seen[key] = row.where
            if owner.base and owner.base not in self.owners and owner.base not in self.types:
                raise CatalogError(f"{owner.where}: unknown base {owner.base}")
        for name in self.controls:
            if name not in self.owners or self.owners[name].kind != "control":
                raise CatalogError(f"Controls.list: {name} is not a described control")
        for owner in self.live():
            for row in owner.rows:
                self.descriptor(row.word, row.where)

    def cpp(self, name):
        if name in self.owners:
            return self.owners[name].cpp
        if name in self.types:
            return self.types[name][1]
        raise CatalogError(f"no C++ type for {name}")

    def descriptor(self, word, where):
        """The C++ name of the constant descriptor of a type word."""
        return self.describe(word, where)[0]

    def describe(self, word, where):
        """The constant's C++ name and the type's name as its descriptor reports it."""
        word = word.strip()
        if word in PLAIN:
            return f"builtin_types::{BUILTIN[word]}", word
        if word == "any value":
            return "builtin_types::AnyValue", word
        if word.endswith("?"):
            inner, inner_name = self.describe(word[:-1], where)
            return self.composite(f"{inner_name}?", f"MakeNullable({{name}}, &{inner})"), f"{inner_name}?"
        if word.startswith("function(") or word.startswith("action(") or word.startswith("comparer<"):
            return self.composite(word, "MakeFunction({name})"), word
        if word.startswith("(") and word.endswith(")"):
            parts = split_top(word[1:-1])
            if len(parts) != 2:
                raise CatalogError(f"{where}: cannot map the type word '{word}'")
            (a, a_name), (b, b_name) = self.describe(parts[0], where), self.describe(parts[1], where)
            name = f"({a_name}, {b_name})"
            return self.composite(name, f"MakePair({{name}}, &{a}, &{b})"), name
        for collection in COLLECTIONS:
            if word.startswith(collection + "<") and word.endswith(">"):
                inner, inner_name = self.describe(word[len(collection) + 1:-1], where)
                name = f"{collection}<{inner_name}>"
                return self.composite(name, f"MakeCollection({{name}}, {cpp_string(collection)}, &{inner})"), name
        if word in self.owners:
            self.used_classes.add(word)
            return f"generated::{constant_name(word)}", word
        if word in self.types:
            kind = self.types[word][0]
            if self.types[word][3]:
                raise CatalogError(f"{where}: '{word}' is pending, so a row that is on cannot use it")
            {"class": self.used_classes, "record": self.used_values, "value": self.used_values,
             "enum": self.used_enums}[kind].add(word)
            return f"generated::{constant_name(word)}", word
        raise CatalogError(f"{where}: cannot map the type word '{word}'")

    def composite(self, name, make):
        """One constant per composite type, named in the order first met."""
        if name not in self.composites:
            self.composites[name] = (f"Composite{len(self.composites)}", make.replace("{name}", cpp_string(name)))
        return "generated::" + self.composites[name][0]

    def header(self, name):
        parts = self.cpp(name).split("::")
        # A nested type (KeyValueGrid::Row) is declared by its enclosing class's header.
        if len(parts) > 2 and self.headers.get(parts[-2], "").endswith("/" + parts[-2] + ".h"):
            return self.headers[parts[-2]]
        cpp = parts[-1]
        if cpp not in self.headers:
            raise CatalogError(f"no header under {self.root} declares {cpp}")
        return self.headers[cpp]


def collection_of(word):
    for collection in COLLECTIONS:
        if word.startswith(collection + "<"):
            return collection
    return None


def body_names(row):
    return f"G_{row.owner.name}_{row.name}", (f"S_{row.owner.name}_{row.name}" if row.settable else None)


def accessor_bodies(row):
    owner = row.owner
    getter, setter = body_names(row)
    member = row.name
    get_expr = set_stmt = None
    if row.member:
        custom = re.fullmatch(r'\{(.*?)\}(?: \{(.*)\})?', row.member)
        if custom:
            get_expr, set_stmt = custom.group(1), custom.group(2)
        else:
            member = row.member
    read = f"o.{member}" if owner.fields else f"o.{member}()"
    if get_expr is None:
        collection = collection_of(row.word)
        if collection in OWNED_COLLECTIONS:
            get_expr = f"catalog_detail::Owned(t, {read}, type)"
        elif collection:
            get_expr = f"catalog_detail::Snapshot({read}, type)"
        else:
            get_expr = f"catalog_detail::ToDynamic({read}, type)"
    cls = owner.cpp
    lines = [f"DynamicValue {getter}(const AccessTarget& t, const TypeDescriptor& type) {{",
             f"  auto& o = *static_cast<{cls}*>(t.Object);", "  (void)t;", "  (void)type;", f"  return {get_expr};", "}"]
    if setter:
        if set_stmt is None:
            convert = f"catalog_detail::FromDynamic<std::decay_t<decltype({read})>>(value, type)"
            set_stmt = f"o.{member} = {convert};" if owner.fields else f"o.Set{member}({convert});"
        lines += [f"void {setter}(const AccessTarget& t, const DynamicValue& value, const TypeDescriptor& type) {{",
                  f"  auto& o = *static_cast<{cls}*>(t.Object);", "  (void)type;", f"  {set_stmt}", "}"]
    return lines


def class_descriptor(catalog, owner):
    cls = owner.cpp
    base = f"&{catalog.descriptor(owner.base, owner.where)}" if owner.base else "nullptr"
    element = owner.kind != "item" and owner.base is not None or owner.name == "UiElement"
    if owner.name == "UiElement":
        cast = "[](UiElement* e) -> void* { return e; }"
    elif element:
        cast = f"[](UiElement* e) -> void* {{ return dynamic_cast<{cls}*>(e); }}"
    else:
        cast = "nullptr"
    constant = constant_name(owner.name)
    return [f"constinit const TypeDescriptor generated::{constant} =",
            f"    TypeDescriptor::Class({cpp_string(owner.name)}, {base}, {cast});",
            f"template <>", f"const TypeDescriptor& TypeOf<{cls}>() {{", f"  return generated::{constant};", "}"]


def is_element(catalog, name):
    while name:
        if name == "UiElement":
            return True
        owner = catalog.owners.get(name)
        if owner is None:
            return False
        name = owner.base
    return False


PRELUDE = ["// Generated by scripts/catalog/generate_catalog.py from src/tirsane/catalog; do not edit.", ""]


def family_source(catalog, family):
    owners = [o for o in catalog.live() if o.family == family]
    includes = {"tirsane/catalog/detail/CatalogTypes.h", "tirsane/catalog/detail/Conversion.h"}
    if any(r.member and "catalog_detail::Children(" in r.member for o in owners for r in o.rows):
        includes.add("tirsane/catalog/detail/ChildrenList.h")
    for owner in owners:
        includes.add(catalog.header(owner.name))
        for row in owner.rows:
            # Classes the row's values are made of must be complete where they are converted.
            for name in re.findall(r"[A-Za-z_]\w*", row.word):
                if name in catalog.owners and not catalog.owners[name].pending:
                    includes.add(catalog.header(name))
                elif name in catalog.types and not catalog.types[name][3] and not catalog.cpp(name).startswith("std::"):
                    includes.add(catalog.header(name))
    out = PRELUDE + [f'#include "{i}"' for i in sorted(includes)] + ["", "namespace tirsane {", ""]
    for owner in owners:
        out += class_descriptor(catalog, owner) + [""]
    out += ["namespace generated {", ""]
    for owner in owners:
        if owner.kind == "control":
            out += [f"std::shared_ptr<UiElement> Make_{owner.name}() {{ return std::make_shared<{owner.cpp}>(); }}", ""]
        if owner.kind == "item":
            out += [f"DynamicValue Make_{owner.name}() {{",
                    f"  return DynamicValue::Reference(std::make_shared<{owner.cpp}>());", "}", ""]
        for row in owner.rows:
            out += accessor_bodies(row) + [""]
    out += ["}  // namespace generated", "}  // namespace tirsane", ""]
    return "\n".join(out)


def types_header(catalog):
    out = PRELUDE + ["#pragma once", "", '#include <chrono>', '#include <cstdint>', '#include <string>', "",
                     '#include "tirsane/catalog/TypeDescriptor.h"', '#include "tirsane/catalog/detail/BuiltinTypes.h"']
    includes = set()
    enums = {n for n, t in catalog.types.items() if t[0] == "enum" and not t[3]}
    for name in sorted(enums | catalog.used_values):
        if not catalog.cpp(name).startswith("std::"):
            includes.add(catalog.header(name))
    # A nested class cannot be declared ahead, so its enclosing class's header comes in.
    for name in sorted(catalog.used_classes):
        if "::" in catalog.cpp(name).removeprefix("tirsane::") and not catalog.cpp(name).startswith("tirsane::gfx::"):
            includes.add(catalog.header(name))
    out += [f'#include "{i}"' for i in sorted(includes)]
    out.append("")
    forwards = {}
    for name in sorted(catalog.used_classes | {o.name for o in catalog.live()}):
        cpp = catalog.cpp(name)
        if "::" not in cpp.removeprefix("tirsane::") or cpp.startswith("tirsane::gfx::"):
            namespace, _, simple = cpp.rpartition("::")
            forwards.setdefault(namespace, []).append(simple)
    for namespace, names in sorted(forwards.items()):
        out.append(f"namespace {namespace} {{")
        out += [f"class {n};" for n in names]
        out.append("}")
    out += ["", "namespace tirsane {", ""]
    named = sorted(catalog.used_classes | catalog.used_values | enums | {o.name for o in catalog.live()})
    for name in named:
        out.append(f"template <>\nconst TypeDescriptor& TypeOf<{catalog.cpp(name)}>();")
    # The descriptors themselves, constants the tables point at.
    out += ["", "namespace generated {"]
    out += [f"extern const TypeDescriptor {constant_name(name)};" for name in named]
    out += [f"extern const TypeDescriptor {constant};" for constant, _ in catalog.composites.values()]
    out += ["}  // namespace generated", "", "}  // namespace tirsane", ""]
    return "\n".join(out)


def tables_source(catalog):
    live = catalog.live()
    out = PRELUDE + ["#include <concepts>", "#include <optional>", "#include <string>", "",
                     '#include "tirsane/catalog/detail/CatalogTypes.h"', '#include "tirsane/catalog/detail/GeneratedTables.h"',
                     '#include "tirsane/scene/UiElement.h"', ""]
    value_headers = sorted({catalog.header(n) for n in catalog.used_values if not catalog.cpp(n).startswith("std::")})
    out += [f'#include "{h}"' for h in value_headers]
    out += ["", "namespace tirsane {", "", "namespace {",
            "template <class T>", "bool EqualAs(const void* a, const void* b) {",
            "  return *static_cast<const T*>(a) == *static_cast<const T*>(b);", "}", "",
            "// A value's own text form where its type has one; none shows the type's name.",
            "template <class T>", "std::optional<std::string> TextAs(const void* v) {",
            "  if constexpr (requires(const T& t) { { t.ToString() } -> std::convertible_to<std::string>; }) {",
            "    return static_cast<const T*>(v)->ToString();", "  } else {", "    return std::nullopt;", "  }", "}", ""]
    enums = [n for n, t in catalog.types.items() if t[0] == "enum" and not t[3]]
    for name in enums:
        cpp = catalog.cpp(name)
        simple = cpp.split("::")[-1]
        if simple not in catalog.enums:
            raise CatalogError(f"no enumeration {simple} under {catalog.root}")
        members = catalog.enums[simple][1]
        out.append(f"constexpr EnumMember k{name}[] = {{")
        out += [f"    {{{cpp_string(m)}, {v}}}," for m, v in members]
        out.append("};")
        out += [f"static_assert(static_cast<std::int32_t>({cpp}::{m}) == {v});" for m, v in members]
    out += ["}  // namespace", ""]
    def constant(name, make):
        cpp = catalog.cpp(name)
        return [f"constinit const TypeDescriptor generated::{constant_name(name)} = TypeDescriptor::{make};",
                "template <>", f"const TypeDescriptor& TypeOf<{cpp}>() {{",
                f"  return generated::{constant_name(name)};", "}"]

    for name in enums:
        out += constant(name, f"Enumeration({cpp_string(name)}, k{name})")
    for name in sorted(catalog.used_values):
        cpp = catalog.cpp(name)
        # A record travels by value but, like a class, may be none.
        make = (f"Class({cpp_string(name)}, nullptr, nullptr, &EqualAs<{cpp}>, &TextAs<{cpp}>)"
                if catalog.types[name][0] == "record" else f"Value({cpp_string(name)}, &EqualAs<{cpp}>, &TextAs<{cpp}>)")
        out += constant(name, make)
    for name in sorted(catalog.used_classes - set(catalog.owners)):
        base = catalog.types[name][2]
        base_expr = f"&{catalog.descriptor(base, 'Types.list')}" if base else "nullptr"
        out += constant(name, f"Class({cpp_string(name)}, {base_expr})")
    out += [""]
    for constant_, make in catalog.composites.values():
        out.append(f"constinit const TypeDescriptor generated::{constant_} = TypeDescriptor::{make};")
    out += ["", "namespace generated {", ""]
    # Declarations of the family sources' functions.
    for owner in live:
        if owner.kind == "control":
            out.append(f"std::shared_ptr<UiElement> Make_{owner.name}();")
        if owner.kind == "item":
            out.append(f"DynamicValue Make_{owner.name}();")
        for row in owner.rows:
            getter, setter = body_names(row)
            out.append(f"DynamicValue {getter}(const AccessTarget&, const TypeDescriptor&);")
            if setter:
                out.append(f"void {setter}(const AccessTarget&, const DynamicValue&, const TypeDescriptor&);")
    out.append("")

    def doc(row):
        return cpp_string(row.doc) if row.doc is not None else "std::nullopt"

    def table(kind, function, name, lines):
        """A constant array of rows and the function that hands it out."""
        return ([f"constinit const {kind} {name}[] = {{"] + lines + ["};", "}  // namespace", "",
                f"std::span<const {kind}> {function}() {{", f"  return {name};", "}", "", "namespace {"])

    def doc(row):
        return cpp_string(row.doc) if row.doc is not None else "std::nullopt"

    out.append("namespace {")
    controls = [c for c in catalog.controls if not catalog.owners[c].pending]
    out += table("ControlRow", "ControlRows", "kControls",
                 [f"    {{{cpp_string(c)}, &{catalog.descriptor(c, 'Controls.list')}, &Make_{c}}}," for c in controls])

    properties = sorted((r for o in live for r in o.rows if r.markup), key=lambda r: (utf16_key(r.owner.name), utf16_key(r.name)))
    lines = []
    for row in properties:
        owner = catalog.descriptor(row.owner.name, row.where)
        getter, setter = body_names(row)
        kind = catalog.descriptor(row.word, row.where)
        setter_expr = f"ElementSetter({owner}, {kind}, &{setter})" if setter else "ElementSetter()"
        lines.append(f"    {{&{owner}, {cpp_string(row.name)}, &{kind}, {'true' if setter else 'false'}, {doc(row)},")
        lines.append(f"     ElementGetter({owner}, {kind}, &{getter}), {setter_expr}}},")
    out += table("PropertyRow", "PropertyRows", "kProperties", lines)

    lines = []
    for owner in sorted(live, key=lambda o: utf16_key(o.name)):
        for row in owner.rows:
            getter, setter = body_names(row)
            setter_expr = "&" + setter if setter else "nullptr"
            lines.append(f"    {{{catalog.descriptor(owner.name, row.where)}, {cpp_string(row.name)}, "
                         f"{catalog.descriptor(row.word, row.where)}, {doc(row)}, &{getter}, {setter_expr}}},")
    out += table("InspectableProperty", "InspectableRows", "kInspectables", lines)

    items = sorted((o for o in live if o.kind == "item"), key=lambda o: utf16_key(o.name))
    out += table("ItemFactoryRow", "ItemFactoryRows", "kItemFactories",
                 [f"    {{&{catalog.descriptor(o.name, o.where)}, &Make_{o.name}}}," for o in items])

    out += table("TypeDescriptor* const", "Enumerations", "kEnumerations",
                 [f"    &{constant_name(n)}," for n in enums])

    elements = sorted((o for o in live if is_element(catalog, o.name)), key=lambda o: utf16_key(o.name))
    out += table("TypeDescriptor* const", "ElementClasses", "kElementClasses",
                 [f"    &{constant_name(o.name)}," for o in elements])
    out += table("TypeDescriptor* const", "CompositeTypes", "kComposites",
                 [f"    &{constant}," for constant, _ in catalog.composites.values()])
    out.append("}  // namespace")
    out += ["}  // namespace generated", "}  // namespace tirsane", ""]
    return "\n".join(out)


class MarkupCatalog:
    """The markup layer's rows, over the toolkit catalogue for the words naming toolkit types."""

    def __init__(self, root, toolkit):
        self.root, self.toolkit = root, toolkit
        self.owners = {}
        for file in sorted(os.listdir(root + "/catalog")):
            if file.endswith(".rows"):
                read_rows(os.path.join(root, "catalog", file), file[:-5], self.owners)
        for owner in self.owners.values():
            owner.cpp = "markup::" + owner.name
        self.types = self.read_types(os.path.join(root, "catalog", "Types.list"))
        self.controls = [l.strip() for l in open(os.path.join(root, "catalog", "Controls.list"), encoding="utf-8")
                         if l.strip() and not l.startswith("#")]
        self.headers, _ = scan_headers(root)
        for owner in self.owners.values():
            seen = {}
            for row in owner.rows:
                if row.name.lower() in seen:
                    raise CatalogError(f"{row.where}: {owner.name}.{row.name} repeats {seen[row.name.lower()]} (case ignored)")
                seen[row.name.lower()] = row.where
                self.descriptor(row.word, row.where)
            if owner.base is None:
                raise CatalogError(f"{owner.where}: a markup class needs its toolkit base")
            self.descriptor(owner.base, owner.where)
        for name in self.controls:
            if name not in self.owners or self.owners[name].kind != "control":
                raise CatalogError(f"Controls.list: {name} is not a described control")

    @staticmethod
    def read_types(path):
        types = {}
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if not line.strip() or line.startswith("#"):
                    continue
                m = re.fullmatch(r'(\w+)\s+(class|value|enum|known)\s+(\S+)((?:\s+base=\w+)?)(?:\s+"(.*)")?\s*', line)
                if not m:
                    raise CatalogError(f"Types.list:{number}: expected 'word kind C++-type [base=Name] [\"name\"]'")
                base = m.group(4).strip()[5:] or None
                types[m.group(1)] = (m.group(2), m.group(3), base, m.group(5) or m.group(1))
        return types

    def cpp(self, word):
        if word in self.owners:
            return self.owners[word].cpp
        if word in self.types:
            return self.types[word][1]
        return self.toolkit.cpp(word)

    def descriptor(self, word, where):
        """The expression that reads the descriptor of a type word."""
        word = word.strip()
        if word in PLAIN:
            return f"TypeOf<{PLAIN[word]}>()"
        if word == "any value":
            return "TypeDescriptor::Any()"
        if word.startswith("function(") or word.startswith("action("):
            return f"TypeDescriptor::Function({cpp_string(word)})"
        collection = collection_of(word)
        if collection and word.endswith(">"):
            inner = self.descriptor(word[len(collection) + 1:-1], where)
            return f"TypeDescriptor::Collection({cpp_string(collection)}, {inner})"
        if word in self.owners or word in self.types or word in self.toolkit.owners or word in self.toolkit.types:
            return f"TypeOf<{self.cpp(word)}>()"
        raise CatalogError(f"{where}: cannot map the type word '{word}'")

    def header(self, word):
        """The header that declares a word's class completely, or None for a standard type."""
        if word in self.owners or word in self.types:
            cpp = self.cpp(word)
            if cpp.startswith("std::"):
                return None
            if cpp.startswith("tirsane::"):
                simple = cpp.split("::")[-1]
                if simple in self.toolkit.enums:
                    return self.toolkit.enums[simple][0]
                return self.toolkit.headers.get(simple)
            simple = cpp.split("::")[-1]
            if simple not in self.headers:
                raise CatalogError(f"no header under {self.root} declares {simple}")
            return self.headers[simple]
        if word in self.toolkit.owners or (word in self.toolkit.types and not self.toolkit.types[word][3]):
            return None if self.toolkit.cpp(word).startswith("std::") else self.toolkit.header(word)
        return None


def markup_body_names(row):
    return f"Get{row.owner.name}{row.name}", (f"Set{row.owner.name}{row.name}" if row.settable else None)


def markup_source(catalog):
    owners = list(catalog.owners.values())
    includes = {"markup/catalog/MarkupControlTable.h", "markup/catalog/TableRowValues.h", "base/InvalidCastException.h",
                "tirsane/catalog/detail/CatalogTypes.h", "tirsane/catalog/detail/Conversion.h"}
    words = set(catalog.types) | set(catalog.owners)
    for owner in owners:
        for row in owner.rows:
            words |= set(re.findall(r"[A-Za-z_]\w*", row.word))
    for word in sorted(words):
        header = catalog.header(word)
        if header:
            includes.add(header)
    out = (["// Generated by scripts/catalog/generate_catalog.py from src/markup/catalog; do not edit.", "",
            "#include <map>", "#include <string>", "#include <vector>", ""]
           + [f'#include "{i}"' for i in sorted(includes)] + ["", "namespace tirsane {", ""])

    def descriptor(cpp, make, constant=False):
        return ["template <>", f"const TypeDescriptor& TypeOf<{cpp}>() {{",
                f"  static {'constexpr' if constant else 'const'} TypeDescriptor d = TypeDescriptor::{make};",
                "  return d;", "}", ""]

    def element(name, cpp, base):
        cast = f"[](UiElement* e) -> void* {{ return dynamic_cast<{cpp}*>(e); }}"
        return descriptor(cpp, f"Class({cpp_string(name)}, &{catalog.descriptor(base, name)}, {cast})")

    enums = [w for w, t in catalog.types.items() if t[0] == "enum"]
    if enums:
        out.append("namespace {")
        for word in enums:
            cpp = catalog.types[word][1]
            simple = cpp.split("::")[-1]
            if simple not in catalog.toolkit.enums:
                raise CatalogError(f"no enumeration {simple} under {catalog.toolkit.root}")
            members = catalog.toolkit.enums[simple][1]
            out.append(f"constexpr EnumMember k{word}[] = {{")
            out += [f"    {{{cpp_string(m)}, {v}}}," for m, v in members]
            out.append("};")
            out += [f"static_assert(static_cast<std::int32_t>({cpp}::{m}) == {v});" for m, v in members]
        out += ["}  // namespace", ""]
    for word, (kind, cpp, base, name) in catalog.types.items():
        if kind == "class":
            out += element(word, cpp, base) if base else descriptor(cpp, f"Class({cpp_string(word)}, nullptr)")
        elif kind == "value":
            out += descriptor(cpp, f"Value({cpp_string(name)})")
        elif kind == "enum":
            out += descriptor(cpp, f"Enumeration({cpp_string(word)}, k{word})", constant=True)
    for owner in owners:
        out += element(owner.name, owner.cpp, owner.base)
    out += ["}  // namespace tirsane", "", "namespace markup {", "", "namespace catalog_rows {", "",
            "using tirsane::AccessTarget;", "using tirsane::DynamicValue;", "using tirsane::TypeDescriptor;",
            "using tirsane::TypeOf;", "namespace catalog_detail = tirsane::catalog_detail;", ""]
    for owner in owners:
        if owner.kind == "control":
            out += [f"std::shared_ptr<tirsane::UiElement> Make{owner.name}() {{",
                    f"  return std::make_shared<{owner.name}>();", "}", ""]
        for row in owner.rows:
            getter, setter = markup_body_names(row)
            lines = accessor_bodies(row)
            # The toolkit's body names and namespace give way to this layer's.
            lines = [l.replace(f"G_{owner.name}_{row.name}", getter).replace(f"S_{owner.name}_{row.name}", setter or "")
                     for l in lines]
            out += lines + [""]

    def doc(row):
        return cpp_string(row.doc) if row.doc is not None else "std::nullopt"

    def rows_of(kind, rows):
        lines = []
        for row in rows:
            owner = catalog.descriptor(row.owner.name, row.where)
            kind_expr = catalog.descriptor(row.word, row.where)
            getter, setter = markup_body_names(row)
            if kind == "property":
                setter_expr = f"tirsane::ElementSetter({owner}, {kind_expr}, &{setter})" if setter else "tirsane::ElementSetter()"
                lines += [f"      {{&{owner}, {cpp_string(row.name)}, &{kind_expr}, {'true' if setter else 'false'}, {doc(row)},",
                          f"       tirsane::ElementGetter({owner}, {kind_expr}, &{getter}), {setter_expr}}},"]
            else:
                lines.append(f"      {{{owner}, {cpp_string(row.name)}, {kind_expr}, {doc(row)}, &{getter}, "
                             f"{'&' + setter if setter else 'nullptr'}}},")
        return lines

    properties = sorted((r for o in owners for r in o.rows if r.markup),
                        key=lambda r: (utf16_key(r.owner.name), utf16_key(r.name)))
    out += ["}  // namespace catalog_rows", "", "using namespace catalog_rows;", "",
            "std::span<const tirsane::ControlRow> MarkupControlTable::Controls() {",
            "  static const tirsane::ControlRow rows[] = {"]
    out += [f"      {{{cpp_string(c)}, &{catalog.descriptor(c, 'Controls.list')}, &Make{c}}}," for c in catalog.controls]
    out += ["  };", "  return rows;", "}", "",
            "std::span<const tirsane::PropertyRow> MarkupControlTable::Properties() {",
            "  static const tirsane::PropertyRow rows[] = {"]
    out += rows_of("property", properties)
    out += ["  };", "  return rows;", "}", "",
            "std::span<const tirsane::InspectableProperty> MarkupControlTable::Inspectable() {",
            "  static const tirsane::InspectableProperty rows[] = {"]
    out += rows_of("inspectable", [r for o in owners for r in o.rows])
    out += ["  };", "  return rows;", "}", "",
            "std::span<const std::pair<const TypeDescriptor*, tirsane::InspectableTypes::Factory>> MarkupControlTable::Models() {",
            "  return {};", "}", "",
            "std::span<const std::pair<const TypeDescriptor*, std::vector<DynamicValue>>> MarkupControlTable::EnumValues() {",
            "  static const auto values = [] {",
            "    std::vector<std::pair<const TypeDescriptor*, std::vector<DynamicValue>>> values;",
            "    for (const TypeDescriptor* enumeration : {"]
    out += [f"             &{catalog.descriptor(w, 'Types.list')}," for w in enums]
    out += ["         }) {",
            "      std::vector<DynamicValue> members;",
            "      for (const auto& member : enumeration->Members()) members.push_back(DynamicValue::Enum(*enumeration, member.Value));",
            "      values.emplace_back(enumeration, std::move(members));", "    }", "    return values;", "  }();",
            "  return values;", "}", "",
            "std::span<const TypeDescriptor* const> MarkupControlTable::Classes() {",
            "  static const TypeDescriptor* const classes[] = {"]
    out += [f"      &{catalog.descriptor(o.name, o.where)}," for o in owners]
    out += ["  };", "  return classes;", "}", "", "}  // namespace markup", ""]
    return "\n".join(out)


def write_if_changed(path, text):
    if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


def main_markup():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    root, toolkit_root, out = sys.argv[2], sys.argv[3], sys.argv[4]
    try:
        text = markup_source(MarkupCatalog(root, Catalog(toolkit_root)))
    except CatalogError as e:
        sys.exit(f"generate_catalog: {e}")
    write_if_changed(os.path.join(out, "MarkupControlTable.cpp"), text)


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--markup":
        main_markup()
        return
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    root, out = sys.argv[1], sys.argv[2]
    try:
        catalog = Catalog(root)
        sources = {f"Catalog{family}.cpp": family_source(catalog, family) for family in catalog.families}
        sources["CatalogTables.cpp"] = tables_source(catalog)
        sources["tirsane/catalog/detail/CatalogTypes.h"] = types_header(catalog)
    except CatalogError as e:
        sys.exit(f"generate_catalog: {e}")
    for name, text in sources.items():
        write_if_changed(os.path.join(out, name), text)


if __name__ == "__main__":
    main()
