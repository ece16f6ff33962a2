"""Writes a workbook with python3-xlwt that covers the records other writers emit.

Usage: corpus_xlwt.py OUT

Several worksheets (one with a 16-bit name), RK, NUMBER, BOOLERR, BLANK and
MULBLANK cells, shared strings over CONTINUE (8-bit and 16-bit, one string
longer than a record), rich text, more than four fonts, a PALETTE record,
column widths and row heights, and formulas with 3-D references. xlwt leaves
zero bytes after the last EOF.
"""
import sys

import xlwt


def styles(book):
    xlwt.add_palette_colour("quill_teal", 0x21)
    book.set_colour_RGB(0x21, 0x12, 0x9A, 0x88)
    made = []
    for text in ("font: bold on, height 280",
                 "font: italic on, name Courier New, colour red",
                 "font: underline single, name Arial",
                 "font: underline double, height 400, colour quill_teal",
                 "font: bold on, italic on, underline single_acc, name Times New Roman",
                 "font: underline double_acc, height 160",
                 "pattern: pattern solid, fore_colour quill_teal; font: name Verdana",
                 "font: height 3600"):
        made.append(xlwt.easyxf(text))
    return made


def main():
    path = sys.argv[1]
    book = xlwt.Workbook(encoding="utf-8")
    made = styles(book)

    numbers = book.add_sheet("Numbers")
    values = [0, 1, -1, 7, 123456, -536870912, 536870911, 0.5, 1.25, -2.75, 3.14159265358979,
              1e-300, 6.02e23, 12345678.9, 2 ** 40, 100.01]
    for r, value in enumerate(values):
        numbers.write(r, 0, value)
        numbers.write(r, 1, value * 3, made[r % len(made)])
    for c in range(2, 9):
        numbers.write(20, c, None, made[c % len(made)])
    numbers.write(21, 0, True)
    numbers.write(21, 1, False, made[0])
    numbers.col(0).width = 2340
    numbers.col(1).width = 3657
    numbers.col(5).width = 12000
    numbers.col(255).width = 500
    numbers.row(0).height_mismatch = True
    numbers.row(0).height = 450
    numbers.row(3).height_mismatch = True
    numbers.row(3).height = 1000
    numbers.row(30).height_mismatch = True
    numbers.row(30).height = 3

    text = book.add_sheet("Text \u00e9\u4e2d")
    for r in range(400):
        text.write(r, 0, "string number %d with some padding to fill the table" % r)
        text.write(r, 1, "\u4e2d\u6587 %d \u00e9\u00e8 \u2603" % r, made[r % len(made)])
    text.write(0, 2, "x" * 9000)
    text.write(1, 2, "\u00e9" * 3000 + "\u4e2d" * 6000)
    text.write(2, 2, "")
    bold = xlwt.easyxf("font: bold on")
    text.write_rich_text(3, 2, ("plain ", ("bold", bold.font), " and \u4e2d"), made[2])

    formulas = book.add_sheet("Formulas")
    for r in range(10):
        formulas.write(r, 0, r + 1)
    formulas.write(0, 1, xlwt.Formula("A1+A2*3"))
    formulas.write(1, 1, xlwt.Formula("SUM(A1:A10)"))
    formulas.write(2, 1, xlwt.Formula("Numbers!A2+Numbers!B5"))
    formulas.write(3, 1, xlwt.Formula("SUM(Numbers!A1:A16)/2"))
    formulas.write(4, 1, xlwt.Formula("IF(A1>0,\"pos\",\"neg\")"))
    formulas.write(5, 1, xlwt.Formula("'Text \u00e9\u4e2d'!A1&\"!\""))
    formulas.write(6, 1, xlwt.Formula("MAX(A1:A10)-MIN(A3:A4)"))
    formulas.write(7, 1, xlwt.Formula("(A1+A2)*A3"))

    book.add_sheet("Empty")
    book.save(path)


if __name__ == "__main__":
    main()
