/*
 * Forwards each call to a PictureImplementation that the Picture creates, owns and deletes, so the
 * fields stay out of the public header. Setters store their values unchecked, and the image bytes
 * are fixed at construction.
 */
#include "model/Picture.h"

#include "model/PictureImplementation.h"

namespace Ledgerkite {

Picture::Picture(const uint8_t* pData, uint32_t nSize, uint32_t nFormat, Worksheet* pOwner)
    : m_pImplementation(new PictureImplementation(pData, nSize, nFormat, pOwner))
{
}

Picture::~Picture()
{
    // Frees the copied image bytes too, so pointers from GetData and references from
    // GetMetafileFrame end here.
    delete m_pImplementation;
}

uint16_t Picture::GetX() const
{
    return m_pImplementation->m_nX;
}

uint16_t Picture::GetY() const
{
    return m_pImplementation->m_nY;
}

uint16_t Picture::GetSubX() const
{
    return m_pImplementation->m_nSubX;
}

uint16_t Picture::GetSubY() const
{
    return m_pImplementation->m_nSubY;
}

uint16_t Picture::GetWidth() const
{
    return m_pImplementation->m_nWidth;
}

uint16_t Picture::GetHeight() const
{
    return m_pImplementation->m_nHeight;
}

bool Picture::SetX(uint16_t nX)
{
    m_pImplementation->m_nX = nX;
    return true;
}

bool Picture::SetY(uint16_t nY)
{
    m_pImplementation->m_nY = nY;
    return true;
}

void Picture::SetSubX(uint16_t nSubX)
{
    m_pImplementation->m_nSubX = nSubX;
}

void Picture::SetSubY(uint16_t nSubY)
{
    m_pImplementation->m_nSubY = nSubY;
}

void Picture::SetWidth(uint16_t nWidth)
{
    m_pImplementation->m_nWidth = nWidth;
}

void Picture::SetHeight(uint16_t nHeight)
{
    m_pImplementation->m_nHeight = nHeight;
}

const uint8_t* Picture::GetData() const
{
    return m_pImplementation->m_data.data();
}

uint32_t Picture::GetDataSize() const
{
    // The cast loses nothing: the constructor took the byte count as a uint32_t and the vector is
    // not resized afterwards.
    return static_cast<uint32_t>(m_pImplementation->m_data.size());
}

uint32_t Picture::GetFormat() const
{
    return m_pImplementation->m_nFormat;
}

bool Picture::IsMetafileFormat(uint32_t nFormat)
{
    return nFormat == FORMAT_EMF || nFormat == FORMAT_WMF || nFormat == FORMAT_PICT;
}

const MetafileFrame& Picture::GetMetafileFrame() const
{
    // Returns the stored frame itself, so a later SetMetafileFrame shows through a reference
    // already held.
    return m_pImplementation->m_metafileFrame;
}

void Picture::SetMetafileFrame(const MetafileFrame& frame)
{
    // The format is not tested here; callers can ask IsMetafileFormat first.
    m_pImplementation->m_metafileFrame = frame;
}

}  // namespace Ledgerkite
