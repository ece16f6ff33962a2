--TEST--
Module: the six classes with their constants, methods, access and refusals; no functions or ini entries
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
require __DIR__ . '/support/Images.inc';

$extension = new ReflectionExtension('Quillmarsh');
var_dump($extension->getFunctions(), $extension->getINIEntries(), $extension->getVersion());
echo implode(' ', array_keys($extension->getClasses())), "\n";

foreach ($extension->getClasses() as $class) {
    $methods = [];
    foreach ($class->getMethods() as $method) {
        $access = $method->isPublic() ? '' : ($method->isPrivate() ? 'private ' : 'protected ');
        if ($method->isStatic() || $method->isAbstract() || $method->isFinal())
            $access .= '(unexpected) ';
        $methods[] = $access . $method->getName();
    }
    printf("%s%s: %s\n", $class->getName(),
        $class->getParentClass() || $class->getInterfaceNames() || $class->inNamespace() ? ' (unexpected)' : '',
        implode(', ', $methods));
    foreach ($class->getConstants() as $name => $value)
        echo "    $name = ", var_export($value, true), "\n";
}

foreach (['Worksheet', 'Cell', 'Style', 'Picture'] as $name) {
    try {
        new $name();
    } catch (Error $error) {
        echo get_class($error), ': ', $error->getMessage(), "\n";
    }
}

$workbook = new Workbook();
$worksheet = $workbook->GetWorksheetByIndex(0);
$style = $workbook->GetDefaultStyle();
$style->SetColor(new Color(1, 2, 3));
foreach ([$workbook, $worksheet, $worksheet->GetCell(0, 0), $style, $style->GetColor(), new Color(1, 2, 3),
        $worksheet->CreatePicture(PngFile(4, 3))] as $object) {
    try {
        clone $object;
    } catch (Error $error) {
        echo $error->getMessage(), "\n";
    }
}
?>
--EXPECT--
array(0) {
}
array(0) {
}
NULL
Workbook Worksheet Cell Style Color Picture
Workbook: __construct, __destruct, Clear, Load, Save, GetNumWorksheet, GetWorksheetByIndex, CreateWorksheet, PurgeWorksheet, GetNumStyle, GetStyleByIndex, GetDefaultStyle, CreateStyle
Worksheet: private __construct, GetName, SetName, GetColumnWidth, SetColumnWidth, InsertColumn, DeleteColumn, GetRowHeight, SetRowHeight, InsertRow, DeleteRow, GetCell, GetCellByAddress, GetNumPicture, GetPictureByIndex, CreatePicture, PurgePicture
    MAX_COLUMN = 255
    MAX_ROW = 65535
    DEFAULT_COLUMN_WIDTH = 64
    DEFAULT_ROW_HEIGHT = 20
Cell: private __construct, Equals, GetType, Clear, SetString, GetString, SetFloat, GetFloat, SetBoolean, GetBoolean, SetFormula, GetFormula, SetStyle, GetStyle
    TYPE_EMPTY = 0
    TYPE_STRING = 1
    TYPE_FLOAT = 2
    TYPE_BOOLEAN = 3
    TYPE_FORMULA = 4
Style: private __construct, GetFont, SetFont, GetSize, SetSize, GetColor, SetColor, ClearColor, GetBold, SetBold, GetItalic, SetItalic, GetUnderline, SetUnderline, GetBackgroundColor, SetBackgroundColor, ClearBackgroundColor
    UNDERLINE_NONE = 0
    UNDERLINE_SINGLE = 1
    UNDERLINE_DOUBLE = 2
    UNDERLINE_SINGLE_ACCOUNTING = 3
    UNDERLINE_DOUBLE_ACCOUNTING = 4
    NUM_UNDERLINE = 5
Color: __construct, Equals, GetRed, GetGreen, GetBlue, SetRed, SetGreen, SetBlue, GetRgba
Picture: private __construct, GetX, SetX, GetY, SetY, GetSubX, SetSubX, GetSubY, SetSubY, GetWidth, SetWidth, GetHeight, SetHeight, GetData, GetDataSize, GetFormat
    FORMAT_PNG = 0
    FORMAT_JPEG = 1
    FORMAT_EMF = 2
    FORMAT_WMF = 3
    FORMAT_PICT = 4
    FORMAT_DIB = 5
    FORMAT_TIFF = 6
Error: Call to private Worksheet::__construct() from global scope
Error: Call to private Cell::__construct() from global scope
Error: Call to private Style::__construct() from global scope
Error: Call to private Picture::__construct() from global scope
Trying to clone an uncloneable object of class Workbook
Trying to clone an uncloneable object of class Worksheet
Trying to clone an uncloneable object of class Cell
Trying to clone an uncloneable object of class Style
Trying to clone an uncloneable object of class Color
Trying to clone an uncloneable object of class Color
Trying to clone an uncloneable object of class Picture
