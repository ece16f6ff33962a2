#!/usr/bin/python3
"""Loads the 100 000 and 1 000 000-cell files of save_vs_xlwt.py with
LoadBenchmark and with python3-xlrd and prints for each: seconds, cells per
second and the peak memory per cell of the load (the loaded workbook with the
records it keeps, above an empty one), with the ratios of the two readers.
Missing files are first written with SaveBenchmark.

Run with Debian's Python, which has xlrd:
    /usr/bin/python3 bench/load_vs_xlrd.py [--build BUILD_DIR] [--out DIR] [SIZE ...]
Each reader runs in a process of its own, so neither sees the other's memory.
"""

import argparse
import os
import sys
import time

import save_vs_xlwt


# The figures both readers print.
LOAD_FIELDS = {
    "cells": ("cells", int),
    "load_s": ("load_s", float),
    "peak_per_cell": ("rss_peak_per_cell", float),
}


def run_ours(build_dir, path):
    program = os.path.join(build_dir, "LoadBenchmark")
    return save_vs_xlwt.run_for_figures(
        [program, path], dict(LOAD_FIELDS, heap_peak_per_cell=("heap_peak_per_cell", float)))


def xlrd_child(path):
    """Runs in its own process: loads with xlrd, prints the figures."""
    import xlrd

    resident_base = save_vs_xlwt.reset_high_water_mark()
    start = time.perf_counter()
    book = xlrd.open_workbook(path)
    load_s = time.perf_counter() - start
    peak = (save_vs_xlwt.status_kilobytes("VmHWM") - resident_base) * 1024
    # Cells xlrd holds as values: every non-empty one.
    cells = sum(1 for sheet in book.sheets() for row in range(sheet.nrows)
                for cell_type in sheet.row_types(row) if cell_type != xlrd.XL_CELL_EMPTY)
    print("cells=%d load_s=%.4f rss_peak_per_cell=%.1f" % (cells, load_s, peak / max(cells, 1)))


def run_xlrd(path):
    return save_vs_xlwt.run_for_figures([sys.executable, os.path.abspath(__file__), "--xlrd-child", path],
                                        LOAD_FIELDS)


def print_row(name, figures):
    print("  %-12s %8d cells  load %8.3f s  %12.0f cells/s  peak %6.1f bytes/cell"
          % (name, figures["cells"], figures["load_s"], figures["cells"] / figures["load_s"],
             figures["peak_per_cell"]))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=save_vs_xlwt.DEFAULT_BUILD, help="build directory holding the benchmarks")
    parser.add_argument("--out", default=save_vs_xlwt.DEFAULT_OUT, help="directory of the saved files")
    parser.add_argument("--xlrd-child", metavar="PATH", help=argparse.SUPPRESS)
    parser.add_argument("sizes", nargs="*", type=int, default=list(save_vs_xlwt.SIZES))
    args = parser.parse_args()
    if args.xlrd_child:
        xlrd_child(args.xlrd_child)
        return

    os.makedirs(args.out, exist_ok=True)
    per_cell_seconds = {}
    for num_cell in args.sizes:
        path = save_vs_xlwt.ours_path(args.out, num_cell)
        if not os.path.exists(path):
            save_vs_xlwt.run_ours(args.build, num_cell, path)
        ours = run_ours(args.build, path)
        xlrd = run_xlrd(path)
        print("%s (%d bytes)" % (path, os.path.getsize(path)))
        print_row("Quillmarsh", ours)
        print("  %-12s heap peak %.1f bytes/cell" % ("", ours["heap_peak_per_cell"]))
        print_row("xlrd", xlrd)
        print("  ratio        %.1fx xlrd's cells/s, peak %.2fx xlrd's"
              % ((ours["cells"] / ours["load_s"]) / (xlrd["cells"] / xlrd["load_s"]),
                 ours["peak_per_cell"] / xlrd["peak_per_cell"]))
        per_cell_seconds[num_cell] = ours["load_s"] / max(ours["cells"], 1)
    save_vs_xlwt.print_growth("load", per_cell_seconds)


if __name__ == "__main__":
    main()
