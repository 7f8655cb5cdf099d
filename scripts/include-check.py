#!/usr/bin/env python3
"""The include check: which subsystem folders include each other both ways,
and store-key literals written outside the key catalogue.

Fails (exit 1) when there are more than MAX_PAIRS two-way pairs among the
subsystem folders, or on any store-key literal outside the catalogue.
Run from the repository root, or give the root as the only argument.
"""
import os
import re
import sys

SUBSYSTEMS = ["game", "engine", "board", "menus", "style", "text", "sound"]
MAX_PAIRS = 2
CATALOGUE = "src/state/SaveLoad.h"

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/([^"]+)"')


def sources(root, top="src"):
    for folder, _, files in os.walk(os.path.join(root, top)):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.join(folder, name)


def rel(root, path):
    return os.path.relpath(path, root).replace(os.sep, "/")


def folder_of(root, path):
    parts = rel(root, path).split("/")
    return parts[1] if len(parts) > 2 else ""


def edges(root):
    """{(from, to): [(file, line, header)]} among the subsystem folders."""
    found = {}
    for path in sources(root):
        src = folder_of(root, path)
        if src not in SUBSYSTEMS:
            continue
        with open(path, encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if m and m.group(1) in SUBSYSTEMS and m.group(1) != src:
                    found.setdefault((src, m.group(1)), []).append(
                        (rel(root, path), n, m.group(1) + "/" + m.group(2)))
    return found


def keys(root):
    """The string values of the catalogue's key constants."""
    with open(os.path.join(root, CATALOGUE), encoding="utf-8") as f:
        text = f.read()
    return set(re.findall(r'string_view\s+\w+Key\s*=\s*"([^"]+)"', text))


def literals(root, known):
    """Quoted store keys anywhere in src/ but the catalogue. Comments count
    too: a comment is where a copied literal would be copied from."""
    hits = []
    quoted = re.compile(r'"((?:[^"\\]|\\.)*)"')
    for path in sources(root):
        if rel(root, path) == CATALOGUE:
            continue
        with open(path, encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                if INCLUDE.match(line):
                    continue
                for m in quoted.finditer(line):
                    if m.group(1) in known:
                        hits.append((rel(root, path), n, m.group(1)))
    return hits


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    found = edges(root)
    pairs = sorted({tuple(sorted(e)) for e in found if (e[1], e[0]) in found})
    print("include-check: %d two-way pair(s) among %s (at most %d allowed)"
          % (len(pairs), ", ".join(SUBSYSTEMS), MAX_PAIRS))
    for a, b in pairs:
        print("  %s <-> %s" % (a, b))
        for e in ((a, b), (b, a)):
            for path, n, header in found[e]:
                print("      %s:%d includes %s" % (path, n, header))
    bad = literals(root, keys(root))
    for path, n, key in bad:
        print('include-check: %s:%d spells the store key "%s"; use the constant '
              "from %s instead" % (path, n, key, CATALOGUE))
    failed = False
    if len(pairs) > MAX_PAIRS:
        failed = True
        print("include-check: FAILED, too many two-way pairs. Shared state (store keys, "
              "current colours, texts, the menu stack) lives in src/state/: include that "
              "instead of the other subsystem, or move the shared piece there.")
    if bad:
        failed = True
        print("include-check: FAILED, store-key literals outside the catalogue.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
