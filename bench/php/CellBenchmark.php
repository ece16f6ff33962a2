<?php
// Writes and reads whole workbooks of cells through the PHP API, each phase in a process of
// its own, so that the figures are those of the whole process: engine start, module load,
// the work and the exit.
//
//   php bench/php/CellBenchmark.php build/quillmarsh.so
//       runs 20 000 rows x 10 columns and 50 000 rows x 20 columns with that module, printing
//       wall time, cells per second and peak memory of each phase
//   php -n -d extension=MODULE bench/php/CellBenchmark.php --phase write ROWS COLUMNS PATH
//   ... --phase read ROWS COLUMNS PATH
//   ... --phase empty           (the baseline: the engine and the module, no work)
//       one phase; prints its checksum and its peak resident memory in kilobytes
//
// Cell (r, c): column 0 the text "row r"; every fifth column the text "k" followed by r mod
// 10; every other column the number r + c / 8.

const SIZES = [[20000, 10], [50000, 20]];

function CellValue(int $row, int $column): string|float
{
    if ($column === 0)
        return "row $row";
    if ($column % 5 === 0)
        return 'k' . ($row % 10);
    return $row + $column / 8;
}

// Every value folded into one figure, so that the reading phase touches each cell and the
// writer and the readers can be seen to agree.
function Fold(float $checksum, string|float $value): float
{
    return is_string($value) ? $checksum + strlen($value) : $checksum + $value;
}

function PeakResidentKilobytes(): int
{
    return getrusage()['ru_maxrss'];
}

function WritePhase(int $rows, int $columns, string $path): float
{
    $workbook = new Workbook();
    $worksheet = $workbook->GetWorksheetByIndex(0);
    $checksum = 0.0;
    for ($row = 0; $row < $rows; ++$row) {
        for ($column = 0; $column < $columns; ++$column) {
            $value = CellValue($row, $column);
            $cell = $worksheet->GetCell($column, $row);
            is_string($value) ? $cell->SetString($value) : $cell->SetFloat($value);
            $checksum = Fold($checksum, $value);
        }
    }
    if (!$workbook->Save($path))
        throw new RuntimeException("could not save $path");
    return $checksum;
}

function ReadPhase(int $rows, int $columns, string $path): float
{
    $workbook = new Workbook();
    if (!$workbook->Load($path))
        throw new RuntimeException("could not load $path");
    $worksheet = $workbook->GetWorksheetByIndex(0);
    $checksum = 0.0;
    for ($row = 0; $row < $rows; ++$row) {
        for ($column = 0; $column < $columns; ++$column) {
            $cell = $worksheet->GetCell($column, $row);
            $checksum = Fold($checksum, $cell->GetType() === Cell::TYPE_STRING ? $cell->GetString() : $cell->GetFloat());
        }
    }
    return $checksum;
}

// Runs one phase in a new engine with the module; gives wall seconds, the phase's checksum
// and its peak resident memory in kilobytes.
function RunPhase(string $module, string ...$arguments): array
{
    $command = [PHP_BINARY, '-n', '-d', "extension=$module", __FILE__, '--phase', ...$arguments];
    $start = hrtime(true);
    $process = proc_open($command, [1 => ['pipe', 'w']], $pipes);
    $output = stream_get_contents($pipes[1]);
    $status = proc_close($process);
    $seconds = (hrtime(true) - $start) / 1e9;
    if ($status !== 0 || !preg_match('/^checksum (\S+) peak (\d+)$/', trim($output), $match))
        throw new RuntimeException('phase ' . implode(' ', $arguments) . " failed ($status): $output");
    return [$seconds, (float)$match[1], (int)$match[2]];
}

if ($argc >= 3 && $argv[1] === '--phase') {
    $checksum = match ($argv[2]) {
        'write' => WritePhase((int)$argv[3], (int)$argv[4], $argv[5]),
        'read' => ReadPhase((int)$argv[3], (int)$argv[4], $argv[5]),
        'empty' => 0.0,
    };
    printf("checksum %.17g peak %d\n", $checksum, PeakResidentKilobytes());
    exit(0);
}

if ($argc !== 2)
    exit("usage: php CellBenchmark.php PATH/quillmarsh.so\n");
$module = realpath($argv[1]) ?: $argv[1];
[$emptySeconds, , $emptyPeak] = RunPhase($module, 'empty');
printf("empty script: %.3f s, peak %.1f MiB\n", $emptySeconds, $emptyPeak / 1024);
foreach (SIZES as [$rows, $columns]) {
    $cells = $rows * $columns;
    $path = tempnam(sys_get_temp_dir(), 'cells');
    $checksums = [];
    foreach (['write', 'read'] as $phase) {
        [$seconds, $checksums[$phase], $peak] = RunPhase($module, $phase, (string)$rows, (string)$columns, $path);
        printf("%-5s %7d cells (%d x %d): %6.3f s, %9.0f cells/s, peak %6.1f MiB, %5.1f bytes/cell above the empty script\n",
            $phase, $cells, $rows, $columns, $seconds, $cells / $seconds, $peak / 1024,
            ($peak - $emptyPeak) * 1024 / $cells);
    }
    printf("      file %.1f MiB; read back %s\n", filesize($path) / 1048576,
        $checksums['write'] === $checksums['read'] ? 'the cells written' : 'OTHER CELLS');
    unlink($path);
}
