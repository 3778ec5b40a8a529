"""The register check: the real register and sources pass, and each kind of
fault in a copy of them is reported at the right file and line.

    cd tools/register && python3 -m unittest test_check_register
"""
import contextlib
import io
import pathlib
import re
import shutil
import tempfile
import unittest

import check_register
import figures as F

ROOT = pathlib.Path(__file__).resolve().parents[2]
CATALOGS = ROOT / "catalogs"


def run_check(*args):
    err = io.StringIO()
    with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(err):
        rc = check_register.main(list(args))
    return rc, err.getvalue()


class RealTree(unittest.TestCase):
    def test_register_and_sources_hold(self):
        # Every group is written, so every locale carries its whole coverage.
        rc, err = run_check("--catalogs", str(CATALOGS), "--require-equal")
        self.assertEqual(rc, 0, "\n" + err)

    def test_every_group_is_written(self):
        # A row marked "no" would free its file from the exact figures.
        lines = (CATALOGS / "register.tsv").read_text().splitlines()
        rows = [l.split("\t") for l in lines if l and not l.startswith("#")]
        header, rows = rows[0], rows[1:]
        written = header.index("written")
        self.assertEqual([r[0] for r in rows if r[written] != "yes"], [])


def edit_row(group, **cells):
    """A change to one register row, by column name."""
    def apply(tree):
        path = tree / "register.tsv"
        lines = path.read_text().split("\n")
        header = next(l for l in lines if l.startswith("group\t")).split("\t")
        for i, line in enumerate(lines):
            c = line.split("\t")
            if c[0] == str(group):
                for col, value in cells.items():
                    c[header.index(col)] = value
                lines[i] = "\t".join(c)
        path.write_text("\n".join(lines))
    return apply


def both(*changes):
    def apply(tree):
        for change in changes:
            change(tree)
    return apply


def write(relative, text):
    def apply(tree):
        (tree / relative).write_text(text)
    return apply


def row_line(group):
    for no, line in enumerate((CATALOGS / "register.tsv").read_text().split("\n"), 1):
        if line.startswith(f"{group}\t"):
            return no
    raise LookupError(group)


# (what goes wrong, change to the copy, file and line of the report, rule)
CASES = [
    ("a telling row loses a message and the total follows it",
     edit_row(159, messages="845"), ("register.tsv", row_line(159)), "telling row"),
    ("two rows' messages trade places: the English total holds, French does not",
     both(edit_row(139, messages="121"), edit_row(200, messages="7", highest="7")),
     ("register.tsv", None), "locale figures"),
    ("a high-bit split that does not add up",
     edit_row(330, high_1="55"), ("register.tsv", row_line(330)), "high numbers"),
    ("a title outside the group's numbers",
     edit_row(164, titles="9000"), ("register.tsv", row_line(164)), "titles"),
    ("a register cell that is not a number",
     edit_row(139, lowest="one"), ("register.tsv", row_line(139)), "number"),
    ("an English message outside its row's numbers",
     write("en/860.msg", "group 860\n1 |Panel %i|\n8000 |Too high|\n"),
     ("en/860.msg", 3), "number range"),
    ("English holds a key that only other locales hold",
     write("en/172.msg", "group 172\n18 |Class Level Information|\n"),
     ("en/172.msg", 2), "absent key"),
    ("English blanks a key that must keep its text",
     write("en/212.msg", "group 212\n126 ||\n"), ("en/212.msg", 2), "empty text"),
    ("a group marked written that is not complete",
     both(edit_row(741, written="yes"),
          write("en/741.msg", "group 741\n38 |NTOTAL|\n")),
     ("en/741.msg", 1), "written group"),
    ("a source line that the catalog format refuses",
     write("en/860.msg", "group 860 Panelled plots\n1 |Panel %i|\n"),
     ("en/860.msg", 1), "malformed line"),
    ("a locale lists a group that it does not carry",
     write("hu/carried-groups.txt", "139\n860\n"), ("hu/carried-groups.txt", 2),
     "carried groups"),
]


class Faults(unittest.TestCase):
    @contextlib.contextmanager
    def copy_of_catalogs(self):
        with tempfile.TemporaryDirectory() as tmp:
            tree = pathlib.Path(tmp) / "catalogs"
            shutil.copytree(CATALOGS, tree,
                            ignore=shutil.ignore_patterns("generators"))
            yield tree

    def test_faults_are_reported_where_they_are(self):
        for what, change, (relative, line), rule in CASES:
            with self.subTest(what), self.copy_of_catalogs() as tree:
                change(tree)
                rc, err = run_check("--catalogs", str(tree))
                self.assertEqual(rc, 1, err)
                where = re.escape(str(tree / relative))
                at = str(line) if line else r"\d+"
                self.assertRegex(err, rf"(?m)^{where}:{at}: error: {re.escape(rule)}: ")

    def test_incomplete_lists_fail_only_when_required(self):
        with self.copy_of_catalogs() as tree:
            # zh without one of its groups: a subset of its coverage.
            path = tree / "zh" / "carried-groups.txt"
            lines = path.read_text().splitlines()
            lines = [" ".join(w for w in l.split() if w != "860")
                     if not l.startswith("#") else l for l in lines]
            path.write_text("\n".join(lines) + "\n")
            rc, err = run_check("--catalogs", str(tree))
            self.assertEqual(rc, 0, err)
            rc, err = run_check("--catalogs", str(tree), "--require-equal")
            self.assertEqual(rc, 1)
            self.assertIn("carried groups: lacks", err)


class OneCopyOfTheFigures(unittest.TestCase):
    """Figures kept in more than one place must agree with their copy in
    checker/data/expected-figures.tsv."""

    def test_placeholders_and_retired_labels(self):
        self.assertEqual(sum(n for n, _ in F.PLACEHOLDERS.values()),
                         int(F.DOCUMENTED["english_texts", "en", "placeholder_texts"]))
        self.assertEqual(sum(F.RETIRED_LABELS.values()),
                         int(F.DOCUMENTED["english_texts", "en", "retired_labels"]))
        data = (ROOT / "checker" / "data" / "retired-texts.txt").read_text()
        listed = set(re.findall(r"(?m)^placeholder \|(.*)\|$", data))
        self.assertEqual(listed, set(F.PLACEHOLDERS))

    def test_readme_table(self):
        # | `k9w3fr` | 28,044 | 145 | 856 | 141 |
        readme = (ROOT / "README.md").read_text()
        rows = re.findall(r"(?m)^\| `k9w3(\w\w)` \| ([\d,]+) \| (\d+) \| (\d+) \| (\d+) \|$",
                          readme)
        self.assertEqual([r[0] for r in rows], F.LOCALES)
        for code, entries, groups, limit, empty in rows:
            self.assertEqual((int(entries.replace(",", "")), int(groups), int(limit), int(empty)),
                             F.LOCALE_TABLE[code][:4], code)


if __name__ == "__main__":
    unittest.main()
