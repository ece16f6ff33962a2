/*
 * Carries out the operations on one sheet, whose state sits in its WorksheetImplementation: sizes
 * by line, a cell table and an array of owned pictures. Inserting or deleting a line updates those
 * three in turn, through helpers that serve columns and rows alike. Cells come into being on
 * lookup, so reading a position also fills it. Names go through the workbook's index, which has to
 * change together with the stored name. A picture is read from disk, recognised by its content and
 * handed to the implementation, which then owns it.
 */
#include "model/Worksheet.h"

#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "model/Cell.h"
#include "model/Coordinate.h"
#include "model/JpegLoader.h"
#include "model/Picture.h"
#include "model/PngLoader.h"
#include "model/Workbook.h"
#include "model/WorkbookImplementation.h"
#include "model/WorksheetImplementation.h"

namespace Ledgerkite {

namespace {

// Same type as the implementation's width and height maps, so a rebuilt map can be assigned
// straight back. Keys are column or row indexes, values are pixels.
typedef std::map<uint16_t, uint16_t> LineSizeMap;
// Choosing between the X and Y accessors lets one routine move pictures for columns and for rows.
typedef uint16_t (Picture::*PictureLineGetter)() const;
typedef bool (Picture::*PictureLineSetter)(uint16_t);

// The largest value a picture's X or Y can hold: it cannot move on, so an
// insertion removes such a picture like one on the last line.
const uint16_t LAST_PICTURE_LINE = std::numeric_limits<uint16_t>::max();

// The sizes with the size of nDroppedLine gone and every line from
// nFirstMovedLine on moved by nStep. Rebuilt rather than rekeyed in place, so
// no entry is ever visited twice.
LineSizeMap ShiftSizes(const LineSizeMap& sizeMap, uint16_t nDroppedLine, uint32_t nFirstMovedLine, int nStep)
{
    LineSizeMap shifted;
    for (const LineSizeMap::value_type& entry : sizeMap) {
        // Dropped before the shift is computed, so an insertion never moves the last line: row
        // 65535 plus 1 would wrap to 0.
        if (entry.first == nDroppedLine)
            continue;
        // Inserting at 3 turns key 3 into 4 and leaves 2 alone; deleting 3 turns 4 into 3, which
        // is free because the old 3 was dropped.
        const uint16_t nNewLine =
            entry.first >= nFirstMovedLine ? static_cast<uint16_t>(entry.first + nStep) : entry.first;
        // The shift keeps the keys ascending and distinct, so the end is the right hint and each
        // entry goes in without a search.
        shifted.emplace_hint(shifted.end(), nNewLine, entry.second);
    }
    return shifted;
}

// After inserting a line at nLine: later lines move on by one and the size of
// nLastLine falls off.
LineSizeMap ShiftSizesForInsert(const LineSizeMap& sizeMap, uint16_t nLine, uint16_t nLastLine)
{
    return ShiftSizes(sizeMap, nLastLine, nLine, 1);
}

LineSizeMap ShiftSizesForDelete(const LineSizeMap& sizeMap, uint16_t nLine)
{
    return ShiftSizes(sizeMap, nLine, static_cast<uint32_t>(nLine) + 1, -1);
}

// Keeps the pictures in array order, deleting those bRemove picks and
// moving the others' line (X or Y) by nStep when bMove picks them.
template <typename RemovePredicate, typename MovePredicate>
void ShiftPictures(std::vector<Picture*>& pPictureVector, PictureLineGetter pGet, PictureLineSetter pSet,
                   int nStep, RemovePredicate bRemove, MovePredicate bMove)
{
    std::vector<Picture*> pKeptVector;
    // Reserving before the first deletion means no push_back has to allocate, so an allocation
    // failure cannot leave the sheet's array holding pictures already deleted.
    pKeptVector.reserve(pPictureVector.size());
    for (Picture* pPicture : pPictureVector) {
        const uint16_t nLine = (pPicture->*pGet)();
        // Removal is tested first because a picture on the last line also satisfies the
        // insertion's move test. Both tests see the position from before the move.
        if (bRemove(nLine)) {
            delete pPicture;
            continue;
        }
        if (bMove(nLine))
            (pPicture->*pSet)(static_cast<uint16_t>(nLine + nStep));
        pKeptVector.push_back(pPicture);
    }
    pPictureVector.swap(pKeptVector);
}

// Two values are removed because a picture's X may lie beyond the last column: on a column
// insertion 255 and 65535 go, while an X of 300 is passed on as 301. For rows the two values
// coincide.
void ShiftPicturesForInsert(std::vector<Picture*>& pPictureVector, PictureLineGetter pGet,
                            PictureLineSetter pSet, uint16_t nLine, uint16_t nLastLine)
{
    ShiftPictures(
        pPictureVector, pGet, pSet, 1,
        [nLastLine](uint16_t n) { return n == nLastLine || n == LAST_PICTURE_LINE; },
        [nLine](uint16_t n) { return n >= nLine; });
}

void ShiftPicturesForDelete(std::vector<Picture*>& pPictureVector, PictureLineGetter pGet,
                            PictureLineSetter pSet, uint16_t nLine)
{
    ShiftPictures(
        pPictureVector, pGet, pSet, -1, [nLine](uint16_t n) { return n == nLine; },
        [nLine](uint16_t n) { return n > nLine; });
}

// Closes the file on every return path. unique_ptr does not call its deleter for a null pointer,
// so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* pFile) const { std::fclose(pFile); }
};

// The whole file, or false when it cannot be opened, measured or read in
// full (a directory, a file that shrank) or holds 4 GiB or more.
bool ReadWholeFile(const char* szPath, std::vector<uint8_t>& bytes)
{
    std::unique_ptr<std::FILE, FileCloser> pFile(std::fopen(szPath, "rb"));
    if (!pFile || std::fseek(pFile.get(), 0, SEEK_END) != 0)
        return false;
    const long nSize = std::ftell(pFile.get());
    // The sign is tested before the cast, as ftell reports failure with -1. Seeking back to the
    // start is needed because measuring left the position at the end.
    if (nSize < 0 || static_cast<unsigned long>(nSize) > std::numeric_limits<uint32_t>::max() ||
        std::fseek(pFile.get(), 0, SEEK_SET) != 0)
        return false;
    bytes.resize(static_cast<size_t>(nSize));
    // An empty file succeeds with no bytes: zero are asked for and zero are read.
    return std::fread(bytes.data(), 1, bytes.size(), pFile.get()) == bytes.size();
}

}  // namespace

