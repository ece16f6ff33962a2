--TEST--
Workbook: a new workbook, worksheets and styles created, reached by index and purged; indexes out of range refused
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

// Indexes past the last give NULL; those outside 0-65535 are refused, never narrowed.
var_dump($workbook->GetWorksheetByIndex(65535), $workbook->GetWorksheetByIndex(1), $workbook->GetStyleByIndex(1));
foreach ([fn() => $workbook->GetWorksheetByIndex(65536), fn() => $workbook->GetWorksheetByIndex(-1),
        fn() => $workbook->GetStyleByIndex(65536), fn() => $workbook->PurgeWorksheet(65536)] as $call) {
    try {
        $call();
    } catch (ValueError $error) {
        echo $error->getMessage(), "\n";
    }
}
echo Names($workbook), "\n";

foreach ([1, 2, 3] as $i)
    echo get_class($workbook->CreateWorksheet()), ' ', $workbook->GetWorksheetByIndex($i)->GetName(), "\n";
$workbook->PurgeWorksheet(1);
$workbook->PurgeWorksheet(5);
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
NULL
NULL
NULL
Workbook::GetWorksheetByIndex(): Argument #1 ($index) must be between 0 and 65535
Workbook::GetWorksheetByIndex(): Argument #1 ($index) must be between 0 and 65535
Workbook::GetStyleByIndex(): Argument #1 ($index) must be between 0 and 65535
Workbook::PurgeWorksheet(): Argument #1 ($index) must be between 0 and 65535
Sheet1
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
Workbook::GetWorksheetByIndex(): Argument #1 ($index) must be of type int, string given
