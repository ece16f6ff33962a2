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

from biff_records import FORMULA, physical_records


def main():
    book = xlwt.Workbook()
    sheet = book.add_sheet("Sheet1")
    book.add_sheet("Other Sheet")
    for row, text in enumerate(sys.argv[1:]):
        sheet.write(row, 0, xlwt.Formula(text))
    stream = io.BytesIO()
    book.save(stream)
    data = olefile.OleFileIO(io.BytesIO(stream.getvalue())).openstream("Workbook").read()
    for record in physical_records(data):
        if record.type == FORMULA:
            cce = struct.unpack_from("<H", record.data, 20)[0]
            print(record.data[22:22 + cce].hex(" "))


if __name__ == "__main__":
    main()
