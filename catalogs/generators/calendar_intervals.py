#!/usr/bin/env python3
"""Writes catalogs/en/779.msg from the records of calendar-intervals.tsv:
holiday names, event data set labels, and the names of time intervals with
their seasons (the interval's name at its block's base, its i-th season at
base + i). Edit the records, not the generated file, and run from anywhere:

    python3 catalogs/generators/calendar_intervals.py [--output DIR]

The file is written through qzcc (tools/catalog_io.py); DIR defaults to
catalogs/en.
"""
import argparse
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "tools"))
import catalog_io  # noqa: E402

GROUP = 779
RECORDS = HERE / "calendar-intervals.tsv"


class RecordError(Exception):
    pass


def read_records(path=RECORDS):
    """[(number, text, comment)] in number order."""
    out = {}

    def put(line_no, number, text, comment):
        if number in out:
            raise RecordError(f"{path}:{line_no}: error: record: number "
                              f"{number} is given twice")
        out[number] = (text, comment)

    lines = path.read_text(encoding="ascii").splitlines()
    for line_no, line in enumerate(lines, 1):
        if not line or line.startswith("#") or line.startswith("kind\t"):
            continue
        cells = line.split("\t")
        kind, number = cells[0], int(cells[1])
        if kind == "list":
            comment, texts = cells[2], cells[3:]
            for i, text in enumerate(texts):
                put(line_no, number + i, text, comment)
        elif kind == "interval":
            name, how = cells[2], cells[3]
            if how == "named":
                seasons = cells[4:]
            elif how.startswith("numbered "):
                seasons = [f"{name}_{i}" for i in range(1, int(how.split()[1]) + 1)]
            else:
                raise RecordError(f"{path}:{line_no}: error: record: seasons "
                                  f"\"{how}\" are neither named nor numbered N")
            comment = f"{number}-{number + len(seasons)}: interval {name} and its seasons"
            put(line_no, number, name, comment)
            for i, season in enumerate(seasons, 1):
                put(line_no, number + i, season, comment)
        else:
            raise RecordError(f"{path}:{line_no}: error: record: unknown kind \"{kind}\"")
    return [(n, t, c) for n, (t, c) in sorted(out.items())]


def rows():
    out = [("heading", GROUP, None, "Calendar events and seasonal interval names; "
            "written from catalogs/generators/calendar-intervals.tsv, edit that file.")]
    last = None
    for number, text, comment in read_records():
        if comment != last:
            out.append(("comment", GROUP, None, comment))
            last = comment
        out.append(("message", GROUP, number, text))
    return out


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--output", type=pathlib.Path, default=HERE.parent / "en")
    args = ap.parse_args(argv)
    try:
        catalog_io.write_sources(rows(), args.output)
    except (RecordError, catalog_io.CatalogError) as e:
        print(e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
