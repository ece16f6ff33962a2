--TEST--
Parameters: each integer the library takes as 16 or 8 bits is refused outside its range with ValueError, before any other check, and changes nothing
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
require __DIR__ . '/support/MethodTable.inc';

// Without a library object; the empty destructor keeps the engine's call from throwing too.
class UnconstructedWorkbook extends Workbook
{
    public function __construct()
    {
    }
    public function __destruct()
    {
    }
}

// Each 16-bit and 8-bit parameter at -1, 0, its maximum and one above, the others 1.
foreach (METHOD_TABLE as $class => $methods) {
    foreach ($methods as $method => $parameters) {
        foreach (array_values($parameters) as $position => $type) {
            $maximum = ['uint16' => 65535, 'uint8' => 255][$type] ?? null;
            if ($maximum === null)
                continue;
            $outcomes = [];
            foreach ([-1, 0, $maximum, $maximum + 1] as $value) {
                $fixture = Fixture();
                $before = FixtureText($fixture);
                $arguments = array_fill(0, count($parameters), 1);
                $arguments[$position] = $value;
                try {
                    $result = $method === '__construct' ? new $class(...$arguments)
                        : $fixture[$class]->$method(...$arguments);
                    $outcomes[] = "$value: " . get_debug_type($result);
                } catch (ValueError $error) {
                    $outcomes[] = "$value: " . $error->getMessage()
                        . (FixtureText($fixture) === $before ? ', nothing changed' : ', changed');
                }
            }
            echo implode("\n    ", $outcomes), "\n";
        }
    }
}

// The range comes first: before the missing library object and the read-only view.
$view = Fixture()['Style']->GetColor();
foreach ([fn() => (new UnconstructedWorkbook())->GetWorksheetByIndex(65536), fn() => $view->SetRed(256),
        fn() => (new UnconstructedWorkbook())->GetWorksheetByIndex(0), fn() => $view->SetRed(255)] as $call) {
    try {
        $call();
    } catch (Throwable $throwable) {
        echo get_class($throwable), ': ', $throwable->getMessage(), "\n";
    }
}
var_dump($view->GetRed());
?>
--EXPECT--
-1: Workbook::GetWorksheetByIndex(): Argument #1 ($index) must be between 0 and 65535, nothing changed
    0: Worksheet
    65535: null
    65536: Workbook::GetWorksheetByIndex(): Argument #1 ($index) must be between 0 and 65535, nothing changed
-1: Workbook::PurgeWorksheet(): Argument #1 ($index) must be between 0 and 65535, nothing changed
    0: null
    65535: null
    65536: Workbook::PurgeWorksheet(): Argument #1 ($index) must be between 0 and 65535, nothing changed
-1: Workbook::GetStyleByIndex(): Argument #1 ($index) must be between 0 and 65535, nothing changed
    0: Style
    65535: null
    65536: Workbook::GetStyleByIndex(): Argument #1 ($index) must be between 0 and 65535, nothing changed
-1: Worksheet::GetColumnWidth(): Argument #1 ($column) must be between 0 and 65535, nothing changed
    0: int
    65535: int
    65536: Worksheet::GetColumnWidth(): Argument #1 ($column) must be between 0 and 65535, nothing changed
-1: Worksheet::SetColumnWidth(): Argument #1 ($column) must be between 0 and 65535, nothing changed
    0: null
    65535: null
    65536: Worksheet::SetColumnWidth(): Argument #1 ($column) must be between 0 and 65535, nothing changed
-1: Worksheet::SetColumnWidth(): Argument #2 ($width) must be between 0 and 65535, nothing changed
    0: null
    65535: null
    65536: Worksheet::SetColumnWidth(): Argument #2 ($width) must be between 0 and 65535, nothing changed
-1: Worksheet::InsertColumn(): Argument #1 ($column) must be between 0 and 65535, nothing changed
    0: null
    65535: null
    65536: Worksheet::InsertColumn(): Argument #1 ($column) must be between 0 and 65535, nothing changed
-1: Worksheet::DeleteColumn(): Argument #1 ($column) must be between 0 and 65535, nothing changed
    0: null
    65535: null
    65536: Worksheet::DeleteColumn(): Argument #1 ($column) must be between 0 and 65535, nothing changed
-1: Worksheet::GetRowHeight(): Argument #1 ($row) must be between 0 and 65535, nothing changed
    0: int
    65535: int
    65536: Worksheet::GetRowHeight(): Argument #1 ($row) must be between 0 and 65535, nothing changed
-1: Worksheet::SetRowHeight(): Argument #1 ($row) must be between 0 and 65535, nothing changed
    0: null
    65535: null
    65536: Worksheet::SetRowHeight(): Argument #1 ($row) must be between 0 and 65535, nothing changed
