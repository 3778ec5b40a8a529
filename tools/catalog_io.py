"""Catalog sources from Python, read and written through qzcc.

The C++ catalog library is the one reader and the one writer of the .msg
format; Python tools take its rows (`qzcc rows`) and hand rows back to it
(`qzcc write`) instead of parsing or printing source lines themselves.

qzcc is found in the environment variable QZCC, or else in the default
build tree (build/compiler/qzcc); build it first with
`cmake --workflow --preset default`.
"""
import collections
import os
import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parents[1]

Row = collections.namedtuple("Row", "kind group number text file line")


class CatalogError(Exception):
    """qzcc refused the sources; the message holds its diagnostics, one
    `file:line: error: rule: what` per line."""


def qzcc():
    path = os.environ.get("QZCC") or str(ROOT / "build" / "compiler" / "qzcc")
    if not os.access(path, os.X_OK):
        raise CatalogError(f"{path}: error: qzcc: not built; run "
                           "`cmake --workflow --preset default` or set QZCC")
    return path


def _run(args, stdin=None):
    done = subprocess.run([qzcc(), *args], input=stdin, capture_output=True,
                          encoding="utf-8", errors="surrogateescape")
    if done.returncode != 0:
        raise CatalogError(done.stderr.rstrip("\n") or
                           f"qzcc {args[0]}: exit status {done.returncode}")
    return done.stdout


def _rows(args):
    lines = _run(["rows", *args]).split("\n")
    out = []
    for line in lines[1:]:
        if not line:
            continue
        kind, group, number, text, file, lineno = line.split("\t")
        out.append(Row(kind, int(group), int(number) if number else None, text,
                       file, int(lineno)))
    return out


def english_rows(directory):
    """The English catalog: its group lines and messages, file by file."""
    return _rows(["--reference", str(directory)])


def overlay_rows(directory):
    """A locale's own sources: carried groups, group lines, messages and
    absent keys as they stand in its files."""
    return _rows(["--locale", str(directory)])


def locale_rows(reference, directory):
    """A locale's complete catalog: carried groups, then every message it
    holds, each where its text stands."""
    return _rows(["--reference", str(reference), "--locale", str(directory)])


def write_sources(rows, directory):
    """Writes <group>.msg files into directory from rows (kind, group,
    number, text) of kind heading, comment or message; number is None for
    headings and comments. Nothing is written if qzcc refuses a row."""
    lines = ["kind\tgroup\tnumber\ttext"]
    for kind, group, number, text in rows:
        lines.append(f"{kind}\t{group}\t{'' if number is None else number}\t{text}")
    _run(["write", "--output", str(directory), "-"], "\n".join(lines) + "\n")
