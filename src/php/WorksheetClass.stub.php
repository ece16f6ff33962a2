<?php

/** @generate-class-entries */

/** @not-serializable */
class Worksheet
{
    /**
     * @var int
     * @cvalue Ledgerkite::Worksheet::MAX_COLUMN
     */
    public const MAX_COLUMN = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Worksheet::MAX_ROW
     */
    public const MAX_ROW = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Worksheet::DEFAULT_COLUMN_WIDTH
     */
    public const DEFAULT_COLUMN_WIDTH = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Worksheet::DEFAULT_ROW_HEIGHT
     */
    public const DEFAULT_ROW_HEIGHT = UNKNOWN;

    private function __construct() {}

    /** @return string */
    public function GetName() {}

    /** @return bool */
    public function SetName(string $name) {}

    /** @return int */
    public function GetColumnWidth(int $column) {}

    /** @return null */
    public function SetColumnWidth(int $column, int $width) {}

    /** @return null */
    public function InsertColumn(int $column) {}

    /** @return null */
    public function DeleteColumn(int $column) {}

    /** @return int */
    public function GetRowHeight(int $row) {}

    /** @return null */
    public function SetRowHeight(int $row, int $height) {}

    /** @return null */
    public function InsertRow(int $row) {}

    /** @return null */
    public function DeleteRow(int $row) {}

    /** @return Cell|null */
    public function GetCell(int $column, int $row) {}

    /** @return Cell|null */
    public function GetCellByAddress(string $address) {}

    /** @return int */
    public function GetNumPicture() {}

    /** @return Picture|null */
    public function GetPictureByIndex(int $index) {}

    /** @return Picture|null */
    public function CreatePicture(string $path) {}

    /** @return null */
    public function PurgePicture(int $index) {}
}
