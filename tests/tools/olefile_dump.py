"""Lists a compound file as python3-olefile reads it.

Usage: olefile_dump.py FILE OUTDIR

Prints "header NAME VALUE" lines for the header fields, one
"stream PATH SIZE" line per stream (PATH joined with '/'), writing the bytes
of the k-th stream listed to OUTDIR/k.bin, and one "defect TEXT" line per
defect olefile noticed but tolerated.
"""
import os
import sys

import olefile


def main():
    path, outdir = sys.argv[1], sys.argv[2]
    ole = olefile.OleFileIO(path)
    for name in ("minor_version", "dll_version", "byte_order", "sector_shift",
                 "mini_sector_shift", "num_dir_sectors", "num_fat_sectors",
                 "first_dir_sector", "transaction_signature_number",
                 "mini_stream_cutoff_size", "first_mini_fat_sector",
                 "num_mini_fat_sectors", "first_difat_sector", "num_difat_sectors"):
        print("header %s %d" % (name, getattr(ole, name)))
    for index, entry in enumerate(ole.listdir(streams=True, storages=False)):
        stream_path = "/".join(entry)
        data = ole.openstream(entry).read()
        print("stream %s %d" % (stream_path, len(data)))
        with open(os.path.join(outdir, "%d.bin" % index), "wb") as out:
            out.write(data)
    for _exception_type, message in ole.parsing_issues:
        print("defect %s" % message)
    ole.close()


if __name__ == "__main__":
    main()
