#pragma once

#include <cstdint>
#include <vector>

#include "model/Picture.h"

namespace Ledgerkite {

class Worksheet;

// The fields of a Picture; the byte count is the size of m_data.
class PictureImplementation {
public:
    PictureImplementation(const uint8_t* pData, uint32_t nSize, uint32_t nFormat, Worksheet* pOwner)
        : m_pOwner(pOwner), m_data(pData, pData + nSize), m_nFormat(nFormat)
    {
    }

    Worksheet* m_pOwner;
    uint16_t m_nX = 0;
    uint16_t m_nY = 0;
    uint16_t m_nSubX = 0;
    uint16_t m_nSubY = 0;
    uint16_t m_nWidth = Picture::DEFAULT_WIDTH;
    uint16_t m_nHeight = Picture::DEFAULT_HEIGHT;
    std::vector<uint8_t> m_data;
    uint32_t m_nFormat;
    MetafileFrame m_metafileFrame;
};

}  // namespace Ledgerkite
