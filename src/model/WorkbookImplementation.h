#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Ledgerkite {

class WorkbookGlobals;
class Worksheet;

// The fields of a Workbook: its globals and its worksheets, with an index of
// the worksheets' names so that checking a name for uniqueness does not walk
// every worksheet. The index holds the worksheets of the list only, which is
// exactly whom Worksheet::SetName must not collide with.
class WorkbookImplementation {
public:
    static constexpr size_t MAX_NUM_WORKSHEET = 65535;

    WorkbookImplementation() = default;
    // Deletes the globals, then every worksheet in order.
    ~WorkbookImplementation();
    WorkbookImplementation(const WorkbookImplementation&) = delete;
    WorkbookImplementation& operator=(const WorkbookImplementation&) = delete;

    WorkbookGlobals* GetWorkbookGlobals() const { return m_pWorkbookGlobals; }
    // Deletes the globals held before and takes ownership of the new ones.
    void SetWorkbookGlobals(WorkbookGlobals* pWorkbookGlobals);

    const std::vector<Worksheet*>& GetWorksheetVector() const { return m_pWorksheetVector; }
    // The one place worksheets join the list: false (the caller keeps the
    // worksheet) when the uint16 count would not hold one more.
    bool AppendWorksheet(Worksheet* pWorksheet);
    // Deletes the worksheet at the index and removes it from the list.
    void DeleteWorksheet(size_t nIndex);
    // Deletes the globals and every worksheet, leaving neither.
    void DeleteContents();

    // Whether a worksheet of the list other than pExcept has the name.
    bool IsWorksheetNameTaken(const std::string& sName, const Worksheet* pExcept) const;
    // Keeps the name index current when a worksheet of the list is renamed;
    // nothing for a worksheet not (yet) in the list.
    void RenameWorksheet(const Worksheet* pWorksheet, const std::string& sOldName,
                         const std::string& sNewName);

    // Names a worksheet of the list as every new worksheet is named: "Sheet"
    // followed by the first number whose name no other worksheet of the list
    // has. One of the 65535 names is always free, as the list holds at most
    // 65535 worksheets.
    void GiveNewWorksheetName(Worksheet* pWorksheet);

    // The name a new worksheet is offered for number n: "Sheet" and n.
    static std::string MakeSheetName(uint32_t nNumber);

private:
    // The worksheets of the list under each name: a rename leaves a name
    // that many worksheets share (the "" of loaded ones before they are
    // named) in constant time.
    typedef std::unordered_map<std::string, std::unordered_set<const Worksheet*>> NameIndex;

    // False when the worksheet is not in the index under that name.
    bool RemoveFromNameIndex(const Worksheet* pWorksheet, const std::string& sName);

    WorkbookGlobals* m_pWorkbookGlobals = nullptr;
    std::vector<Worksheet*> m_pWorksheetVector;
    NameIndex m_worksheetNameIndex;
    // Every MakeSheetName(n) with n below this number is a name of the list,
    // so the search for a new worksheet's name can start here instead of at
    // 1; it drops again when such a name leaves the list.
    uint32_t m_nFirstUntriedSheetNumber = 1;
};

}  // namespace Ledgerkite
