"""Lines shared by the oracle scripts that print a worksheet as xlrd reads it."""


def cell_and_size_lines(sheet, cell_line):
    """Per cell what cell_line(sheet, row, column) gives (None leaves the cell
    out), row by row; then "col COLUMN WIDTH" per COLINFO and "row ROW HEIGHT"
    per ROW record, both in index order."""
    for row in range(sheet.nrows):
        for column in range(sheet.row_len(row)):
            line = cell_line(sheet, row, column)
            if line:
                yield line
    for column, info in sorted(sheet.colinfo_map.items()):
        yield "col %d %d" % (column, info.width)
    for row, info in sorted(sheet.rowinfo_map.items()):
        yield "row %d %d" % (row, info.height)
