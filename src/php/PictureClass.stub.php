<?php

/** @generate-class-entries */

/** @not-serializable */
class Picture
{
    /**
     * @var int
     * @cvalue Ledgerkite::Picture::FORMAT_PNG
     */
    public const FORMAT_PNG = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Picture::FORMAT_JPEG
     */
    public const FORMAT_JPEG = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Picture::FORMAT_EMF
     */
    public const FORMAT_EMF = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Picture::FORMAT_WMF
     */
    public const FORMAT_WMF = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Picture::FORMAT_PICT
     */
    public const FORMAT_PICT = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Picture::FORMAT_DIB
     */
    public const FORMAT_DIB = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Picture::FORMAT_TIFF
     */
    public const FORMAT_TIFF = UNKNOWN;

    private function __construct() {}

    /** @return int */
    public function GetX() {}

    /** @return bool */
    public function SetX(int $column) {}

    /** @return int */
    public function GetY() {}

    /** @return bool */
    public function SetY(int $row) {}

    /** @return int */
    public function GetSubX() {}

    /** @return null */
    public function SetSubX(int $offset) {}

    /** @return int */
    public function GetSubY() {}

    /** @return null */
    public function SetSubY(int $offset) {}

    /** @return int */
    public function GetWidth() {}

    /** @return null */
    public function SetWidth(int $width) {}

    /** @return int */
    public function GetHeight() {}

    /** @return null */
    public function SetHeight(int $height) {}

    /** @return string */
    public function GetData() {}

    /** @return int */
    public function GetDataSize() {}

    /** @return int */
    public function GetFormat() {}
}
