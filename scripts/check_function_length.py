#!/usr/bin/env python3
"""Fails when a function body in the modules runs over the line limit.

A function is a brace block opened at namespace or class level after a closing
parenthesis (or a constructor's initialiser list); lambdas and blocks inside it
count towards it. Comments, strings, character and raw-string literals are
skipped, so a brace inside a markup document does not open anything.

usage: check_function_length.py ROOT [--limit N] [--under src/modules] [--show]
(--show lists the long functions and exits 0: for a look at a tree, not for a check)
"""
import os
import re
import sys

SCOPE_WORDS = re.compile(r"\b(namespace|class|struct|union|enum)\b")
INITIALISER = re.compile(r"\)\s*(noexcept\s*)?:[^:]")
CONTROL_WORDS = re.compile(r"\b(if|for|while|switch|catch|do|else|try)\s*$")


def digit_separator(text, i):
    """True when the quote at i splits the digits of a number (1'000), not a character literal (U'x')."""
    return 0 < i < len(text) - 1 and text[i - 1].isdigit() and text[i + 1].isalnum()


def strip(text):
    """Returns the text with comments and literals blanked, newlines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "#" and (i == 0 or text[i - 1] == "\n"):
            # A preprocessor line, with its continuations.
            j = i
            while True:
                j = text.find("\n", j)
                if j < 0 or text[j - 1] != "\\":
                    break
                j += 1
            j = n if j < 0 else j
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            k = text.find("(", i + 2)
            delim = text[i + 2:k]
            end = text.find(")" + delim + '"', k)
            j = n if end < 0 else end + len(delim) + 2
            out.append('""' + re.sub(r"[^\n]", " ", text[i + 2:j]))
            i = j
        elif c == '"' or (c == "'" and not digit_separator(text, i)):
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (j - i - 1) + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def functions(text):
    """Yields (name, first line, line count) for each function body."""
    clean = strip(text)
    stack = []  # one entry per open brace: "scope", "function", "init" or "block"
    head_start = 0
    line = 1
    opened = []
    for i, c in enumerate(clean):
        if c == "\n":
            line += 1
        elif c == "{":
            head = clean[head_start:i]
            inside_function = any(kind != "scope" for kind in stack)
            words = list(SCOPE_WORDS.finditer(head))
            if inside_function:
                kind = "block"
            elif words and ")" not in head[words[-1].end():]:
                kind = "scope"
            elif INITIALISER.search(head) and re.search(r"[\w>]\s*$", head):
                # A member's braced initialiser in a constructor's list: the body is still to come.
                kind = "init"
            elif ")" in head and not CONTROL_WORDS.search(head.rstrip()) and not head.rstrip().endswith("="):
                kind = "function"
            elif "extern" in head:
                kind = "scope"
            else:
                kind = "block"
            stack.append(kind)
            opened.append((line, head))
            if "init" not in stack:
                head_start = i + 1
        elif c == "}":
            kind = None
            if stack:
                kind = stack.pop()
                start, head = opened.pop()
                if kind == "function":
                    name = re.findall(r"([~\w:]+)\s*\(", head)
                    yield (name[0] if name else "?"), start, line - start + 1
            if "init" not in stack and kind != "init":
                head_start = i + 1
        elif c == ";" and "init" not in stack:
            head_start = i + 1


def main(argv):
    root = argv[1]
    limit = 150
    under = "src/modules"
    if "--limit" in argv:
        limit = int(argv[argv.index("--limit") + 1])
    if "--under" in argv:
        under = argv[argv.index("--under") + 1]
    show = "--show" in argv
    failures = []
    for folder, _, files in os.walk(os.path.join(root, under)):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for function, start, count in functions(text):
                if count > limit:
                    failures.append((count, os.path.relpath(path, root), start, function))
    for count, path, start, function in sorted(failures, reverse=True):
        print(f"{path}:{start}: {function} runs {count} lines (the limit is {limit})")
    return 1 if failures and not show else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
