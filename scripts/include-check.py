#!/usr/bin/env python3
"""The include check, run by `make test`.

1. Two-way pairs among the subsystem folders (src/<folder>/): a pair is two
   folders that include each other. At most MAX_PAIRS are allowed; each one
   left is explained in a comment where it is included.
2. Store keys spelled outside the key catalogue (src/state/SaveLoad.h): a
   string literal equal to a catalogue key, or a string literal handed
   straight to PreferenceStore/SaveLoad.

Prints every pair with the include lines that make it, every literal with its
file and line, and exits 1 when either rule is broken.
Usage: scripts/include-check.py [repository root]
"""
import os
import re
import sys

SUBSYSTEMS = ["game", "engine", "board", "menus", "style", "text", "sound"]
MAX_PAIRS = 2
CATALOGUE = "src/state/SaveLoad.h"
# Strings here are interface texts, not keys (the English "CompletedCount").
NOT_KEYS = {"src/state/UITextDefine.cpp"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/([^"]+)"')
STORE_CALL = re.compile(r'\b(?:PreferenceStore|SaveLoad)::\w+\(\s*"([^"]*)"')


def sources(root):
    for folder, dirs, files in os.walk(os.path.join(root, "src")):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.join(folder, name)


def rel(root, path):
    return os.path.relpath(path, root).replace(os.sep, "/")


def code_lines(path):
    """(number, line) with comments blanked out; string literals kept."""
    in_block = False
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            out, i, quote = [], 0, None
            while i < len(line):
                ch, two = line[i], line[i:i + 2]
                if in_block:
                    if two == "*/":
                        in_block, i = False, i + 2
                    else:
                        i += 1
                    continue
                if quote:
                    out.append(ch)
                    if ch == "\\" and i + 1 < len(line):
                        out.append(line[i + 1])
                        i += 2
                        continue
                    if ch == quote:
                        quote = None
                    i += 1
                    continue
                if two == "//":
                    break
                if two == "/*":
                    in_block, i = True, i + 2
                    continue
                if ch in "\"'":
                    quote = ch
                out.append(ch)
                i += 1
            yield n, "".join(out)


def edges(root):
    """{(from, to): [(file, line, header)]} between different subsystem folders."""
    found = {}
    for path in sources(root):
        parts = rel(root, path).split("/")
        src = parts[1] if len(parts) > 2 else ""
        if src not in SUBSYSTEMS:
            continue
        for n, line in code_lines(path):
            m = INCLUDE.match(line)
            if m and m.group(1) in SUBSYSTEMS and m.group(1) != src:
                found.setdefault((src, m.group(1)), []).append(
                    (rel(root, path), n, m.group(1) + "/" + m.group(2)))
    return found


def catalogue_keys(root):
    with open(os.path.join(root, CATALOGUE), encoding="utf-8") as f:
        return set(re.findall(r'string_view\s+\w+Key\s*=\s*"([^"]+)"', f.read()))


def key_literals(root, keys):
    quoted = re.compile(r'"((?:[^"\\]|\\.)*)"')
    hits = []
    for path in sources(root):
        name = rel(root, path)
        if name == CATALOGUE:
            continue
        for n, line in code_lines(path):
            if INCLUDE.match(line):
                continue
            seen = set()
            for m in STORE_CALL.finditer(line):
                seen.add(m.group(1))
                hits.append((name, n, m.group(1)))
            if name in NOT_KEYS:
                continue
            for m in quoted.finditer(line):
                if m.group(1) in keys and m.group(1) not in seen:
                    hits.append((name, n, m.group(1)))
    return hits


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    found = edges(root)
    pairs = sorted({tuple(sorted(e)) for e in found if (e[1], e[0]) in found})
    print("include-check: %d two-way folder pair(s) among the subsystems (at most %d)"
          % (len(pairs), MAX_PAIRS))
    for a, b in pairs:
        print("  %s <-> %s" % (a, b))
        for e in ((a, b), (b, a)):
            for path, n, header in found[e]:
                print("      %s:%d includes %s" % (path, n, header))
    failed = False
    if len(pairs) > MAX_PAIRS:
        failed = True
        print("include-check: FAILED: more than %d two-way pairs. What several subsystems "
              "share (store keys and typed access, current colours, texts and the chosen "
              "language, the menu stack) lives in src/state/; include it from there, or "
              "move the shared piece there, instead of including the other subsystem."
              % MAX_PAIRS)
    bad = key_literals(root, catalogue_keys(root))
    for path, n, key in bad:
        print('  %s:%d: store key "%s" spelled out' % (path, n, key))
    if bad:
        failed = True
        print("include-check: FAILED: store keys are spelled once, in %s. Use its "
              "SaveLoad::...Key constant (add one there for a new key)." % CATALOGUE)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