-1: Worksheet::SetRowHeight(): Argument #2 ($height) must be between 0 and 65535, nothing changed
    0: null
    65535: null
    65536: Worksheet::SetRowHeight(): Argument #2 ($height) must be between 0 and 65535, nothing changed
-1: Worksheet::InsertRow(): Argument #1 ($row) must be between 0 and 65535, nothing changed
    0: null
    65535: null
    65536: Worksheet::InsertRow(): Argument #1 ($row) must be between 0 and 65535, nothing changed
-1: Worksheet::DeleteRow(): Argument #1 ($row) must be between 0 and 65535, nothing changed
    0: null
    65535: null
    65536: Worksheet::DeleteRow(): Argument #1 ($row) must be between 0 and 65535, nothing changed
-1: Worksheet::GetCell(): Argument #1 ($column) must be between 0 and 65535, nothing changed
    0: Cell
    65535: null
    65536: Worksheet::GetCell(): Argument #1 ($column) must be between 0 and 65535, nothing changed
-1: Worksheet::GetCell(): Argument #2 ($row) must be between 0 and 65535, nothing changed
    0: Cell
    65535: Cell
    65536: Worksheet::GetCell(): Argument #2 ($row) must be between 0 and 65535, nothing changed
-1: Worksheet::GetPictureByIndex(): Argument #1 ($index) must be between 0 and 65535, nothing changed
    0: Picture
    65535: null
    65536: Worksheet::GetPictureByIndex(): Argument #1 ($index) must be between 0 and 65535, nothing changed
-1: Worksheet::PurgePicture(): Argument #1 ($index) must be between 0 and 65535, nothing changed
    0: null
    65535: null
    65536: Worksheet::PurgePicture(): Argument #1 ($index) must be between 0 and 65535, nothing changed
-1: Style::SetSize(): Argument #1 ($size) must be between 0 and 255, nothing changed
    0: null
    255: null
    256: Style::SetSize(): Argument #1 ($size) must be between 0 and 255, nothing changed
-1: Color::__construct(): Argument #1 ($red) must be between 0 and 255, nothing changed
    0: Color
    255: Color
    256: Color::__construct(): Argument #1 ($red) must be between 0 and 255, nothing changed
-1: Color::__construct(): Argument #2 ($green) must be between 0 and 255, nothing changed
    0: Color
    255: Color
    256: Color::__construct(): Argument #2 ($green) must be between 0 and 255, nothing changed
-1: Color::__construct(): Argument #3 ($blue) must be between 0 and 255, nothing changed
    0: Color
    255: Color
    256: Color::__construct(): Argument #3 ($blue) must be between 0 and 255, nothing changed
-1: Color::SetRed(): Argument #1 ($value) must be between 0 and 255, nothing changed
    0: null
    255: null
    256: Color::SetRed(): Argument #1 ($value) must be between 0 and 255, nothing changed
-1: Color::SetGreen(): Argument #1 ($value) must be between 0 and 255, nothing changed
    0: null
    255: null
    256: Color::SetGreen(): Argument #1 ($value) must be between 0 and 255, nothing changed
-1: Color::SetBlue(): Argument #1 ($value) must be between 0 and 255, nothing changed
    0: null
    255: null
    256: Color::SetBlue(): Argument #1 ($value) must be between 0 and 255, nothing changed
-1: Picture::SetX(): Argument #1 ($column) must be between 0 and 65535, nothing changed
    0: bool
    65535: bool
    65536: Picture::SetX(): Argument #1 ($column) must be between 0 and 65535, nothing changed
-1: Picture::SetY(): Argument #1 ($row) must be between 0 and 65535, nothing changed
    0: bool
    65535: bool
    65536: Picture::SetY(): Argument #1 ($row) must be between 0 and 65535, nothing changed
-1: Picture::SetSubX(): Argument #1 ($offset) must be between 0 and 65535, nothing changed
    0: null
    65535: null
    65536: Picture::SetSubX(): Argument #1 ($offset) must be between 0 and 65535, nothing changed
-1: Picture::SetSubY(): Argument #1 ($offset) must be between 0 and 65535, nothing changed
    0: null
    65535: null
    65536: Picture::SetSubY(): Argument #1 ($offset) must be between 0 and 65535, nothing changed
-1: Picture::SetWidth(): Argument #1 ($width) must be between 0 and 65535, nothing changed
    0: null
    65535: null
    65536: Picture::SetWidth(): Argument #1 ($width) must be between 0 and 65535, nothing changed
-1: Picture::SetHeight(): Argument #1 ($height) must be between 0 and 65535, nothing changed
    0: null
    65535: null
    65536: Picture::SetHeight(): Argument #1 ($height) must be between 0 and 65535, nothing changed
ValueError: Workbook::GetWorksheetByIndex(): Argument #1 ($index) must be between 0 and 65535
ValueError: Color::SetRed(): Argument #1 ($value) must be between 0 and 255
Exception: Internal object is NULL!
Exception: Unable to modify a const object!
int(1)
