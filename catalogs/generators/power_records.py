#!/usr/bin/env python3
"""Writes catalogs/en/732.msg (power and sample size analysis, the POWERPLAN
procedure) and catalogs/en/741.msg (power and sample size for linear models,
the LINPLAN procedure) from the lines of power-records.tsv.

Most of both groups is records of forms. Every analysis parameter has a run
of consecutive numbers that gives it in each form the procedure prints:

    six forms   KEYWORD, Name, abbreviation, short column heading,
                long column heading, descriptive label
    four forms  KEYWORD, Name, short column heading, long column heading
    two forms   KEYWORD, Name (option values, test statistics, statements)

A parameter that takes a list of values, one per group (GRPMEANS=), has a
second run right after its own for the forms of the list's elements.

Forms that are no longer printed keep their number and their words and gain
a suffix. The records say, by their flags, what a parameter is; this script
holds the rules that make retired forms of that:
  - in 732, the descriptive label of every six-form record but those of
    the quantities solved for (live); the abbreviation, except for those
    and where it names an OUT= variable (out); the long heading where it
    reads the same as the name, unless the column still prints it
    (heading); and every form but the keyword of a parameter that is no
    longer accepted (old);
  - in 741, the descriptive label of every record, every form but the
    keyword of an old parameter, and an abbreviation that is marked so.

Edit the records, not the generated files, and run from anywhere:

    python3 catalogs/generators/power_records.py [--output DIR]

The files are written through qzcc (tools/catalog_io.py); DIR defaults to
catalogs/en.
"""
import argparse
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "tools"))
import catalog_io  # noqa: E402
from records import RecordError, fault, record_lines  # noqa: E402

RECORDS = HERE / "power-records.tsv"

# Record kinds: their number of forms and the numbers of forms their
# elements may have.
FORMS = {"six": 6, "four": 4, "two": 2}
ELEMENT_FORMS = {"six": (2, 4), "four": (2,), "two": ()}
NAME, ABBREVIATION, LONG, LABEL = 1, 2, 4, 5   # indexes into six forms


def retired_732(kind, forms, flags):
    """The indexes of the forms of a 732 record that gain the suffix."""
    if "old" in flags:
        return set(range(1, len(forms)))
    if kind != "six":
        return set()
    out = set()
    if "live" not in flags:
        out.add(LABEL)
        if "out" not in flags:
            out.add(ABBREVIATION)
    if forms[LONG] == forms[NAME] and "heading" not in flags:
        out.add(LONG)
    return out


def retired_741(kind, forms, flags):
    """The indexes of the forms of a 741 record that gain the suffix: the
    label always, for the parameter definitions listing is gone."""
    out = {LABEL}
    if "old" in flags:
        out.update(range(1, LABEL))
    if "abbreviation-retired" in flags:
        out.add(ABBREVIATION)
    return out


# group -> (the flags its records may carry by kind, its retirement rule)
RULES = {
    732: ({"six": {"live", "out", "heading", "old"}, "four": {"old"},
           "two": {"old"}}, retired_732),
    741: ({"six": {"old", "abbreviation-retired"}}, retired_741),
}


class Group:
    def __init__(self, number, subject):
        self.number, self.subject = number, subject
        self.messages = {}      # number -> (text, comment)
        self.suffix = self.label_suffix = None


class Block:
    """The messages under one block or area line. An area also counts its
    numbers and remembers its last record, for the elements that may
    follow it."""

    def __init__(self, comment, start=None):
        self.comment, self.entries = comment, []
        self.is_area, self.next = start is not None, start
        self.last_kind, self.elements = None, 0


