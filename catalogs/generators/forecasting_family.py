#!/usr/bin/env python3
"""Writes the English catalogs of the forecasting family, groups 704, 719,
743, 761, 762, 773, 777 and 853, from the lines of forecasting-family.tsv,
and checks the groups outside the family that follow its numbering plan in
part: 421 (the first entries of the fit-statistics block, 1200 to 1207) and
637 (the output data set labels of 762 at 5000 to 5027 and 5500 to 5507).

The members use one numbering plan: the same number holds the same text in
every member that prints it. The records hold those messages once, each
with the members that carry it, and each member's own messages. An own
text must not stand at the same number in another member, or the two would
be one plan entry: the script refuses such a clash, a plan entry with a
single member and a number given twice in a member.

Edit the records, not the generated files, and run from anywhere:

    python3 catalogs/generators/forecasting_family.py [--output DIR] [--stats]

The files are written through qzcc (tools/catalog_io.py); DIR defaults to
catalogs/en. 421.msg and 637.msg are read from catalogs/en, where they
exist, and are left as they are. --stats prints, per member, the counts by
number range and the (number, text) pairs that members share, pairwise and
in all.
"""
import argparse
import pathlib
import shutil
import sys
import tempfile
from collections import defaultdict
from itertools import combinations

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "tools"))
import catalog_io  # noqa: E402
from records import RecordError, fault, record_lines  # noqa: E402

RECORDS = HERE / "forecasting-family.tsv"
ENGLISH = HERE.parent / "en"


class Entry:
    def __init__(self, number, text, comment, line):
        self.number, self.text, self.comment, self.line = number, text, comment, line


class Family:
    def __init__(self):
        self.subjects = {}               # member -> subject of its file
        self.plan = []                   # [(Entry, members)]
        self.own = defaultdict(list)     # member -> [Entry]
        self.again = []                  # [(line, member, first, last, offset, comment)]
        self.agrees = []                 # [(line, group, first, last, member)]


def read_records(path=RECORDS):
    family = Family()
    section = None       # the plan or own line above: (members, comment, is_plan)
    line_no = 0

    def fail(what):
        raise fault(path, line_no, what)

    def number_of(cell):
        if not cell.isdigit():
            fail(f"\"{cell}\" is not a message number")
        return int(cell)

    def span_of(cell):
        first, dash, last = cell.partition("-")
        if not dash:
            fail(f"\"{cell}\" is not a range first-last")
        first, last = number_of(first), number_of(last)
        if first > last:
            fail(f"the range {cell} is empty")
        return first, last

    def member_of(cell):
        group = number_of(cell)
        if group not in family.subjects:
            fail(f"{group} is not a member of the family; no member line "
                 "above names it")
        return group

    def columns(cells, count, what):
        if len(cells) != count:
            fail(what)

    for line_no, kind, cells in record_lines(path):
        if kind[:1].isdigit():
            columns(cells, 1, "a message line is its number and its text")
            if section is None:
                fail("a message stands under a plan or own line")
            members, comment, is_plan = section
            entry = Entry(number_of(kind), cells[0], comment, line_no)
            if is_plan:
                family.plan.append((entry, members))
            else:
                family.own[members[0]].append(entry)
        elif kind == "member":
            columns(cells, 2, "a member line gives the group and its subject")
            group = number_of(cells[0])
            if group in family.subjects:
                fail(f"member {group} is given twice")
            family.subjects[group] = cells[1]
        elif kind == "plan":
            columns(cells, 2, "a plan line gives its members and its comment")
            members = tuple(member_of(m) for m in cells[0].split())
            if len(set(members)) != len(members):
                fail("a member is named twice")
            if len(members) < 2:
                fail("a plan entry has two members or more; the messages of "
                     "one member are its own")
            section = (members, cells[1], True)
        elif kind == "own":
            columns(cells, 2, "an own line gives the member and its comment")
            section = ((member_of(cells[0]),), cells[1], False)
        elif kind == "again":
            columns(cells, 4, "an again line gives the member, the range "
                    "first-last, the offset and the comment")
            first, last = span_of(cells[1])
            family.again.append((line_no, member_of(cells[0]), first, last,
                                 number_of(cells[2]), cells[3]))
        elif kind == "agrees":
            columns(cells, 3, "an agrees line gives the group, the range "
                    "first-last and the member")
            group = number_of(cells[0])
            if group in family.subjects:
                fail(f"{group} is a member; its file is written from the records")
            first, last = span_of(cells[1])
            family.agrees.append((line_no, group, first, last, member_of(cells[2])))
        else:
            fail(f"unknown kind \"{kind}\"")
    return family


