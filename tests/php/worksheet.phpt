--TEST--
Worksheet: names, column widths and row heights, cells by position and address, rows and columns moved
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
$workbook = new Workbook();
$first = $workbook->GetWorksheetByIndex(0);
$second = $workbook->CreateWorksheet();

var_dump($second->SetName('Sheet1'), $second->GetName(), $second->SetName('sheet1'), $second->SetName("Data\0hidden"),
    $second->GetName(), $first->SetName('Sheet1'));

// Two objects over one worksheet see each other's changes.
$again = $workbook->GetWorksheetByIndex(1);
var_dump($again === $second);
$again->SetName('Renamed');
var_dump($second->GetName());

var_dump($first->GetColumnWidth(3), $first->GetRowHeight(7), Worksheet::DEFAULT_COLUMN_WIDTH, Worksheet::DEFAULT_ROW_HEIGHT);
$first->SetColumnWidth(3, 100);
$first->SetColumnWidth(4, 120);
$first->SetColumnWidth(256, 10);  // no such column: ignored
$first->SetRowHeight(65535, 30);
var_dump($first->GetColumnWidth(3), $first->GetColumnWidth(4), $first->GetColumnWidth(256), $first->GetRowHeight(65535));

// Cells: column 256 does not exist; row 65536 is refused, never taken for row 0.
var_dump($first->GetCell(256, 0), $first->GetCell(0, 65535) !== null);
$first->GetCell(0, 0)->SetString('A1');
try {
    $first->GetCell(0, 65536);
} catch (ValueError $error) {
    echo $error->getMessage(), "\n";
}
var_dump($first->GetCell(0, 0)->GetString());
$b3 = $first->GetCellByAddress('B3');
$b3->SetFloat(2.5);
var_dump($first->GetCell(1, 2)->GetFloat(), $first->GetCellByAddress('$B$3')->GetFloat(),
    $first->GetCellByAddress('B0'), $first->GetCellByAddress('IW1'), $first->GetCellByAddress('no cell'));
$same = $first->GetCell(1, 2);
var_dump($same === $b3, $same->Equals($b3));

// Moved cells stay the same cells: the objects taken before follow them.
$first->InsertColumn(1);
var_dump($b3->GetFloat(), $first->GetCell(2, 2)->GetFloat(), $first->GetCell(1, 2)->GetType(), $first->GetColumnWidth(4));
$first->InsertRow(0);
var_dump($first->GetCell(2, 3)->GetFloat(), $first->GetCell(0, 1)->GetString(), $first->GetRowHeight(65535));
$first->DeleteColumn(0);
$first->DeleteRow(0);
var_dump($b3->GetFloat(), $first->GetCell(1, 2)->GetFloat(), $first->GetCell(0, 0)->GetType());

// The line operations and the size getters take their line in 0-65535; one outside is refused
// and moves nothing.
$lines = $workbook->CreateWorksheet();
$lines->GetCell(0, 0)->SetString('A1');
$lines->GetCell(1, 1)->SetString('B2');
$lines->SetRowHeight(0, 33);
$lines->SetColumnWidth(1, 99);
var_dump($lines->GetRowHeight(0), $lines->GetColumnWidth(1));
foreach ([fn() => $lines->InsertRow(65536), fn() => $lines->InsertColumn(-1), fn() => $lines->DeleteRow(-1),
        fn() => $lines->DeleteColumn(65536 + 1), fn() => $lines->GetRowHeight(65536)] as $call) {
    try {
        $call();
    } catch (ValueError $error) {
        echo $error->getMessage(), "\n";
    }
}
var_dump($lines->GetCell(0, 0)->GetString(), $lines->GetCell(1, 1)->GetString(), $lines->GetRowHeight(0));
$lines->InsertRow(0);
$lines->InsertColumn(0);
var_dump($lines->GetCell(1, 1)->GetString(), $lines->GetCell(2, 2)->GetString(), $lines->GetRowHeight(1));
$lines->DeleteRow(1);
$lines->DeleteColumn(1);
var_dump($lines->GetCell(1, 1)->GetString(), $lines->GetCell(0, 0)->GetType());
$lines->GetCell(0, 65535)->SetString('last row');
$lines->GetCell(255, 3)->SetString('last column');
$lines->DeleteRow(65535);
$lines->DeleteColumn(65535);  // column 65535 does not exist: nothing moves
var_dump($lines->GetCell(0, 65535)->GetType(), $lines->GetCell(255, 3)->GetString());
$lines->DeleteColumn(255);
var_dump($lines->GetCell(255, 3)->GetType());
?>
--EXPECT--
bool(false)
string(6) "Sheet2"
bool(true)
bool(true)
string(4) "Data"
bool(true)
bool(false)
string(7) "Renamed"
int(64)
int(20)
int(64)
int(20)
int(100)
int(120)
int(64)
int(30)
NULL
bool(true)
Worksheet::GetCell(): Argument #2 ($row) must be between 0 and 65535
string(2) "A1"
float(2.5)
float(2.5)
NULL
NULL
NULL
bool(false)
bool(true)
float(2.5)
float(2.5)
int(0)
int(100)
float(2.5)
string(2) "A1"
int(20)
float(2.5)
float(2.5)
int(0)
int(33)
int(99)
Worksheet::InsertRow(): Argument #1 ($row) must be between 0 and 65535
Worksheet::InsertColumn(): Argument #1 ($column) must be between 0 and 65535
Worksheet::DeleteRow(): Argument #1 ($row) must be between 0 and 65535
Worksheet::DeleteColumn(): Argument #1 ($column) must be between 0 and 65535
Worksheet::GetRowHeight(): Argument #1 ($row) must be between 0 and 65535
string(2) "A1"
string(2) "B2"
int(33)
string(2) "A1"
string(2) "B2"
int(33)
string(2) "B2"
int(0)
int(0)
string(11) "last column"
int(0)
