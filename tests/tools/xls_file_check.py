"""Judges a whole .xls file with readers that share nothing with ours.

Usage: xls_file_check.py walk FILE
       xls_file_check.py xlrd FILE

walk: python3-olefile opens the container (raising on any defect it notices)
and the records of the stream "Workbook" are walked here, independently:
  "record TYPE SIZE" per logical record (a record and the CONTINUE records,
      or for a drawing group the further MSODRAWINGGROUP records, that follow
      it; SIZE counts every header and data byte), TYPE in 4 hex digits;
  "largest N": the most data bytes of any physical record;
  "boundsheet NAME at-bof|not-at-bof" per BOUNDSHEET;
  "extsst BUCKETS on-strings|off-strings" when there is an EXTSST;
  "xfcrc COUNT match|mismatch" when there is an XFCRC;
  "end N" with the stream size and the bytes the walk consumed.
xlrd: python3-xlrd with formatting_info=True:
  "sheet NAME", then per cell "cell ROW COLUMN KIND VALUE XF", "col COLUMN
  WIDTH", "row ROW HEIGHT"; then "font NAME HEIGHT WEIGHT ITALIC UNDERLINE
  COLOUR" per FONT, "xfs COUNT" and "fill XF PATTERN COLOUR" per XF from 15 on.
"""
import struct
import sys

import olefile
import xlrd

from biff_records import BOF, BOUNDSHEET, CONTINUE, EXTSST, SST, physical_records
from xlrd_sheet_lines import cell_and_size_lines

TYPE_MSODRAWINGGROUP = 0x00EB
TYPE_XF = 0x00E0
TYPE_XFCRC = 0x087C


def logical_records(stream):
    """[(type, [(offset, data), ...])] with continuations joined to their
    record, and where the walk ended."""
    result = []
    end = 0
    for record in physical_records(stream):
        end = record.end
        joins = record.type == CONTINUE or (
            record.type == TYPE_MSODRAWINGGROUP and result and result[-1][0] == TYPE_MSODRAWINGGROUP)
        if joins and result:
            result[-1][1].append((record.offset, record.data))
        else:
            result.append((record.type, [(record.offset, record.data)]))
    return result, end


def xf_crc(xf_datas):
    crc = 0
    for data in xf_datas:
        for byte in data:
            crc ^= byte << 24
            for _ in range(8):
                crc = ((crc << 1) ^ 0xAF) & 0xFFFFFFFF if crc & 0x80000000 else (crc << 1) & 0xFFFFFFFF
    return crc


