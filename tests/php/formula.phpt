--TEST--
Cell formulas: set from text, printed anew with the worksheets' current names, "=" for other cells
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
$workbook = new Workbook();
$worksheet = $workbook->GetWorksheetByIndex(0);
$other = $workbook->CreateWorksheet();
$cell = $worksheet->GetCell(0, 0);
var_dump($cell->GetFormula());

$cell->SetFormula('=1+2');
var_dump($cell->GetType() === Cell::TYPE_FORMULA, $cell->GetFormula(), $cell->GetString());

$cell->SetFormula('=SUM(Sheet2!A1:B2)+C3');
$other->SetName('Data');
var_dump($cell->GetFormula());

// References keep naming their old positions when rows move.
$worksheet->InsertRow(0);
var_dump($cell->GetFormula());

// Text without the leading "=" still makes a formula cell; the bytes after a NUL are not seen.
$cell->SetFormula('1+2');
var_dump($cell->GetType() === Cell::TYPE_FORMULA, $cell->GetFormula());
$cell->SetFormula("=7\0+8");
var_dump($cell->GetFormula());

$cell->SetFloat(1.5);
var_dump($cell->GetFormula());
$cell->SetString('text');
var_dump($cell->GetFormula(), $cell->GetString());
?>
--EXPECT--
string(1) "="
bool(true)
string(4) "=1+2"
string(0) ""
string(19) "=SUM(Data!A1:B2)+C3"
string(19) "=SUM(Data!A1:B2)+C3"
bool(true)
string(1) "="
string(2) "=7"
string(1) "="
string(1) "="
string(4) "text"
