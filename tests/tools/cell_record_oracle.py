"""Independent reader and writer of cell and worksheet records for the cell tests.

  write OUT.xls
      xlwt writes the test workbook: one worksheet whose cells are text,
      numbers that xlwt stores as RK, MULRK and NUMBER records, a boolean, an
      error and styled blanks (BLANK and MULBLANK), one column width and two
      row heights.
  dump FILE
      Prints the first worksheet as xlrd reads it (see dump below).
  splice RECORDS OUT.xls
      Builds the test workbook with xlwt, replaces its worksheet substream by
      the physical records in the file RECORDS, saves it and dumps it. The
      worksheet is the last substream, so no BOUNDSHEET position moves; the
      globals keep xlwt's shared strings (index 0 is "abc") and XF records
      (0 to 20).
"""
import sys

import xlrd
import xlwt
from xlwt.CompoundDoc import XlsDoc

from biff_records import BOF, physical_records
from xlrd_sheet_lines import cell_and_size_lines


def make_workbook():
    workbook = xlwt.Workbook(encoding="utf-8")
    sheet = workbook.add_sheet("Cells")
    bold = xlwt.easyxf("font: bold on")
    italic = xlwt.easyxf("font: italic on")
    filled = xlwt.easyxf("pattern: pattern solid")
    sheet.write(0, 0, "abc")
    for column, number in enumerate([100, 1.5, -10.25, 1e300, 0.01, -536870912, 536870911, 0.5, 1234567.89]):
        sheet.write(0, column + 1, number)
    sheet.write(1, 0, "M\u00e4rz \U0001F600")
    sheet.write(1, 1, True)
    sheet.write(1, 2, False)
    sheet.row(1).set_cell_error(3, "#DIV/0!")
    sheet.write(1, 5, 7)
    sheet.write(2, 0, "", bold)
    sheet.write(2, 1, "", italic)
    sheet.write(2, 2, "", filled)
    sheet.write(2, 4, "", bold)
    sheet.col(3).width = 3000
    sheet.row(1).height = 400
    sheet.row(1).height_mismatch = True
    return workbook


def splice(stream, worksheet):
    """The stream with everything from its second BOF record on replaced."""
    bofs = [record.offset for record in physical_records(stream) if record.type == BOF]
    if len(bofs) != 2:
        sys.exit("expected one worksheet, found %d substreams" % len(bofs))
    return stream[:bofs[1]] + worksheet


def cell_line(sheet, row, column):
    """One cell as "cell ROW COLUMN KIND VALUE XF"; text is hex UTF-8."""
    cell = sheet.cell(row, column)
    if cell.ctype == xlrd.XL_CELL_TEXT:
        kind, value = "text", cell.value.encode("utf-8").hex()
    elif cell.ctype == xlrd.XL_CELL_NUMBER:
        kind, value = "number", "%.17g" % cell.value
    elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
        kind, value = "bool", "%d" % cell.value
    elif cell.ctype == xlrd.XL_CELL_ERROR:
        kind, value = "error", "-"
    elif cell.ctype == xlrd.XL_CELL_BLANK:
        kind, value = "blank", "-"
    else:
        return None
    return "cell %d %d %s %s %d" % (row, column, kind, value, cell.xf_index)


def dump(path):
    """Cells, column widths and row heights first ("cell", "col", "row"
    lines), then what only a writer test checks: XF indexes of columns and
    columns, the rows' fUnsynced bit, the DIMENSIONS rows, DEFCOLWIDTH and the
    WINDOW2 options."""
    book = xlrd.open_workbook(path, formatting_info=True)
    sheet = book.sheet_by_index(0)
    for line in cell_and_size_lines(sheet, cell_line):
        print(line)
    for column, info in sorted(sheet.colinfo_map.items()):
        print("colxf %d %d" % (column, info.xf_index))
    for row, info in sorted(sheet.rowinfo_map.items()):
        print("rowflags %d unsynced %d" % (row, info.height_mismatch))
    print("dimensions rows %d" % sheet._dimnrows)
    print("defcolwidth %s" % sheet.defcolwidth)
    print("window grid %d headings %d zeros %d outline %d default-colour %d selected %d shown %d"
          " formulas %d frozen %d colour %d" % (
              sheet.show_grid_lines, sheet.show_sheet_headers, sheet.show_zero_values,
              sheet.show_outline_symbols, sheet.automatic_grid_line_colour, sheet.sheet_selected,
              sheet.sheet_visible, sheet.show_formulas, sheet.panes_are_frozen,
              sheet.gridline_colour_index))


def main():
    sys.stdout.reconfigure(encoding="utf-8")
    mode = sys.argv[1]
    if mode == "write":
        make_workbook().save(sys.argv[2])
    elif mode == "dump":
        dump(sys.argv[2])
    elif mode == "splice":
        with open(sys.argv[2], "rb") as source:
            worksheet = source.read()
        out_path = sys.argv[3]
        XlsDoc().save(out_path, splice(make_workbook().get_biff_data(), worksheet))
        dump(out_path)
    else:
        sys.exit("unknown mode " + mode)


if __name__ == "__main__":
    main()
