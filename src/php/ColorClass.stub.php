<?php

/** @generate-class-entries */

/** @not-serializable */
class Color
{
    public function __construct(int $red, int $green, int $blue) {}

    /** @return bool */
    public function Equals(Color $other) {}

    /** @return int */
    public function GetRed() {}

    /** @return int */
    public function GetGreen() {}

    /** @return int */
    public function GetBlue() {}

    /** @return null */
    public function SetRed(int $value) {}

    /** @return null */
    public function SetGreen(int $value) {}

    /** @return null */
    public function SetBlue(int $value) {}

    /** @return int */
    public function GetRgba() {}
}
