"""Writes and reads the cells of CellBenchmark.php through the PHP module and through
python3-xlwt and python3-xlrd, in the same run, and prints the figures with their ratios.

Usage: /usr/bin/python3 bench/php/compare_with_xlwt_xlrd.py build/quillmarsh.so [ROWS COLUMNS ...]

Every phase is a process of its own, timed whole (start, work, exit); its peak resident
memory is the kernel's for that process. Memory per cell is counted above an empty process
of the same kind: the PHP engine with the module and no script work, Python without the
modules. Both readers fold every value into a checksum, which must match the writer's.
(Debian's xlwt and xlrd load only under /usr/bin/python3.)
"""
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PHP_BENCHMARK = os.path.join(HERE, "CellBenchmark.php")
SIZES = [(20000, 10), (50000, 20)]


def cell_value(row, column):
    if column == 0:
        return "row %d" % row
    if column % 5 == 0:
        return "k%d" % (row % 10)
    return row + column / 8


def fold(checksum, value):
    return checksum + len(value) if isinstance(value, str) else checksum + value


def xlwt_write(rows, columns, path):
    import xlwt

    book = xlwt.Workbook()
    sheet = book.add_sheet("Sheet1")
    checksum = 0.0
    for row in range(rows):
        for column in range(columns):
            value = cell_value(row, column)
            sheet.write(row, column, value)
            checksum = fold(checksum, value)
    book.save(path)
    return checksum


def xlrd_read(rows, columns, path):
    import xlrd

    sheet = xlrd.open_workbook(path).sheet_by_index(0)
    checksum = 0.0
    for row in range(rows):
        for column in range(columns):
            checksum = fold(checksum, sheet.cell_value(row, column))
    return checksum


def run_phase(command):
    """Wall seconds, the checksum the phase printed and its peak resident kilobytes."""
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.PIPE)
    output = process.stdout.read().decode()
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.monotonic() - start
    words = output.split()
    if status != 0 or len(words) < 2 or words[0] != "checksum":
        sys.exit("phase %s failed (%d): %s" % (" ".join(command), status, output))
    return seconds, float(words[1]), usage.ru_maxrss


def php_phase(module, *arguments):
    php = os.environ.get("PHP", "php")
    return run_phase([php, "-n", "-d", "extension=" + module, PHP_BENCHMARK, "--phase"] + list(arguments))


def python_phase(*arguments):
    return run_phase([sys.executable, os.path.abspath(__file__), "--phase"] + list(arguments))


def main_phase(arguments):
    phase = arguments[0]
    if phase == "empty":
        checksum = 0.0
    else:
        rows, columns, path = int(arguments[1]), int(arguments[2]), arguments[3]
        checksum = {"write": xlwt_write, "read": xlrd_read}[phase](rows, columns, path)
    print("checksum %.17g" % checksum)


def report(name, cells, figures, empty_peak):
    seconds, _, peak = figures
    per_cell = (peak - empty_peak) * 1024 / cells
    print("  %-12s %7.3f s %10.0f cells/s  peak %7.1f MiB  %6.1f bytes/cell" % (
        name, seconds, cells / seconds, peak / 1024, per_cell))
    return seconds, per_cell


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "--phase":
        main_phase(sys.argv[2:])
        return
    if len(sys.argv) < 2 or len(sys.argv) % 2 != 0:
        sys.exit(__doc__)
    module = os.path.abspath(sys.argv[1])
    sizes = [(int(r), int(c)) for r, c in zip(sys.argv[2::2], sys.argv[3::2])] or SIZES

    php_empty = php_phase(module, "empty")[2]
    python_empty = python_phase("empty")[2]
    print("empty PHP with the module: peak %.1f MiB; empty Python: peak %.1f MiB" % (
        php_empty / 1024, python_empty / 1024))
    status = 0
    with tempfile.TemporaryDirectory() as directory:
        for rows, columns in sizes:
            cells = rows * columns
            ours_path = os.path.join(directory, "php.xls")
            theirs_path = os.path.join(directory, "xlwt.xls")
            print("%d cells (%d rows x %d columns):" % (cells, rows, columns))
            results = {}
            for name, run, empty in (
                    ("php write", lambda: php_phase(module, "write", str(rows), str(columns), ours_path), php_empty),
                    ("xlwt write", lambda: python_phase("write", str(rows), str(columns), theirs_path), python_empty),
                    ("php read", lambda: php_phase(module, "read", str(rows), str(columns), ours_path), php_empty),
                    ("xlrd read", lambda: python_phase("read", str(rows), str(columns), theirs_path), python_empty)):
                figures = run()
                results[name] = (figures[1],) + report(name, cells, figures, empty)
            checksums = {results[name][0] for name in results}
            if len(checksums) != 1:
                print("  CHECKSUMS DIFFER: %r" % {name: results[name][0] for name in results})
                status = 1
            print("  file sizes: php %.1f MiB, xlwt %.1f MiB" % (
                os.path.getsize(ours_path) / 1048576, os.path.getsize(theirs_path) / 1048576))
            for ours, theirs in (("php write", "xlwt write"), ("php read", "xlrd read")):
                print("  %s: %.1fx faster than %s; memory per cell %.2f of theirs" % (
                    ours, results[theirs][1] / results[ours][1], theirs.split()[0],
                    results[ours][2] / results[theirs][2]))
    sys.exit(status)


if __name__ == "__main__":
    main()
