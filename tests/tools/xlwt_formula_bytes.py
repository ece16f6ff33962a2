"""Prints the parsed-expression bytes that python3-xlwt, an independent writer,
stores for each formula: one line of hex per formula, in argument order.
The workbook has the worksheets Sheet1 and Other Sheet; every formula is
written to a cell of Sheet1.

Usage: xlwt_formula_bytes.py FORMULA...
"""
import io
import struct
import sys

import olefile
import xlwt

TYPE_FORMULA = 0x0006


def main():
    book = xlwt.Workbook()
    sheet = book.add_sheet("Sheet1")
    book.add_sheet("Other Sheet")
    for row, text in enumerate(sys.argv[1:]):
        sheet.write(row, 0, xlwt.Formula(text))
    stream = io.BytesIO()
    book.save(stream)
    data = olefile.OleFileIO(io.BytesIO(stream.getvalue())).openstream("Workbook").read()
    position = 0
    while position + 4 <= len(data):
        record_type, size = struct.unpack_from("<HH", data, position)
        body = data[position + 4:position + 4 + size]
        if record_type == TYPE_FORMULA:
            cce = struct.unpack_from("<H", body, 20)[0]
            print(body[22:22 + cce].hex(" "))
        position += 4 + size


if __name__ == "__main__":
    main()
