--TEST--
Style: font, narrowed size, underline range on the whole value, colours and their read-only views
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

// The size keeps its low 8 bits, then the library clamps it to 10-96.
foreach ([300, 256, 9, 10, 50, 96, 97, -1] as $size) {
    $style->SetSize($size);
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
size 300: 44
size 256: 10
size 9: 10
size 10: 10
size 50: 50
size 96: 96
size 97: 96
size -1: 96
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
Style::SetColor(): Argument #1 must be of type Color, stdClass given
