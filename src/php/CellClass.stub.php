<?php

/** @generate-class-entries */

/** @not-serializable */
class Cell
{
    /**
     * @var int
     * @cvalue Ledgerkite::Cell::TYPE_EMPTY
     */
    public const TYPE_EMPTY = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Cell::TYPE_STRING
     */
    public const TYPE_STRING = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Cell::TYPE_FLOAT
     */
    public const TYPE_FLOAT = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Cell::TYPE_BOOLEAN
     */
    public const TYPE_BOOLEAN = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Cell::TYPE_FORMULA
     */
    public const TYPE_FORMULA = UNKNOWN;

    private function __construct() {}

    /** @return bool */
    public function Equals(Cell $other) {}

    /** @return int */
    public function GetType() {}

    /** @return null */
    public function Clear() {}

    /** @return null */
    public function SetString(string $text) {}

    /** @return string */
    public function GetString() {}

    /** @return null */
    public function SetFloat(float $value) {}

    /** @return float */
    public function GetFloat() {}

    /** @return null */
    public function SetBoolean(bool $value) {}

    /** @return bool */
    public function GetBoolean() {}

    /** @return null */
    public function SetFormula(string $formula) {}

    /** @return string */
    public function GetFormula() {}

    /** @return bool */
    public function SetStyle(Style $style) {}

    /** @return Style|null */
    public function GetStyle() {}
}