class Chunks:
    """Reads an SST's data over its CONTINUE records, knowing where each byte lies."""

    def __init__(self, pieces):
        self.pieces = pieces
        self.index = 0
        self.pos = 0

    def at_piece_end(self):
        return self.pos >= len(self.pieces[self.index][1])

    def next_piece(self):
        self.index += 1
        self.pos = 0
        if self.index >= len(self.pieces):
            raise ValueError("SST runs past its records")

    def where(self):
        offset, _ = self.pieces[self.index]
        return offset + 4 + self.pos, self.pos + 4

    def read(self, count):
        out = b""
        while len(out) < count:
            if self.at_piece_end():
                self.next_piece()
            data = self.pieces[self.index][1]
            take = min(count - len(out), len(data) - self.pos)
            out += data[self.pos:self.pos + take]
            self.pos += take
        return out

    def read_characters(self, count, high_byte):
        while count > 0:
            if self.at_piece_end():
                self.next_piece()
                high_byte = self.read(1)[0] & 1
            width = 2 if high_byte else 1
            data = self.pieces[self.index][1]
            take = min(count, (len(data) - self.pos) // width)
            if take == 0:
                raise ValueError("character split over records")
            self.pos += take * width
            count -= take


def string_positions(pieces):
    """(stream offset, offset in its record) of each string of an SST."""
    chunks = Chunks(pieces)
    _, unique = struct.unpack("<II", chunks.read(8))
    positions = []
    for _ in range(unique):
        if chunks.at_piece_end():
            chunks.next_piece()
        positions.append(chunks.where())
        count, flags = struct.unpack("<HB", chunks.read(3))
        runs = struct.unpack("<H", chunks.read(2))[0] if flags & 0x08 else 0
        extension = struct.unpack("<I", chunks.read(4))[0] if flags & 0x04 else 0
        chunks.read_characters(count, flags & 1)
        chunks.read(4 * runs + extension)
    return positions


def walk(path):
    ole = olefile.OleFileIO(path, raise_defects=olefile.DEFECT_INCORRECT)
    stream = ole.openstream("Workbook").read()
    records, end = logical_records(stream)
    largest = 0
    for record_type, pieces in records:
        print("record %04X %d" % (record_type, sum(4 + len(data) for _, data in pieces)))
        largest = max([largest] + [len(data) for _, data in pieces])
    print("largest %d" % largest)
    xfs = [pieces[0][1] for record_type, pieces in records if record_type == TYPE_XF]
    sst = None
    for record_type, pieces in records:
        data = b"".join(data for _, data in pieces)
        if record_type == BOUNDSHEET:
            position = struct.unpack_from("<I", data, 0)[0]
            count, flags = data[6], data[7]
            name = data[8:8 + 2 * count].decode("utf-16-le") if flags & 1 else data[8:8 + count].decode("latin-1")
            at_bof = stream[position:position + 2] == struct.pack("<H", BOF) and \
                stream[position + 6:position + 8] == struct.pack("<H", 0x0010)
            print("boundsheet %s %s" % (name, "at-bof" if at_bof else "not-at-bof"))
        elif record_type == SST:
            sst = string_positions(pieces)
        elif record_type == EXTSST:
            per_bucket = struct.unpack_from("<H", data, 0)[0]
            buckets = (len(data) - 2) // 8
            good = sst is not None and per_bucket > 0
            for i in range(buckets):
                stream_offset, record_offset = struct.unpack_from("<IH", data, 2 + 8 * i)
                index = i * per_bucket
                good = good and index < len(sst) and sst[index] == (stream_offset, record_offset)
            print("extsst %d %s" % (buckets, "on-strings" if good else "off-strings"))
        elif record_type == TYPE_XFCRC:
            count, crc = struct.unpack_from("<HI", data, 14)
            good = count == len(xfs) and crc == xf_crc(xfs)
            print("xfcrc %d %s" % (count, "match" if good else "mismatch"))
    print("end %d %d" % (len(stream), end))


def cell_line(sheet, row, column):
    cell = sheet.cell(row, column)
    kinds = {xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_NUMBER: "number", xlrd.XL_CELL_BOOLEAN: "bool",
             xlrd.XL_CELL_BLANK: "blank"}
    if cell.ctype not in kinds:
        return None
    if cell.ctype == xlrd.XL_CELL_TEXT:
        value = cell.value
    elif cell.ctype == xlrd.XL_CELL_BLANK:
        value = "-"
    else:
        value = "%.17g" % cell.value
    return "cell %d %d %s %s %d" % (row, column, kinds[cell.ctype], value, cell.xf_index)


def dump(path):
    book = xlrd.open_workbook(path, formatting_info=True)
    for sheet in book.sheets():
        print("sheet %s" % sheet.name)
        for line in cell_and_size_lines(sheet, cell_line):
            print(line)
    for font in book.font_list:
        print("font %s %d %d %d %d %d" % (font.name, font.height, font.weight, font.italic, font.underline_type,
                                          font.colour_index))
    print("xfs %d" % len(book.xf_list))
    for index, xf in enumerate(book.xf_list[15:], 15):
        print("fill %d %d %d" % (index, xf.background.fill_pattern, xf.background.pattern_colour_index))


def main():
    sys.stdout.reconfigure(encoding="utf-8")
    if sys.argv[1] == "walk":
        walk(sys.argv[2])
    elif sys.argv[1] == "xlrd":
        dump(sys.argv[2])
    else:
        sys.exit("unknown mode " + sys.argv[1])


if __name__ == "__main__":
    main()
