--TEST--
Load and Save failures: missing, foreign and damaged files, unwritable paths, parameters; every object held across Load ends
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
require __DIR__ . '/support/TemporaryFiles.inc';
require __DIR__ . '/support/Images.inc';
require __DIR__ . '/support/WorkbookText.inc';

function Outcome(callable $call): string
{
    try {
        return var_export($call(), true);
    } catch (Throwable $throwable) {
        return get_class($throwable) . ': ' . trim($throwable->getMessage());
    }
}

function Contents(Workbook $workbook): string
{
    $names = [];
    for ($i = 0; $i < $workbook->GetNumWorksheet(); ++$i)
        $names[] = $workbook->GetWorksheetByIndex($i)->GetName();
    return implode(', ', $names) . '; ' . $workbook->GetNumStyle() . ' style(s); cell A1 '
        . CellText($workbook->GetWorksheetByIndex(0)->GetCell(0, 0));
}

// A workbook with something of every kind in it, and one object of every kind held.
function Filled(): array
{
    $workbook = new Workbook();
    $worksheet = $workbook->GetWorksheetByIndex(0);
    $worksheet->SetName('Kept');
    $workbook->CreateWorksheet();
    $style = $workbook->CreateStyle();
    $style->SetColor(new Color(1, 2, 3));
    $cell = $worksheet->GetCell(0, 0);
    $cell->SetString('before');
    $cell->SetStyle($style);
    return [$workbook, ['worksheet' => $worksheet, 'cell' => $cell, 'style' => $style,
        'cell style' => $cell->GetStyle(), 'colour' => $style->GetColor(), 'default style' => $workbook->GetDefaultStyle(),
        'picture' => $worksheet->CreatePicture(JpegFile()), 'own colour' => new Color(4, 5, 6)]];
}

function Held(array $objects): string
{
    $states = [];
    foreach ($objects as $name => $object) {
        $method = match (get_class($object)) {
            'Worksheet' => 'GetName', 'Cell' => 'GetType', 'Style' => 'GetFont', 'Color' => 'GetRed', 'Picture' => 'GetX',
        };
        $states[] = "$name " . (str_starts_with($outcome = Outcome(fn() => $object->$method()), 'Exception: ')
            ? substr($outcome, 11) : 'alive');
    }
    return implode(', ', $states);
}

[$source] = Filled();
$valid = TemporaryPath('.xls');
var_dump($source->Save($valid));
$bytes = file_get_contents($valid);

$worksheetBof = "\x09\x08\x10\x00\x00\x06\x10\x00";
$globalsBof = "\x09\x08\x10\x00\x00\x06\x05\x00";
var_dump(substr_count($bytes, $worksheetBof), substr_count($bytes, $globalsBof));
$files = [
    'missing path' => TemporaryDirectory('missing') . '/none.xls',
    'a directory' => sys_get_temp_dir(),
    'empty file' => WriteTemporaryFile(''),
    'a PNG file' => PngFile(2, 2),
    'text file' => WriteTemporaryFile(str_repeat("not a compound file\n", 100)),
    'header only' => WriteTemporaryFile(substr($bytes, 0, 512)),
    'cut inside the stream' => WriteTemporaryFile(substr($bytes, 0, strpos($bytes, $globalsBof) + 700)),
    'worksheet as chart sheet' => WriteTemporaryFile(str_replace($worksheetBof, "\x09\x08\x10\x00\x00\x06\x20\x00", $bytes)),
    'BOF longer than the stream' => WriteTemporaryFile(str_replace($globalsBof, "\x09\x08\xF0\xFF\x00\x06\x05\x00", $bytes)),
    'no stream "Workbook"' => WriteTemporaryFile(str_replace("W\0o\0r\0k\0b\0o\0o\0k\0", "W\0o\0r\0k\0b\0o\0o\0x\0", $bytes)),
];
foreach ($files as $case => $path) {
    [$workbook, $objects] = Filled();
    echo "$case: ", Outcome(fn() => $workbook->Load($path)), "\n";
    echo '    ', Contents($workbook), "\n    ", Held($objects), "\n";
}

// Held across a load that succeeds: the objects of the old contents end, new ones work.
[$workbook, $objects] = Filled();
var_dump($workbook->Load($valid));
echo Held($objects), "\n", Contents($workbook), "\n";
var_dump($workbook->GetWorksheetByIndex(0)->GetPictureByIndex(0)->GetX());
// Loading the same workbook twice in a row.
$worksheet = $workbook->GetWorksheetByIndex(1);
var_dump($workbook->Load($valid));
echo Held(['worksheet of the first load' => $worksheet]), "\n";

// Unwritable targets.
$workbook = new Workbook();
$workbook->GetWorksheetByIndex(0)->GetCell(0, 0)->SetFloat(1);
$missingDirectory = TemporaryDirectory('missing');
foreach (['missing directory' => "$missingDirectory/out.xls", 'a directory' => sys_get_temp_dir(),
        'a full disk' => '/dev/full', 'empty path' => ''] as $case => $path)
    echo "Save to $case: ", Outcome(fn() => $workbook->Save($path)), "\n";
var_dump(file_exists($missingDirectory));

// Parameters are the engine's errors; nothing is read or written and nothing ends.
[$workbook, $objects] = Filled();
$target = TemporaryPath('.xls');
foreach ([fn() => $workbook->Load(), fn() => $workbook->Save(), fn() => $workbook->Save([]),
        fn() => $workbook->Load($valid, 1), fn() => $workbook->Save("$target\0.txt"), fn() => $workbook->Load("$valid\0")]
        as $call)
    echo Outcome($call), "\n";
echo Contents($workbook), "\n", Held($objects), "\n";
var_dump(file_exists($target));

