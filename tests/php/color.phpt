--TEST--
Color: components refused out of range, GetRgba read as signed, Equals, a second constructor call
--EXTENSIONS--
Quillmarsh
--FILE--
<?php
// A component outside 0-255 is refused, never narrowed to its low bits.
foreach ([[300, 0, -1], [0, -1, 0], [0, 0, 256]] as $components) {
    try {
        new Color(...$components);
    } catch (ValueError $error) {
        echo $error->getMessage(), "\n";
    }
}
$color = new Color(44, 0, 255);
var_dump([$color->GetRed(), $color->GetGreen(), $color->GetBlue()]);

foreach ([[255, 0, 0], [0, 0, 0], [255, 255, 255], [1, 2, 3]] as [$red, $green, $blue]) {
    $rgba = (new Color($red, $green, $blue))->GetRgba();
    printf("%d %d %d: %d %08x\n", $red, $green, $blue, $rgba, $rgba & 0xFFFFFFFF);
}

$color->SetRed(44);
$color->SetGreen(255);
$color->SetBlue(0x34);
foreach (['SetRed' => 300, 'SetGreen' => -1, 'SetBlue' => 0x1234] as $setter => $value) {
    try {
        $color->$setter($value);
    } catch (ValueError $error) {
        echo $error->getMessage(), "\n";
    }
}
var_dump([$color->GetRed(), $color->GetGreen(), $color->GetBlue()]);

var_dump($color->Equals(new Color(44, 255, 0x34)), $color->Equals(new Color(44, 255, 0)));

// A second constructor call gives the object a new colour of its own.
$color->__construct(7, 8, 9);
var_dump([$color->GetRed(), $color->GetGreen(), $color->GetBlue()]);

// Called on a read-only view of a style's colour, it makes a colour of its own, which the
// style does not see and which ClearColor leaves alone.
$style = (new Workbook())->GetDefaultStyle();
$style->SetColor(new Color(1, 1, 1));
$view = $style->GetColor();
$view->__construct(5, 6, 7);
$view->SetRed(50);
$style->ClearColor();
var_dump($view->GetRed(), $view->GetBlue(), $style->GetColor());

// Nor does Clear of the workbook: the reconstructed view borrows nothing any more.
$workbook = new Workbook();
$style = $workbook->CreateStyle();
$style->SetBackgroundColor(new Color(1, 1, 1));
$view = $style->GetBackgroundColor();
$view->__construct(20, 30, 40);
$workbook->Clear();
var_dump($view->Equals(new Color(20, 30, 40)));

var_dump(count((new ReflectionClass('Color'))->getConstants()));
?>
--EXPECT--
Color::__construct(): Argument #1 ($red) must be between 0 and 255
Color::__construct(): Argument #2 ($green) must be between 0 and 255
Color::__construct(): Argument #3 ($blue) must be between 0 and 255
array(3) {
  [0]=>
  int(44)
  [1]=>
  int(0)
  [2]=>
  int(255)
}
255 0 0: -16776961 ff0000ff
0 0 0: -16777216 ff000000
255 255 255: -1 ffffffff
1 2 3: -16580095 ff030201
Color::SetRed(): Argument #1 ($value) must be between 0 and 255
Color::SetGreen(): Argument #1 ($value) must be between 0 and 255
Color::SetBlue(): Argument #1 ($value) must be between 0 and 255
array(3) {
  [0]=>
  int(44)
  [1]=>
  int(255)
  [2]=>
  int(52)
}
bool(true)
bool(false)
array(3) {
  [0]=>
  int(7)
  [1]=>
  int(8)
  [2]=>
  int(9)
}
int(50)
int(7)
NULL
bool(true)
int(0)
