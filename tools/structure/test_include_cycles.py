"""The include-structure figures on small game trees this test writes."""

import io
import os
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

import include_cycles


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, "game", path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as out:
            out.write(text)


def ring(n):
    """n units, each .cpp including the next unit's header: one loop of n units."""
    files = {}
    for k in range(n):
        files["a/U%d.h" % k] = "#pragma once\n"
        files["a/U%d.cpp" % k] = '#include "a/U%d.h"\n#include "a/U%d.h"\n' % (k, (k + 1) % n)
    return files


class IncludeCyclesTest(unittest.TestCase):
    def run_on(self, files, *limits):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, files)
            with redirect_stdout(io.StringIO()) as out, redirect_stderr(io.StringIO()):
                status = include_cycles.main(["--root", root] + list(limits))
        return status, out.getvalue()

    def test_a_loop_of_ten_units_breaks_a_limit_of_nine(self):
        self.assertEqual(self.run_on(ring(9), "--max-group", "9")[0], 0)
        status, out = self.run_on(ring(10), "--max-group", "9")
        self.assertEqual(status, 1)
        self.assertIn("largest include loop: 10 units", out)

    def test_a_header_and_its_source_are_one_unit(self):
        # A.cpp includes B.h and B.cpp includes A.h: a loop only because pairs are units.
        files = {"x/A.h": "", "x/A.cpp": '#include "x/B.h"\n',
                 "x/B.h": "", "x/B.cpp": '#include "x/A.h"\n', "x/C.h": '#include "x/A.h"\n'}
        self.assertIn("largest include loop: 2 units", self.run_on(files)[1])

    def test_scene_includers_and_calls_are_counted_and_limited(self):
        files = {"shop/GameScene.h": "", "shop/GameScene.cpp": '#include "shop/GameScene.h"\n',
                 "k/MatManager.cpp": '#include "shop/GameScene.h"\n'
                                     "int f() { GameScene::getInstance(); GameScene::getInstance(); }\n"}
        status, out = self.run_on(files, "--max-includers", "1", "--max-calls", "2")
        self.assertEqual(status, 0)
        self.assertIn("files including shop/GameScene.h: 1", out)
        self.assertIn("calls of GameScene::getInstance(): 2 in 1 files", out)
        self.assertEqual(self.run_on(files, "--max-calls", "1")[0], 1)
        self.assertEqual(self.run_on(files, "--scene-free", "k/MatManager")[0], 1)


if __name__ == "__main__":
    unittest.main()
