"""Writes the fuzzer's seed workbooks with independent writers, the files whose long
records go over CONTINUE: shared-string tables (LibreOffice from many strings, xlwt)
and drawing groups (POI and Spreadsheet::WriteExcel with pictures).

Usage: make_seeds.py OUT_DIR MAX_LEN JAVA POI_CLASSPATH

libFuzzer reads no more than MAX_LEN bytes of a seed, so each writer gives one file
that fits whole and one, larger, that is written cut to MAX_LEN: its "Workbook"
stream then ends inside those long records, short of the size its directory entry
gives. Each whole file is checked to hold its long record over a continuation. xlwt's
file is also handed on to corpus_craft.py.
"""
import os
import random
import struct
import subprocess
import sys
import tempfile
import zlib

import olefile

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
TOOLS = os.path.join(SOURCE, "tests", "tools")
JPEG = os.path.join(SOURCE, "tests", "data", "php", "picture-24x16.jpg")
PYTHON = "/usr/bin/python3"
MAX_DATA_SIZE = 8224
CONTINUE, MSODRAWINGGROUP, SST = 0x003C, 0x00EB, 0x00FC


def run(command):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=300)
    if result.returncode != 0:
        sys.exit("%s failed (%d):\n%s" % (" ".join(command), result.returncode,
                                          result.stdout.decode("utf-8", "replace")))


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def noise_png(path, side, seed):
    """An RGB PNG of random pixels: it does not compress, so its size sets the drawing group's."""
    pixels = random.Random(seed)
    rows = b"".join(b"\0" + pixels.randbytes(side * 3) for _ in range(side))
    with open(path, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def strings_csv(path, count):
    """Distinct strings, some beyond Latin-1, so the table holds both widths."""
    words = random.Random(count)
    with open(path, "w", encoding="utf-8") as csv:
        for i in range(count):
            text = "".join(words.choice("abcdefghij\u00e9\u4e2d") for _ in range(8 + i % 40))
            csv.write('"%d %s",%d\n' % (i, text, i))


def libreoffice(path, work, count):
    csv = os.path.join(work, "strings-%d.csv" % count)
    strings_csv(csv, count)
    run([PYTHON, os.path.join(TOOLS, "office_convert.py"), "convert", "xls:MS Excel 97", csv, path])


def writeexcel(path, png):
    run(["perl", os.path.join(TOOLS, "corpus_writeexcel.pl"), path, png, JPEG])


def poi(java, classpath):
    def write(path, png):
        run(["timeout", "120", java, "-Djava.awt.headless=true", "-cp", classpath,
             "PoiOracle", "write-sample", path, png, JPEG])
    return write


def continued(path, record_type):
    """Whether a record of the type fills a whole record and goes on in the next one
    (CONTINUE, or POI's second MSODRAWINGGROUP)."""
    with olefile.OleFileIO(path) as container:
        stream = container.openstream("Workbook").read()
    headers = []
    position = 0
    while position + 4 <= len(stream):
        headers.append(struct.unpack_from("<HH", stream, position))
        position += 4 + headers[-1][1]
    return any(kind == record_type and size == MAX_DATA_SIZE and following in (CONTINUE, record_type)
               for (kind, size), (following, _) in zip(headers, headers[1:]))


def keep(path, out_dir, max_len, cut, record_type):
    if not cut and not continued(path, record_type):
        sys.exit("%s has no record 0x%04X over a continuation" % (path, record_type))
    with open(path, "rb") as written:
        data = written.read()
    if cut != (len(data) > max_len):
        sys.exit("%s holds %d bytes, which MAX_LEN %d does not %s" %
                 (path, len(data), max_len, "cut" if cut else "hold whole"))
    name = os.path.splitext(os.path.basename(path))[0] + (".cut.xls" if cut else ".xls")
    with open(os.path.join(out_dir, name), "wb") as seed:
        seed.write(data[:max_len])


def main():
    out_dir, max_len, java, classpath = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        xlwt = os.path.join(out_dir, "xlwt.xls")
        run([PYTHON, os.path.join(TOOLS, "corpus_xlwt.py"), xlwt])
        run([PYTHON, os.path.join(TOOLS, "corpus_craft.py"), xlwt, os.path.join(out_dir, "crafted.xls")])
        # Side 64 gives a 12 KB picture, side 256 one of 197 KB.
        pictures = {}
        for side in (64, 256):
            pictures[side] = os.path.join(work, "noise-%d.png" % side)
            noise_png(pictures[side], side, side)
        for name, write in (("poi", poi(java, classpath)), ("writeexcel", writeexcel)):
            for side, cut in ((64, False), (256, True)):
                path = os.path.join(work, "%s-pictures-%d.xls" % (name, side))
                write(path, pictures[side])
                keep(path, out_dir, max_len, cut, MSODRAWINGGROUP)
        for count, cut in ((600, False), (4000, True)):
            path = os.path.join(work, "libreoffice-strings-%d.xls" % count)
            libreoffice(path, work, count)
            keep(path, out_dir, max_len, cut, SST)


if __name__ == "__main__":
    main()
