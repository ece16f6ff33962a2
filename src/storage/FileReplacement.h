#pragma once

#include <cstdio>
#include <string>

#include <sys/stat.h>

namespace Ledgerkite {

// Gives a path new contents so that a write failing part-way (a full disk, a
// file-size limit, an I/O error) leaves the file that was there whole: the
// bytes go to a new file beside it, which takes its place by a rename once
// they are all on disk. A symbolic link keeps pointing where it did; the
// file it names is the one replaced, or created when there is none. Where a
// rename would change what the path is (a device, a FIFO, a file with
// several hard links, a file whose owner the new file cannot take, a mount
// point, a descriptor's link under /proc) or where the directory refuses a
// new file, the bytes are written in place, as opening the path for writing
// does. Until it takes the old file's place the new file is private to its
// owner.
class FileReplacement {
public:
    explicit FileReplacement(const char* szPath);
    // Without a successful Commit the new file is removed, and a replaced
    // file keeps its contents.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Where the bytes go, owned by this object; NULL when nothing can be
    // written there: a file that may not be written stays as it is. Called once.
    FILE* Open();
    // Puts the bytes written in the path's place: flushed, synced to disk,
    // closed and renamed over the old file, or closed when written in place.
    // False when any step fails; a file being replaced is then untouched,
    // one written in place holds what reached it.
    bool Commit();

private:
    FILE* OpenInPlace();
    // pReplaced is the file taken over, or NULL for a new one.
    FILE* OpenTemporary(const struct stat* pReplaced);
    // The stream over the new file's descriptor; NULL, the new file removed,
    // when none can be made.
    FILE* OpenStream(int nFileDescriptor);
    void RemoveTemporary();

    std::string m_sPath;
    // The file the path names once every link is followed.
    std::string m_sTargetPath;
    // Empty while no new file exists, and when the bytes are written in place.
    std::string m_sTemporaryPath;
    FILE* m_pFile;
};

}  // namespace Ledgerkite
