"""The generated English groups are what their records make: each
generator writes into a scratch directory, and every file it writes must
equal the committed one byte for byte.

    QZCC=build/compiler/qzcc python3 -m unittest catalogs/generators/test_generators.py
"""
import filecmp
import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
ENGLISH = HERE.parent / "en"

# generator script -> the groups it writes
GENERATORS = {
    "calendar_intervals.py": [779],
}


class Generators(unittest.TestCase):
    def test_records_reproduce_the_committed_groups(self):
        for script, groups in GENERATORS.items():
            with self.subTest(script), tempfile.TemporaryDirectory() as out:
                done = subprocess.run([sys.executable, str(HERE / script),
                                       "--output", out],
                                      capture_output=True, text=True)
                self.assertEqual(done.returncode, 0, done.stderr)
                written = sorted(p.name for p in pathlib.Path(out).iterdir())
                self.assertEqual(written, [f"{g}.msg" for g in sorted(groups)])
                for name in written:
                    self.assertTrue(
                        filecmp.cmp(pathlib.Path(out) / name, ENGLISH / name,
                                    shallow=False),
                        f"{name}: the records no longer make the committed "
                        f"file; run {script} and commit both")


if __name__ == "__main__":
    unittest.main()
