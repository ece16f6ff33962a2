#pragma once

#include <cstdint>

#include "model/MetafileFrame.h"

namespace Ledgerkite {

class PictureImplementation;
class Worksheet;

// An image placed on a worksheet: the image file's bytes exactly as read, the
// cell that holds its top-left corner with a pixel offset inside that cell,
// and its displayed size in pixels. No field is range-checked.
class Picture {
public:
    static constexpr uint32_t FORMAT_PNG = 0;
    static constexpr uint32_t FORMAT_JPEG = 1;
    static constexpr uint32_t FORMAT_EMF = 2;
    static constexpr uint32_t FORMAT_WMF = 3;
    static constexpr uint32_t FORMAT_PICT = 4;
    static constexpr uint32_t FORMAT_DIB = 5;
    static constexpr uint32_t FORMAT_TIFF = 6;

    static constexpr uint16_t DEFAULT_WIDTH = 200;
    static constexpr uint16_t DEFAULT_HEIGHT = 100;

    // Copies the nSize bytes of pData.
    Picture(const uint8_t* pData, uint32_t nSize, uint32_t nFormat, Worksheet* pOwner);
    virtual ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    uint16_t GetX() const;
    uint16_t GetY() const;
    uint16_t GetSubX() const;
    uint16_t GetSubY() const;
    uint16_t GetWidth() const;
    uint16_t GetHeight() const;

    // Always true: every position is allowed, and the PHP methods pass the
    // result on to their callers.
    bool SetX(uint16_t nX);
    bool SetY(uint16_t nY);
    void SetSubX(uint16_t nSubX);
    void SetSubY(uint16_t nSubY);
    void SetWidth(uint16_t nWidth);
    void SetHeight(uint16_t nHeight);

    // The bytes live as long as the picture.
    const uint8_t* GetData() const;
    uint32_t GetDataSize() const;
    uint32_t GetFormat() const;
    // Whether pictures of the format are metafiles, which keep a frame.
    static bool IsMetafileFormat(uint32_t nFormat);

    // All zero until set; only metafile pictures have one.
    const MetafileFrame& GetMetafileFrame() const;
    void SetMetafileFrame(const MetafileFrame& frame);

private:
    PictureImplementation* m_pImplementation;
};

}  // namespace Ledgerkite
