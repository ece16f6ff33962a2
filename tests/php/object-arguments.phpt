--TEST--
Object arguments: each method taking an object refuses the binding's other classes and objects without a library object, and takes script subclasses
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
require __DIR__ . '/support/Images.inc';

class ScriptColor extends Color
{
}
class ColorWithoutLibraryObject extends Color
{
    public function __construct()
    {
    }
}

$workbook = new Workbook();
$worksheet = $workbook->GetWorksheetByIndex(0);
$cell = $worksheet->GetCell(0, 0);
$cell->SetFloat(1.5);
$style = $workbook->CreateStyle();
$style->SetFont('Verdana');
$style->SetColor(new Color(1, 2, 3));
$style->SetBackgroundColor(new Color(4, 5, 6));
$cell->SetStyle($style);

function State(Cell $cell, Style $style): string
{
    $color = $style->GetColor();
    $background = $style->GetBackgroundColor();
    return sprintf('cell font %s, colour %d %d %d, background %d %d %d', $cell->GetStyle()->GetFont(),
        $color->GetRed(), $color->GetGreen(), $color->GetBlue(),
        $background->GetRed(), $background->GetGreen(), $background->GetBlue());
}

// Every other class of the binding is refused by the parameter parse: none may be read as the
// library object of the class the method expects.
$others = ['Workbook' => $workbook, 'Worksheet' => $worksheet, 'Cell' => $cell, 'Style' => $style,
    'Color' => new Color(9, 9, 9), 'Picture' => $worksheet->CreatePicture(PngFile(2, 2))];
$methods = [[$cell, 'Equals', 'Cell'], [$cell, 'SetStyle', 'Style'], [new Color(1, 2, 3), 'Equals', 'Color'],
    [$style, 'SetColor', 'Color'], [$style, 'SetBackgroundColor', 'Color']];
foreach ($methods as [$object, $method, $expected]) {
    $refused = [];
    foreach ($others as $class => $argument) {
        if ($class === $expected)
            continue;
        try {
            $object->$method($argument);
            $refused[] = "$class taken";
        } catch (TypeError $error) {
            $refused[] = $class;
        }
    }
    echo get_class($object), "::$method refuses ", implode(', ', $refused), "\n";
}
echo State($cell, $style), "\n";

// A script's subclass is an instance of the class, so it is taken.
$scriptColor = new ScriptColor(10, 20, 30);
$style->SetColor($scriptColor);
$style->SetBackgroundColor($scriptColor);
var_dump($scriptColor->Equals(new Color(10, 20, 30)), (new Color(10, 20, 30))->Equals($scriptColor));
echo State($cell, $style), "\n";

// Arguments without a library object: never constructed, or deleted by the library.
$deletedCell = $worksheet->GetCell(0, 5);
$worksheet->DeleteRow(5);
$clearedWorkbook = new Workbook();
$clearedStyle = $clearedWorkbook->CreateStyle();
$clearedWorkbook->Clear();
$clearedStyle2 = $workbook->CreateStyle();
$clearedStyle2->SetColor(new Color(7, 7, 7));
$clearedView = $clearedStyle2->GetColor();
$clearedStyle2->ClearColor();
$calls = [
    'Cell::Equals(deleted cell)' => fn() => $cell->Equals($deletedCell),
    'Cell::SetStyle(style of a cleared workbook)' => fn() => $cell->SetStyle($clearedStyle),
    'Color::Equals(unconstructed colour)' => fn() => (new Color(1, 2, 3))->Equals(new ColorWithoutLibraryObject()),
    'Style::SetColor(cleared view)' => fn() => $style->SetColor($clearedView),
    'Style::SetBackgroundColor(unconstructed colour)' => fn() => $style->SetBackgroundColor(new ColorWithoutLibraryObject()),
];
foreach ($calls as $name => $call) {
    try {
        var_dump($call());
    } catch (Exception $exception) {
        echo $name, ': ', get_class($exception), ' ', $exception->getCode(), ' ', $exception->getMessage(), "\n";
    }
}
echo State($cell, $style), "\n";
?>
--EXPECT--
Cell::Equals refuses Workbook, Worksheet, Style, Color, Picture
Cell::SetStyle refuses Workbook, Worksheet, Cell, Color, Picture
Color::Equals refuses Workbook, Worksheet, Cell, Style, Picture
Style::SetColor refuses Workbook, Worksheet, Cell, Style, Picture
Style::SetBackgroundColor refuses Workbook, Worksheet, Cell, Style, Picture
cell font Verdana, colour 1 2 3, background 4 5 6
bool(true)
bool(true)
cell font Verdana, colour 10 20 30, background 10 20 30
Cell::Equals(deleted cell): Exception 0 Internal object is NULL!
Cell::SetStyle(style of a cleared workbook): Exception 0 Internal object is NULL!
Color::Equals(unconstructed colour): Exception 0 Internal object is NULL!
Style::SetColor(cleared view): Exception 0 Internal object is NULL!
Style::SetBackgroundColor(unconstructed colour): Exception 0 Internal object is NULL!
cell font Verdana, colour 10 20 30, background 10 20 30
