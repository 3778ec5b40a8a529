#!/usr/bin/env python3
"""Checks the message groups register against the catalog's figures, and the
catalog sources against the register.

    python3 tools/register/check_register.py [--catalogs DIR] [--register FILE]
                                             [--require-equal]

What it holds the register to:
- its rows: one per group, in group order, with the kinds, subjects and
  carrying locales of the catalog, and every row consistent in itself
  (numbers inside lowest..highest, high numbers split by their top bits);
- the telling rows and every named group's figures;
- the English totals: messages, sizes and their median, density and its
  median, the dense and the sparsest groups, lowest numbers, high numbers
  and their split, title placements, empty texts;
- each locale's entries, entries numbered 2048 and above, empty texts,
  carried groups and group limit, once its key-set differences are applied;
- placeholder and retired-label counts.
And the sources to the register:
- catalogs/<code>/carried-groups.txt lists only groups that the register
  says the locale carries (reported as "subset" or "equal"; with
  --require-equal every list must be complete);
- catalogs/en/<group>.msg holds nothing that contradicts its row, and
  matches it exactly once the row says written=yes.

Every fault is reported as file:line: error: rule: what. Exit status 1 if
there is any. The sources are read through qzcc (tools/catalog_io.py),
the one reader of the catalog format. Standard library only.
"""
import argparse
import pathlib
import sys
from collections import Counter

import figures as F
import register_file

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import catalog_io  # noqa: E402


class Report:
    def __init__(self):
        self.errors = []

    def error(self, path, line, rule, what):
        self.errors.append(f"{path}:{line}: error: {rule}: {what}")

    def refused(self, e):
        """qzcc refused the sources: its diagnostics are the errors."""
        self.errors.extend(str(e).splitlines())


def density(r):
    return r["messages"] / (r["highest"] - r["lowest"] + 1)


