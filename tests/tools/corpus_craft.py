"""Adds to a workbook written by python3-xlwt the cell records that no writer
here emits, in place, with python3-olefile.

Usage: corpus_craft.py IN OUT

On the third worksheet: a shared formula over C11:C13 (FORMULA records holding
only a reference to it, then SHRFMLA), formulas whose expression no reader can
evaluate into the model with cached results of every kind (text in a STRING record, boolean,
error, empty text), LABEL records with 8-bit and 16-bit text, an RSTRING
with formatting runs and a BOOLERR holding an error. On the first, the first
number cell names XF 0, a style XF. The stream keeps its size: the new records
take the place of the zero bytes xlwt leaves after the last EOF, and the
BOUNDSHEET positions are moved with the substreams.
"""
import struct
import sys

import olefile

from biff_records import BOF, BOUNDSHEET, FORMULA, HEADER_SIZE, record_bytes, substream_records

SHRFMLA, STRING, LABEL, RSTRING, BOOLERR = 0x04BC, 0x0207, 0x0204, 0x00D6, 0x0205
XF_DEFAULT = 0x0F


def unicode_string(text):
    """An XLUnicodeString: 16-bit count, flags, then 8-bit or UTF-16 characters."""
    if all(ord(c) < 256 for c in text):
        return struct.pack("<HB", len(text), 0) + text.encode("latin-1")
    encoded = text.encode("utf-16-le")
    return struct.pack("<HB", len(encoded) // 2, 1) + encoded


def formula(row, col, result, expression, shared=False):
    flags = 0x0008 if shared else 0
    return FORMULA, struct.pack("<HHH8sHI", row, col, XF_DEFAULT, result, flags, 0) + \
        struct.pack("<H", len(expression)) + expression


def cached_number(value):
    return struct.pack("<d", value)


def cached_special(kind, value=0):
    return struct.pack("<BBBBHH", kind, 0, value, 0, 0, 0xFFFF)


def crafted_records():
    # PtgExp naming the shared formula's first cell: row 10, column 2.
    exp_first = struct.pack("<BHH", 0x01, 10, 2)
    # The shared expression: the cell two columns left (relative PtgRefN) plus 1.
    shared = struct.pack("<BHH", 0x2C, 0, 0xC000 | 0xFE) + struct.pack("<BH", 0x1E, 1) + b"\x03"
    records = [formula(10, 2, cached_number(12.0), exp_first, True),
               (SHRFMLA, struct.pack("<HHBBBB", 10, 12, 2, 2, 0, 3) + struct.pack("<H", len(shared)) + shared),
               formula(11, 2, cached_number(13.0), exp_first, True),
               formula(12, 2, cached_number(14.0), exp_first, True)]
    # A constant error value (PtgErr #N/A), which the model's formulas cannot hold: only the cached result is left.
    for row, result in ((13, cached_special(0)), (14, cached_special(1, 1)), (15, cached_special(2, 0x07)),
                        (16, cached_special(3)), (17, cached_number(-4.5))):
        records.append(formula(row, 2, result, struct.pack("<BB", 0x1C, 0x2A)))
        if row == 13:
            records.append((STRING, unicode_string("cached \u4e2d text")))
    records.append((LABEL, struct.pack("<HHH", 20, 0, XF_DEFAULT) + unicode_string("label text")))
    records.append((LABEL, struct.pack("<HHH", 20, 1, 0x11) + unicode_string("label \u4e2d\u6587 \u2603")))
    runs = struct.pack("<HHHHH", 2, 0, 5, 4, 0)
    records.append((RSTRING, struct.pack("<HHH", 21, 0, XF_DEFAULT) + unicode_string("rich label") + runs))
    records.append((BOOLERR, struct.pack("<HHHBB", 22, 0, XF_DEFAULT, 0x07, 1)))
    return records


def read_records(data):
    return [(record.type, record.data) for _, record in substream_records(data)]


def craft(records):
    sheets = [index for index, (kind, _) in enumerate(records) if kind == BOF]
    first_number = next(index for index in range(sheets[1], sheets[2]) if records[index][0] in (0x0203, 0x027E))
    kind, data = records[first_number]
    records[first_number] = kind, data[:4] + struct.pack("<H", 0) + data[6:]
    last_formula = max(index for index in range(sheets[3], sheets[4]) if records[index][0] == FORMULA)
    return records[:last_formula + 1] + crafted_records() + records[last_formula + 1:]


def write_records(records, size):
    positions = []
    stream = bytearray()
    for kind, data in records:
        if kind == BOF:
            positions.append(len(stream))
        stream += record_bytes(kind, data)
    # The worksheets follow the globals in BOUNDSHEET order.
    sheet = 1
    offset = 0
    for kind, data in records:
        if kind == BOUNDSHEET:
            struct.pack_into("<I", stream, offset + HEADER_SIZE, positions[sheet])
            sheet += 1
        offset += HEADER_SIZE + len(data)
    if len(stream) > size:
        sys.exit("the crafted records do not fit in the padding")
    return bytes(stream) + bytes(size - len(stream))


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source, "rb") as file:
        contents = file.read()
    with open(target, "wb") as file:
        file.write(contents)
    with olefile.OleFileIO(target, write_mode=True) as ole:
        data = ole.openstream("Workbook").read()
        ole.write_stream("Workbook", write_records(craft(read_records(data)), len(data)))


if __name__ == "__main__":
    main()
