--TEST--
Style: font, size in range and clamped, underline range on the whole value, colours and their read-only views
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
$workbook = new Workbook();
$style = $workbook->CreateStyle();
var_dump($style->GetFont(), $style->GetSize(), $style->GetBold(), $style->GetItalic(),
    $style->GetUnderline() === Style::UNDERLINE_NONE, $style->GetColor(), $style->GetBackgroundColor());

$style->SetFont("Times\0 New Roman");
$style->SetBold(true);
$style->SetItalic(true);
var_dump($style->GetFont(), $style->GetBold(), $style->GetItalic());

// The library clamps the size to 10-96; one outside 0-255 is refused and changes nothing.
foreach ([0, 9, 10, 96, 97, 200, 255, 50, 300, 256, -1] as $size) {
    try {
        $style->SetSize($size);
    } catch (ValueError $error) {
        echo $error->getMessage(), ': ';
    }
    echo "size $size: ", $style->GetSize(), "\n";
}

// The underline range test sees the whole value.
foreach ([1, 4, 7, -1, 5, 4294967297, -4294967295, PHP_INT_MAX] as $underline) {
    $style->SetUnderline($underline);
    echo "underline $underline: ", $style->GetUnderline(), "\n";
}

// A colour passed in is copied; the views see the style's own colour.
$color = new Color(1, 2, 3);
$style->SetColor($color);
$color->SetRed(200);
$view = $style->GetColor();
$secondView = $style->GetColor();
var_dump([$view->GetRed(), $view->GetGreen(), $view->GetBlue()], $view === $secondView, $view->Equals($secondView));
$style->SetColor(new Color(9, 8, 7));
var_dump($view->GetRed(), $view->GetRgba());

// Views are read-only; changing a style's colour goes through SetColor.
foreach (['SetRed', 'SetGreen', 'SetBlue'] as $setter) {
    try {
        $view->$setter(100);
    } catch (Exception $exception) {
        echo $setter, ': ', get_class($exception), ' ', $exception->getCode(), ' ', $exception->getMessage(), "\n";
    }
}
var_dump($view->GetRed(), $style->GetColor()->GetGreen());

$style->SetBackgroundColor(new Color(255, 0, 0));
$background = $style->GetBackgroundColor();
var_dump($background->GetRgba());
try {
    $background->SetBlue(1);
} catch (Exception $exception) {
    echo $exception->getMessage(), "\n";
}

$style->ClearColor();
$style->ClearColor();
$style->ClearBackgroundColor();
var_dump($style->GetColor(), $style->GetBackgroundColor());
try {
    $style->SetColor(new stdClass());
} catch (TypeError $error) {
    echo $error->getMessage(), "\n";
}
?>
--EXPECT--
string(5) "Arial"
int(14)
bool(false)
bool(false)
bool(true)
NULL
NULL
string(5) "Times"
bool(true)
bool(true)
size 0: 10
size 9: 10
size 10: 10
size 96: 96
size 97: 96
size 200: 96
size 255: 96
size 50: 50
Style::SetSize(): Argument #1 ($size) must be between 0 and 255: size 300: 50
Style::SetSize(): Argument #1 ($size) must be between 0 and 255: size 256: 50
Style::SetSize(): Argument #1 ($size) must be between 0 and 255: size -1: 50
underline 1: 1
underline 4: 4
underline 7: 0
underline -1: 0
underline 5: 0
underline 4294967297: 0
underline -4294967295: 0
underline 9223372036854775807: 0
array(3) {
  [0]=>
  int(1)
  [1]=>
  int(2)
  [2]=>
  int(3)
}
bool(false)
bool(true)
int(9)
int(-16316407)
SetRed: Exception 0 Unable to modify a const object!
SetGreen: Exception 0 Unable to modify a const object!
SetBlue: Exception 0 Unable to modify a const object!
int(9)
int(8)
int(-16776961)
Unable to modify a const object!
NULL
NULL
Style::SetColor(): Argument #1 ($color) must be of type Color, stdClass given
