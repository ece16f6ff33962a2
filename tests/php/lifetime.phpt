--TEST--
Lifetime: children keep their parents alive, subclasses without the parent constructor, a second constructor call, explicit __destruct
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
function Message(callable $call): string
{
    try {
        $call();
        return 'no exception';
    } catch (Exception $exception) {
        return get_class($exception) . ' ' . $exception->getCode() . ' ' . $exception->getMessage();
    }
}

// A worksheet outlives the last variable of its workbook; a cell outlives both.
function TakeCell(): Cell
{
    $workbook = new Workbook();
    $worksheet = $workbook->GetWorksheetByIndex(0);
    $worksheet->SetName('Kept');
    $worksheet->GetCell(2, 2)->SetString('kept');
    return $worksheet->GetCell(2, 2);
}
$cell = TakeCell();
var_dump($cell->GetString(), $cell->GetStyle()->GetFont());
$workbook = new Workbook();
$worksheet = $workbook->GetWorksheetByIndex(0);
unset($workbook);
var_dump($worksheet->GetName());

// A subclass that skips the parent constructor has no library object.
class LazyWorkbook extends Workbook
{
    public $note = 'declared';
    public function __construct()
    {
    }
}
$lazy = new LazyWorkbook();
echo $lazy->note, ': ', Message(fn() => $lazy->GetNumWorksheet()), "\n";
echo Message(fn() => $lazy->CreateWorksheet()), "\n";
class LazyColor extends Color
{
    public function __construct()
    {
    }
}
echo Message(fn() => (new LazyColor())->GetRed()), "\n";
echo Message(fn() => (new Color(1, 2, 3))->Equals(new LazyColor())), "\n";
(new ReflectionMethod('Workbook', '__construct'))->invoke($lazy);
var_dump($lazy->GetNumWorksheet());

// A Color constructed without its arguments is the engine's error and has no colour.
try {
    $broken = new Color();
} catch (ArgumentCountError $error) {
    echo $error->getMessage(), "\n";
}
$half = (new ReflectionClass('Color'))->newInstanceWithoutConstructor();
echo Message(fn() => $half->GetRed()), "\n";

// A second constructor call replaces the library workbook; objects of the old one keep working.
$workbook = new Workbook();
$old = $workbook->GetWorksheetByIndex(0);
$old->SetName('Old');
$workbook->__construct();
var_dump($workbook->GetWorksheetByIndex(0)->GetName(), $old->GetName());
$workbook->Clear();
var_dump($old->GetName());

// Explicit __destruct deletes the library workbooks, the replaced one included.
$new = $workbook->GetWorksheetByIndex(0);
$workbook->__destruct();
echo Message(fn() => $workbook->GetNumWorksheet()), "\n";
echo Message(fn() => $workbook->__destruct()), "\n";
echo Message(fn() => $old->GetName()), "\n";
echo Message(fn() => $new->GetName()), "\n";
// The engine's own destructor call throws too once nothing holds the workbook any more.
unset($old, $new);
echo Message(function () use (&$workbook) { $workbook = null; }), "\n";

// Cycles through a child's parent are collected.
class HoldingWorkbook extends Workbook
{
    public $sheet;
}
$workbook = new HoldingWorkbook();
$workbook->sheet = $workbook->GetWorksheetByIndex(0);
unset($workbook);
var_dump(gc_collect_cycles() > 0);
echo "done\n";
?>
--EXPECT--
string(4) "kept"
string(5) "Arial"
string(6) "Sheet1"
declared: Exception 0 Internal object is NULL!
Exception 0 Internal object is NULL!
Exception 0 Internal object is NULL!
Exception 0 Internal object is NULL!
int(1)
Color::__construct() expects exactly 3 arguments, 0 given
Exception 0 Internal object is NULL!
string(6) "Sheet1"
string(3) "Old"
string(3) "Old"
Exception 0 Internal object is NULL!
Exception 0 Internal object is NULL!
Exception 0 Internal object is NULL!
Exception 0 Internal object is NULL!
Exception 0 Internal object is NULL!
bool(true)
done
