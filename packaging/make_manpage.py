#!/usr/bin/env python3
"""Writes a program's manual page from its --help text, so the two never disagree.

    make_manpage.py PROGRAM SECTION "one-line summary" OUT.gz [--file PATH "what it holds"]...

The first lines starting with "usage:" (and their continuations) become the synopsis, the rest the
description, kept as the program prints it. The page is gzipped without a time stamp or a name,
so the same help gives the same bytes.
"""
import argparse
import gzip
import subprocess


def roff(line):
    """A line of plain text as roff: backslashes and minus signs escaped, no line read as a request."""
    text = line.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text.startswith((".", "'")) else text


def split_help(text):
    """(synopsis lines, description lines) of a --help text."""
    lines = text.rstrip("\n").split("\n")
    synopsis = []
    while lines and (lines[0].startswith("usage:") or (synopsis and lines[0].startswith(" "))):
        line = lines.pop(0)
        synopsis.append(line[len("usage:"):].strip() if line.startswith("usage:") else line.strip())
    return synopsis, lines


def page(program, section, summary, help_text, files):
    synopsis, description = split_help(help_text)
    out = [
        f'.TH {program.upper()} {section} "" "{program}" "Farm"',
        ".SH NAME",
        f"{roff(program)} \\- {roff(summary)}",
        ".SH SYNOPSIS",
        ".nf",
        *[roff(line) for line in synopsis],
        ".fi",
        ".SH DESCRIPTION",
        ".nf",
        *[roff(line) for line in description],
        ".fi",
    ]
    if files:
        out += [".SH FILES", *[line for path, what in files for line in (".TP", f"\\fI{roff(path)}\\fR", roff(what))]]
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", help="path of the built program")
    parser.add_argument("section")
    parser.add_argument("summary")
    parser.add_argument("out")
    parser.add_argument("--file", nargs=2, action="append", default=[], help="a FILES entry")
    args = parser.parse_args()
    help_text = subprocess.run([args.program, "--help"], check=True, capture_output=True, text=True).stdout
    name = args.program.rsplit("/", 1)[-1]
    text = page(name, args.section, args.summary, help_text, args.file)
    with open(args.out, "wb") as f:
        # mtime 0 and no file name inside: what Debian asks of a gzipped page (gzip -9n).
        with gzip.GzipFile(filename="", mode="wb", fileobj=f, compresslevel=9, mtime=0) as z:
            z.write(text.encode())


if __name__ == "__main__":
    main()