Worksheet::Worksheet(Workbook* pOwner) : m_pImplementation(new WorksheetImplementation(this, pOwner))
{
}

Worksheet::~Worksheet()
{
    delete m_pImplementation;
}

const char* Worksheet::GetName() const
{
    return m_pImplementation->m_sName.c_str();
}

// The text is copied first, so it may be the pointer GetName returned. Passing this worksheet as
// the exception lets it be given its current name again. The index is updated while m_sName still
// holds the old name, which is the key to remove.
bool Worksheet::SetName(const char* szName)
{
    const std::string sName(szName);
    WorkbookImplementation* pWorkbook = m_pImplementation->GetWorkbook()->GetImplementation();
    if (pWorkbook->IsWorksheetNameTaken(sName, this))
        return false;
    pWorkbook->RenameWorksheet(this, m_pImplementation->m_sName, sName);
    m_pImplementation->m_sName = sName;
    return true;
}

// Uses find rather than the subscript operator, so asking for a width never stores an entry.
uint16_t Worksheet::GetColumnWidth(uint16_t nColumn) const
{
    const LineSizeMap::const_iterator it = m_pImplementation->m_columnWidthMap.find(nColumn);
    return it != m_pImplementation->m_columnWidthMap.end() ? it->second : DEFAULT_COLUMN_WIDTH;
}

void Worksheet::SetColumnWidth(uint16_t nColumn, uint16_t nWidth)
{
    if (nColumn <= MAX_COLUMN)
        m_pImplementation->m_columnWidthMap[nColumn] = nWidth;
}

uint16_t Worksheet::GetRowHeight(uint16_t nRow) const
{
    const LineSizeMap::const_iterator it = m_pImplementation->m_rowHeightMap.find(nRow);
    return it != m_pImplementation->m_rowHeightMap.end() ? it->second : DEFAULT_ROW_HEIGHT;
}

// Needs no range check, as every uint16 value is a row.
void Worksheet::SetRowHeight(uint16_t nRow, uint16_t nHeight)
{
    m_pImplementation->m_rowHeightMap[nRow] = nHeight;
}

void Worksheet::InsertColumn(uint16_t nColumn)
{
    if (nColumn > MAX_COLUMN)
        return;
    WorksheetImplementation& sheet = *m_pImplementation;
    sheet.m_columnWidthMap = ShiftSizesForInsert(sheet.m_columnWidthMap, nColumn, MAX_COLUMN);
    // The table returns the cells that lost their place; they live in the pool, so DeleteCells has
    // to destroy them, not a plain delete.
    sheet.DeleteCells(sheet.m_cellTable.InsertColumn(nColumn, MAX_COLUMN));
    ShiftPicturesForInsert(sheet.m_pPictureVector, &Picture::GetX, &Picture::SetX, nColumn, MAX_COLUMN);
}

