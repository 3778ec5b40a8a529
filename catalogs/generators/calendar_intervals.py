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
from records import RecordError, fault, record_lines  # noqa: E402

GROUP = 779
RECORDS = HERE / "calendar-intervals.tsv"


def read_records(path=RECORDS):
    """[(number, text, comment)] in number order."""
    out = {}

    def put(line_no, number, text, comment):
        if number in out:
            raise fault(path, line_no, f"number {number} is given twice")
        out[number] = (text, comment)

    for line_no, kind, cells in record_lines(path):
        number = int(cells[0])
        if kind == "list":
            comment, texts = cells[1], cells[2:]
            for i, text in enumerate(texts):
                put(line_no, number + i, text, comment)
        elif kind == "interval":
            name, how = cells[1], cells[2]
            if how == "named":
                seasons = cells[3:]
            elif how.startswith("numbered "):
                seasons = [f"{name}_{i}" for i in range(1, int(how.split()[1]) + 1)]
            else:
                raise fault(path, line_no,
                            f"seasons \"{how}\" are neither named nor numbered N")
            comment = f"{number}-{number + len(seasons)}: interval {name} and its seasons"
            put(line_no, number, name, comment)
            for i, season in enumerate(seasons, 1):
                put(line_no, number + i, season, comment)
        else:
            raise fault(path, line_no, f"unknown kind \"{kind}\"")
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
