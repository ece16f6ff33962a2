"""Lists the colours that python3-xlrd gives the colour indexes 0-63 of a workbook.

Usage: xlrd_colour_dump.py FILE

Prints one "INDEX RED GREEN BLUE" line per index, from xlrd's colour map (the
default palette, or the workbook's PALETTE record where it has one).
"""
import sys

import xlrd


def main():
    book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
    for index in range(64):
        print("%d %d %d %d" % ((index,) + book.colour_map[index]))


if __name__ == "__main__":
    main()
