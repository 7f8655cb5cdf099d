#!/usr/bin/env python3
"""scripts/include-check.py against small source trees, one fault each.
Usage: include_check_test.py SOURCE_DIR"""
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else "."
SCRIPT = os.path.join(SOURCE_DIR, "scripts", "include-check.py")

CATALOGUE = """#pragma once
struct SaveLoad {
    static constexpr std::string_view DrawSudokuKey = "DrawSudoku";
    static constexpr std::string_view TagKey = "Tag";
    static constexpr std::string_view ZoneColorKey = "ZoneColor";
};
"""

# (what, file, its text, the fault's line or None when the tree is clean)
CASES = [
    ("a clean file", "src/menus/A.cpp",
     '#include "menus/Menu.h"\n#include <vector>\nint a = 1;\n', None),
    ("a quoted include that climbs", "src/menus/A.cpp",
     '#include "menus/Menu.h"\n#include "../style/StyleMenu.h"\n', 2),
    ("an angle include that climbs", "src/state/A.cpp",
     '#include <../board/SudokuGrid.h>\n', 1),
    ("an include of a subfolder beside the file", "src/platform/A.cpp",
     '\n#include "sdl/SdlWindow.h"\n', 2),
    ("a key spelled out", "src/game/A.cpp",
     'auto k = "DrawSudoku";\n', 1),
    ("a key in adjacent literals", "src/game/A.cpp",
     'auto k = "Draw" "Sudoku";\n', 1),
    ("a key in adjacent literals over two lines", "src/game/A.cpp",
     'int x;\nauto k = "Draw"\n         "Sudoku";\n', 2),
    ("the start of a key joined with +", "src/style/A.cpp",
     'std::string k = "Zone" + role;\n', 1),
    ("the start of a key joined with + after a digit separator", "src/style/A.cpp",
     "int n = 1'000; std::string k = \"Zone\" + role;\n", 1),
    ("a literal handed to the store", "src/menus/A.cpp",
     'SaveLoad::GetInt(\n    "NotInTheCatalogue", 0);\n', 2),
    ("a key equal to a prefix key", "src/board/A.cpp",
     'auto k = "Tag" + std::to_string(i);\n', 1),
    # Not faults:
    ("a numbered object name", "src/scene/A.cpp",
     'o->AddChild("Zone" + std::to_string(z)); o->AddChild("Zone" + 3);\n', None),
    ("keys in comments", "src/game/A.cpp",
     '// "DrawSudoku"\n/* "Draw" "Sudoku" */ int a;\n', None),
    ("a literal that only starts like a key", "src/game/A.cpp",
     'auto s = "Drawn"; auto t = "Draw";\n', None),
    ("interface texts", "src/state/UITextDefine.cpp",
     'auto s = "DrawSudoku";\n', None),
    ("the catalogue itself", "src/state/SaveLoad.h", CATALOGUE, None),
]


class IncludeCheckTest(unittest.TestCase):
    def run_on(self, path, text):
        with tempfile.TemporaryDirectory() as root:
            files = {
                "src/state/SaveLoad.h": CATALOGUE,
                "src/menus/Menu.h": "#pragma once\n",
                "src/platform/sdl/SdlWindow.h": "#pragma once\n",
                path: text,
            }
            for name, body in files.items():
                full = os.path.join(root, name)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(body)
            return subprocess.run([sys.executable, SCRIPT, root],
                                  capture_output=True, text=True)

    def test_each_fault_is_found_with_its_line(self):
        for what, path, text, line in CASES:
            with self.subTest(what):
                r = self.run_on(path, text)
                if line is None:
                    self.assertEqual(r.returncode, 0, r.stdout)
                else:
                    self.assertEqual(r.returncode, 1, r.stdout)
                    self.assertIn("%s:%d:" % (path, line), r.stdout)
                    self.assertEqual(r.stdout.count(path + ":"), 1, r.stdout)


if __name__ == "__main__":
    unittest.main()
