--TEST--
Serialization: objects of the six classes and of a script's subclass are refused by serialize and unserialize
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
require __DIR__ . '/support/MethodTable.inc';

// Even one that asks for it: the refusal comes first.
class ScriptWorkbook extends Workbook
{
    public function __serialize(): array
    {
        return [];
    }
    public function __unserialize(array $data): void
    {
    }
}

$fixture = Fixture();
$fixture['Color view'] = $fixture['Style']->GetColor();
$fixture['ScriptWorkbook'] = new ScriptWorkbook();
foreach ($fixture as $object) {
    $class = get_class($object);
    foreach (['serialize' => fn() => serialize($object),
            'unserialize' => fn() => unserialize(sprintf('O:%d:"%s":0:{}', strlen($class), $class)),
            'unserialize, custom form' => fn() => unserialize(sprintf('C:%d:"%s":0:{}', strlen($class), $class))]
            as $call) {
        try {
            var_dump($call());
        } catch (Exception $exception) {
            echo get_class($exception), ': ', $exception->getMessage(), "\n";
        }
    }
}
?>
--EXPECT--
Exception: Serialization of 'Workbook' is not allowed
Exception: Unserialization of 'Workbook' is not allowed
Exception: Unserialization of 'Workbook' is not allowed
Exception: Serialization of 'Worksheet' is not allowed
Exception: Unserialization of 'Worksheet' is not allowed
Exception: Unserialization of 'Worksheet' is not allowed
Exception: Serialization of 'Cell' is not allowed
Exception: Unserialization of 'Cell' is not allowed
Exception: Unserialization of 'Cell' is not allowed
Exception: Serialization of 'Style' is not allowed
Exception: Unserialization of 'Style' is not allowed
Exception: Unserialization of 'Style' is not allowed
Exception: Serialization of 'Color' is not allowed
Exception: Unserialization of 'Color' is not allowed
Exception: Unserialization of 'Color' is not allowed
Exception: Serialization of 'Picture' is not allowed
Exception: Unserialization of 'Picture' is not allowed
Exception: Unserialization of 'Picture' is not allowed
Exception: Serialization of 'Color' is not allowed
Exception: Unserialization of 'Color' is not allowed
Exception: Unserialization of 'Color' is not allowed
Exception: Serialization of 'ScriptWorkbook' is not allowed
Exception: Unserialization of 'ScriptWorkbook' is not allowed
Exception: Unserialization of 'ScriptWorkbook' is not allowed
