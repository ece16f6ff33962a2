--TEST--
Save and Load: every attribute the API sets, with values the file holds exactly, comes back from the file unchanged
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
require __DIR__ . '/support/TemporaryFiles.inc';
require __DIR__ . '/support/Images.inc';
require __DIR__ . '/support/WorkbookText.inc';

const CELLS = [
    [[0, 0], [1, 0], [2, 0], [3, 0], [0, 1], [1, 1], [2, 1], [3, 1], [4, 1], [5, 1], [6, 1], [7, 1], [8, 1],
        [9, 1], [10, 1], [11, 1], [0, 2], [1, 2], [0, 3], [1, 3], [2, 3], [3, 3], [4, 3], [5, 5]],
    [[0, 0], [1, 1], [255, 65535]],
    [[0, 0]],
    [[0, 0]],
];
$longText = str_repeat('αβγ δ ', 2000);
$pngBytes = PngBytes(5, 4);
$pngPath = WriteTemporaryFile($pngBytes);
$jpegBytes = file_get_contents(JpegFile());

function Colour(array $rgb): Color
{
    return new Color(...$rgb);
}

function Styled(Workbook $workbook, string $font, int $size, bool $bold, bool $italic, int $underline,
    ?array $colour, ?array $background): Style
{
    $style = $workbook->CreateStyle();
    $style->SetFont($font);
    $style->SetSize($size);
    $style->SetBold($bold);
    $style->SetItalic($italic);
    $style->SetUnderline($underline);
    if ($colour)
        $style->SetColor(Colour($colour));
    if ($background)
        $style->SetBackgroundColor(Colour($background));
    return $style;
}

$workbook = new Workbook();
$summary = $workbook->GetWorksheetByIndex(0);
$summary->SetName('Überblick');
$data = $workbook->CreateWorksheet();
$data->SetName('My Data');
$wide = $workbook->CreateWorksheet();
$wide->SetName('日本語 😀');
$plain = $workbook->CreateWorksheet();
$plain->SetName('Plain');

$workbook->GetDefaultStyle()->SetItalic(true);
$styles = [
    Styled($workbook, 'Courier New', 96, true, true, Style::UNDERLINE_DOUBLE_ACCOUNTING, [1, 2, 3], [250, 128, 7]),
    // Sizes below 10 and above 96 are clamped when set, and the clamped size is what the file holds.
    Styled($workbook, 'Ünïcode 字体', 5, false, false, Style::UNDERLINE_SINGLE, [255, 255, 255], [0, 0, 0]),
    Styled($workbook, 'Times New Roman', 200, true, false, Style::UNDERLINE_DOUBLE, [17, 34, 51], null),
    Styled($workbook, 'Arial', 13, false, true, Style::UNDERLINE_SINGLE_ACCOUNTING, null, [0, 128, 255]),
    Styled($workbook, 'Verdana', 10, false, false, Style::UNDERLINE_NONE, null, null),
];

$values = [
    [0, 0, 'SetString', 'Grüße aus Köln', 0], [1, 0, 'SetString', '日本語のテキスト', 1],
    [2, 0, 'SetString', "emoji 😀 and clef 𝄞", 2], [3, 0, 'SetString', $longText, 3],
    [0, 1, 'SetFloat', 0.0, null], [1, 1, 'SetFloat', -1.0, 0], [2, 1, 'SetFloat', 42.0, 1],
    [3, 1, 'SetFloat', 1.25, 2], [4, 1, 'SetFloat', 0.1, 3], [5, 1, 'SetFloat', -123456.789, null],
    [6, 1, 'SetFloat', 1.0E-300, null], [7, 1, 'SetFloat', 1.7976931348623157E+308, null],
    [8, 1, 'SetFloat', 2147483648.0, null], [9, 1, 'SetFloat', -536870912.0, null],
    [10, 1, 'SetFloat', 536870912.0, null], [11, 1, 'SetFloat', 12345.67, null],
    [0, 2, 'SetBoolean', true, 0], [1, 2, 'SetBoolean', false, null],
    [0, 3, 'SetFormula', "=SUM('My Data'!A1:B2)+C3", null], [1, 3, 'SetFormula', "='日本語 😀'!\$B\$2*2", 1],
    [2, 3, 'SetFormula', '=Plain!A1&" units"', null], [3, 3, 'SetFormula', '=IF(A2>1,"big","small")', null],
    [4, 3, 'SetFormula', '=(AVERAGE(Überblick!A2:D2)/2)^3', 4],
];
foreach ($values as [$column, $row, $setter, $value, $style]) {
    $cell = $summary->GetCell($column, $row);
    $cell->$setter($value);
    if ($style !== null)
        $cell->SetStyle($styles[$style]);
}
$summary->GetCell(5, 5)->SetStyle($styles[1]);

