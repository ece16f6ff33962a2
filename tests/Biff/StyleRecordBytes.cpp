/*
 * Makes the font and XF record bytes that style tests join into a globals substream, with the
 * shared set placed first so that the next font is index 6 and the next XF is 15.
 */
#include "Biff/StyleRecordBytes.h"

#include "Biff/BiffRecord/Font.h"
#include "Biff/BiffRecord/XF.h"
#include "Biff/XlsBuilder.h"

using namespace Ledgerkite;

namespace TestSupport {

std::vector<uint8_t> FontBytes(const std::string& sName, uint16_t dyHeight, uint16_t nColourIndex)
{
    Font font(sName, dyHeight, AUTOMATIC_COLOUR, false, false, 0, false, 0);
    // The writer takes only the colours it writes; files hold any index.
    font.GetMutableDataView().SetUint16(4, nColourIndex);
    return RecordBytes(font);
}

std::vector<uint8_t> XfBytes(uint16_t ifnt, int nFill, bool bHasXfExt)
{
    // A negative nFill gives pattern 0 with colour 64; otherwise the pattern is 1, solid, in
    // colour nFill.
    XF xf(ifnt, 0, false, 0, false, false, false, false, false, false, 0, 0, 0, 0, 0, 0, 0, 0, bHasXfExt,
          nFill < 0 ? 0 : 1, nFill < 0 ? 64 : static_cast<uint8_t>(nFill), 65);
    return RecordBytes(xf);
}

std::vector<uint8_t> FontsAndStyleXfs()
{
    std::vector<uint8_t> bytes;
    // There is no F4 because font index 4 names no record.
    for (const char* szName : {"F0", "F1", "F2", "F3", "F5"})
        bytes = Concat({bytes, FontBytes(szName)});
    for (int i = 0; i < 15; ++i)
        bytes = Concat({bytes, RecordBytes(XF(0, NO_FILL, false))});
    return bytes;
}

}  // namespace TestSupport
