"""Writes an .xls workbook with python3-xlwt, an independent writer.

Usage: xlwt_make.py OUT ROWS SHEETS
"""
import sys

import xlwt


def main():
    path, rows, sheets = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    book = xlwt.Workbook()
    for s in range(sheets):
        sheet = book.add_sheet("Sheet%d" % (s + 1))
        for r in range(rows):
            sheet.write(r, 0, "row %d of sheet %d" % (r, s))
            sheet.write(r, 1, r * 1.5 + s)
            sheet.write(r, 2, xlwt.Formula("B%d*2" % (r + 1)))
    book.save(path)


if __name__ == "__main__":
    main()