$data->GetCell(0, 0)->SetFloat(1);
$data->GetCell(1, 1)->SetString('B2');
$data->GetCell(255, 65535)->SetString('last cell');
foreach ([0 => 1, 1 => 7, 2 => 100, 3 => 1785, 255 => 300] as $column => $width)
    $data->SetColumnWidth($column, $width);
foreach ([0 => 1, 1 => 546, 65535 => 33] as $row => $height)
    $data->SetRowHeight($row, $height);
$wide->GetCell(0, 0)->SetString('x');
$plain->GetCell(0, 0)->SetFloat(3);

function Place(Worksheet $worksheet, string $path, int $x, int $subX, int $width, int $y, int $subY, int $height): void
{
    $picture = $worksheet->CreatePicture($path);
    $picture->SetX($x);
    $picture->SetSubX($subX);
    $picture->SetWidth($width);
    $picture->SetY($y);
    $picture->SetSubY($subY);
    $picture->SetHeight($height);
}
Place($summary, $pngPath, 1, 16, 100, 2, 5, 30);
Place($summary, JpegFile(), 3, 10, 37, 6, 3, 41);
Place($data, JpegFile(), 2, 50, 200, 2, 5, 30);
// The same image again, on another worksheet, at its own size.
$wide->CreatePicture($pngPath);

$before = WorkbookText($workbook, CELLS);
$path = TemporaryPath('.xls');
var_dump($workbook->Save($path));

$loaded = new Workbook();
var_dump($loaded->Load($path));
$after = WorkbookText($loaded, CELLS);
echo str_replace($longText, '<long text>', $after);
var_dump($after === $before, $loaded->GetWorksheetByIndex(0)->GetCell(3, 0)->GetString() === $longText);
foreach ([[0, 0, $pngBytes], [0, 1, $jpegBytes], [1, 0, $jpegBytes], [2, 0, $pngBytes]] as [$sheet, $index, $bytes])
    var_dump($loaded->GetWorksheetByIndex($sheet)->GetPictureByIndex($index)->GetData() === $bytes);

// What was loaded saves to the same file again.
$again = TemporaryPath('.xls');
var_dump($loaded->Save($again), file_get_contents($again) === file_get_contents($path));

// An independent reader sees the same worksheets, values, fonts, widths (coldx) and heights (twips);
// for formulas it shows their cached results.
echo str_replace($longText, '<long text>', RunPythonTool('xlrd_workbook_dump.py', $path));
?>
--EXPECT--
bool(true)
bool(true)
worksheet 'Überblick'
    cell 0,0 string 'Grüße aus Köln' | "Courier New" 96 bold italic u4 colour 1,2,3 background 250,128,7
    cell 1,0 string '日本語のテキスト' | "Ünïcode 字体" 10 u1 colour 255,255,255 background 0,0,0
    cell 2,0 string 'emoji 😀 and clef 𝄞' | "Times New Roman" 96 bold u2 colour 17,34,51 background -
    cell 3,0 string '<long text>' | "Arial" 13 italic u3 colour - background 0,128,255
    cell 0,1 float 0.0 | "Arial" 14 italic u0 colour - background -
    cell 1,1 float -1.0 | "Courier New" 96 bold italic u4 colour 1,2,3 background 250,128,7
    cell 2,1 float 42.0 | "Ünïcode 字体" 10 u1 colour 255,255,255 background 0,0,0
    cell 3,1 float 1.25 | "Times New Roman" 96 bold u2 colour 17,34,51 background -
    cell 4,1 float 0.1 | "Arial" 13 italic u3 colour - background 0,128,255
    cell 5,1 float -123456.789 | "Arial" 14 italic u0 colour - background -
    cell 6,1 float 1.0E-300 | "Arial" 14 italic u0 colour - background -
    cell 7,1 float 1.7976931348623157E+308 | "Arial" 14 italic u0 colour - background -
    cell 8,1 float 2147483648.0 | "Arial" 14 italic u0 colour - background -
    cell 9,1 float -536870912.0 | "Arial" 14 italic u0 colour - background -
    cell 10,1 float 536870912.0 | "Arial" 14 italic u0 colour - background -
    cell 11,1 float 12345.67 | "Arial" 14 italic u0 colour - background -
    cell 0,2 boolean true | "Courier New" 96 bold italic u4 colour 1,2,3 background 250,128,7
    cell 1,2 boolean false | "Arial" 14 italic u0 colour - background -
    cell 0,3 formula =SUM('My Data'!A1:B2)+C3 | "Arial" 14 italic u0 colour - background -
    cell 1,3 formula ='日本語 😀'!$B$2*2 | "Ünïcode 字体" 10 u1 colour 255,255,255 background 0,0,0
    cell 2,3 formula =Plain!A1&" units" | "Arial" 14 italic u0 colour - background -
    cell 3,3 formula =IF(A2>1,"big","small") | "Arial" 14 italic u0 colour - background -
    cell 4,3 formula =(AVERAGE(Überblick!A2:D2)/2)^3 | "Verdana" 10 u0 colour - background -
    cell 5,5 empty | "Ünïcode 字体" 10 u1 colour 255,255,255 background 0,0,0
    picture 0 PNG at 1+16, 2+5 size 100x30, 73 bytes
    picture 1 JPEG at 3+10, 6+3 size 37x41, 669 bytes
