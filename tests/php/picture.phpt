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

// SetX and SetY always succeed; positions and sizes outside 0-65535 are refused and change nothing.
var_dump($png->SetX(0), $png->GetX(), $png->SetY(9), $png->GetY(), $png->SetX(300), $png->GetX());
$png->SetSubX(65535);
$png->SetSubY(3);
$png->SetWidth(4464);
$png->SetHeight(12);
var_dump($png->GetSubX(), $png->GetSubY(), $png->GetWidth(), $png->GetHeight());
foreach (['SetX' => 65536, 'SetY' => -1, 'SetSubX' => -1, 'SetSubY' => 65536 + 3, 'SetWidth' => 70000] as $setter => $value) {
    try {
        $png->$setter($value);
    } catch (ValueError $error) {
        echo $error->getMessage(), "\n";
    }
}
var_dump([$png->GetX(), $png->GetY(), $png->GetSubX(), $png->GetSubY(), $png->GetWidth(), $png->GetHeight()]);

// Two objects over one picture.
$worksheet->GetPictureByIndex(0)->SetHeight(77);
var_dump($png->GetHeight(), $worksheet->GetPictureByIndex(2), $worksheet->GetPictureByIndex(1)->GetWidth());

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
Picture::SetX(): Argument #1 ($column) must be between 0 and 65535
Picture::SetY(): Argument #1 ($row) must be between 0 and 65535
Picture::SetSubX(): Argument #1 ($offset) must be between 0 and 65535
Picture::SetSubY(): Argument #1 ($offset) must be between 0 and 65535
Picture::SetWidth(): Argument #1 ($width) must be between 0 and 65535
array(6) {
  [0]=>
  int(300)
  [1]=>
  int(9)
  [2]=>
  int(65535)
  [3]=>
  int(3)
  [4]=>
  int(4464)
  [5]=>
  int(12)
}
int(77)
NULL
int(24)
NULL
NULL
NULL
NULL
int(2)
Worksheet::CreatePicture(): Argument #1 ($path) must not contain any null bytes
int(2)
int(1)
bool(true)
