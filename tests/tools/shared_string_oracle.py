"""Independent reader and writer of shared-string tables for the SST tests.

Strings travel as lines of hex-encoded UTF-8, one string per line.

  write STRINGS OUT.xls
      xlwt writes a workbook whose first worksheet holds string i in row i of
      column 0 (xlwt lays the SST out itself, with 8-bit characters where it can).
  splice STRINGS RECORDS OUT.xls
      Builds the same workbook with xlwt, replaces its SST and EXTSST records by
      the physical records in the file RECORDS, moves the BOUNDSHEET positions
      by the change in size, saves it and prints, as hex lines, the strings
      that xlrd reads from column 0. xlrd ignores EXTSST, so before splicing
      every EXTSST entry is checked here against the physical records of
      RECORDS (written from stream position 0): ib must lead to the cch field
      of the first string of its bucket and ib - cbOffset to the header of the
      SST or CONTINUE record holding it.
"""
import struct
import sys

import xlrd
import xlwt
from xlwt.CompoundDoc import XlsDoc

from biff_records import BOUNDSHEET, CONTINUE, EXTSST, HEADER_SIZE, SST, physical_records


def read_strings(path):
    with open(path, "rb") as source:
        return [bytes.fromhex(line.strip()).decode("utf-8") for line in source.read().decode().splitlines()]


def make_workbook(strings):
    workbook = xlwt.Workbook(encoding="utf-8")
    sheet = workbook.add_sheet("Strings")
    for row, text in enumerate(strings):
        sheet.write(row, 0, text)
    return workbook


def splice(stream, table):
    """The stream with its SST, CONTINUE-of-SST and EXTSST records replaced by table."""
    pieces = []
    inserted = False
    in_sst = False
    for record in physical_records(stream):
        if record.type == SST or (in_sst and record.type in (CONTINUE, EXTSST)):
            in_sst = record.type != EXTSST
            if not inserted:
                pieces.append(table)
                inserted = True
            continue
        in_sst = False
        pieces.append(stream[record.offset:record.end])
    if not inserted:
        sys.exit("the workbook has no SST record")
    return b"".join(pieces)


def check_extsst(table, strings):
    piece_starts = set()
    extsst = None
    for record in physical_records(table):
        if record.type in (SST, CONTINUE):
            piece_starts.add(record.offset)
        elif record.type == EXTSST:
            extsst = record.data
    if extsst is None:
        sys.exit("the records hold no EXTSST")
    (per_bucket,) = struct.unpack_from("<H", extsst, 0)
    buckets = (len(strings) + per_bucket - 1) // per_bucket
    if len(extsst) != 2 + 8 * buckets:
        sys.exit("EXTSST of %d bytes for %d buckets" % (len(extsst), buckets))
    for bucket in range(buckets):
        ib, cb_offset, reserved = struct.unpack_from("<IHH", extsst, 2 + 8 * bucket)
        text = strings[bucket * per_bucket]
        (cch,) = struct.unpack_from("<H", table, ib)
        if ib - cb_offset not in piece_starts or reserved != 0 or cch != len(text.encode("utf-16-le")) // 2:
            sys.exit("EXTSST entry %d (ib %d, cbOffset %d) does not lead to string %d"
                     % (bucket, ib, cb_offset, bucket * per_bucket))


def move_sheets(stream, delta):
    result = bytearray(stream)
    for record in physical_records(stream):
        if record.type == BOUNDSHEET:
            (position,) = struct.unpack_from("<I", record.data, 0)
            struct.pack_into("<I", result, record.offset + HEADER_SIZE, position + delta)
    return bytes(result)


def main():
    mode = sys.argv[1]
    strings = read_strings(sys.argv[2])
    workbook = make_workbook(strings)
    if mode == "write":
        workbook.save(sys.argv[3])
        return
    with open(sys.argv[3], "rb") as source:
        table = source.read()
    check_extsst(table, strings)
    stream = workbook.get_biff_data()
    spliced = splice(stream, table)
    spliced = move_sheets(spliced, len(spliced) - len(stream))
    out_path = sys.argv[4]
    XlsDoc().save(out_path, spliced)
    sheet = xlrd.open_workbook(out_path).sheet_by_index(0)
    for row in range(sheet.nrows):
        print(sheet.cell_value(row, 0).encode("utf-8").hex())


if __name__ == "__main__":
    main()
