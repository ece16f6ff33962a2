--TEST--
Cell: values of each type, Equals, Clear, styles of its own and of another workbook
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
$workbook = new Workbook();
$worksheet = $workbook->GetWorksheetByIndex(0);
$cell = $worksheet->GetCell(0, 0);
var_dump($cell->GetType() === Cell::TYPE_EMPTY, $cell->GetString(), $cell->GetFloat(), $cell->GetBoolean());

$cell->SetString("before\0after");
var_dump($cell->GetType() === Cell::TYPE_STRING, $cell->GetString());
$cell->SetFloat(-0.125);
var_dump($cell->GetType() === Cell::TYPE_FLOAT, $cell->GetString(), $cell->GetFloat());
$cell->SetBoolean(true);
var_dump($cell->GetType() === Cell::TYPE_BOOLEAN, $cell->GetFloat(), $cell->GetBoolean());

$other = $worksheet->GetCell(1, 0);
var_dump($worksheet->GetCell(5, 5)->Equals($worksheet->GetCell(6, 6)));
$cell->SetFloat(1.0);
$other->SetFloat(1.0);
var_dump($cell->Equals($other));
$cell->SetFloat(NAN);
$other->SetFloat(NAN);
var_dump($cell->Equals($other));

// Styles: one of the workbook's own is taken, another workbook's is refused.
$default = $cell->GetStyle();
var_dump($default->GetFont(), $cell->GetStyle() === $default);
$style = $workbook->CreateStyle();
$style->SetFont('Verdana');
$foreign = (new Workbook())->CreateStyle();
var_dump($cell->SetStyle($foreign), $cell->GetStyle()->GetFont(), $cell->SetStyle($style), $cell->GetStyle()->GetFont());
try {
    $cell->SetStyle(new Color(1, 2, 3));
} catch (TypeError $error) {
    echo $error->getMessage(), "\n";
}
var_dump($cell->GetStyle()->GetFont());

// Clear empties the cell and gives back the default style.
$cell->Clear();
var_dump($cell->GetType() === Cell::TYPE_EMPTY, $cell->GetFloat(), $cell->GetStyle()->GetFont());
?>
--EXPECT--
bool(true)
string(0) ""
float(0)
bool(false)
bool(true)
string(6) "before"
bool(true)
string(0) ""
float(-0.125)
bool(true)
float(0)
bool(true)
bool(true)
bool(true)
bool(false)
string(5) "Arial"
bool(false)
bool(false)
string(5) "Arial"
bool(true)
string(7) "Verdana"
Cell::SetStyle(): Argument #1 ($style) must be of type Style, Color given
string(7) "Verdana"
bool(true)
float(0)
string(5) "Arial"
