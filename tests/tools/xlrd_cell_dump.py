"""Lists the cells, fonts, column widths and row heights of a workbook as
python3-xlrd reads them with its formatting information.

Usage: xlrd_cell_dump.py FILE

Prints, in sheet order:
- "sheet INDEX NAME" per worksheet (NAME as text);
- per cell xlrd holds: "cell SHEET ROW COL KIND VALUE XF" where KIND is text
  (VALUE its text), number (VALUE with 17 digits), boolean (0 or 1),
  blank (VALUE -), error (VALUE the error code) or formula (VALUE the cached
  result as xlrd reads it, as for its own kind, after ":"); a cell is a
  formula when a FORMULA record of the worksheet's own substream names it;
  text is printed as the hex digits of its UTF-8 bytes ("-" when empty);
- per cell: "font SHEET ROW COL BOLD ITALIC UNDERLINE HEIGHT NAME COLOUR FILL"
  from the cell's XF (BOLD is weight >= 700, UNDERLINE xlrd's underline_type,
  HEIGHT in twips, NAME the font name's text, COLOUR the font colour's RRGGBB
  from xlrd's colour map or "-" for none; FILL likewise for the pattern colour
  of a solid fill, "-" without a fill and "?" for any other pattern);
- "colwidth SHEET COL COLDX" per column 0-255 xlrd's COLINFO map holds;
- "rowheight SHEET ROW MIYRW" per row xlrd's ROW map holds.
"""
import struct
import sys

import olefile
import xlrd

from biff_records import EOF, FORMULA, substream_records


def formula_cells(data, position):
    """Row and column of every FORMULA record at the top level of the substream at position."""
    cells = set()
    for depth, record in substream_records(data, position):
        if record.type == FORMULA and depth == 1 and record.size >= 4:
            cells.add(struct.unpack_from("<HH", record.data, 0))
        if record.type == EOF and depth == 1:
            break
    return cells


def hex_text(text):
    return text.encode("utf-8").hex() or "-"


def colour_text(book, index):
    colour = book.colour_map.get(index)
    return "%02x%02x%02x" % colour if colour else "-"


def fill_text(book, xf):
    pattern = xf.background.fill_pattern
    if pattern == 0:
        return "-"
    return colour_text(book, xf.background.pattern_colour_index) if pattern == 1 else "?"


def value_text(ctype, value):
    if ctype == xlrd.XL_CELL_TEXT:
        return "text", hex_text(value)
    if ctype == xlrd.XL_CELL_NUMBER:
        return "number", "%.17g" % value
    if ctype == xlrd.XL_CELL_BOOLEAN:
        return "boolean", "%d" % value
    if ctype == xlrd.XL_CELL_ERROR:
        return "error", "%d" % value
    return "blank", "-"


def main():
    # Warnings (a file cut inside its last sector) go to stderr, not into the listing.
    book = xlrd.open_workbook(sys.argv[1], formatting_info=True, logfile=sys.stderr)
    with olefile.OleFileIO(sys.argv[1]) as ole:
        stream = ole.openstream("Workbook").read()
    for index, sheet in enumerate(book.sheets()):
        print("sheet %d %s" % (index, hex_text(sheet.name)))
    for index, sheet in enumerate(book.sheets()):
        formulas = formula_cells(stream, book._sh_abs_posn[index] - book.base)
        for row in range(sheet.nrows):
            for col in range(sheet.row_len(row)):
                cell = sheet.cell(row, col)
                if cell.ctype == xlrd.XL_CELL_EMPTY:
                    continue
                kind, value = value_text(cell.ctype, cell.value)
                if (row, col) in formulas:
                    kind, value = "formula", kind + ":" + value
                print("cell %d %d %d %s %s %d" % (index, row, col, kind, value, cell.xf_index))
                xf = book.xf_list[cell.xf_index]
                font = book.font_list[xf.font_index]
                print("font %d %d %d %d %d %d %d %s %s %s" % (
                    index, row, col, font.weight >= 700, font.italic, font.underline_type,
                    font.height, hex_text(font.name), colour_text(book, font.colour_index), fill_text(book, xf)))
        for col, info in sorted(sheet.colinfo_map.items()):
            if col <= 255:
                print("colwidth %d %d %d" % (index, col, info.width))
        for row, info in sorted(sheet.rowinfo_map.items()):
            print("rowheight %d %d %d" % (index, row, info.height))


if __name__ == "__main__":
    main()
