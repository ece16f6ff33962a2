--TEST--
Parameters: a null in each parameter meets the engine's deprecation and gives what the coerced value gives; object parameters refuse it
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
require __DIR__ . '/support/MethodTable.inc';

$deprecations = [];
set_error_handler(function (int $level, string $message) use (&$deprecations) {
    $deprecations[] = $level === E_DEPRECATED ? $message : "level $level: $message";
    return true;
});

// Each parameter null, the others valid; the outcome is the result and all the fixture holds.
function Outcome(string $class, string $method, array $arguments): string
{
    $fixture = Fixture();
    try {
        $result = $method === '__construct' ? new $class(...$arguments) : $fixture[$class]->$method(...$arguments);
        return ResultText($result) . "\n" . FixtureText($fixture);
    } catch (TypeError $error) {
        return $error->getMessage() . "\n" . FixtureText($fixture);
    }
}

$untouched = FixtureText(Fixture());
foreach (METHOD_TABLE as $class => $methods) {
    foreach ($methods as $method => $parameters) {
        $types = array_values($parameters);
        foreach ($types as $position => $type) {
            $arguments = array_fill(0, count($types), 1);
            $arguments[$position] = null;
            $deprecations = [];
            $outcome = Outcome($class, $method, $arguments);
            if (class_exists($type)) {
                [$message, $state] = explode("\n", $outcome, 2);
                echo $message, $state === $untouched ? '' : ' (fixture changed)', "\n";
                continue;
            }
            $arguments[$position] = CoercedNull($type);
            echo implode('; ', $deprecations), Outcome($class, $method, $arguments) === $outcome
                ? ', as for ' . var_export($arguments[$position], true) : ', unlike the coerced value', "\n";
        }
    }
}
?>
--EXPECT--
Workbook::Load(): Passing null to parameter #1 ($path) of type string is deprecated, as for ''
Workbook::Save(): Passing null to parameter #1 ($path) of type string is deprecated, as for ''
Workbook::GetWorksheetByIndex(): Passing null to parameter #1 ($index) of type int is deprecated, as for 0
Workbook::PurgeWorksheet(): Passing null to parameter #1 ($index) of type int is deprecated, as for 0
Workbook::GetStyleByIndex(): Passing null to parameter #1 ($index) of type int is deprecated, as for 0
Worksheet::SetName(): Passing null to parameter #1 ($name) of type string is deprecated, as for ''
Worksheet::GetColumnWidth(): Passing null to parameter #1 ($column) of type int is deprecated, as for 0
Worksheet::SetColumnWidth(): Passing null to parameter #1 ($column) of type int is deprecated, as for 0
Worksheet::SetColumnWidth(): Passing null to parameter #2 ($width) of type int is deprecated, as for 0
Worksheet::InsertColumn(): Passing null to parameter #1 ($column) of type int is deprecated, as for 0
Worksheet::DeleteColumn(): Passing null to parameter #1 ($column) of type int is deprecated, as for 0
Worksheet::GetRowHeight(): Passing null to parameter #1 ($row) of type int is deprecated, as for 0
Worksheet::SetRowHeight(): Passing null to parameter #1 ($row) of type int is deprecated, as for 0
Worksheet::SetRowHeight(): Passing null to parameter #2 ($height) of type int is deprecated, as for 0
Worksheet::InsertRow(): Passing null to parameter #1 ($row) of type int is deprecated, as for 0
Worksheet::DeleteRow(): Passing null to parameter #1 ($row) of type int is deprecated, as for 0
Worksheet::GetCell(): Passing null to parameter #1 ($column) of type int is deprecated, as for 0
Worksheet::GetCell(): Passing null to parameter #2 ($row) of type int is deprecated, as for 0
Worksheet::GetCellByAddress(): Passing null to parameter #1 ($address) of type string is deprecated, as for ''
Worksheet::GetPictureByIndex(): Passing null to parameter #1 ($index) of type int is deprecated, as for 0
Worksheet::CreatePicture(): Passing null to parameter #1 ($path) of type string is deprecated, as for ''
Worksheet::PurgePicture(): Passing null to parameter #1 ($index) of type int is deprecated, as for 0
Cell::Equals(): Argument #1 ($other) must be of type Cell, null given
Cell::SetString(): Passing null to parameter #1 ($text) of type string is deprecated, as for ''
Cell::SetFloat(): Passing null to parameter #1 ($value) of type float is deprecated, as for 0.0
Cell::SetBoolean(): Passing null to parameter #1 ($value) of type bool is deprecated, as for false
Cell::SetFormula(): Passing null to parameter #1 ($formula) of type string is deprecated, as for ''
Cell::SetStyle(): Argument #1 ($style) must be of type Style, null given
Style::SetFont(): Passing null to parameter #1 ($font) of type string is deprecated, as for ''
Style::SetSize(): Passing null to parameter #1 ($size) of type int is deprecated, as for 0
Style::SetColor(): Argument #1 ($color) must be of type Color, null given
Style::SetBold(): Passing null to parameter #1 ($value) of type bool is deprecated, as for false
Style::SetItalic(): Passing null to parameter #1 ($value) of type bool is deprecated, as for false
Style::SetUnderline(): Passing null to parameter #1 ($kind) of type int is deprecated, as for 0
Style::SetBackgroundColor(): Argument #1 ($color) must be of type Color, null given
Color::__construct(): Passing null to parameter #1 ($red) of type int is deprecated, as for 0
Color::__construct(): Passing null to parameter #2 ($green) of type int is deprecated, as for 0
Color::__construct(): Passing null to parameter #3 ($blue) of type int is deprecated, as for 0
Color::Equals(): Argument #1 ($other) must be of type Color, null given
Color::SetRed(): Passing null to parameter #1 ($value) of type int is deprecated, as for 0
Color::SetGreen(): Passing null to parameter #1 ($value) of type int is deprecated, as for 0
Color::SetBlue(): Passing null to parameter #1 ($value) of type int is deprecated, as for 0
Picture::SetX(): Passing null to parameter #1 ($column) of type int is deprecated, as for 0
Picture::SetY(): Passing null to parameter #1 ($row) of type int is deprecated, as for 0
Picture::SetSubX(): Passing null to parameter #1 ($offset) of type int is deprecated, as for 0
Picture::SetSubY(): Passing null to parameter #1 ($offset) of type int is deprecated, as for 0
Picture::SetWidth(): Passing null to parameter #1 ($width) of type int is deprecated, as for 0
Picture::SetHeight(): Passing null to parameter #1 ($height) of type int is deprecated, as for 0
