<?php

/** @generate-class-entries */

/** @not-serializable */
class Workbook
{
    public function __construct() {}

    public function __destruct() {}

    /** @return null */
    public function Clear() {}

    /** @return bool|null */
    public function Load(string $path) {}

    /** @return bool|null */
    public function Save(string $path) {}

    /** @return int */
    public function GetNumWorksheet() {}

    /** @return Worksheet|null */
    public function GetWorksheetByIndex(int $index) {}

    /** @return Worksheet|null */
    public function CreateWorksheet() {}

    /** @return null */
    public function PurgeWorksheet(int $index) {}

    /** @return int */
    public function GetNumStyle() {}

    /** @return Style|null */
    public function GetStyleByIndex(int $index) {}

    /** @return Style|null */
    public function GetDefaultStyle() {}

    /** @return Style|null */
    public function CreateStyle() {}
}