def assemble(family, path=RECORDS):
    """member -> {number: (text, comment)}. Refuses numbers given twice in a
    member and own texts that repeat another member's text at the same
    number, naming every fault."""
    groups = {g: {} for g in family.subjects}
    own = {g: list(entries) for g, entries in family.own.items()}
    faults = []

    def put(g, entry):
        if entry.number in groups[g]:
            faults.append((entry.line, f"{g}/{entry.number} is given twice"))
        groups[g][entry.number] = (entry.text, entry.comment)

    for entry, members in family.plan:
        for g in members:
            put(g, entry)
    for g, entries in own.items():
        for entry in entries:
            put(g, entry)
    # Messages held again at another number are own messages of the member;
    # they copy its plan and own texts, not each other.
    for line, g, first, last, offset, comment in family.again:
        held = [(n, t) for n, (t, c) in sorted(groups[g].items()) if first <= n <= last]
        if not held:
            faults.append((line, f"{g} holds no message at {first}-{last}"))
        for n, t in held:
            entry = Entry(n + offset, t, comment, line)
            own.setdefault(g, []).append(entry)
            put(g, entry)

    plan_keys = {(e.number, e.text) for e, members in family.plan}
    for g, entries in own.items():
        for e in entries:
            if e.text == "":
                continue
            others = [h for h in groups if h != g and
                      groups[h].get(e.number, ("",))[0] == e.text]
            if others:
                faults.append((e.line, f"{g}/{e.number} \"{e.text}\" is also "
                               f"{others[0]}/{e.number}: make it a plan entry"))
            if (e.number, e.text) in plan_keys:
                faults.append((e.line, f"{g}/{e.number} \"{e.text}\" is a plan "
                               f"text: list {g} among its members"))
    if faults:
        raise RecordError("\n".join(f"{path}:{line}: error: record: {what}"
                                    for line, what in sorted(faults)))
    return groups


def check_agreement(family, groups, english=ENGLISH, path=RECORDS):
    """Refuses a file of english that does not hold at the numbers of an
    agrees line the texts of the member it names."""
    wanted = sorted({g for _, g, _, _, _ in family.agrees
                     if (english / f"{g}.msg").exists()})
    if not wanted:
        return
    # Only the files checked are read, so that a fault in another group's
    # file does not stop the family's generator.
    with tempfile.TemporaryDirectory() as scratch:
        for g in wanted:
            shutil.copy(english / f"{g}.msg", scratch)
        rows = catalog_io.english_rows(scratch)
    have = {(r.group, r.number): r for r in rows if r.kind == "message"}
    faults = []
    for line, g, first, last, member in family.agrees:
        if g not in wanted:
            continue
        source = english / f"{g}.msg"
        for n in range(first, last + 1):
            if n not in groups[member]:
                faults.append(f"{path}:{line}: error: record: {member} holds no "
                              f"message {n}, which {g} must agree with")
                continue
            text = groups[member][n][0]
            row = have.get((g, n))
            if row is None:
                faults.append(f"{path}:{line}: error: record: {source} holds no "
                              f"message {n}; {member}/{n}, which it must agree "
                              f"with, is \"{text}\"")
            elif row.text != text:
                faults.append(f"{source}:{row.line}: error: plan: {g}/{n} is "
                              f"\"{row.text}\"; {member}/{n}, which it must agree "
                              f"with, is \"{text}\"")
    if faults:
        raise RecordError("\n".join(faults))


def rows(family, groups):
    out = []
    for g in sorted(groups):
        out.append(("heading", g, None, f"{family.subjects[g]}; written from "
                    "catalogs/generators/forecasting-family.tsv, edit that file."))
        last = None
        for n, (text, comment) in sorted(groups[g].items()):
            if comment != last:
                out.append(("comment", g, None, comment))
                last = comment
            out.append(("message", g, n, text))
    return out


def stats(groups):
    members = sorted(groups)

    def band(n):
        return 0 if n < 2048 else 1 + (n - 2048) // 2048
    for g in members:
        m = groups[g]
        b = [0, 0, 0, 0]
        for n in m:
            b[band(n)] += 1
        empties = sum(1 for t, c in m.values() if t == "")
        print(f"{g}: {len(m)} messages, {min(m)}-{max(m)}, by range {b}, "
              f"empty {empties}")
    keys = defaultdict(set)
    for g in members:
        for n, (t, c) in groups[g].items():
            if t != "":
                keys[(n, t)].add(g)
    shared = {k: v for k, v in keys.items() if len(v) > 1}
    print(f"shared pairs {len(shared)}, keys {sum(len(v) for v in shared.values())}")
    for a, b in combinations(members, 2):
        c = sum(1 for v in shared.values() if a in v and b in v)
        if c:
            print(f"  {a}-{b}: {c}")
    unknown = [(g, n) for g in members for n, (t, c) in groups[g].items()
               if t.startswith("Unknown")]
    print(f"Unknown entries: {len(unknown)}")


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--output", type=pathlib.Path, default=ENGLISH)
    ap.add_argument("--stats", action="store_true",
                    help="print the members' figures and shared pairs")
    args = ap.parse_args(argv)
    try:
        family = read_records()
        groups = assemble(family)
        check_agreement(family, groups)
        catalog_io.write_sources(rows(family, groups), args.output)
    except (RecordError, catalog_io.CatalogError) as e:
        print(e, file=sys.stderr)
        return 1
    if args.stats:
        stats(groups)
    return 0


if __name__ == "__main__":
    sys.exit(main())
