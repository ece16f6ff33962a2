"""Counts the BIFF records of a workbook's stream "Workbook", read with python3-olefile.

Usage: biff_record_census.py FILE

Prints one "TYPE DEPTH COUNT" line per record type (four hex digits) and
substream depth (1 for the records of a top-level substream, 2 inside an
embedded chart), sorted, then "padding N" with the number of bytes after the
last top-level EOF (all of them zero, or the script fails).
"""
import sys

import olefile

from biff_records import EOF, substream_records


def main():
    with olefile.OleFileIO(sys.argv[1]) as ole:
        data = ole.openstream("Workbook").read()
    counts = {}
    end_of_last = None
    for depth, record in substream_records(data):
        key = (record.type, depth)
        counts[key] = counts.get(key, 0) + 1
        if record.type == EOF and depth == 1:
            end_of_last = record.end
    tail = data[end_of_last:]
    if any(tail):
        sys.exit("non-zero bytes after the last EOF")
    for (kind, depth), count in sorted(counts.items()):
        print("%04X %d %d" % (kind, depth, count))
    print("padding %d" % len(tail))


if __name__ == "__main__":
    main()
