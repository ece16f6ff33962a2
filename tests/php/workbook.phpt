--TEST--
Workbook: a new workbook, worksheets and styles created, reached with narrowed indexes and purged
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
function Names(Workbook $workbook): string
{
    $names = [];
    for ($i = 0; $i < $workbook->GetNumWorksheet(); ++$i)
        $names[] = $workbook->GetWorksheetByIndex($i)->GetName();
    return implode(' ', $names);
}

$workbook = new Workbook();
var_dump($workbook->GetNumWorksheet(), $workbook->GetNumStyle(), Names($workbook));
var_dump(get_class($workbook->GetDefaultStyle()), get_class($workbook->GetStyleByIndex(0)));

// Indexes keep their low 16 bits.
var_dump($workbook->GetWorksheetByIndex(65536)->GetName(), $workbook->GetWorksheetByIndex(-1),
    $workbook->GetWorksheetByIndex(1), $workbook->GetStyleByIndex(65536) !== null, $workbook->GetStyleByIndex(1));

foreach ([1, 2, 3] as $i)
    echo get_class($workbook->CreateWorksheet()), ' ', $workbook->GetWorksheetByIndex($i)->GetName(), "\n";
$workbook->PurgeWorksheet(1);
$workbook->PurgeWorksheet(65536 + 5);
echo Names($workbook), "\n";
echo $workbook->CreateWorksheet()->GetName(), "\n";

// The last worksheet purged gives way to a new Sheet1.
$single = new Workbook();
$single->GetWorksheetByIndex(0)->SetName('Only');
$single->PurgeWorksheet(0);
echo Names($single), "\n";

$style = $workbook->CreateStyle();
$style->SetFont('Courier');
var_dump($workbook->GetNumStyle(), $workbook->GetStyleByIndex(1)->GetFont());

// Clear makes it a new workbook again.
$workbook->Clear();
var_dump($workbook->GetNumWorksheet(), $workbook->GetNumStyle(), Names($workbook));

// Extra arguments of methods without parameters are ignored; missing ones are the engine's error.
var_dump($workbook->GetNumWorksheet(1, 2));
try {
    $workbook->GetWorksheetByIndex();
} catch (ArgumentCountError $error) {
    echo $error->getMessage(), "\n";
}
try {
    $workbook->GetWorksheetByIndex('first');
} catch (TypeError $error) {
    echo $error->getMessage(), "\n";
}
?>
--EXPECT--
int(1)
int(1)
string(6) "Sheet1"
string(5) "Style"
string(5) "Style"
string(6) "Sheet1"
NULL
NULL
bool(true)
NULL
Worksheet Sheet2
Worksheet Sheet3
Worksheet Sheet4
Sheet1 Sheet3 Sheet4
Sheet2
Sheet1
int(2)
string(7) "Courier"
int(1)
int(1)
string(6) "Sheet1"
int(1)
Workbook::GetWorksheetByIndex() expects exactly 1 argument, 0 given
Workbook::GetWorksheetByIndex(): Argument #1 must be of type int, string given
