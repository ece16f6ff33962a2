--TEST--
Parameters: every method declares its parameters' names, types and count as the one table says; named arguments
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
require __DIR__ . '/support/MethodTable.inc';

// Reflection against the table, both ways and in order: every parameter required, none
// nullable, passed by value, not variadic; no method declares a return type.
$differences = [];
foreach (METHOD_TABLE as $class => $methods) {
    $reflected = array_map(fn($method) => $method->getName(), (new ReflectionClass($class))->getMethods());
    if ($reflected !== array_keys($methods))
        $differences[] = "$class methods: " . implode(', ', $reflected);
    foreach ($methods as $name => $parameters) {
        $method = new ReflectionMethod($class, $name);
        $declared = [];
        foreach ($method->getParameters() as $parameter) {
            $declared[$parameter->getName()] = (string)$parameter->getType();
            if ($parameter->isOptional() || $parameter->allowsNull() || $parameter->isPassedByReference()
                || $parameter->isVariadic())
                $differences[] = "$class::$name \${$parameter->getName()}: optional, nullable, by reference or variadic";
        }
        if ($declared !== array_map('PhpType', $parameters))
            $differences[] = "$class::$name: " . json_encode($declared);
        if ($method->getNumberOfRequiredParameters() !== count($parameters) || $method->hasReturnType())
            $differences[] = "$class::$name: " . $method->getNumberOfRequiredParameters() . ' required, return type';
    }
}
echo $differences ? implode("\n", $differences) : 'all as the table says', "\n";
echo array_sum(array_map('count', METHOD_TABLE)), ' methods, ',
    array_sum(array_map(fn($methods) => array_sum(array_map('count', $methods)), METHOD_TABLE)), " parameters\n";

// Named arguments take the declared names, in any order.
$workbook = new Workbook();
$worksheet = $workbook->GetWorksheetByIndex(0);
$worksheet->GetCell(2, 3)->SetString('C4');
echo $worksheet->GetCell(row: 3, column: 2)->GetString(), "\n";
$worksheet->SetColumnWidth(width: 99, column: 4);
$worksheet->SetRowHeight(height: 40, row: 7);
echo $worksheet->GetColumnWidth(column: 4), ' ', $worksheet->GetRowHeight(row: 7), "\n";
echo ColorText(new Color(blue: 3, red: 1, green: 2)), "\n";
$style = $workbook->GetStyleByIndex(index: 0);
$style->SetBackgroundColor(color: new Color(7, 8, 9));
$style->SetUnderline(kind: Style::UNDERLINE_DOUBLE);
echo StyleText($style), "\n";
var_dump($worksheet->GetCell(column: 2, row: 3)->Equals(other: $worksheet->GetCellByAddress(address: 'C4')));
foreach ([fn() => $worksheet->GetCell(column: 2, line: 3), fn() => $worksheet->GetCell(row: 3),
        fn() => $worksheet->GetCell(2, column: 3)] as $call) {
    try {
        $call();
    } catch (Error $error) {
        echo get_class($error), ': ', $error->getMessage(), "\n";
    }
}
?>
--EXPECT--
all as the table says
86 methods, 48 parameters
C4
99 40
1,2,3
"Arial" 14 u2 colour - background 7,8,9
bool(true)
Error: Unknown named parameter $line
ArgumentCountError: Worksheet::GetCell(): Argument #1 ($column) not passed
Error: Named parameter $column overwrites previous argument
