--TEST--
Invalidation: objects over library objects that an operation deletes throw instead of reaching freed memory
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
require __DIR__ . '/support/Images.inc';

function State(object $object): string
{
    try {
        $object->{$object instanceof Worksheet ? 'GetName' : ($object instanceof Cell ? 'GetType' :
            ($object instanceof Style ? 'GetFont' : ($object instanceof Color ? 'GetRed' : 'GetX')))}();
        return 'alive';
    } catch (Exception $exception) {
        return $exception->getMessage();
    }
}

function Report(string $operation, array $objects): void
{
    echo $operation, ":\n";
    foreach ($objects as $name => $object)
        echo "    $name: ", State($object), "\n";
}

function Fixture(): array
{
    $workbook = new Workbook();
    $worksheet = $workbook->GetWorksheetByIndex(0);
    $style = $workbook->CreateStyle();
    $style->SetColor(new Color(1, 2, 3));
    $style->SetBackgroundColor(new Color(4, 5, 6));
    $picture = $worksheet->CreatePicture(PngFile(4, 4));
    $picture->SetX(2);
    $picture->SetY(2);
    return [$workbook, [
        'worksheet' => $worksheet, 'cell C3' => $worksheet->GetCell(2, 2), 'cell IV1' => $worksheet->GetCell(255, 0),
        'cell A65536' => $worksheet->GetCell(0, 65535), 'picture at C3' => $picture, 'style' => $style,
        'cell style' => $worksheet->GetCell(2, 2)->GetStyle(), 'font colour' => $style->GetColor(),
        'background colour' => $style->GetBackgroundColor(), 'own colour' => new Color(7, 8, 9)]];
}

[$workbook, $objects] = Fixture();
$workbook->Clear();
Report('Clear', $objects);

[$workbook, $objects] = Fixture();
$kept = $workbook->CreateWorksheet();
$keptCell = $kept->GetCell(0, 0);
$workbook->PurgeWorksheet(0);
Report('PurgeWorksheet', $objects + ['other worksheet' => $kept, 'its cell' => $keptCell]);

foreach (['InsertColumn' => 0, 'DeleteColumn' => 2, 'InsertRow' => 0, 'DeleteRow' => 2] as $operation => $line) {
    [$workbook, $objects] = Fixture();
    $objects['worksheet']->$operation($line);
    Report("$operation($line)", array_slice($objects, 0, 5));
}

// Cells are followed across several changes, whether taken by position or by A1 text.
[$workbook, $objects] = Fixture();
$worksheet = $objects['worksheet'];
$byAddress = $worksheet->GetCellByAddress('C3');
$byAddress->SetString('C3');
$neighbour = $worksheet->GetCell(3, 2);
$neighbour->SetString('D3');
foreach ([['InsertRow', 0], ['InsertColumn', 1], ['DeleteRow', 0], ['InsertRow', 2], ['DeleteColumn', 3]] as [$operation, $line]) {
    $worksheet->$operation($line);
    echo "$operation($line): ", State($byAddress), ' ', State($objects['cell C3']), ' ', State($neighbour), "\n";
}
var_dump($worksheet->GetCellByAddress('D4')->GetString());

[$workbook, $objects] = Fixture();
$second = $objects['worksheet']->CreatePicture(JpegFile());
$objects['worksheet']->PurgePicture(0);
Report('PurgePicture', ['purged' => $objects['picture at C3'], 'moved down' => $second]);
var_dump($objects['worksheet']->GetPictureByIndex(0)->GetFormat() === Picture::FORMAT_JPEG);

[$workbook, $objects] = Fixture();
$objects['style']->ClearColor();
Report('ClearColor', array_slice($objects, 5));
$objects['style']->SetColor(new Color(10, 11, 12));
Report('SetColor after it', ['old view' => $objects['font colour'], 'new view' => $objects['style']->GetColor()]);

[$workbook, $objects] = Fixture();
$objects['style']->ClearBackgroundColor();
Report('ClearBackgroundColor', array_slice($objects, 5));