worksheet 'My Data'
    column 0 width 1
    column 1 width 7
    column 2 width 100
    column 3 width 1785
    column 255 width 300
    row 0 height 1
    row 1 height 546
    row 65535 height 33
    cell 0,0 float 1.0 | "Arial" 14 italic u0 colour - background -
    cell 1,1 string 'B2' | "Arial" 14 italic u0 colour - background -
    cell 255,65535 string 'last cell' | "Arial" 14 italic u0 colour - background -
    picture 0 JPEG at 2+50, 2+5 size 200x30, 669 bytes
worksheet '日本語 😀'
    cell 0,0 string 'x' | "Arial" 14 italic u0 colour - background -
    picture 0 PNG at 0+0, 0+0 size 5x4, 73 bytes
worksheet 'Plain'
    cell 0,0 float 3.0 | "Arial" 14 italic u0 colour - background -
style 0 "Arial" 14 italic u0 colour - background -
style 1 "Courier New" 96 bold italic u4 colour 1,2,3 background 250,128,7
style 2 "Ünïcode 字体" 10 u1 colour 255,255,255 background 0,0,0
style 3 "Times New Roman" 96 bold u2 colour 17,34,51 background -
style 4 "Arial" 13 italic u3 colour - background 0,128,255
style 5 "Verdana" 10 u0 colour - background -
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
sheet Überblick
cell 0,0 text 'Grüße aus Köln' | Courier New 1440 700 1 34
cell 0,1 text '日本語のテキスト' | Ünïcode 字体 150 400 0 1
cell 0,2 text 'emoji 😀 and clef 𝄞' | Times New Roman 1440 700 0 2
cell 0,3 text '<long text>' | Arial 195 400 1 33
cell 1,0 number 0.0 | Arial 210 400 1 0
cell 1,1 number -1.0 | Courier New 1440 700 1 34
cell 1,2 number 42.0 | Ünïcode 字体 150 400 0 1
cell 1,3 number 1.25 | Times New Roman 1440 700 0 2
cell 1,4 number 0.1 | Arial 195 400 1 33
cell 1,5 number -123456.789 | Arial 210 400 1 0
cell 1,6 number 1e-300 | Arial 210 400 1 0
cell 1,7 number 1.7976931348623157e+308 | Arial 210 400 1 0
cell 1,8 number 2147483648.0 | Arial 210 400 1 0
cell 1,9 number -536870912.0 | Arial 210 400 1 0
cell 1,10 number 536870912.0 | Arial 210 400 1 0
cell 1,11 number 12345.67 | Arial 210 400 1 0
cell 2,0 boolean True | Courier New 1440 700 1 34
cell 2,1 boolean False | Arial 210 400 1 0
cell 3,0 number 0.0 | Arial 210 400 1 0
cell 3,1 number 0.0 | Ünïcode 字体 150 400 0 1
cell 3,2 number 0.0 | Arial 210 400 1 0
cell 3,3 number 0.0 | Arial 210 400 1 0
cell 3,4 number 0.0 | Verdana 150 400 0 0
cell 5,5 empty '' | Ünïcode 字体 150 400 0 1
sheet My Data
column 0 width 36
column 1 width 255
column 2 width 3657
column 3 width 65279
column 255 width 10971
row 0 height 15
row 1 height 8190
row 65535 height 495
cell 0,0 number 1.0 | Arial 210 400 1 0
cell 1,1 text 'B2' | Arial 210 400 1 0
cell 65535,255 text 'last cell' | Arial 210 400 1 0
sheet 日本語 😀
cell 0,0 text 'x' | Arial 210 400 1 0
sheet Plain
cell 0,0 number 3.0 | Arial 210 400 1 0
