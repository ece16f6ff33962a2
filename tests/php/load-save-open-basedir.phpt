--TEST--
Load and Save outside the open_basedir directories are refused with the engine's warning before any file is opened; the workbook and its objects stay
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
require __DIR__ . '/support/TemporaryFiles.inc';
require __DIR__ . '/support/WorkbookText.inc';

$allowed = TemporaryDirectory('basedir');
$outside = TemporaryDirectory('outside');
mkdir($allowed);
mkdir($outside);

$other = new Workbook();
$other->GetWorksheetByIndex(0)->SetName('Outside');
var_dump($other->Save("$outside/book.xls"));
$climbing = $allowed . str_repeat('/..', substr_count($allowed, '/')) . "$outside/book.xls";
var_dump(realpath($climbing) === realpath("$outside/book.xls"));
// Links inside that name files outside, one of them not there yet.
symlink("$outside/book.xls", "$allowed/link.xls");
symlink("$outside/linked.xls", "$allowed/dangling.xls");
$outsideBytes = file_get_contents("$outside/book.xls");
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
var_dump($workbook->Save("$allowed/link.xls"), $workbook->Save("$allowed/dangling.xls"));
// Refused before the library ran: the objects still work and nothing was written (the
// engine itself may no longer look outside, a child process may).
var_dump($worksheet->GetName(), $cell->GetString(), $workbook->GetNumWorksheet());
var_dump(proc_close(proc_open(['test', '-e', "$outside/written.xls"], [], $pipes)) !== 0);
var_dump(proc_close(proc_open(['test', '-e', "$outside/linked.xls"], [], $pipes)) !== 0);
file_put_contents("$allowed/copy.xls", $outsideBytes);
var_dump(proc_close(proc_open(['cmp', '-s', "$outside/book.xls", "$allowed/copy.xls"], [], $pipes)) === 0);
unlink("$allowed/copy.xls");

// Saved twice, the second save replacing the first: nothing else is left in the directory.
var_dump($workbook->Save("$allowed/book.xls"), $workbook->Save("$allowed/book.xls"), $workbook->Load("$allowed/book.xls"));
var_dump(scandir($allowed));
var_dump($workbook->GetWorksheetByIndex(0)->GetCell(1, 1)->GetString());
try {
    $cell->GetString();
} catch (Exception $exception) {
    echo $exception->getMessage(), "\n";
}

unlink("$allowed/book.xls");
// The engine resolves a link before it removes it, and refuses these.
proc_close(proc_open(['rm', "$allowed/link.xls", "$allowed/dangling.xls"], [], $pipes));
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

Warning: Workbook::Save(): open_basedir restriction in effect. File(%s/link.xls) is not within the allowed path(s): (%s) in %s on line %d

Warning: Workbook::Save(): open_basedir restriction in effect. File(%s/dangling.xls) is not within the allowed path(s): (%s) in %s on line %d
bool(false)
bool(false)
string(6) "Inside"
string(4) "kept"
int(1)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
array(5) {
  [0]=>
  string(1) "."
  [1]=>
  string(2) ".."
  [2]=>
  string(8) "book.xls"
  [3]=>
  string(12) "dangling.xls"
  [4]=>
  string(8) "link.xls"
}
string(4) "kept"
Internal object is NULL!
