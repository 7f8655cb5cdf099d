#!/usr/bin/env python3
"""The floors hold: src/platform/Runtime.cpp, compiled with its own command
from compile_commands.json, compiles as it is and fails for want of the header
once it includes a higher floor. One file, the build's own flags.
Usage: floors_test.py BUILD_DIR"""
import json
import os
import shlex
import subprocess
import sys
import tempfile
import unittest

BUILD_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else "build"
FILE = "src/platform/Runtime.cpp"

# Includes a platform file must not reach: quoted and in angle brackets.
HIGHER = ['"board/SudokuGrid.h"', "<menus/Menu.h>", '"game/GameController.h"']


def compile_command():
    with open(os.path.join(BUILD_DIR, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    for e in entries:
        if e["file"].replace(os.sep, "/").endswith("/" + FILE):
            args = e.get("arguments") or shlex.split(e["command"])
            return e["directory"], e["file"], args
    raise AssertionError("%s is not in compile_commands.json" % FILE)


def compile_copy(text, out_dir):
    """Compiles `text` with the command of FILE; (exit code, messages)."""
    directory, source, args = compile_command()
    copy = os.path.join(out_dir, os.path.basename(source))
    with open(copy, "w", encoding="utf-8") as f:
        f.write(text)
    cmd, it = [], iter(args)
    for a in it:
        if a == "-o":
            next(it)
            cmd += ["-o", os.path.join(out_dir, "copy.o")]
        elif a in ("-MF", "-MT", "-MQ"):
            next(it)  # the build's dependency files stay as they are
        elif a in ("-MD", "-MMD"):
            pass
        elif os.path.abspath(os.path.join(directory, a)) == os.path.abspath(source):
            cmd.append(copy)
        else:
            cmd.append(a)
    r = subprocess.run(cmd, cwd=directory, capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


class FloorsTest(unittest.TestCase):
    def setUp(self):
        _, source, _ = compile_command()
        with open(source, encoding="utf-8") as f:
            self.text = f.read()

    def test_the_file_as_it_is_compiles(self):
        with tempfile.TemporaryDirectory() as tmp:
            code, out = compile_copy(self.text, tmp)
            self.assertEqual(code, 0, out)

    def test_an_include_of_a_higher_floor_does_not(self):
        for header in HIGHER:
            with self.subTest(header):
                with tempfile.TemporaryDirectory() as tmp:
                    code, out = compile_copy("#include %s\n" % header + self.text, tmp)
                    self.assertNotEqual(code, 0, out)
                    self.assertIn(header[1:-1], out)
                    self.assertRegex(out, "No such file|not found")


if __name__ == "__main__":
    unittest.main()