def read_records(path=RECORDS):
    """{group: Group} from the records file."""
    groups = {}
    group = block = last_area = None
    line_no = 0

    def fail(what, at=None):
        raise fault(path, at or line_no, what)

    def close():
        """Files the messages of the block or area that ends here."""
        nonlocal block, last_area
        if block is None:
            return
        if block.entries:
            first, last = block.entries[0][0], block.entries[-1][0]
            span = f"{first}" if first == last else f"{first}-{last}"
            for number, text, at in block.entries:
                if number in group.messages:
                    fail(f"{group.number}/{number} is given twice", at)
                group.messages[number] = (text, f"{span}: {block.comment}")
        if block.is_area:
            last_area = block
        block = None

    def expect(cells, count, what):
        if len(cells) != count:
            fail(what)
        if group is None:
            fail("no group line above this one")

    def number_of(cell):
        if not cell.isdigit():
            fail(f"\"{cell}\" is not a message number")
        return int(cell)

    def put(text):
        block.entries.append((block.next, text, line_no))
        block.next += 1

    for line_no, kind, cells in record_lines(path):
        if kind[:1].isdigit():
            expect(cells, 1, "a message line is its number and its text")
            if block is None or block.is_area:
                fail("a message outside the records stands under a block line")
            block.entries.append((number_of(kind), cells[0], line_no))
        elif kind == "group":
            if len(cells) != 2:
                fail("a group line gives the group and its subject")
            close()
            number = number_of(cells[0])
            if number not in RULES:
                fail(f"group {number} has no rules for its records")
            if number in groups:
                fail(f"group {number} is given twice")
            group = groups[number] = Group(number, cells[1])
            last_area = None
        elif kind in ("suffix", "label-suffix"):
            expect(cells, 1, f"a {kind} line gives the suffix")
            if not cells[0]:
                fail(f"the {kind} is empty")
            setattr(group, kind.replace("-", "_"), " " + cells[0])
        elif kind == "block":
            expect(cells, 1, "a block line gives its comment")
            close()
            block = Block(cells[0])
        elif kind == "area":
            expect(cells, 2, "an area line gives its first number and its subject")
            close()
            start = number_of(cells[0])
            if last_area is not None:
                end = last_area.next
                if start < end:
                    fail(f"the area starts at {start}, inside the area above, "
                         f"which ends at {end - 1}")
                if start > end and last_area.last_kind == "six" \
                        and not last_area.elements:
                    fail(f"the area leaves {start - end} numbers free after a "
                         f"six-form record, which the next keyword follows "
                         f"directly")
            block = Block(cells[1], start)
        elif kind in FORMS:
            if block is None or not block.is_area:
                fail("a record stands under an area line")
            allowed, rule = RULES[group.number]
            if kind not in allowed:
                fail(f"group {group.number} has no {kind}-form records")
            count = FORMS[kind]
            if len(cells) not in (count, count + 1):
                fail(f"a {kind}-form record gives {count} forms and then its "
                     f"flags, if any")
            forms = cells[:count]
            flags = set(cells[count].split()) if len(cells) > count else set()
            if not all(forms):
                fail("a form is empty")
            unknown = sorted(flags - allowed[kind])
            if unknown:
                fail(f"flag \"{unknown[0]}\" is none of "
                     f"{', '.join(sorted(allowed[kind]))}")
            if "old" in flags and len(flags) > 1:
                fail("old retires every form but the keyword and takes no "
                     "other flag")
            retired = rule(kind, forms, flags)
            if retired and group.suffix is None:
                fail("forms of this record are retired, and no suffix line "
                     "above gives their suffix")
            for i, text in enumerate(forms):
                if i == LABEL and i in retired and group.label_suffix:
                    text += group.label_suffix
                elif i in retired:
                    text += group.suffix
                put(text)
            block.last_kind, block.elements = kind, 0
        elif kind == "elements":
            if block is None or block.last_kind is None or block.elements:
                fail("elements follow the record of their list parameter")
            counts = ELEMENT_FORMS[block.last_kind]
            if len(cells) not in counts or not all(cells):
                fail(f"the elements of a {block.last_kind}-form record have "
                     f"{' or '.join(map(str, counts)) or 'no'} forms")
            for text in cells:
                put(text)
            block.elements = len(cells)
        else:
            fail(f"unknown kind \"{kind}\"")
    close()
    return groups


def rows(groups):
    out = []
    for g in sorted(groups):
        group = groups[g]
        out.append(("heading", g, None, f"{group.subject}; written from "
                    "catalogs/generators/power-records.tsv, edit that file."))
        last = None
        for number, (text, comment) in sorted(group.messages.items()):
            if comment != last:
                out.append(("comment", g, None, comment))
                last = comment
            out.append(("message", g, number, text))
    return out


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--output", type=pathlib.Path, default=HERE.parent / "en")
    args = ap.parse_args(argv)
    try:
        catalog_io.write_sources(rows(read_records()), args.output)
    except (RecordError, catalog_io.CatalogError) as e:
        print(e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
