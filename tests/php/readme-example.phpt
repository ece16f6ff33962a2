--TEST--
README: the PHP example of README.md, run exactly as it stands there, prints what the README says it prints
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
require __DIR__ . '/support/TemporaryFiles.inc';

$root = realpath((getenv('QUILLMARSH_TEST_DATA') ?: __DIR__ . '/../data') . '/../..');
$readme = file_get_contents("$root/README.md");
var_dump(preg_match_all('/^```php\n(.*?)^```$/ms', $readme, $examples),
    preg_match_all('/, it prints:\n\n```text\n(.*?)^```$/msi', $readme, $printed));

$script = WriteTemporaryFile($examples[1][0]);
// The example names its picture relative to the top of the repository.
chdir($root);
ob_start();
include $script;
$output = ob_get_clean();
if ($output === $printed[1][0])
    echo "as the README says\n";
else
    echo "README:\n", $printed[1][0], "printed:\n", $output;
?>
--EXPECT--
int(1)
int(1)
as the README says
