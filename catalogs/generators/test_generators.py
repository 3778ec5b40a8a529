"""The generated English groups are what their records make: each
generator writes into a scratch directory, and every file it writes must
equal the committed one byte for byte. A fault in the records is refused
with the line it stands on.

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
sys.path.insert(0, str(HERE))
import forecasting_family  # noqa: E402
import power_records  # noqa: E402

# generator script -> the groups it writes
GENERATORS = {
    "calendar_intervals.py": [779],
    "power_records.py": [732, 741],
    "forecasting_family.py": [704, 719, 743, 761, 762, 773, 777, 853],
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


def load_power(path):
    power_records.read_records(path)


def load_family(path):
    forecasting_family.assemble(forecasting_family.read_records(path), path)


# (what goes wrong, reader, records file, line as it stands, line instead,
#  what the error says); the error must name the changed line.
FAULTS = [
    ("own text of another member at its number", load_family,
     forecasting_family.RECORDS, "5000\tThe FCRECON Procedure",
     "5000\tThe FCDIAG Procedure", "is also 761/5000: make it a plan entry"),
    ("plan text in a member the plan does not list", load_family,
     forecasting_family.RECORDS, "5000\tThe FCDIAG Procedure",
     "5010\tInput Data Set", "is a plan text: list 761 among its members"),
    ("own number that the plan gives the member", load_family,
     forecasting_family.RECORDS, "5000\tThe BULKFCST Procedure",
     "5010\tThe BULKFCST Procedure", "704/5010 is given twice"),
    ("plan entry of one member", load_family, forecasting_family.RECORDS,
     "plan\t743 773\t7200: model plots", "plan\t743\t7200: model plots",
     "has two members or more"),
    ("area that starts inside the one above", load_power,
     power_records.RECORDS, "area\t600\tmeans, paired means, lognormal data, "
     "equivalence and variances", "area\t589\tmeans", "inside the area above"),
    ("free numbers after a six-form record", load_power,
     power_records.RECORDS, "area\t1610\tanalysis of variance and cluster "
     "designs", "area\t1612\tanalysis of variance and cluster designs",
     "leaves 2 numbers free after a six-form record"),
    ("flag of the other group", load_power, power_records.RECORDS,
     "six\tPOWER\tPower\tPower\tPower\tNominal Power\tPower of the F test",
     "six\tPOWER\tPower\tPower\tPower\tNominal Power\tPower of the F test\tlive",
     "flag \"live\" is none of abbreviation-retired, old"),
    ("elements with three forms", load_power, power_records.RECORDS,
     "elements\tN%d\tGroup %d N\tN%d\tGroup %d Sample Size",
     "elements\tN%d\tGroup %d N\tN%d", "have 2 or 4 forms"),
]


class Faults(unittest.TestCase):
    def test_faults_in_the_records_are_refused_at_their_line(self):
        for what, load, records, line, instead, says in FAULTS:
            with self.subTest(what), tempfile.TemporaryDirectory() as scratch:
                lines = records.read_text(encoding="ascii").split("\n")
                self.assertEqual(lines.count(line), 1, "the case no longer fits "
                                 "the records")
                at = lines.index(line)
                lines[at] = instead
                path = pathlib.Path(scratch) / records.name
                path.write_text("\n".join(lines), encoding="ascii")
                with self.assertRaises((forecasting_family.RecordError,
                                        power_records.RecordError)) as caught:
                    load(path)
                self.assertIn(f"{path}:{at + 1}: error: record: ",
                              str(caught.exception))
                self.assertIn(says, str(caught.exception))

    def test_a_group_that_leaves_the_plan_is_refused(self):
        family = forecasting_family.read_records()
        groups = forecasting_family.assemble(family)
        with tempfile.TemporaryDirectory() as scratch:
            lines = ["group 421"] + [
                f"{n} |{groups[762][n][0]}|" for n in range(1200, 1208)]
            lines[4] = "1203 |Missing Predicted Values|"
            (pathlib.Path(scratch) / "421.msg").write_text(
                "\n".join(lines) + "\n", encoding="ascii")
            with self.assertRaises(forecasting_family.RecordError) as caught:
                forecasting_family.check_agreement(
                    family, groups, english=pathlib.Path(scratch))
        self.assertIn(f"421.msg:5: error: plan: 421/1203 is "
                      f"\"Missing Predicted Values\"", str(caught.exception))


if __name__ == "__main__":
    unittest.main()
