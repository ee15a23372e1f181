#!/usr/bin/env python3
"""Checks that the unwinder finds every function's frame description in each linked executable.

At a throw, libgcc's unwinder looks each caller's address up in the binary-search table of
.eh_frame_hdr (the last entry that starts at or below the address) and gives up, aborting the process,
when the description it lands on does not cover the address. A linker that keeps only one entry per
start address can keep an empty description (the cold part of a function that has none left) and drop
the real one beside it: every exception thrown through that function then aborts. This walks every
description in .eh_frame, looks its first address up the way the unwinder does, and fails on each one the
table does not lead to.

Usage: eh_frame_lookup_test.py BUILD_DIR [more files or folders]
"""
import bisect
import os
import struct
import sys


def sections(data):
    if data[:4] != b"\x7fELF" or data[4] != 2 or data[5] != 1:
        return None
    shoff, = struct.unpack_from("<Q", data, 0x28)
    shentsize, shnum, shstrndx = struct.unpack_from("<HHH", data, 0x3A)
    headers = []
    for i in range(shnum):
        name, _type, _flags, addr, offset, size = struct.unpack_from("<IIQQQQ", data, shoff + i * shentsize)
        headers.append((name, addr, offset, size))
    names_offset = headers[shstrndx][2]
    found = {}
    for name, addr, offset, size in headers:
        end = data.index(b"\0", names_offset + name)
        found[data[names_offset + name:end].decode()] = (addr, offset, size)
    return found


def uleb(data, pos):
    result = shift = 0
    while True:
        byte = data[pos]
        pos += 1
        result |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return result, pos


# DWARF's pointer forms by their low four bits: absptr, udata2, udata4, udata8, sdata2, sdata4, sdata8.
FORMS = {0x00: "<Q", 0x02: "<H", 0x03: "<I", 0x04: "<Q", 0x0A: "<h", 0x0B: "<i", 0x0C: "<q"}


def encoded(data, pos, encoding, field_address, data_base):
    """Reads a pointer in DWARF's exception-header encoding; returns (value, next position)."""
    form = FORMS.get(encoding & 0x0F)
    if form is None:
        raise ValueError("pointer encoding 0x%02x is not read here" % encoding)
    value, = struct.unpack_from(form, data, pos)
    size = struct.calcsize(form)
    application = encoding & 0x70
    if application == 0x10:
        value += field_address
    elif application == 0x30:
        value += data_base
    return value & 0xFFFFFFFFFFFFFFFF, pos + size


def descriptions(data, addr, offset, size):
    """Every FDE of .eh_frame as (offset in the section, first address, length)."""
    cies = {}
    found = []
    pos = offset
    end = offset + size
    while pos + 4 <= end:
        length, = struct.unpack_from("<I", data, pos)
        if length == 0:
            break
        header = 4
        if length == 0xFFFFFFFF:
            length, = struct.unpack_from("<Q", data, pos + 4)
            header = 12
        body = pos + header
        cie_id, = struct.unpack_from("<I", data, body)
        if cie_id == 0:
            cies[pos] = cie_encoding(data, body + 4)
        else:
            cie = body - cie_id
            encoding = cies.get(cie)
            if encoding is None:
                encoding = cie_encoding(data, cie + 8)
            field = body + 4
            start, after = encoded(data, field, encoding, addr + (field - offset), 0)
            span, _ = encoded(data, after, encoding & 0x0F, 0, 0)
            found.append((pos - offset, start, span))
        pos = body + length
    return found


def cie_encoding(data, pos):
    pos += 1  # version
    end = data.index(b"\0", pos)
    augmentation = data[pos:end].decode()
    pos = end + 1
    _, pos = uleb(data, pos)  # code alignment
    _, pos = uleb(data, pos)  # data alignment (signed; only skipped)
    _, pos = uleb(data, pos)  # return address register
    encoding = 0x00
    if augmentation.startswith("z"):
        _, pos = uleb(data, pos)
        for letter in augmentation[1:]:
            if letter == "R":
                encoding = data[pos]
                pos += 1
            elif letter == "L":
                pos += 1
            elif letter == "P":
                personality = data[pos]
                pos += 1
                _, pos = encoded(data, pos, personality & 0x0F, 0, 0)
            elif letter in "SB":
                pass
            else:
                break
    return encoding


def problems_of(path):
    with open(path, "rb") as f:
        data = f.read()
    found = sections(data)
    if not found or ".eh_frame_hdr" not in found or ".eh_frame" not in found:
        return []
    hdr_addr, hdr_offset, _ = found[".eh_frame_hdr"]
    frame_addr, frame_offset, frame_size = found[".eh_frame"]
    version, pointer_encoding, count_encoding, table_encoding = data[hdr_offset:hdr_offset + 4]
    if version != 1 or table_encoding == 0xFF:
        return ["%s: .eh_frame_hdr has no search table" % path]
    pos = hdr_offset + 4
    _, pos = encoded(data, pos, pointer_encoding, hdr_addr + (pos - hdr_offset), hdr_addr)
    count, pos = encoded(data, pos, count_encoding, hdr_addr + (pos - hdr_offset), hdr_addr)
    starts = []
    entries = []
    for _ in range(count):
        start, pos = encoded(data, pos, table_encoding, 0, hdr_addr)
        fde, pos = encoded(data, pos, table_encoding, 0, hdr_addr)
        starts.append(start)
        entries.append(fde - frame_addr)
    every = descriptions(data, frame_addr, frame_offset, frame_size)
    by_offset = {offset: (start, span) for offset, start, span in every}
    problems = []
    if starts != sorted(starts):
        problems.append("%s: the search table is not sorted" % path)
    for offset, start, span in every:
        if span == 0:
            continue
        i = bisect.bisect_right(starts, start) - 1
        if i < 0:
            problems.append("%s: no table entry at or below 0x%x" % (path, start))
            continue
        landed = by_offset.get(entries[i])
        if landed is None or not landed[0] <= start < landed[0] + landed[1]:
            problems.append("%s: an exception thrown through 0x%x..0x%x finds no frame description "
                            "(the table leads to %s)" % (path, start, start + span,
                                                         "0x%x+%d" % landed if landed else "nothing"))
    return problems


def executables(roots):
    for root in roots:
        if os.path.isfile(root):
            yield root
            continue
        for folder, dirs, files in os.walk(root):
            dirs[:] = [d for d in dirs if d != "CMakeFiles" and not d.startswith(".")]
            for name in files:
                path = os.path.join(folder, name)
                if not os.access(path, os.X_OK) or os.path.islink(path):
                    continue
                with open(path, "rb") as f:
                    if f.read(4) != b"\x7fELF":
                        continue
                yield path


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    checked = 0
    problems = []
    for path in executables(argv[1:]):
        checked += 1
        problems.extend(problems_of(path))
    for problem in problems[:50]:
        print(problem)
    if len(problems) > 50:
        print("... and %d more" % (len(problems) - 50))
    print("%d executables checked, %d frame descriptions the unwinder cannot find" % (checked, len(problems)))
    if checked == 0:
        print("nothing was checked: the folder holds no executable")
        return 1
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