def median(values):
    values = sorted(values)
    return values[len(values) // 2]


def high_ranges(r):
    """Numbers of the row's range that fall in each high-bit value."""
    out = []
    for bits in range(4):
        first, last = max(r["lowest"], bits * 2048), min(r["highest"], bits * 2048 + 2047)
        out.append(max(0, last - first + 1))
    return out


def check_rows(rows, path, rep):
    """Each row on its own."""
    subjects = dict(F.SUBJECTS)
    carriers = F.carriers()
    by_line = {}
    previous = None
    for r in rows:
        g, line = r["group"], r["line"]
        by_line[g] = line
        err = lambda rule, what: rep.error(path, line, rule, f"group {g}: {what}")
        if previous is not None and g <= previous:
            err("group order", f"follows group {previous}")
        previous = g
        if g not in subjects:
            err("group", "is not a group of the catalog")
            continue
        kind = ("shared" if g in F.SHARED else
                "interactive" if g in F.INTERACTIVE else "procedure")
        if r["kind"] != kind:
            err("kind", f"is {r['kind']}, the group is a {kind} group")
        if r["subject"] != subjects[g]:
            err("subject", f"'{r['subject']}' is not '{subjects[g]}'")
        want = [c for c in F.LOCALES if c in carriers[g]]
        if r["carried_by"] != want:
            err("carried_by", f"{','.join(r['carried_by'])}, coverage says {','.join(want)}")
        lo, hi, n = r["lowest"], r["highest"], r["messages"]
        if not 1 <= lo <= hi <= 8191:
            err("number range", f"lowest {lo} and highest {hi} must satisfy 1 <= lowest <= highest <= 8191")
            continue
        if n < 1 or n > hi - lo + 1:
            err("messages", f"{n} messages do not fit numbers {lo} to {hi}")
        if n == 1 and lo != hi or n >= 2 and lo == hi:
            err("messages", f"{n} messages from {lo} to {hi}")
        split = [r["high_1"], r["high_2"], r["high_3"]]
        if sum(split) != r["at_or_above_2048"]:
            err("high numbers", f"split {split} does not add up to {r['at_or_above_2048']}")
        room = high_ranges(r)
        counts = [n - r["at_or_above_2048"]] + split
        for bits in range(4):
            if counts[bits] < 0 or counts[bits] > room[bits]:
                err("high numbers", f"{counts[bits]} messages with high bits {bits}, the range holds {room[bits]} such numbers")
        if counts[lo // 2048] < 1 or counts[hi // 2048] < 1:
            err("high numbers", f"the lowest ({lo}) and the highest ({hi}) need a message in their high-bit class")
        positions = {"titles": r["titles"], "empty_at": r["empty_at"], "text_at": r["text_at"]}
        for col, numbers in positions.items():
            for x in numbers:
                if not lo <= x <= hi:
                    err(col, f"{x} lies outside {lo} to {hi}")
        for x in r["absent_at"]:
            for col, numbers in positions.items():
                if x in numbers:
                    err("absent_at", f"{x} is also in {col}")
        if set(r["empty_at"]) & (set(r["titles"]) | set(r["text_at"])):
            err("empty_at", "a number that must be empty is a title or must hold a text")
        if r["titles"] != sorted(set(r["titles"])):
            err("titles", "must be increasing")
        if len(r["empty_at"]) > r["empty_texts"]:
            err("empty_texts", f"{r['empty_texts']}, but {len(r['empty_at'])} numbers must be empty")
        known = len(set(r["titles"]) | set(r["text_at"])) + r["empty_texts"]
        if known > n:
            err("messages", f"{n} cannot hold {r['empty_texts']} empty texts besides the titles and texts the row names")
        if lo in r["empty_at"] and F.EMPTY_AT_LOWEST.get(g) != lo:
            err("empty_at", f"only 164/12, 181/2, 497/6 and 500/1 are empty at a group's lowest number, not {g}/{lo}")
        if hi in r["empty_at"] and F.EMPTY_AT_HIGHEST.get(g) != hi:
            err("empty_at", f"only 180/999 and 352/7777 are empty at a group's highest number, not {g}/{hi}")
        if g in F.EMPTY_AT_LOWEST or g in F.EMPTY_AT_HIGHEST:
            pass
        elif r["empty_texts"] > max(0, n - 2):
            err("empty_texts", "empty texts stand between other messages")
    missing = [g for g, _ in F.SUBJECTS if g not in by_line]
    if missing:
        rep.error(path, 1, "groups", f"no row for {', '.join(map(str, missing))}")
    return by_line


def check_english_figures(rows, path, rep):
    """The catalog's English figures over all rows."""
    R = {r["group"]: r for r in rows}
    first = rows[0]["line"] if rows else 1
    fig = lambda rule, what, line=first: rep.error(path, line, rule, what)
    row_err = lambda g, rule, what: rep.error(path, R[g]["line"], rule, f"group {g}: {what}")

    if len(rows) != len(F.SUBJECTS):
        fig("groups", f"{len(rows)} rows, the catalog has {len(F.SUBJECTS)} groups")
    kinds = Counter(r["kind"] for r in rows)
    if dict(kinds) != F.KIND_COUNTS:
        fig("kinds", f"{dict(kinds)}, expected {F.KIND_COUNTS}")
    total = sum(r["messages"] for r in rows)
    if total != F.TOTAL_MESSAGES:
        fig("total messages", f"{total}, expected {F.TOTAL_MESSAGES}")
    top = max(rows, key=lambda r: r["highest"])
    if top["highest"] != F.HIGHEST_NUMBER or top["group"] != F.HIGHEST_GROUP or \
            sum(r["highest"] == F.HIGHEST_NUMBER for r in rows) != 1:
        fig("highest number", f"{top['group']}/{top['highest']}, expected {F.HIGHEST_GROUP}/{F.HIGHEST_NUMBER} alone")
    if min(r["lowest"] for r in rows) != F.LOWEST_NUMBER:
        fig("lowest number", "numbers in use begin at 1")

    for g, (n, lo, hi, high, titles) in F.TELLING.items():
        if g not in R:
            continue
        r = R[g]
        got = (r["messages"], r["lowest"], r["highest"], r["at_or_above_2048"], r["titles"])
        if got != (n, lo, hi, high, titles):
            row_err(g, "telling row", f"{got}, expected {(n, lo, hi, high, titles)}")

    # Sizes.
    for smallest, largest, want in F.SIZE_BUCKETS:
        got = [r for r in rows if r["messages"] >= smallest and (largest is None or r["messages"] <= largest)]
        if len(got) != want:
            fig("group sizes", f"{len(got)} groups of {smallest} to {largest or 'more'} messages, expected {want}")
    big = {r["group"] for r in rows if r["messages"] >= 500}
    if not big <= set(F.TELLING):
        fig("group sizes", f"groups of 500 messages or more outside the telling rows: {sorted(big - set(F.TELLING))}")
    got = median(r["messages"] for r in rows)
    if got != F.MEDIAN_SIZE:
        fig("median size", f"{got}, expected {F.MEDIAN_SIZE}")
    singles = {r["group"] for r in rows if r["messages"] == 1}
    if singles != set(F.SINGLES):
        fig("single-message groups", f"{sorted(singles)}, expected {sorted(F.SINGLES)}")
    for g, number in F.SINGLES.items():
        if g in R and R[g]["lowest"] != number:
            row_err(g, "single message", f"at {R[g]['lowest']}, expected {number}")
    for g, n in list(F.GROUP_SIZES.items()) + list(F.COMMAND_TABLES.items()):
        if g in R and R[g]["messages"] != n:
            row_err(g, "messages", f"{R[g]['messages']}, expected {n}")
    for g, n in F.COMMAND_TABLES.items():
        if g in R and (R[g]["lowest"], R[g]["highest"]) != (1, n):
            row_err(g, "command table", f"must run from 1 to its terminator at {n}")
    for members, want in F.FAMILY_SIZES:
        got = sum(R[g]["messages"] for g in members if g in R)
        if got != want:
            fig("family size", f"groups {members} hold {got} messages, expected {want}")

    # Density.
    got = round(median(density(r) for r in rows), 2)
    if got != F.MEDIAN_DENSITY:
        fig("median density", f"{got}, expected {F.MEDIAN_DENSITY}")
    dense = sorted(r["group"] for r in rows if r["messages"] == r["highest"] - r["lowest"] + 1)
    if dense != sorted(F.DENSE):
        fig("dense groups", f"{dense}, expected {sorted(F.DENSE)}")
    for g, (n, lo, hi) in F.SPARSEST.items():
        if g in R and (R[g]["messages"], R[g]["lowest"], R[g]["highest"]) != (n, lo, hi):
            row_err(g, "sparsest", f"expected {n} messages from {lo} to {hi}")
    order = [r["group"] for r in sorted(rows, key=density)][:len(F.SPARSEST)]
    if order != list(F.SPARSEST):
        fig("sparsest groups", f"{order}, expected {list(F.SPARSEST)}")

    # Lowest numbers.
    at1 = sum(r["lowest"] == 1 for r in rows)
    low = sum(2 <= r["lowest"] <= 81 for r in rows)
    higher = dict(Counter(r["lowest"] for r in rows if r["lowest"] > 81))
    if (at1, low, higher) != (F.LOWEST_AT_1, F.LOWEST_2_TO_81, F.LOWEST_HIGHER):
        fig("lowest numbers", f"{at1} at 1, {low} at 2 to 81, {sorted(higher.items())} above; expected "
            f"{F.LOWEST_AT_1}, {F.LOWEST_2_TO_81}, {sorted(F.LOWEST_HIGHER.items())}")

    # High numbers.
    high = sorted(r["group"] for r in rows if r["at_or_above_2048"] > 0)
    if high != sorted(F.HIGH_GROUPS):
        fig("high groups", f"{high}, expected {sorted(F.HIGH_GROUPS)}")
    for r in rows:
        if (r["highest"] >= 2048) != (r["at_or_above_2048"] > 0):
            row_err(r["group"], "high numbers", f"highest {r['highest']} with {r['at_or_above_2048']} messages at or above 2048")
    split = {0: total - sum(r["at_or_above_2048"] for r in rows)}
    for bits in (1, 2, 3):
        split[bits] = sum(r[f"high_{bits}"] for r in rows)
    if split != F.HIGH_BITS_SPLIT:
        fig("high-bit split", f"{split}, expected {F.HIGH_BITS_SPLIT}")

    check_titles(rows, R, fig, row_err)
    check_empties(rows, R, fig, row_err)
    check_retired(rows, R, fig, row_err)


def check_titles(rows, R, fig, row_err):
    titled = [r for r in rows if r["titles"]]
    if len(titled) != F.TITLED_GROUPS:
        fig("titled groups", f"{len(titled)}, expected {F.TITLED_GROUPS}")
    untitled = sorted(r["group"] for r in rows if not r["titles"])
    want = sorted((set(F.SHARED) | set(F.INTERACTIVE) | set(F.UNTITLED_PROCEDURES))
                  - set(F.TITLED_NON_PROCEDURES))
    if untitled != want:
        fig("untitled groups", f"differ in {sorted(set(untitled) ^ set(want))}")
    for g, at in F.TITLED_NON_PROCEDURES.items():
        if g in R and R[g]["titles"] != [at]:
            row_err(g, "title", f"at {R[g]['titles']}, expected {at}")
    first = [r for r in titled if r["titles"][0] == r["lowest"]]
    later = [r for r in titled if r["titles"][0] > r["lowest"]]
    at1 = [r for r in first if r["lowest"] == 1]
    above1 = sorted({r["titles"][0] for r in first if r["lowest"] > 1})
    if len(first) != F.TITLE_AT_LOWEST or len(at1) != F.TITLE_AT_1 or above1 != F.TITLE_FIRST_ABOVE_1:
        fig("title first", f"{len(first)} groups with the title first, {len(at1)} of them at 1, the others at "
            f"{above1}; expected {F.TITLE_AT_LOWEST}, {F.TITLE_AT_1}, {F.TITLE_FIRST_ABOVE_1}")
    low = sorted(r["titles"][0] for r in later if r["titles"][0] <= 200)
    high = sorted(r["titles"][0] for r in later if r["titles"][0] > 200)
    k = len(F.TITLE_LATER_LOWEST)
    if len(low) != F.TITLE_LATER_UP_TO_200 or low[:k] != F.TITLE_LATER_LOWEST or \
            (len(low) > k and low[k] <= F.TITLE_LATER_LOWEST[-1]):
        fig("title later", f"{len(low)} titles after other messages at 2 to 200, lowest {low[:k + 1]}; expected "
            f"{F.TITLE_LATER_UP_TO_200}, beginning {F.TITLE_LATER_LOWEST}")
    if high != F.TITLE_LATER_ABOVE_200:
        fig("title later", f"titles after other messages above 200: {high}, expected {F.TITLE_LATER_ABOVE_200}")
    several = {r["group"] for r in rows if len(r["titles"]) > 1}
    if len(several) != F.SEVERAL_TITLES:
        fig("several titles", f"{len(several)} groups, expected {F.SEVERAL_TITLES}")
    repeaters = set(F.TITLE_REPEATERS) | set(F.SECOND_SLOT_REPEATERS)
    if not repeaters <= several:
        fig("several titles", f"{sorted(repeaters - several)} must repeat their title")
    for g in F.SECOND_SLOT_REPEATERS:
        if g in R and 5050 not in R[g]["titles"]:
            row_err(g, "title", "repeats its title at 5050")
    for g, titles in F.SIBLING_TITLES.items():
        if g in R and R[g]["titles"] != titles:
            row_err(g, "sibling titles", f"{R[g]['titles']}, expected {titles}")
    siblings = several - (repeaters - {338})
    if len(siblings) != F.SIBLING_GROUPS:
        fig("sibling titles", f"{len(siblings)} groups hold siblings' titles, expected {F.SIBLING_GROUPS}")
    for g in sorted(siblings - set(F.SIBLING_TITLES)):
        t = R[g]["titles"]
        if not any(t[:len(run)] == run for run in F.SIBLING_RUNS):
            row_err(g, "sibling titles", f"{t} do not begin with one of {F.SIBLING_RUNS}")
    g, n = F.RUNTIME_NAME_TITLE
    if g in R and n not in R[g]["titles"]:
        row_err(g, "title", f"{g}/{n} is the title")


def check_empties(rows, R, fig, row_err):
    total = sum(r["empty_texts"] for r in rows)
    groups = sum(r["empty_texts"] > 0 for r in rows)
    if (total, groups) != (F.EMPTY_TOTAL, F.EMPTY_GROUPS):
        fig("empty texts", f"{total} in {groups} groups, expected {F.EMPTY_TOTAL} in {F.EMPTY_GROUPS}")
    least_named = min(F.EMPTY_COUNTS.values())
    for r in rows:
        g = r["group"]
        if g in F.EMPTY_COUNTS:
            if r["empty_texts"] != F.EMPTY_COUNTS[g]:
                row_err(g, "empty texts", f"{r['empty_texts']}, expected {F.EMPTY_COUNTS[g]}")
        elif r["empty_texts"] >= least_named:
            row_err(g, "empty texts", f"{r['empty_texts']}; only the named groups hold {least_named} or more")
        if g in F.NO_EMPTY and r["empty_texts"]:
            row_err(g, "empty texts", "the group holds none")
    for g, n in F.EMPTY_KEYS:
        if g in R and n not in R[g]["empty_at"]:
            row_err(g, "empty_at", f"{g}/{n} is empty in English")
    for table in (F.EMPTY_AT_LOWEST, F.EMPTY_AT_HIGHEST):
        for g, n in table.items():
            if g in R and n not in (R[g]["lowest"], R[g]["highest"]):
                row_err(g, "empty_at", f"{g}/{n} is the group's lowest or highest number")


def check_retired(rows, R, fig, row_err):
    by_text = Counter()
    groups_of = {}
    for r in rows:
        for text, count in r["placeholders"].items():
            by_text[text] += count
            groups_of.setdefault(text, set()).add(r["group"])
    for text, (count, groups) in F.PLACEHOLDERS.items():
        if by_text[text] != count or groups_of.get(text, set()) != set(groups):
            fig("placeholders", f"'{text}': {by_text[text]} in {sorted(groups_of.get(text, []))}, "
                f"expected {count} in {groups}")
    extra = set(by_text) - set(F.PLACEHOLDERS)
    if extra:
        fig("placeholders", f"unknown placeholder texts {sorted(extra)}")
    for g in (839, 856):
        if g in R and R[g]["placeholders"].get("--- Not Used ---", 0) < F.SHARED_MIXED_PLACEHOLDERS:
            row_err(g, "placeholders", f"holds the {F.SHARED_MIXED_PLACEHOLDERS} shared '--- Not Used ---'")
    for r in rows:
        want = F.RETIRED_LABELS.get(r["group"], 0)
        if r["retired_labels"] != want:
            row_err(r["group"], "retired labels", f"{r['retired_labels']}, expected {want}")


def check_locales(rows, path, rep):
    """Each locale's figures from its carried rows and its key differences."""
    R = {r["group"]: r for r in rows}
    first = rows[0]["line"] if rows else 1
    key_err = lambda g, rule, what: rep.error(path, R[g]["line"] if g in R else first, rule, what)

    # The keys that the differences name must fit the rows.
    for code, extra in F.EXTRA_KEYS.items():
        for (g, n), _ in extra:
            if g in R and (n not in R[g]["absent_at"] or code not in R[g]["carried_by"]):
                key_err(g, "absent_at", f"{g}/{n}: {code} holds it and English does not")
    for code, keys in F.MISSING_KEYS.items():
        for g, n in keys:
            col = "empty_at" if code == "ja" else "text_at"
            if g in R and n not in R[g][col]:
                key_err(g, col, f"{g}/{n}: {code} drops it, so English holds it {'empty' if col == 'empty_at' else 'with a text'}")
    for code, keys in F.FILLED_KEYS.items():
        for g, n in keys:
            if g in R and n not in R[g]["empty_at"]:
                key_err(g, "empty_at", f"{g}/{n}: {code} fills an English empty text")
    for code, keys in F.LOCALE_EMPTY_KEYS.items():
        for g, n in keys:
            if g in R and n not in R[g]["text_at"]:
                key_err(g, "text_at", f"{g}/{n}: {code} blanks an English text")
    for g, n in F.VARIANT_PLACEHOLDER_KEYS:
        if g in R and n not in R[g]["text_at"]:
            key_err(g, "text_at", f"{g}/{n}: the variant locales retire an English text")

    for code in F.LOCALES:
        entries, ngroups, limit, empty, high = F.LOCALE_TABLE[code]
        mine = [r for r in rows if code in r["carried_by"]]
        extra = F.EXTRA_KEYS.get(code, [])
        missing = F.MISSING_KEYS.get(code, [])
        got_entries = sum(r["messages"] for r in mine) + len(extra) - len(missing)
        got_high = (sum(r["at_or_above_2048"] for r in mine)
                    + sum(1 for (g, n), _ in extra if n >= 2048)
                    - sum(1 for g, n in missing if n >= 2048))
        got_empty = (sum(r["empty_texts"] for r in mine)
                     - sum(1 for k in missing if k[1] in R.get(k[0], {}).get("empty_at", []))
                     - len(F.FILLED_KEYS.get(code, []))
                     + len(F.LOCALE_EMPTY_KEYS.get(code, []))
                     + sum(1 for _, e in extra if e))
        got = (got_entries, len(mine), max((r["group"] for r in mine), default=0), got_empty, got_high)
        want = (entries, ngroups, limit, empty, high)
        if got != want:
            names = ("entries", "carried groups", "group limit", "empty texts", "entries at or above 2048")
            diff = ", ".join(f"{name} {a} (expected {b})" for name, a, b in zip(names, got, want) if a != b)
            rep.error(path, first, "locale figures", f"{code}: {diff}")


def check_carried_lists(rows, catalogs, rep, require_equal):
    """catalogs/<code>/carried-groups.txt against the register."""
    status = {}
    for code in F.LOCALES[1:]:
        path = catalogs / code / "carried-groups.txt"
        register = {r["group"] for r in rows if code in r["carried_by"]}
        if not path.exists():
            rep.error(path, 1, "carried groups", "file missing")
            continue
        try:
            sources = catalog_io.overlay_rows(catalogs / code)
        except catalog_io.CatalogError as e:
            rep.refused(e)
            continue
        listed = set()
        for row in sources:
            if row.kind != "carried":
                continue
            listed.add(row.group)
            if row.group not in register:
                rep.error(row.file, row.line, "carried groups",
                          f"{code} does not carry group {row.group} in the register")
        status[code] = "equal" if listed == register else "subset"
        if require_equal and listed < register:
            rep.error(path, 1, "carried groups",
                      f"lacks {len(register - listed)} groups: {sorted(register - listed)}")
    return status


def english_files(catalogs, rep):
    """{path: (group line, {number: (line, text)})} of the English files, as
    qzcc reads them; None if it refuses them."""
    try:
        rows = catalog_io.english_rows(catalogs / "en")
    except catalog_io.CatalogError as e:
        rep.refused(e)
        return None
    files = {}
    for row in rows:
        group, messages = files.setdefault(pathlib.Path(row.file), [None, {}])
        if row.kind == "group" and group is None:
            files[pathlib.Path(row.file)][0] = (row.group, row.line)
        elif row.kind == "message":
            messages[row.number] = (row.line, row.text)
    return {path: tuple(v) for path, v in files.items()}


def check_english_sources(rows, catalogs, register_path, rep):
    R = {r["group"]: r for r in rows}
    written = {}
    files = english_files(catalogs, rep)
    if files is None:
        return []
    for path in sorted(files):
        stem = path.stem
        if not stem.isdigit() or int(stem) not in R:
            rep.error(path, 1, "group file", f"{path.name} names no group of the register")
            continue
        g = int(stem)
        r = R[g]
        row = f"{register_path}:{r['line']}"
        group, messages = files[path]
        if group is None or group[0] != g:
            rep.error(path, group[1] if group else 1, "group file", f"{path.name} must open group {g}")
            continue
        empties = [n for n, (_, t) in messages.items() if t == ""]
        for n, (lineno, text) in sorted(messages.items()):
            if not r["lowest"] <= n <= r["highest"]:
                rep.error(path, lineno, "number range", f"{g}/{n} lies outside {r['lowest']} to {r['highest']} ({row})")
            if n in r["absent_at"]:
                rep.error(path, lineno, "absent key", f"{g}/{n} is a key only other locales hold ({row})")
            if n in r["empty_at"] and text != "":
                rep.error(path, lineno, "empty text", f"{g}/{n} must be empty ({row})")
            if (n in r["text_at"] or n in r["titles"]) and text == "":
                rep.error(path, lineno, "empty text", f"{g}/{n} must hold a text ({row})")
        line = group[1]
        if len(messages) > r["messages"]:
            rep.error(path, line, "messages", f"{len(messages)} messages, the row allows {r['messages']} ({row})")
        if len(empties) > r["empty_texts"]:
            rep.error(path, line, "empty texts", f"{len(empties)} empty texts, the row allows {r['empty_texts']} ({row})")
        high = [sum(1 for n in messages if n // 2048 == bits) for bits in (1, 2, 3)]
        for bits in (1, 2, 3):
            if high[bits - 1] > r[f"high_{bits}"]:
                rep.error(path, line, "high numbers", f"{high[bits - 1]} messages with high bits {bits}, "
                          f"the row allows {r[f'high_{bits}']} ({row})")
        if r["written"]:
            written[g] = True
            got = (len(messages), min(messages, default=0), max(messages, default=0), high, len(empties))
            want = (r["messages"], r["lowest"], r["highest"], [r["high_1"], r["high_2"], r["high_3"]],
                    r["empty_texts"])
            names = ("messages", "lowest", "highest", "high-bit split", "empty texts")
            for name, a, b in zip(names, got, want):
                if a != b:
                    rep.error(path, line, "written group", f"{name} {a}, the row says {b} ({row})")
            for n in r["titles"] + r["empty_at"] + r["text_at"]:
                if n not in messages:
                    rep.error(path, line, "written group", f"{g}/{n} is missing ({row})")
    for r in rows:
        if r["written"] and r["group"] not in written:
            rep.error(register_path, r["line"], "written", f"group {r['group']}: catalogs/en/{r['group']}.msg is missing")
    return sorted(written)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--catalogs", type=pathlib.Path, default=ROOT / "catalogs")
    ap.add_argument("--register", type=pathlib.Path)
    ap.add_argument("--require-equal", action="store_true",
                    help="every carried-groups.txt must list all groups the register gives its locale")
    args = ap.parse_args(argv)
    register_path = args.register or args.catalogs / "register.tsv"
    rep = Report()
    try:
        rows = register_file.read(register_path)
    except register_file.RegisterError as e:
        print(e, file=sys.stderr)
        return 1
    except OSError as e:
        print(f"{register_path}:1: error: register: {e.strerror}", file=sys.stderr)
        return 1
    check_rows(rows, register_path, rep)
    check_english_figures(rows, register_path, rep)
    check_locales(rows, register_path, rep)
    status = check_carried_lists(rows, args.catalogs, rep, args.require_equal)
    written = check_english_sources(rows, args.catalogs, register_path, rep)
    for line in rep.errors:
        print(line, file=sys.stderr)
    if rep.errors:
        print(f"check_register: {len(rep.errors)} errors", file=sys.stderr)
        return 1
    print(f"check_register: {len(rows)} groups hold the catalog's figures")
    print("check_register: carried groups: " + ", ".join(f"{c} {s}" for c, s in status.items()))
    print(f"check_register: written groups match their rows: {', '.join(map(str, written)) or 'none'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
