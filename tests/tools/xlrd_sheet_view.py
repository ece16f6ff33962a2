"""Lists how python3-xlrd shows each worksheet: selected, hidden rows and columns.

Usage: xlrd_sheet_view.py FILE

Prints, with formatting_info=True, per worksheet in order one
"sheet INDEX selected SELECTED visible VISIBLE" line (WINDOW2's fSelected and
fPaged, 0 or 1), then one "col COLUMN width COLDX hidden HIDDEN" line per
column of its COLINFO map and one "row ROW height MIYRW hidden HIDDEN" line per
row of its ROW map, in index order.
"""
import sys

import xlrd


def main():
    book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
    for index, sheet in enumerate(book.sheets()):
        print("sheet %d selected %d visible %d" % (index, sheet.sheet_selected, sheet.sheet_visible))
        for column, info in sorted(sheet.colinfo_map.items()):
            print("col %d width %d hidden %d" % (column, info.width, info.hidden))
        for row, info in sorted(sheet.rowinfo_map.items()):
            print("row %d height %d hidden %d" % (row, info.height, info.hidden))


if __name__ == "__main__":
    main()
