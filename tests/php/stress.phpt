--TEST--
Stress: 100 000 objects created, used and dropped in random order among the operations that delete library objects
--EXTENSIONS--
Quillmarsh
--INI--
; Arguments kept in exception traces would hold objects alive past their last variable.
zend.exception_ignore_args=1
--FILE--
<?php
require __DIR__ . '/support/Images.inc';

// Calls on objects whose library object is gone, and changes of read-only views, are refused.
function IsRefusal(Exception $exception): bool
{
    return in_array($exception->getMessage(), ['Internal object is NULL!', 'Unable to modify a const object!'], true);
}

// A workbook destructed explicitly refuses the engine's own destructor call too.
function Drop(&$variable): void
{
    try {
        $variable = null;
    } catch (Exception $exception) {
        if (!IsRefusal($exception))
            throw $exception;
    }
}

mt_srand(20261226);
$pngPath = PngFile(3, 2);
$pick = fn(array $values) => $values[mt_rand(0, count($values) - 1)];
// Lines near both ends, so that insertions push cells and pictures off the sheet; the last rows
// are rare, since rows up to the last one make every row change walk all of them.
$line = fn() => mt_rand(0, 29) ? $pick([0, 1, 2, 3, 254, 255]) : $pick([65534, 65535]);

// The objects held, by class: each new one takes a random slot, dropping what was there.
$slots = ['Workbook' => 3, 'Worksheet' => 10, 'Cell' => 60, 'Style' => 20, 'Color' => 30, 'Picture' => 10];
$objects = [];
$created = 0;
$refused = 0;
$outOfRange = 0;
$keep = function (?object $object) use (&$objects, &$created, $slots) {
    if ($object !== null) {
        $objects[get_class($object)][mt_rand(1, $slots[get_class($object)]) - 1] = $object;
        ++$created;
    }
};
$any = function (string $class) use (&$objects, $slots): ?object {
    return $objects[$class][mt_rand(1, $slots[$class]) - 1] ?? null;
};

$keep(new Workbook());
for ($step = 0; $created < 100000; ++$step) {
    try {
        switch (mt_rand(0, 19)) {
            case 0:
                $keep(new Color(mt_rand(-300, 300), mt_rand(0, 255), mt_rand(0, 255)));
                break;
            case 1:
                $workbook = $any(Workbook::class);
                if (!$workbook)
                    $keep($workbook = new Workbook());
                $keep($workbook->GetWorksheetByIndex(mt_rand(0, 3)));
                $keep(mt_rand(0, 1) ? $workbook->CreateWorksheet() : $workbook->GetStyleByIndex(mt_rand(0, 3)));
                $keep($workbook->CreateStyle());
                break;
            case 2:
            case 3:
            case 4:
                $worksheet = $any(Worksheet::class);
                if ($worksheet) {
                    $keep($worksheet->GetCell($pick([0, 1, 2, 3, 254, 255]), $line()));
                    $keep($worksheet->GetCellByAddress('B2'));
                    $keep($worksheet->GetPictureByIndex(mt_rand(0, 2)));
                    if (mt_rand(0, 19) == 0)
                        $keep($worksheet->CreatePicture($pngPath));
                }
                break;
            case 5:
                $cell = $any(Cell::class);
                if ($cell) {
                    $cell->SetString(str_repeat('x', mt_rand(0, 40)));
                    $keep($cell->GetStyle());
                    $style = $any(Style::class);
                    if ($style)
                        $cell->SetStyle($style);
                }
                break;
            case 6:
                $style = $any(Style::class);
                $color = $any(Color::class);
                if ($style && $color) {
                    mt_rand(0, 1) ? $style->SetColor($color) : $style->SetBackgroundColor($color);
                    $keep($style->GetColor());
                    $keep($style->GetBackgroundColor());
                }
                break;
            case 7:
                $color = $any(Color::class);
                $other = $any(Color::class);
                if ($color && $other) {
                    $color->Equals($other);
                    $color->GetRgba();
                    $color->SetGreen(mt_rand());
                }
                break;
            case 8:
                $picture = $any(Picture::class);
                if ($picture) {
                    $picture->SetX($pick([0, 1, 2, 255, 300]));
                    $picture->SetY($line());
                    $picture->GetData();
                }
                break;
            case 9:
            case 10:
            case 11:
                $worksheet = $any(Worksheet::class);
                if ($worksheet) {
                    $operation = $pick(['InsertRow', 'DeleteRow', 'InsertColumn', 'DeleteColumn', 'PurgePicture']);
                    $worksheet->$operation($operation === 'PurgePicture' ? mt_rand(0, 2) : $line());
                }
                break;
            case 12:
                $style = $any(Style::class);
                if ($style)
                    mt_rand(0, 1) ? $style->ClearColor() : $style->ClearBackgroundColor();
                break;
            case 13:
                $workbook = $any(Workbook::class);
                if ($workbook) {
                    $operation = $pick(['Clear', 'PurgeWorksheet', 'PurgeWorksheet', '__destruct', '__construct']);
                    $workbook->$operation(mt_rand(0, 2));
                }
                break;
            default:
                for ($i = mt_rand(1, 2); $i > 0; --$i) {
                    $class = $pick(array_keys($slots));
                    unset($objects[$class][mt_rand(1, $slots[$class]) - 1]);
                }
                if (mt_rand(0, 49) == 0)
                    gc_collect_cycles();
                break;
        }
    } catch (ValueError $error) {
        // Colour components outside 0-255 are refused, never narrowed.
        ++$outOfRange;
    } catch (Exception $exception) {
        if (!IsRefusal($exception))
            throw $exception;
        ++$refused;
    }
}
var_dump($created >= 100000, $refused > 1000, $outOfRange > 1000);
foreach ([&$workbook, &$worksheet, &$cell, &$style, &$color, &$other, &$picture] as &$variable)
    Drop($variable);
foreach (array_keys($objects) as $class)
    foreach (array_keys($objects[$class]) as $key)
        Drop($objects[$class][$key]);
echo "done\n";
?>
--EXPECT--
bool(true)
bool(true)
bool(true)
done
