"""Reading and writing catalogs/register.tsv, the message groups register.

The file is tab-separated with one header row; lines starting with '#' are
comments. Number lists are comma-separated, runs of consecutive numbers
written first-last (381-387). Standard library only.
"""

COLUMNS = [
    "group", "kind", "subject", "messages", "lowest", "highest",
    "at_or_above_2048", "high_1", "high_2", "high_3", "titles",
    "empty_texts", "empty_at", "text_at", "absent_at", "placeholders",
    "retired_labels", "carried_by", "written",
]

HEADER_COMMENT = """\
# The message groups register: one row per message group, in group order,
# with the group's figures in the English catalog.
#   messages, lowest, highest   number of messages, lowest and highest number
#   at_or_above_2048            messages numbered 2048 and above, split by the
#   high_1, high_2, high_3      number's top two bits: 2048-4095, 4096-6143,
#                               6144-8191
#   titles                      numbers of the group's title messages
#   empty_texts                 messages whose English text is empty
#   empty_at                    numbers that must hold an empty text
#   text_at                     numbers that must hold a non-empty text (other
#                               locales drop, blank or retire them)
#   absent_at                   numbers English must not use (keys that only
#                               other locales hold)
#   placeholders                retired numbers: count:placeholder text, |-separated
#   retired_labels              labels kept with a "not used" suffix
#   carried_by                  the locales whose modules carry the group
#   written                     yes once catalogs/en/<group>.msg is complete;
#                               the check then holds the file to the row exactly
# Written by tools/register/solve_register.py; checked by
# tools/register/check_register.py.
"""


class RegisterError(Exception):
    def __init__(self, path, line, rule, what):
        super().__init__(f"{path}:{line}: error: {rule}: {what}")


def format_numbers(numbers, runs=True):
    numbers = sorted(numbers)
    parts = []
    i = 0
    while i < len(numbers):
        j = i
        while runs and j + 1 < len(numbers) and numbers[j + 1] == numbers[j] + 1:
            j += 1
        if j - i >= 2:
            parts.append(f"{numbers[i]}-{numbers[j]}")
        else:
            j = i
            parts.append(str(numbers[i]))
        i = j + 1
    return ",".join(parts)


def parse_numbers(text):
    out = []
    for part in filter(None, text.split(",")):
        first, _, last = part.partition("-")
        first = int(first)
        last = int(last) if last else first
        if last < first:
            raise ValueError(f"run {part} runs backwards")
        out.extend(range(first, last + 1))
    return out


def format_row(r):
    cells = {
        "group": str(r["group"]), "kind": r["kind"], "subject": r["subject"],
        "titles": ",".join(str(t) for t in r["titles"]),
        "empty_at": format_numbers(r["empty_at"]),
        "text_at": format_numbers(r["text_at"]),
        "absent_at": format_numbers(r["absent_at"]),
        "placeholders": "|".join(f"{c}:{t}" for t, c in r["placeholders"].items()),
        "carried_by": ",".join(r["carried_by"]),
        "written": "yes" if r["written"] else "no",
    }
    for col in ("messages", "lowest", "highest", "at_or_above_2048", "high_1",
                "high_2", "high_3", "empty_texts", "retired_labels"):
        cells[col] = str(r[col])
    return "\t".join(cells[c] for c in COLUMNS)


def write(path, rows):
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(HEADER_COMMENT)
        f.write("\t".join(COLUMNS) + "\n")
        for r in rows:
            f.write(format_row(r) + "\n")


INT_COLUMNS = ("group", "messages", "lowest", "highest", "at_or_above_2048",
               "high_1", "high_2", "high_3", "empty_texts", "retired_labels")
LIST_COLUMNS = ("titles", "empty_at", "text_at", "absent_at")


def read(path):
    """The rows of the register, each with its line number under "line".
    Raises RegisterError for a line that does not parse."""
    rows = []
    header = None
    with open(path, encoding="ascii", newline="\n") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if header is None:
                if cells != COLUMNS:
                    raise RegisterError(path, lineno, "header",
                                        "columns must be " + " ".join(COLUMNS))
                header = cells
                continue
            if len(cells) != len(COLUMNS):
                raise RegisterError(path, lineno, "columns",
                                    f"{len(cells)} cells, {len(COLUMNS)} expected")
            raw = dict(zip(COLUMNS, cells))
            r = {"line": lineno, "kind": raw["kind"], "subject": raw["subject"]}
            try:
                for col in INT_COLUMNS:
                    r[col] = int(raw[col])
                for col in LIST_COLUMNS:
                    r[col] = parse_numbers(raw[col])
            except ValueError as e:
                raise RegisterError(path, lineno, "number", str(e)) from None
            r["placeholders"] = {}
            for part in filter(None, raw["placeholders"].split("|")):
                count, sep, text = part.partition(":")
                if not sep or not count.isdigit():
                    raise RegisterError(path, lineno, "placeholders",
                                        f"'{part}' is not count:text")
                r["placeholders"][text] = int(count)
            r["carried_by"] = [c for c in raw["carried_by"].split(",") if c]
            if raw["written"] not in ("yes", "no"):
                raise RegisterError(path, lineno, "written",
                                    f"'{raw['written']}' is neither yes nor no")
            r["written"] = raw["written"] == "yes"
            rows.append(r)
    if header is None:
        raise RegisterError(path, 1, "header", "no header row")
    return rows
