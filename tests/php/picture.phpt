--TEST--
Picture: created from PNG and JPEG files, placed, sized and read back byte for byte; other files refused
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
require __DIR__ . '/support/Images.inc';

$workbook = new Workbook();
$worksheet = $workbook->GetWorksheetByIndex(0);
$pngBytes = PngBytes(40, 30);
$png = $worksheet->CreatePicture(WriteTemporaryFile($pngBytes));
var_dump(get_class($png), $png->GetFormat() === Picture::FORMAT_PNG, $png->GetWidth(), $png->GetHeight(),
    $png->GetX(), $png->GetY(), $png->GetSubX(), $png->GetSubY());
var_dump($png->GetData() === $pngBytes, str_contains($png->GetData(), "\0"), $png->GetDataSize() === strlen($pngBytes));

$jpeg = $worksheet->CreatePicture(JpegFile());
var_dump($jpeg->GetFormat() === Picture::FORMAT_JPEG, $jpeg->GetWidth(), $jpeg->GetHeight(),
    $jpeg->GetData() === file_get_contents(JpegFile()), $worksheet->GetNumPicture());

// Positions and sizes keep their low 16 bits; SetX and SetY always succeed.
var_dump($png->SetX(65536), $png->GetX(), $png->SetY(65536 + 9), $png->GetY(), $png->SetX(300), $png->GetX());
$png->SetSubX(-1);
$png->SetSubY(65536 + 3);
$png->SetWidth(70000);
$png->SetHeight(12);
var_dump($png->GetSubX(), $png->GetSubY(), $png->GetWidth(), $png->GetHeight());

// Two objects over one picture.
$worksheet->GetPictureByIndex(0)->SetHeight(77);
var_dump($png->GetHeight(), $worksheet->GetPictureByIndex(2), $worksheet->GetPictureByIndex(65536 + 1)->GetWidth());

// Files that are no picture give NULL and add nothing.
foreach (['/nonexistent/picture.png', WriteTemporaryFile(''), WriteTemporaryFile("plain text\n"), __DIR__] as $path)
    var_dump($worksheet->CreatePicture($path));
var_dump($worksheet->GetNumPicture());

// A path with a NUL byte is refused by the engine, never opened cut short.
try {
    $worksheet->CreatePicture(JpegFile() . "\0.txt");
} catch (ValueError $error) {
    echo $error->getMessage(), "\n";
}
var_dump($worksheet->GetNumPicture());

$worksheet->PurgePicture(0);
$worksheet->PurgePicture(5);
var_dump($worksheet->GetNumPicture(), $worksheet->GetPictureByIndex(0)->GetFormat() === Picture::FORMAT_JPEG);
?>
--EXPECT--
string(7) "Picture"
bool(true)
int(40)
int(30)
int(0)
int(0)
int(0)
int(0)
bool(true)
bool(true)
bool(true)
bool(true)
int(24)
int(16)
bool(true)
int(2)
bool(true)
int(0)
bool(true)
int(9)
bool(true)
int(300)
int(65535)
int(3)
int(4464)
int(12)
int(77)
NULL
int(24)
NULL
NULL
NULL
NULL
int(2)
Worksheet::CreatePicture(): Argument #1 must not contain any null bytes
int(2)
int(1)
bool(true)
