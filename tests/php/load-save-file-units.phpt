--TEST--
Save and Load: widths, heights and picture offsets the file's units cannot hold come back clamped or rounded to what they can
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
require __DIR__ . '/support/TemporaryFiles.inc';
require __DIR__ . '/support/Images.inc';
require __DIR__ . '/support/WorkbookText.inc';

$workbook = new Workbook();
$worksheet = $workbook->GetWorksheetByIndex(0);
// Widths above 1785 pixels exceed the widest column (255 characters), heights above 546
// pixels the tallest row (409.6 points).
foreach ([0 => 1786, 1 => 2000, 2 => 65535] as $column => $width)
    $worksheet->SetColumnWidth($column, $width);
foreach ([0 => 547, 1 => 4369, 2 => 65535, 10 => 400] as $row => $height)
    $worksheet->SetRowHeight($row, $height);

// Offsets inside a row count 1/256 of its height, so a 400-pixel row has steps of 1.5625
// pixels; an offset beyond the row's height stops at its bottom edge.
$png = PngFile(3, 3);
foreach ([[10, 1, 50], [10, 3, 50], [10, 100, 50], [10, 399, 50], [10, 7, 500], [9, 10, 200], [12, 30, 10]]
        as [$row, $subY, $height]) {
    $picture = $worksheet->CreatePicture($png);
    $picture->SetX(4);
    $picture->SetY($row);
    $picture->SetSubY($subY);
    $picture->SetHeight($height);
}

$path = TemporaryPath('.xls');
var_dump($workbook->Save($path));
$loaded = new Workbook();
var_dump($loaded->Load($path));
echo WorkbookText($loaded, []);
?>
--EXPECTF--
bool(true)
bool(true)
worksheet 'Sheet1'
    column 0 width 1785
    column 1 width 1785
    column 2 width 1785
    row 0 height 546
    row 1 height 546
    row 2 height 546
    row 10 height 400
    picture 0 PNG at 4+0, 10+2 size 3x50, %d bytes
    picture 1 PNG at 4+0, 10+3 size 3x50, %d bytes
    picture 2 PNG at 4+0, 10+100 size 3x50, %d bytes
    picture 3 PNG at 4+0, 10+398 size 3x51, %d bytes
    picture 4 PNG at 4+0, 10+6 size 3x501, %d bytes
    picture 5 PNG at 4+0, 9+10 size 3x201, %d bytes
    picture 6 PNG at 4+0, 12+20 size 3x10, %d bytes
style 0 "Arial" 14 u0 colour - background -
