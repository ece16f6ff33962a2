--TEST--
Parameters under strict_types: a null in any parameter is the engine's TypeError, and nothing changes
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
declare(strict_types=1);

require __DIR__ . '/support/MethodTable.inc';

$untouched = FixtureText(Fixture());
foreach (METHOD_TABLE as $class => $methods) {
    foreach ($methods as $method => $parameters) {
        foreach (array_keys(array_values($parameters)) as $position) {
            $fixture = Fixture();
            $arguments = array_fill(0, count($parameters), 1);
            $arguments[$position] = null;
            try {
                $method === '__construct' ? new $class(...$arguments) : $fixture[$class]->$method(...$arguments);
                echo "$class::$method: taken\n";
            } catch (TypeError $error) {
                echo $error->getMessage(), FixtureText($fixture) === $untouched ? '' : ' (fixture changed)', "\n";
            }
        }
    }
}
?>
--EXPECT--
Workbook::Load(): Argument #1 ($path) must be of type string, null given
Workbook::Save(): Argument #1 ($path) must be of type string, null given
Workbook::GetWorksheetByIndex(): Argument #1 ($index) must be of type int, null given
Workbook::PurgeWorksheet(): Argument #1 ($index) must be of type int, null given
Workbook::GetStyleByIndex(): Argument #1 ($index) must be of type int, null given
Worksheet::SetName(): Argument #1 ($name) must be of type string, null given
Worksheet::GetColumnWidth(): Argument #1 ($column) must be of type int, null given
Worksheet::SetColumnWidth(): Argument #1 ($column) must be of type int, null given
Worksheet::SetColumnWidth(): Argument #2 ($width) must be of type int, null given
Worksheet::InsertColumn(): Argument #1 ($column) must be of type int, null given
Worksheet::DeleteColumn(): Argument #1 ($column) must be of type int, null given
Worksheet::GetRowHeight(): Argument #1 ($row) must be of type int, null given
Worksheet::SetRowHeight(): Argument #1 ($row) must be of type int, null given
Worksheet::SetRowHeight(): Argument #2 ($height) must be of type int, null given
Worksheet::InsertRow(): Argument #1 ($row) must be of type int, null given
Worksheet::DeleteRow(): Argument #1 ($row) must be of type int, null given
Worksheet::GetCell(): Argument #1 ($column) must be of type int, null given
Worksheet::GetCell(): Argument #2 ($row) must be of type int, null given
Worksheet::GetCellByAddress(): Argument #1 ($address) must be of type string, null given
Worksheet::GetPictureByIndex(): Argument #1 ($index) must be of type int, null given
Worksheet::CreatePicture(): Argument #1 ($path) must be of type string, null given
Worksheet::PurgePicture(): Argument #1 ($index) must be of type int, null given
Cell::Equals(): Argument #1 ($other) must be of type Cell, null given
Cell::SetString(): Argument #1 ($text) must be of type string, null given
Cell::SetFloat(): Argument #1 ($value) must be of type float, null given
Cell::SetBoolean(): Argument #1 ($value) must be of type bool, null given
Cell::SetFormula(): Argument #1 ($formula) must be of type string, null given
Cell::SetStyle(): Argument #1 ($style) must be of type Style, null given
Style::SetFont(): Argument #1 ($font) must be of type string, null given
Style::SetSize(): Argument #1 ($size) must be of type int, null given
Style::SetColor(): Argument #1 ($color) must be of type Color, null given
Style::SetBold(): Argument #1 ($value) must be of type bool, null given
Style::SetItalic(): Argument #1 ($value) must be of type bool, null given
Style::SetUnderline(): Argument #1 ($kind) must be of type int, null given
Style::SetBackgroundColor(): Argument #1 ($color) must be of type Color, null given
Color::__construct(): Argument #1 ($red) must be of type int, null given
Color::__construct(): Argument #2 ($green) must be of type int, null given
Color::__construct(): Argument #3 ($blue) must be of type int, null given
Color::Equals(): Argument #1 ($other) must be of type Color, null given
Color::SetRed(): Argument #1 ($value) must be of type int, null given
Color::SetGreen(): Argument #1 ($value) must be of type int, null given
Color::SetBlue(): Argument #1 ($value) must be of type int, null given
Picture::SetX(): Argument #1 ($column) must be of type int, null given
Picture::SetY(): Argument #1 ($row) must be of type int, null given
Picture::SetSubX(): Argument #1 ($offset) must be of type int, null given
Picture::SetSubY(): Argument #1 ($offset) must be of type int, null given
Picture::SetWidth(): Argument #1 ($width) must be of type int, null given
Picture::SetHeight(): Argument #1 ($height) must be of type int, null given
