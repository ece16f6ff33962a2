"""Lists a whole workbook as python3-xlrd reads it: worksheets, cells, widths, heights.

Usage: xlrd_workbook_dump.py FILE

Prints, in UTF-8, one "sheet NAME" line per worksheet, then for that worksheet one
"column C width COLDX" line per COLINFO column, one "row R height MIYRW" line per ROW record
whose height differs from the default 300 twips, and one
"cell R,C KIND VALUE | FONT HEIGHT WEIGHT ITALIC UNDERLINE" line per cell in row order
(KIND text, number, boolean, empty, error; VALUE as Python's repr; the font of the cell's XF,
its height in twips). Formula cells show their cached value, which xlrd reads in place of the
formula.
"""
import sys

import xlrd

KINDS = {
    xlrd.XL_CELL_TEXT: "text",
    xlrd.XL_CELL_NUMBER: "number",
    xlrd.XL_CELL_BOOLEAN: "boolean",
    xlrd.XL_CELL_BLANK: "empty",
    xlrd.XL_CELL_EMPTY: "empty",
    xlrd.XL_CELL_ERROR: "error",
}


def main():
    sys.stdout.reconfigure(encoding="utf-8")
    book = xlrd.open_workbook(sys.argv[1], formatting_info=True, ragged_rows=True)
    for sheet in book.sheets():
        print("sheet %s" % sheet.name)
        for column in sorted(sheet.colinfo_map):
            print("column %d width %d" % (column, sheet.colinfo_map[column].width))
        for row in sorted(sheet.rowinfo_map):
            if sheet.rowinfo_map[row].height != 300:
                print("row %d height %d" % (row, sheet.rowinfo_map[row].height))
        for row in range(sheet.nrows):
            for column in range(sheet.row_len(row)):
                cell = sheet.cell(row, column)
                if cell.ctype == xlrd.XL_CELL_EMPTY:
                    continue
                value = bool(cell.value) if cell.ctype == xlrd.XL_CELL_BOOLEAN else cell.value
                font = book.font_list[book.xf_list[cell.xf_index].font_index]
                print("cell %d,%d %s %r | %s %d %d %d %d" % (
                    row, column, KINDS[cell.ctype], value, font.name, font.height, font.weight,
                    font.italic, font.underline_type))


if __name__ == "__main__":
    main()