void Worksheet::DeleteColumn(uint16_t nColumn)
{
    if (nColumn > MAX_COLUMN)
        return;
    WorksheetImplementation& sheet = *m_pImplementation;
    sheet.m_columnWidthMap = ShiftSizesForDelete(sheet.m_columnWidthMap, nColumn);
    sheet.DeleteCells(sheet.m_cellTable.DeleteColumn(nColumn));
    ShiftPicturesForDelete(sheet.m_pPictureVector, &Picture::GetX, &Picture::SetX, nColumn);
}

void Worksheet::InsertRow(uint16_t nRow)
{
    WorksheetImplementation& sheet = *m_pImplementation;
    sheet.m_rowHeightMap = ShiftSizesForInsert(sheet.m_rowHeightMap, nRow, MAX_ROW);
    sheet.DeleteCells(sheet.m_cellTable.InsertRow(nRow, MAX_ROW));
    ShiftPicturesForInsert(sheet.m_pPictureVector, &Picture::GetY, &Picture::SetY, nRow, MAX_ROW);
}

void Worksheet::DeleteRow(uint16_t nRow)
{
    WorksheetImplementation& sheet = *m_pImplementation;
    sheet.m_rowHeightMap = ShiftSizesForDelete(sheet.m_rowHeightMap, nRow);
    sheet.DeleteCells(sheet.m_cellTable.DeleteRow(nRow));
    ShiftPicturesForDelete(sheet.m_pPictureVector, &Picture::GetY, &Picture::SetY, nRow);
}

// Looks before creating, because CreateCell adds a cell without checking for one at that position.
Cell* Worksheet::GetCell(uint16_t nColumn, uint16_t nRow)
{
    if (nColumn > MAX_COLUMN)
        return nullptr;
    Cell* pCell = m_pImplementation->m_cellTable.Find(nColumn, nRow);
    return pCell != nullptr ? pCell : m_pImplementation->CreateCell(nColumn, nRow);
}

// The parsed coordinate is owned here and freed on return. Its column still passes GetCell's range
// check, so a reference can parse and yet give null.
Cell* Worksheet::GetCellByAddress(const char* szAddress)
{
    std::unique_ptr<Coordinate> pCoordinate(ParseCoordinate(szAddress));
    return pCoordinate ? GetCell(pCoordinate->nX, pCoordinate->nY) : nullptr;
}

uint16_t Worksheet::GetNumPicture() const
{
    // AppendPicture stops at 65535 pictures, so the cast loses nothing.
    return static_cast<uint16_t>(m_pImplementation->m_pPictureVector.size());
}

Picture* Worksheet::GetPictureByIndex(uint16_t nIndex) const
{
    return nIndex < m_pImplementation->m_pPictureVector.size() ? m_pImplementation->m_pPictureVector[nIndex]
                                                               : nullptr;
}

void Worksheet::PurgePicture(uint16_t nIndex)
{
    std::vector<Picture*>& pPictureVector = m_pImplementation->m_pPictureVector;
    if (nIndex >= pPictureVector.size())
        return;
    delete pPictureVector[nIndex];
    pPictureVector.erase(pPictureVector.begin() + nIndex);
}

Picture* Worksheet::CreatePicture(const char* szPath)
{
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(szPath, bytes))
        return nullptr;
    // Fits, as ReadWholeFile refuses anything larger than a uint32 can count.
    const uint32_t nSize = static_cast<uint32_t>(bytes.size());

    JpegLoader jpegLoader;
    PngLoader pngLoader;
    uint32_t nFormat = Picture::FORMAT_JPEG;
    // The content decides the format, not the file's extension: PNG is tried only once the JPEG
    // loader has returned null.
    const ImageInfo* pImageInfo = jpegLoader.Load(bytes.data(), nSize);
    if (pImageInfo == nullptr) {
        nFormat = Picture::FORMAT_PNG;
        pImageInfo = pngLoader.Load(bytes.data(), nSize);
    }
    if (pImageInfo == nullptr)
        return nullptr;

    // Held by the unique_ptr until the worksheet has accepted it: a refused picture is deleted on
    // return, an accepted one is released so that it has a single owner.
    std::unique_ptr<Picture> pPicture(new Picture(bytes.data(), nSize, nFormat, this));
    pPicture->SetWidth(pImageInfo->nWidth);
    pPicture->SetHeight(pImageInfo->nHeight);
    if (!m_pImplementation->AppendPicture(pPicture.get()))
        return nullptr;
    return pPicture.release();
}

}  // namespace Ledgerkite
