"""Reads src/tirsane/icons/IconGlyphs.txt, the one list of icon glyphs the build works from."""

import re
import sys
from dataclasses import dataclass
from typing import List, Optional


@dataclass
class GlyphRow:
    value: int
    member: str
    ligature: Optional[str]
    code_point: Optional[int]
    fluent: Optional[str]


def fail(message: str) -> None:
    print(f"error: {message}", file=sys.stderr)
    sys.exit(1)


def read_manifest(path: str) -> List[GlyphRow]:
    rows: List[GlyphRow] = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            cells = line.split()
            if len(cells) != 5:
                fail(f"{path}:{number}: expected 5 columns, found {len(cells)}")
            value, member, ligature, code, fluent = cells
            if not value.isdigit() or int(value) != len(rows):
                fail(f"{path}:{number}: value {value} is out of order (expected {len(rows)})")
            if not re.fullmatch(r"[A-Z][A-Za-z0-9]*", member):
                fail(f"{path}:{number}: '{member}' is not a member name")
            code_point = None
            if code != "-":
                if not re.fullmatch(r"U\+[0-9A-F]{4,6}", code):
                    fail(f"{path}:{number}: '{code}' is not a code point like U+E668")
                code_point = int(code[2:], 16)
            if (ligature == "-") != (code_point is None):
                fail(f"{path}:{number}: a ligature and a code point go together")
            rows.append(GlyphRow(int(value), member, None if ligature == "-" else ligature, code_point,
                                 None if fluent == "-" else fluent))
    if not rows:
        fail(f"{path}: no glyphs")
    return rows
