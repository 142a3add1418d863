#!/usr/bin/env python3
"""Lays out the GNU GPL version 2 for the New Project page's licence memo.

The wording is the published text (Debian's copy). The title lines are replaced,
the preamble and the terms are re-wrapped at one width, and the appendix (how to
apply the terms, with its samples) keeps its published layout. The width is the
one that gives the memo exactly the number of lines it is meant to hold.
Usage: make-license-text.py > app/texts/license.txt"""
import sys
import textwrap

SOURCE = "/usr/share/common-licenses/GPL-2"
TARGET_LINES = 404
TITLE = ["The GNU General Public License (GPL)", "Version 2, June 1991"]


def indent_of(line):
    return len(line) - len(line.lstrip(" "))


def paragraphs(lines):
    block = []
    for line in lines:
        if line.strip():
            block.append(line)
        elif block:
            yield block
            block = []
    if block:
        yield block


def rewrap(block, width):
    first = indent_of(block[0])
    if first not in (0, 2, 4):  # centred headings and the copyright lines
        return block
    rest = indent_of(block[1]) if len(block) > 1 else first
    text = " ".join(line.strip() for line in block)
    return textwrap.wrap(text, width, initial_indent=" " * first, subsequent_indent=" " * rest,
                         break_long_words=False, break_on_hyphens=False)


def lay_out(terms, appendix, width):
    out = TITLE[:]
    for block in terms:
        out.append("")
        out.extend(rewrap(block, width))
    return out + [""] + appendix


def main():
    lines = open(SOURCE, encoding="utf-8").read().splitlines()
    end = next(i for i, line in enumerate(lines) if "END OF TERMS AND CONDITIONS" in line)
    terms = list(paragraphs(lines[:end]))[1:]  # without the centred title block
    for width in range(40, 100):
        text = lay_out(terms, lines[end:], width)
        if len(text) == TARGET_LINES:
            sys.stdout.write("\n".join(text) + "\n")
            return 0
    sys.exit(f"no width gives {TARGET_LINES} lines")


if __name__ == "__main__":
    sys.exit(main())
