--TEST--
Picture files outside the open_basedir directories are refused with the engine's warning, as its own file functions refuse them
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
require __DIR__ . '/support/TemporaryFiles.inc';
require __DIR__ . '/support/Images.inc';

$allowed = TemporaryDirectory('basedir');
mkdir($allowed);
file_put_contents("$allowed/inside.png", PngBytes(5, 4));
$outside = JpegFile();
var_dump(is_file($outside));
$climbing = $allowed . str_repeat('/..', substr_count($allowed, '/')) . $outside;
var_dump(realpath($climbing) === realpath($outside));
ini_set('open_basedir', $allowed);

$worksheet = (new Workbook())->GetWorksheetByIndex(0);
var_dump($worksheet->CreatePicture("$allowed/inside.png")->GetWidth());
var_dump($worksheet->CreatePicture($outside));
// A path that starts inside and climbs out is judged by where it leads.
var_dump($worksheet->CreatePicture($climbing));
var_dump($worksheet->GetNumPicture());

unlink("$allowed/inside.png");
rmdir($allowed);
?>
--EXPECTF--
bool(true)
bool(true)
int(5)

Warning: Worksheet::CreatePicture(): open_basedir restriction in effect. File(%s) is not within the allowed path(s): (%s) in %s on line %d
NULL

Warning: Worksheet::CreatePicture(): open_basedir restriction in effect. File(%s) is not within the allowed path(s): (%s) in %s on line %d
NULL
int(1)
