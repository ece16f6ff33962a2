"""Installs the library component into a temporary DESTDIR, builds the consumer project
of tests/package/consumer against it with find_package, runs it and judges the file it
saves with python3-xlrd.

Usage: install_and_consume.py CMAKE SOURCE_DIR BUILD_DIR CXX PICTURE [FLAG...]

The FLAGs go to the consumer's compiler and linker (the sanitizer build's runtimes).
The package is installed for one prefix and found under another (the DESTDIR
beneath it), so the test fails when anything in it names an absolute path.
"""
import glob
import os
import subprocess
import sys
import tempfile

import xlrd

PREFIX = "/opt/ledgerkite"


def run(command, **options):
    result = subprocess.run(command, capture_output=True, text=True, **options)
    if result.returncode != 0:
        sys.exit("%s failed (%d):\n%s%s" % (" ".join(command), result.returncode, result.stdout, result.stderr))
    return result.stdout


def install(cmake, build_dir, destdir):
    run([cmake, "--install", build_dir, "--component", "library", "--prefix", PREFIX],
        env=dict(os.environ, DESTDIR=destdir))
    root = destdir + PREFIX
    installed = sorted(os.path.relpath(path, root)
                       for path in glob.glob(root + "/**", recursive=True) if os.path.isfile(path))
    for wanted in ("libLedgerkite.a", "include/ledgerkite/model/Workbook.h",
                   "include/ledgerkite/model/Cell.h", "LedgerkiteConfig.cmake",
                   "LedgerkiteConfigVersion.cmake", "LedgerkiteTargets.cmake"):
        if not any(path == wanted or path.endswith("/" + wanted) for path in installed):
            sys.exit("%s is not installed; installed: %s" % (wanted, installed))
    return root, installed


def check_relocatable(root, installed, machine_paths):
    for path in installed:
        if not path.endswith(".cmake"):
            continue
        with open(os.path.join(root, path)) as package_file:
            text = package_file.read()
        for machine_path in machine_paths:
            if machine_path in text:
                sys.exit("%s names %s" % (path, machine_path))


def build_consumer(cmake, source_dir, root, work, cxx, flags):
    build = os.path.join(work, "consumer")
    joined = " ".join(flags)
    run([cmake, "-S", os.path.join(source_dir, "tests/package/consumer"), "-B", build,
         "-DCMAKE_BUILD_TYPE=Release", "-DCMAKE_PREFIX_PATH=" + root, "-DCMAKE_CXX_COMPILER=" + cxx,
         "-DCMAKE_CXX_FLAGS=" + joined, "-DCMAKE_EXE_LINKER_FLAGS=" + joined])
    run([cmake, "--build", build])
    return os.path.join(build, "LedgerkiteConsumer")


def check_with_xlrd(path):
    book = xlrd.open_workbook(path, formatting_info=True)
    names = book.sheet_names()
    if names != ["Prices", "Notes"]:
        sys.exit("xlrd reads the sheets %s" % names)
    prices, notes = book.sheet_by_index(0), book.sheet_by_index(1)
    cells = [(prices.cell(0, 0).value, "Fruit"), (prices.cell(1, 0).value, "Pears"),
             (prices.cell(1, 1).value, 2.5), (notes.cell(7, 3).ctype, xlrd.XL_CELL_BOOLEAN),
             (notes.cell(7, 3).value, 1)]
    for found, wanted in cells:
        if found != wanted:
            sys.exit("xlrd reads %r where %r was written" % (found, wanted))
    # Bold is weight 700; size 16 is pixels: 12 points, 240 twips.
    font = book.font_list[book.xf_list[prices.cell(0, 0).xf_index].font_index]
    if font.weight != 700 or font.height != 240:
        sys.exit("the header font has weight %d, %d twips" % (font.weight, font.height))


def main():
    cmake, source_dir, build_dir, cxx, picture = sys.argv[1:6]
    flags = sys.argv[6:]
    cache = run([cmake, "-LA", "-N", build_dir])
    machine_paths = [source_dir, build_dir] + [
        line.split("=", 1)[1] for line in cache.splitlines()
        if line.startswith(("LODEPNG_LIBRARY:", "LODEPNG_INCLUDE_DIR:", "JPEG_LIBRARY_RELEASE:"))]
    with tempfile.TemporaryDirectory() as work:
        root, installed = install(cmake, build_dir, os.path.join(work, "destdir"))
        check_relocatable(root, installed, machine_paths)
        program = build_consumer(cmake, source_dir, root, work, cxx, flags)
        saved = os.path.join(work, "consumer.xls")
        printed = run([program, saved, picture])
        if printed != "Prices: Pears 2.5, 2 worksheets, 1 picture\n":
            sys.exit("the consumer printed %r" % printed)
        check_with_xlrd(saved)
    print("installed, found, built, run and read back")


if __name__ == "__main__":
    main()
