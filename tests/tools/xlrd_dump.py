"""Lists a workbook as python3-xlrd reads it, with its formatting.

Usage: xlrd_dump.py FILE

Prints "codepage N", "user_name TEXT", one "sheet NAME" line per worksheet,
one "supbook KIND" line per SUPBOOK record (1: this workbook itself), one
"xti SUPBOOK FIRST LAST" line per EXTERNSHEET entry,
one "font NAME HEIGHT WEIGHT ITALIC UNDERLINE COLOUR" line per FONT record (xlrd adds
its own placeholder at index 4, which the file format leaves unused) and
one "xf FONT PATTERN COLOUR" line per XF record (fill pattern and pattern
colour index), all in UTF-8.
"""
import sys

import xlrd


def main():
    sys.stdout.reconfigure(encoding="utf-8")
    book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
    print("codepage %d" % book.codepage)
    print("user_name %s" % book.user_name)
    for sheet in book.sheets():
        print("sheet %s" % sheet.name)
    # xlrd keeps these tables for decoding 3-D references; they have no public accessor.
    for kind in book._supbook_types:
        print("supbook %d" % kind)
    for xti in book._externsheet_info:
        print("xti %d %d %d" % xti)
    for font in book.font_list:
        print("font %s %d %d %d %d %d" % (font.name, font.height, font.weight, font.italic,
                                          font.underline_type, font.colour_index))
    for xf in book.xf_list:
        print("xf %d %d %d" % (xf.font_index, xf.background.fill_pattern,
                               xf.background.pattern_colour_index))


if __name__ == "__main__":
    main()
