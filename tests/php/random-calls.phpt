--TEST--
Random calls: every method of every class, called on random objects with random arguments, among subclasses, unconstructed objects and cycles
--EXTENSIONS--
Quillmarsh
--INI--
; Arguments kept in exception traces would hold objects alive past their last variable.
zend.exception_ignore_args=1
--FILE--
<?php
require __DIR__ . '/support/Images.inc';

#[AllowDynamicProperties]
class HoldingWorkbook extends Workbook
{
}
class UnconstructedWorkbook extends Workbook
{
    public function __construct()
    {
    }
    public function __destruct()
    {
    }
}
class UnconstructedColor extends Color
{
    public function __construct()
    {
    }
}

// Calls on objects whose library object is gone, and changes of read-only views, are refused;
// an object of the wrong class is the engine's TypeError, an integer the library cannot take its
// ValueError.
$refusals = ['Internal object is NULL!', 'Unable to modify a const object!'];
$outcomes = ['refused' => 0, 'wrong class' => 0, 'out of range' => 0];
// Dropping a workbook destructed explicitly refuses the engine's destructor call too.
$quietly = function (callable $step) use ($refusals) {
    try {
        $step();
    } catch (Exception $exception) {
        if (!in_array($exception->getMessage(), $refusals, true))
            throw $exception;
    }
};

mt_srand(4711);
$pngPath = PngFile(2, 2);
$xlsPath = WriteTemporaryFile('');
$pool = [];
$any = function () use (&$pool) {
    return $pool ? $pool[array_rand($pool)] : null;
};
$line = fn() => [0, 1, 2, 254, 255, 256, 65534, 65535, 65536, -1][mt_rand(0, 9)];
$methods = [];
$arguments = function (string $method) use ($any, $line, $pngPath, $xlsPath): array {
    switch ($method) {
        case 'Equals': case 'SetStyle': case 'SetColor': case 'SetBackgroundColor': return [$any()];
        case 'SetColumnWidth': case 'SetRowHeight': case 'GetCell': return [$line(), $line()];
        case 'GetCellByAddress': return [['A1', 'B2', 'C3', 'IV65536', 'A65536', 'no cell'][mt_rand(0, 5)]];
        case 'CreatePicture': return [$pngPath];
        // Loads what an earlier random save wrote, or nothing.
        case 'Save': return [$xlsPath];
        case 'Load': return [mt_rand(0, 3) ? $xlsPath : "$xlsPath.missing"];
        case '__construct': return [mt_rand(-300, 300), mt_rand(0, 255), mt_rand(0, 255)];
        case 'SetName': case 'SetString': case 'SetFont': return ['n' . mt_rand(0, 5)];
        case 'SetFormula': return ['=A1+Sheet' . mt_rand(1, 3) . '!B2'];
        case 'SetFloat': return [mt_rand() / 7];
        case 'SetBoolean': case 'SetBold': case 'SetItalic': return [(bool)mt_rand(0, 1)];
        default: return [$line()];
    }
};

for ($call = 0; $call < 100000; ++$call) {
    $quietly(function () use (&$pool, &$outcomes, &$methods, $any, $arguments, $refusals) {
        $result = null;
        $object = $any();
        try {
            switch (mt_rand(0, 12)) {
                case 0:
                    $result = [new HoldingWorkbook(), new Workbook(), new UnconstructedWorkbook()][mt_rand(0, 2)];
                    break;
                case 1:
                    $result = mt_rand(0, 9) ? new Color(mt_rand(), mt_rand(), mt_rand()) : new UnconstructedColor();
                    break;
                default:
                    if (!$object)
                        break;
                    $class = get_class($object);
                    $methods[$class] ??= array_values(array_filter((new ReflectionClass($class))->getMethods(),
                        fn($method) => $method->isPublic()));
                    $method = $methods[$class][mt_rand(0, count($methods[$class]) - 1)]->getName();
                    // An explicit __destruct now and then; most workbooks die by the engine's call.
                    if ($method !== '__destruct' || mt_rand(0, 3) == 0)
                        $result = $object->$method(...$arguments($method));
            }
        } catch (TypeError $error) {
            ++$outcomes['wrong class'];
        } catch (ValueError $error) {
            ++$outcomes['out of range'];
        } catch (Exception $exception) {
            if (!in_array($exception->getMessage(), $refusals, true))
                throw $exception;
            ++$outcomes['refused'];
        }
        if (is_object($result))
            $pool[] = $result;
    });
    if (count($pool) > 200 || mt_rand(0, 5) == 0) {
        $key = $pool ? array_rand($pool) : null;
        // Now and then a cycle: a workbook holding an object that holds the workbook.
        if ($key !== null && $pool[$key] instanceof HoldingWorkbook && mt_rand(0, 3) == 0) {
            $quietly(function () use (&$pool, $key, $any) {
                $held = $any();
                $pool[$key]->held = $held;
                if ($held instanceof Worksheet || $held instanceof Cell)
                    @$held->holder = $pool[$key];
            });
        }
        if ($key !== null)
            $quietly(function () use (&$pool, $key) { unset($pool[$key]); });
    }
    if (mt_rand(0, 2000) == 0)
        $quietly('gc_collect_cycles');
}
var_dump($outcomes['refused'] > 1000, $outcomes['wrong class'] > 1000, $outcomes['out of range'] > 1000);
foreach (array_keys($pool) as $key)
    $quietly(function () use (&$pool, $key) { unset($pool[$key]); });
$quietly('gc_collect_cycles');
echo "done\n";
?>
--EXPECT--
bool(true)
bool(true)
bool(true)
done