// A destroyed workbook refuses both, and the engine's own destructor call too.
$destroyed = new Workbook();
$destroyed->__destruct();
echo Outcome(fn() => $destroyed->Load($valid)), "\n", Outcome(fn() => $destroyed->Save($target)), "\n";
var_dump(file_exists($target));
echo Outcome(function () use (&$destroyed) { $destroyed = null; }), "\n";
?>
--EXPECTF--
bool(true)
int(2)
int(1)
missing path: false
    Sheet1; 1 style(s); cell A1 empty | "Arial" 14 u0 colour - background -
    worksheet Internal object is NULL!, cell Internal object is NULL!, style Internal object is NULL!, cell style Internal object is NULL!, colour Internal object is NULL!, default style Internal object is NULL!, picture Internal object is NULL!, own colour alive
a directory: false
    Sheet1; 1 style(s); cell A1 empty | "Arial" 14 u0 colour - background -
    worksheet Internal object is NULL!, cell Internal object is NULL!, style Internal object is NULL!, cell style Internal object is NULL!, colour Internal object is NULL!, default style Internal object is NULL!, picture Internal object is NULL!, own colour alive
empty file: false
    Sheet1; 1 style(s); cell A1 empty | "Arial" 14 u0 colour - background -
    worksheet Internal object is NULL!, cell Internal object is NULL!, style Internal object is NULL!, cell style Internal object is NULL!, colour Internal object is NULL!, default style Internal object is NULL!, picture Internal object is NULL!, own colour alive
a PNG file: false
    Sheet1; 1 style(s); cell A1 empty | "Arial" 14 u0 colour - background -
    worksheet Internal object is NULL!, cell Internal object is NULL!, style Internal object is NULL!, cell style Internal object is NULL!, colour Internal object is NULL!, default style Internal object is NULL!, picture Internal object is NULL!, own colour alive
text file: false
    Sheet1; 1 style(s); cell A1 empty | "Arial" 14 u0 colour - background -
    worksheet Internal object is NULL!, cell Internal object is NULL!, style Internal object is NULL!, cell style Internal object is NULL!, colour Internal object is NULL!, default style Internal object is NULL!, picture Internal object is NULL!, own colour alive
header only: Exception: CompoundFile.cpp(%d): error Assert Failure: 'nSectorId < int32_t(m_pSectorVector.size())'
    Sheet1; 1 style(s); cell A1 empty | "Arial" 14 u0 colour - background -
    worksheet Internal object is NULL!, cell Internal object is NULL!, style Internal object is NULL!, cell style Internal object is NULL!, colour Internal object is NULL!, default style Internal object is NULL!, picture Internal object is NULL!, own colour alive
cut inside the stream: Exception: CompoundFile.cpp(%d): error Assert Failure: 'nSectorId < int32_t(m_pSectorVector.size())'
    Sheet1; 1 style(s); cell A1 empty | "Arial" 14 u0 colour - background -
    worksheet Internal object is NULL!, cell Internal object is NULL!, style Internal object is NULL!, cell style Internal object is NULL!, colour Internal object is NULL!, default style Internal object is NULL!, picture Internal object is NULL!, own colour alive
worksheet as chart sheet: true
    Sheet1; 2 style(s); cell A1 empty | "Arial" 14 u0 colour - background -
    worksheet Internal object is NULL!, cell Internal object is NULL!, style Internal object is NULL!, cell style Internal object is NULL!, colour Internal object is NULL!, default style Internal object is NULL!, picture Internal object is NULL!, own colour alive
BOF longer than the stream: Exception: BiffRecord.cpp(%d): error Assert Failure: 'm_header.nSize <= nBytesLeft'
    Sheet1; 1 style(s); cell A1 empty | "Arial" 14 u0 colour - background -
    worksheet Internal object is NULL!, cell Internal object is NULL!, style Internal object is NULL!, cell style Internal object is NULL!, colour Internal object is NULL!, default style Internal object is NULL!, picture Internal object is NULL!, own colour alive
no stream "Workbook": false
    Sheet1; 1 style(s); cell A1 empty | "Arial" 14 u0 colour - background -
    worksheet Internal object is NULL!, cell Internal object is NULL!, style Internal object is NULL!, cell style Internal object is NULL!, colour Internal object is NULL!, default style Internal object is NULL!, picture Internal object is NULL!, own colour alive
bool(true)
worksheet Internal object is NULL!, cell Internal object is NULL!, style Internal object is NULL!, cell style Internal object is NULL!, colour Internal object is NULL!, default style Internal object is NULL!, picture Internal object is NULL!, own colour alive
Kept, Sheet1; 2 style(s); cell A1 string 'before' | "Arial" 14 u0 colour 1,2,3 background -
int(0)
bool(true)
worksheet of the first load Internal object is NULL!
Save to missing directory: false
Save to a directory: false
Save to a full disk: false
Save to empty path: false
bool(false)
ArgumentCountError: Workbook::Load() expects exactly 1 argument, 0 given
ArgumentCountError: Workbook::Save() expects exactly 1 argument, 0 given
TypeError: Workbook::Save(): Argument #1 ($path) must be of type string, array given
ArgumentCountError: Workbook::Load() expects exactly 1 argument, 2 given
ValueError: Workbook::Save(): Argument #1 ($path) must not contain any null bytes
ValueError: Workbook::Load(): Argument #1 ($path) must not contain any null bytes
Kept, Sheet1; 2 style(s); cell A1 string 'before' | "Arial" 14 u0 colour 1,2,3 background -
worksheet alive, cell alive, style alive, cell style alive, colour alive, default style alive, picture alive, own colour alive
bool(false)
Exception: Internal object is NULL!
Exception: Internal object is NULL!
bool(false)
Exception: Internal object is NULL!