// Pictures on the last column or row, or beyond, are pushed off by an insertion.
$workbook = new Workbook();
$worksheet = $workbook->GetWorksheetByIndex(0);
$pictures = [];
foreach (['column 255' => [255, 0], 'column 65535' => [65535, 0], 'row 65535' => [0, 65535], 'column 254' => [254, 0]]
        as $name => [$x, $y]) {
    $pictures[$name] = $worksheet->CreatePicture(PngFile(2, 2));
    $pictures[$name]->SetX($x);
    $pictures[$name]->SetY($y);
}
$worksheet->InsertColumn(0);
Report('InsertColumn(0) with pictures at the end', $pictures);
$worksheet->InsertRow(0);
Report('InsertRow(0) with pictures at the end', $pictures);
var_dump($worksheet->GetNumPicture(), $pictures['column 254']->GetX(), $pictures['column 254']->GetY());
[$workbook, $objects] = Fixture();
$workbook->__destruct();
Report('__destruct', $objects);
unset($objects);
try {
    $workbook = null;
} catch (Exception $exception) {
    echo "destructor call of the engine: ", $exception->getMessage(), "\n";
}
?>
--EXPECT--
Clear:
    worksheet: Internal object is NULL!
    cell C3: Internal object is NULL!
    cell IV1: Internal object is NULL!
    cell A65536: Internal object is NULL!
    picture at C3: Internal object is NULL!
    style: Internal object is NULL!
    cell style: Internal object is NULL!
    font colour: Internal object is NULL!
    background colour: Internal object is NULL!
    own colour: alive
PurgeWorksheet:
    worksheet: Internal object is NULL!
    cell C3: Internal object is NULL!
    cell IV1: Internal object is NULL!
    cell A65536: Internal object is NULL!
    picture at C3: Internal object is NULL!
    style: alive
    cell style: alive
    font colour: alive
    background colour: alive
    own colour: alive
    other worksheet: alive
    its cell: alive
InsertColumn(0):
    worksheet: alive
    cell C3: alive
    cell IV1: Internal object is NULL!
    cell A65536: alive
    picture at C3: alive
DeleteColumn(2):
    worksheet: alive
    cell C3: Internal object is NULL!
    cell IV1: alive
    cell A65536: alive
    picture at C3: Internal object is NULL!
InsertRow(0):
    worksheet: alive
    cell C3: alive
    cell IV1: alive
    cell A65536: Internal object is NULL!
    picture at C3: alive
DeleteRow(2):
    worksheet: alive
    cell C3: Internal object is NULL!
    cell IV1: alive
    cell A65536: alive
    picture at C3: Internal object is NULL!
InsertRow(0): alive alive alive
InsertColumn(1): alive alive alive
DeleteRow(0): alive alive alive
InsertRow(2): alive alive alive
DeleteColumn(3): Internal object is NULL! Internal object is NULL! alive
string(2) "D3"
PurgePicture:
    purged: Internal object is NULL!
    moved down: alive
bool(true)
ClearColor:
    style: alive
    cell style: alive
    font colour: Internal object is NULL!
    background colour: alive
    own colour: alive
SetColor after it:
    old view: Internal object is NULL!
    new view: alive
ClearBackgroundColor:
    style: alive
    cell style: alive
    font colour: alive
    background colour: Internal object is NULL!
    own colour: alive
InsertColumn(0) with pictures at the end:
    column 255: Internal object is NULL!
    column 65535: Internal object is NULL!
    row 65535: alive
    column 254: alive
InsertRow(0) with pictures at the end:
    column 255: Internal object is NULL!
    column 65535: Internal object is NULL!
    row 65535: Internal object is NULL!
    column 254: alive
int(1)
int(255)
int(1)
__destruct:
    worksheet: Internal object is NULL!
    cell C3: Internal object is NULL!
    cell IV1: Internal object is NULL!
    cell A65536: Internal object is NULL!
    picture at C3: Internal object is NULL!
    style: Internal object is NULL!
    cell style: Internal object is NULL!
    font colour: Internal object is NULL!
    background colour: Internal object is NULL!
    own colour: alive
destructor call of the engine: Internal object is NULL!
