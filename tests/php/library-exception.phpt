--TEST--
Library exceptions: a failed internal check reaches the script as an Exception with the check's text
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
require __DIR__ . '/support/Images.inc';

$workbook = new Workbook();
$worksheet = $workbook->GetWorksheetByIndex(0);
$result = 'untouched';
try {
    // Wider than the 65535 pixels a picture may measure.
    $result = $worksheet->CreatePicture(WriteTemporaryFile(PngBytes(70000, 1, true)));
} catch (Exception $exception) {
    var_dump(get_class($exception), $exception->getCode(), $exception->getMessage());
}
var_dump($result, $worksheet->GetNumPicture());
echo $worksheet->CreatePicture(PngFile(2, 2))->GetWidth(), "\n";
?>
--EXPECTF--
string(9) "Exception"
int(0)
string(%d) "PngLoader.cpp(%d): error Assert Failure: 'imageByteVector.size() == m_pImageInfo->nWidth*m_pImageInfo->nHeight*m_pImageInfo->nNumComponent'
"
string(9) "untouched"
int(0)
2
