#!/usr/bin/env python3
"""The source check, run by `make test`: what the build cannot see.

The build keeps the floors (each library of src/ sees only its own folder and
those of the floors below it, cmake/Floors.cmake). Two things it cannot see:

1. Includes that resolve beside the including file: "../board/X.h" (a `..`
   component, quoted or in angle brackets), or "sdl/X.h" naming a subfolder of
   the including file's folder. The compiler finds those without any include
   root, so they climb or skip floors unseen. Write the path from src/
   ("platform/sdl/X.h").
2. Store keys spelled outside the key catalogue (src/state/SaveLoad.h): a
   string literal equal to a catalogue key, also when it is made of adjacent
   literals ("Draw" "Sudoku"); a literal that is a proper prefix of a key and
   is joined with `+` ("Draw" + name; not with a number: "Zone" +
   std::to_string(z) is no key); a literal handed straight to
   PreferenceStore/SaveLoad.

Prints every fault with its file and line and exits 1 when there is one.
Usage: scripts/include-check.py [repository root]
"""
import os
import re
import sys

CATALOGUE = "src/state/SaveLoad.h"
# Strings here are interface texts, not keys (the English "CompletedCount").
NOT_KEYS = {"src/state/UITextDefine.cpp"}

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*(?:"([^"]*)"|<([^>]*)>)', re.M)
STORE_CALL = re.compile(r'\b(?:PreferenceStore|SaveLoad)::\w+\(\s*$')
# A string literal (with an optional encoding prefix); raw strings are rare
# here and read as plain ones.
# Joined with + to something that may finish a key: a number (the "Zone3" of
# an object name) cannot, as no key ends in one that is not a catalogue
# key of its own ("Tag" + index).
JOINED = re.compile(r'\s*\+(?![+=])(?!\s*(?:std::)?to_string\s*\(|\s*[0-9])')
LITERAL = re.compile(r'(?:u8|[uUL])?"((?:[^"\\\n]|\\.)*)"')


def sources(root):
    for folder, dirs, files in os.walk(os.path.join(root, "src")):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.join(folder, name)


def rel(root, path):
    return os.path.relpath(path, root).replace(os.sep, "/")


def strip_comments(text):
    """The text with comments blanked out (newlines kept, so offsets keep
    their line); string and character literals kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        ch, two = text[i], text[i:i + 2]
        if two == "//":
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif two == "/*":
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif ch == "'" and i > 0 and text[i - 1].isdigit():
            out.append(ch)  # a digit separator: 1'000
            i += 1
        elif ch in "\"'":
            j = i + 1
            while j < n and text[j] != ch and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(ch)
            i += 1
    return "".join(out)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def bad_includes(root):
    """Includes that resolve beside the including file."""
    hits = []
    for path in sources(root):
        with open(path, encoding="utf-8") as f:
            code = strip_comments(f.read())
        here = os.path.dirname(path)
        for m in INCLUDE.finditer(code):
            quoted, angled = m.group(1), m.group(2)
            target = quoted if quoted is not None else angled
            parts = target.split("/")
            if ".." in parts:
                hits.append((rel(root, path), line_of(code, m.start()), target,
                             "climbs out of its folder"))
            elif quoted is not None and len(parts) > 1 and \
                    os.path.isfile(os.path.join(here, target)):
                hits.append((rel(root, path), line_of(code, m.start()), target,
                             "resolves beside the including file"))
    return hits


def catalogue_keys(root):
    with open(os.path.join(root, CATALOGUE), encoding="utf-8") as f:
        return set(re.findall(r'string_view\s+\w+Key\s*=\s*"([^"]+)"', f.read()))


def literal_runs(code):
    """(offset, value, text before, text after) for each run of adjacent
    string literals, joined as the compiler joins them. Include lines are
    skipped."""
    spans = [m.span() for m in INCLUDE.finditer(code)]
    lits = [m for m in LITERAL.finditer(code)
            if not any(a <= m.start() < b for a, b in spans)]
    i = 0
    while i < len(lits):
        j, value = i, lits[i].group(1)
        while j + 1 < len(lits) and not code[lits[j].end():lits[j + 1].start()].strip():
            j += 1
            value += lits[j].group(1)
        yield (lits[i].start(), value, code[:lits[i].start()], code[lits[j].end():])
        i = j + 1


def key_literals(root, keys):
    prefixes = {k[:n] for k in keys for n in range(1, len(k))}
    hits = []
    for path in sources(root):
        name = rel(root, path)
        if name == CATALOGUE:
            continue
        with open(path, encoding="utf-8") as f:
            code = strip_comments(f.read())
        for offset, value, before, after in literal_runs(code):
            why = None
            if STORE_CALL.search(before[-200:]):
                why = "handed to the store"
            elif name in NOT_KEYS:
                continue
            elif value in keys:
                why = "a catalogue key"
            elif value in prefixes and JOINED.match(after):
                why = "the start of a catalogue key, joined with +"
            if why:
                hits.append((name, line_of(code, offset), value, why))
    return hits


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    failed = False
    includes = bad_includes(root)
    for path, n, target, why in includes:
        print('  %s:%d: #include "%s" %s' % (path, n, target, why))
    if includes:
        failed = True
        print("include-check: FAILED: such an include is found beside the file, past the "
              "floors the build keeps. Name the header from src/ (\"platform/sdl/X.h\"); "
              "a header of a higher floor is not for this folder.")
    keys = key_literals(root, catalogue_keys(root))
    for path, n, key, why in keys:
        print('  %s:%d: store key "%s" spelled out (%s)' % (path, n, key, why))
    if keys:
        failed = True
        print("include-check: FAILED: store keys are spelled once, in %s. Use its "
              "SaveLoad::...Key constant (add one there for a new key)." % CATALOGUE)
    if not failed:
        print("include-check: no include beside the file, no store key spelled out")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
