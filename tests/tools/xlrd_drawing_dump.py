"""Lists the drawing records of a workbook's worksheets as python3-xlrd's own
OfficeArt walk reads them.

Usage: xlrd_drawing_dump.py FILE

With its object debugging on, xlrd walks the OfficeArt records of every
MSODRAWING record (asserting that a client anchor holds 18 bytes, that client
data ends the record and that the walk ends exactly at the record's end) and
the subrecords of every OBJ record. Prints, in file order, one
"anchor COLL DXL RWT DYT COLR DXR RWB DYB" line per MSODRAWING holding a
client anchor and one "obj TYPE ID" line per OBJ record.
"""
import os
import sys

import xlrd
import xlrd.sheet

lines = []


class RecordingDrawing(xlrd.sheet.MSODrawing):
    def dump(self, *args, **kwargs):
        if hasattr(self, "anchor_colx_lo"):
            words = []
            for value in (self.anchor_colx_lo, self.anchor_rowx_lo, self.anchor_colx_hi, self.anchor_rowx_hi):
                words += [value & 0xFFFF, (value >> 16) & 0xFFFF]
            colL, dxL, rwT, dyT, colR, dxR, rwB, dyB = words
            lines.append("anchor %d %d %d %d %d %d %d %d" % (colL, dxL, rwT, dyT, colR, dxR, rwB, dyB))


original_handle_obj = xlrd.sheet.Sheet.handle_obj


def recording_handle_obj(self, data):
    obj = original_handle_obj(self, data)
    lines.append("obj %d %d" % (obj.type, obj.id) if obj is not None else "obj ignored")
    return obj


def main():
    xlrd.sheet.OBJ_MSO_DEBUG = 1
    xlrd.sheet.MSODrawing = RecordingDrawing
    xlrd.sheet.Sheet.handle_obj = recording_handle_obj
    with open(os.devnull, "w") as log:
        xlrd.open_workbook(sys.argv[1], logfile=log)
    print("\n".join(lines))


if __name__ == "__main__":
    main()
