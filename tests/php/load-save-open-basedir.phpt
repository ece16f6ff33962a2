--TEST--
Load and Save outside the open_basedir directories are refused with the engine's warning before any file is opened; the workbook and its objects stay
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
require __DIR__ . '/support/WorkbookText.inc';

$allowed = sys_get_temp_dir() . '/quillmarsh-basedir-' . getmypid();
$outside = sys_get_temp_dir() . '/quillmarsh-outside-' . getmypid();
mkdir($allowed);
mkdir($outside);

$other = new Workbook();
$other->GetWorksheetByIndex(0)->SetName('Outside');
var_dump($other->Save("$outside/book.xls"));
$climbing = $allowed . str_repeat('/..', substr_count($allowed, '/')) . "$outside/book.xls";
var_dump(realpath($climbing) === realpath("$outside/book.xls"));
ini_set('open_basedir', $allowed);

$workbook = new Workbook();
$worksheet = $workbook->GetWorksheetByIndex(0);
$worksheet->SetName('Inside');
$cell = $worksheet->GetCell(1, 1);
$cell->SetString('kept');

var_dump($workbook->Load("$outside/book.xls"));
var_dump($workbook->Load($climbing));
var_dump($workbook->Save("$outside/written.xls"));
var_dump($workbook->Save($allowed . str_repeat('/..', substr_count($allowed, '/')) . "$outside/written.xls"));
// Refused before the library ran: the objects still work and nothing was written (the
// engine itself may no longer look outside, a child process may).
var_dump($worksheet->GetName(), $cell->GetString(), $workbook->GetNumWorksheet());
var_dump(proc_close(proc_open(['test', '-e', "$outside/written.xls"], [], $pipes)) !== 0);

var_dump($workbook->Save("$allowed/book.xls"), $workbook->Load("$allowed/book.xls"));
var_dump($workbook->GetWorksheetByIndex(0)->GetCell(1, 1)->GetString());
try {
    $cell->GetString();
} catch (Exception $exception) {
    echo $exception->getMessage(), "\n";
}

unlink("$allowed/book.xls");
rmdir($allowed);
?>
--CLEAN--
<?php
$outside = sys_get_temp_dir() . '/quillmarsh-outside-';
foreach (glob("$outside*/*") as $file)
    unlink($file);
foreach (glob("$outside*") as $directory)
    rmdir($directory);
?>
--EXPECTF--
bool(true)
bool(true)

Warning: Workbook::Load(): open_basedir restriction in effect. File(%s/book.xls) is not within the allowed path(s): (%s) in %s on line %d
bool(false)

Warning: Workbook::Load(): open_basedir restriction in effect. File(%s/book.xls) is not within the allowed path(s): (%s) in %s on line %d
bool(false)

Warning: Workbook::Save(): open_basedir restriction in effect. File(%s/written.xls) is not within the allowed path(s): (%s) in %s on line %d
bool(false)

Warning: Workbook::Save(): open_basedir restriction in effect. File(%s/written.xls) is not within the allowed path(s): (%s) in %s on line %d
bool(false)
string(6) "Inside"
string(4) "kept"
int(1)
bool(true)
bool(true)
bool(true)
string(4) "kept"
Internal object is NULL!
