<?php

/** @generate-class-entries */

/** @not-serializable */
class Style
{
    /**
     * @var int
     * @cvalue Ledgerkite::Style::UNDERLINE_NONE
     */
    public const UNDERLINE_NONE = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Style::UNDERLINE_SINGLE
     */
    public const UNDERLINE_SINGLE = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Style::UNDERLINE_DOUBLE
     */
    public const UNDERLINE_DOUBLE = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Style::UNDERLINE_SINGLE_ACCOUNTING
     */
    public const UNDERLINE_SINGLE_ACCOUNTING = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Style::UNDERLINE_DOUBLE_ACCOUNTING
     */
    public const UNDERLINE_DOUBLE_ACCOUNTING = UNKNOWN;
    /**
     * @var int
     * @cvalue Ledgerkite::Style::NUM_UNDERLINE
     */
    public const NUM_UNDERLINE = UNKNOWN;

    private function __construct() {}

    /** @return string */
    public function GetFont() {}

    /** @return null */
    public function SetFont(string $font) {}

    /** @return int */
    public function GetSize() {}

    /** @return null */
    public function SetSize(int $size) {}

    /** @return Color|null */
    public function GetColor() {}

    /** @return null */
    public function SetColor(Color $color) {}

    /** @return null */
    public function ClearColor() {}

    /** @return bool */
    public function GetBold() {}

    /** @return null */
    public function SetBold(bool $value) {}

    /** @return bool */
    public function GetItalic() {}

    /** @return null */
    public function SetItalic(bool $value) {}

    /** @return int */
    public function GetUnderline() {}

    /** @return null */
    public function SetUnderline(int $kind) {}

    /** @return Color|null */
    public function GetBackgroundColor() {}

    /** @return null */
    public function SetBackgroundColor(Color $color) {}

    /** @return null */
    public function ClearBackgroundColor() {}
}
