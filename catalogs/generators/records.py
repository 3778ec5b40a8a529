"""The lines of the generators' record files.

A record file is ASCII text of tab-separated lines whose first column
names the kind of line; blank lines, lines starting with "#" and a heading
line starting with "kind" and a tab are skipped. A fault is reported as
`file:line: error: record: what`.
"""


class RecordError(Exception):
    """A record file refused, with the file and line of the fault."""


def record_lines(path):
    """Yields (line number, kind, the other columns) for every data line."""
    for line_no, line in enumerate(path.read_text(encoding="ascii").splitlines(), 1):
        if not line or line.startswith("#") or line.startswith("kind\t"):
            continue
        kind, *cells = line.split("\t")
        yield line_no, kind, cells


def fault(path, line_no, what):
    return RecordError(f"{path}:{line_no}: error: record: {what}")
