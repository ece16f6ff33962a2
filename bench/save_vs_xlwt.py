#!/usr/bin/python3
"""Saves workbooks of 100 000 and 1 000 000 cells with SaveBenchmark and with
python3-xlwt, the same cells in both, and prints for each size: build and save
seconds, cells per second, the file's size, the memory the save itself took per
cell, and the ratio of the two writers' speeds. Also prints how the cost per
cell grows from the smaller size to the larger.

Run with Debian's Python, which has xlwt:
    /usr/bin/python3 bench/save_vs_xlwt.py [--build BUILD_DIR] [--out DIR] [SIZE ...]
The files stay in DIR (default /tmp/quillmarsh-bench) for load_vs_xlrd.py.
Each writer runs in a process of its own, so neither sees the other's memory.
"""

import argparse
import os
import re
import subprocess
import sys
import time

SIZES = (100000, 1000000)
NUM_COLUMN = 100
NUM_DISTINCT_STRING = 1000
DEFAULT_OUT = "/tmp/quillmarsh-bench"
DEFAULT_BUILD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build")


def status_kilobytes(field):
    with open("/proc/self/status") as status:
        return int(re.search(field + r":\s+(\d+)", status.read()).group(1))


def reset_high_water_mark():
    # Writing 5 resets VmHWM to the current resident set.
    with open("/proc/self/clear_refs", "w") as clear_refs:
        clear_refs.write("5")
    return status_kilobytes("VmRSS")


def parse_figures(line):
    return {key: value for key, value in re.findall(r"(\w+)=(\S+)", line)}


def run_for_figures(command, fields):
    """Runs command and gives, per NAME: (KEY, CONVERT) of fields, CONVERT of
    the value it printed as KEY=VALUE."""
    output = subprocess.run(command, check=True, capture_output=True, text=True)
    figures = parse_figures(output.stdout)
    return {name: convert(figures[key]) for name, (key, convert) in fields.items()}


def print_growth(what, per_cell_seconds):
    """How the cost per cell of the largest size compares with the smallest's."""
    if len(per_cell_seconds) > 1:
        smallest, largest = min(per_cell_seconds), max(per_cell_seconds)
        print("growth: %s per cell at %d cells is %.2fx that at %d cells (1.00 = linear)"
              % (what, largest, per_cell_seconds[largest] / per_cell_seconds[smallest], smallest))


def ours_path(out_dir, num_cell):
    return os.path.join(out_dir, "cells-%d.xls" % num_cell)


# The figures both writers print.
SAVE_FIELDS = {
    "build_s": ("build_s", float),
    "save_s": ("save_s", float),
    "file_bytes": ("file_bytes", int),
    "save_peak_per_cell": ("save_rss_peak_per_cell", float),
}


def run_ours(build_dir, num_cell, path):
    program = os.path.join(build_dir, "SaveBenchmark")
    return run_for_figures([program, str(num_cell), path],
                           dict(SAVE_FIELDS, save_heap_peak_per_cell=("save_heap_peak_per_cell", float)))


def xlwt_child(num_cell, path):
    """Runs in its own process: builds and saves with xlwt, prints the figures."""
    import xlwt

    texts = ["Text %d" % i for i in range(NUM_DISTINCT_STRING)]
    build_start = time.perf_counter()
    workbook = xlwt.Workbook()
    worksheet = workbook.add_sheet("Sheet1")
    for k in range(num_cell):
        row, column = divmod(k, NUM_COLUMN)
        if column == 0:
            worksheet.write(row, column, xlwt.Formula("B%d*2" % (row + 1)))
        elif k % 10 == 5:
            worksheet.write(row, column, texts[(k // 10) % NUM_DISTINCT_STRING])
        else:
            worksheet.write(row, column, k * 0.5 + 0.25)
    build_s = time.perf_counter() - build_start
    resident_base = reset_high_water_mark()
    save_start = time.perf_counter()
    workbook.save(path)
    save_s = time.perf_counter() - save_start
    save_peak = (status_kilobytes("VmHWM") - resident_base) * 1024
    print("build_s=%.4f save_s=%.4f file_bytes=%d save_rss_peak_per_cell=%.1f"
          % (build_s, save_s, os.path.getsize(path), save_peak / num_cell))


def run_xlwt(num_cell, path):
    return run_for_figures([sys.executable, os.path.abspath(__file__), "--xlwt-child", str(num_cell), path],
                           SAVE_FIELDS)


def cells_per_second(figures, num_cell):
    return num_cell / (figures["build_s"] + figures["save_s"])


def print_row(name, figures, num_cell):
    print("  %-12s build %8.3f s  save %8.3f s  %12.0f cells/s  file %10d bytes  save peak %6.1f bytes/cell"
          % (name, figures["build_s"], figures["save_s"], cells_per_second(figures, num_cell),
             figures["file_bytes"], figures["save_peak_per_cell"]))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=DEFAULT_BUILD, help="build directory holding SaveBenchmark")
    parser.add_argument("--out", default=DEFAULT_OUT, help="directory for the saved files")
    parser.add_argument("--xlwt-child", nargs=2, metavar=("NUM_CELL", "PATH"), help=argparse.SUPPRESS)
    parser.add_argument("sizes", nargs="*", type=int, default=list(SIZES))
    args = parser.parse_args()
    if args.xlwt_child:
        xlwt_child(int(args.xlwt_child[0]), args.xlwt_child[1])
        return

    os.makedirs(args.out, exist_ok=True)
    per_cell_seconds = {}
    for num_cell in args.sizes:
        ours = run_ours(args.build, num_cell, ours_path(args.out, num_cell))
        xlwt = run_xlwt(num_cell, os.path.join(args.out, "xlwt-%d.xls" % num_cell))
        print("%d cells (numbers, 10%% text from %d strings, 1%% formulas)" % (num_cell, NUM_DISTINCT_STRING))
        print_row("Quillmarsh", ours, num_cell)
        print("  %-12s save heap peak %.1f bytes/cell" % ("", ours["save_heap_peak_per_cell"]))
        print_row("xlwt", xlwt, num_cell)
        print("  ratio        build+save %.1fx xlwt's cells/s, save alone %.1fx, save peak %.2fx xlwt's"
              % (cells_per_second(ours, num_cell) / cells_per_second(xlwt, num_cell),
                 xlwt["save_s"] / ours["save_s"], ours["save_peak_per_cell"] / xlwt["save_peak_per_cell"]))
        per_cell_seconds[num_cell] = (ours["build_s"] + ours["save_s"]) / num_cell
    print_growth("build+save", per_cell_seconds)


if __name__ == "__main__":
    main()
