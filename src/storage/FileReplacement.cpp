#include "storage/FileReplacement.h"

#include <cerrno>
#include <cstdint>
#include <random>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace Ledgerkite {

namespace {

// Links followed before a path is taken as it is: the kernel's own limit, past
// which opening the path fails too.
const int MAX_LINK_DEPTH = 40;
// Names tried for the new file before the save gives up.
const int MAX_NAME_ATTEMPT = 64;
// As a plain open for writing creates a file: the umask applies.
const mode_t NEW_FILE_MODE = 0666;
// A file that replaces another is private until it has that file's owner and
// mode: nobody may open it meanwhile and keep reading what a 0600 file gets.
const mode_t REPLACEMENT_FILE_MODE = 0600;
const mode_t MODE_BITS = 07777;

std::string DirectoryOf(const std::string& sPath)
{
    const size_t nSlash = sPath.rfind('/');
    if (nSlash == std::string::npos)
        return ".";
    return nSlash == 0 ? "/" : sPath.substr(0, nSlash);
}

// The text of the link; false when it cannot be read or is empty.
bool ReadLink(const std::string& sPath, std::string* pText)
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t nLength = readlink(sPath.c_str(), buffer.data(), buffer.size());
        if (nLength <= 0)
            return false;
        // A result that fills the buffer may have been cut.
        if (size_t(nLength) < buffer.size()) {
            pText->assign(buffer.data(), size_t(nLength));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The path with every symbolic link at its end followed; a link that cannot be
// followed (a loop, one that cannot be read) is left as it is.
std::string FollowLinks(const std::string& sPath)
{
    std::string sTarget = sPath;
    for (int i = 0; i < MAX_LINK_DEPTH; ++i) {
        struct stat status;
        std::string sLink;
        if (lstat(sTarget.c_str(), &status) != 0 || !S_ISLNK(status.st_mode) || !ReadLink(sTarget, &sLink))
            break;
        sTarget = sLink[0] == '/' ? sLink : DirectoryOf(sTarget) + "/" + sLink;
    }
    return sTarget;
}

// A mount point (a file bind-mounted over another) cannot be renamed over.
bool IsMountPoint(const std::string& sPath)
{
    struct statx status;
    if (statx(AT_FDCWD, sPath.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE, &status) != 0)
        return false;
    return (status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
           (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
}

bool IsSameFile(const struct stat& first, const struct stat& second)
{
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// A path that can name a new file: not empty, not ending in a directory's slash.
bool NamesFile(const std::string& sPath)
{
    return !sPath.empty() && sPath.back() != '/';
}

// Opening for writing asks what truncating would: the same permissions, the
// same read-only mounts and immutable flags. Nothing is written.
bool MayWrite(const std::string& sPath)
{
    const int nFileDescriptor = open(sPath.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (nFileDescriptor < 0)
        return false;
    close(nFileDescriptor);
    return true;
}

std::string MakeTemporaryName(std::random_device& random)
{
    static const char HEX_DIGITS[] = "0123456789abcdef";
    const uint64_t nNumber = (uint64_t(random()) << 32) | random();
    std::string sName = ".save-";
    for (int nShift = 60; nShift >= 0; nShift -= 4)
        sName += HEX_DIGITS[(nNumber >> nShift) & 0xF];
    return sName + ".tmp";
}

// The replacement belongs to whoever owned the file it replaces, or it is not
// made: a file of another owner handed to this process would lock that owner
// out of it.
bool KeepOwner(int nFileDescriptor, const struct stat& replaced)
{
    struct stat status;
    if (fstat(nFileDescriptor, &status) != 0)
        return false;
    if (status.st_uid == replaced.st_uid && status.st_gid == replaced.st_gid)
        return true;
    return fchown(nFileDescriptor, replaced.st_uid, replaced.st_gid) == 0;
}

}  // namespace

FileReplacement::FileReplacement(const char* szPath) : m_sPath(szPath), m_pFile(nullptr)
{
}

FileReplacement::~FileReplacement()
{
    if (m_pFile != nullptr)
        fclose(m_pFile);
    RemoveTemporary();
}

FILE* FileReplacement::Open()
{
    m_sTargetPath = FollowLinks(m_sPath);
    // What the kernel reaches through the path, which the link texts do not
    // always name: /proc/self/fd/N stands for a pipe or a deleted file.
    struct stat reached;
    const bool bReached = stat(m_sPath.c_str(), &reached) == 0;
    struct stat status;
    if (lstat(m_sTargetPath.c_str(), &status) != 0) {
        // What cannot be looked at is opened as it is, and most likely refused.
        if (errno != ENOENT || !NamesFile(m_sTargetPath) || bReached)
            return OpenInPlace();
        return OpenTemporary(nullptr);
    }
    if (!bReached || !IsSameFile(reached, status) || !S_ISREG(status.st_mode) || status.st_nlink > 1 ||
        IsMountPoint(m_sTargetPath))
        return OpenInPlace();
    if (!MayWrite(m_sTargetPath))
        return nullptr;
    return OpenTemporary(&status);
}

FILE* FileReplacement::OpenInPlace()
{
    m_pFile = fopen(m_sPath.c_str(), "wb");
    return m_pFile;
}

FILE* FileReplacement::OpenTemporary(const struct stat* pReplaced)
{
    const std::string sDirectory = DirectoryOf(m_sTargetPath) + "/";
    std::random_device random;
    int nFileDescriptor = -1;
    for (int i = 0; i < MAX_NAME_ATTEMPT && nFileDescriptor < 0; ++i) {
        const std::string sTemporaryPath = sDirectory + MakeTemporaryName(random);
        nFileDescriptor = open(sTemporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                               pReplaced == nullptr ? NEW_FILE_MODE : REPLACEMENT_FILE_MODE);
        if (nFileDescriptor >= 0)
            m_sTemporaryPath = sTemporaryPath;
        else if (errno == EACCES || errno == EPERM)
            return OpenInPlace();
        else if (errno != EEXIST)
            return nullptr;
    }
    if (nFileDescriptor < 0)
        return nullptr;
    if (pReplaced == nullptr)
        return OpenStream(nFileDescriptor);
    if (!KeepOwner(nFileDescriptor, *pReplaced)) {
        close(nFileDescriptor);
        RemoveTemporary();
        return OpenInPlace();
    }
    // After the owner: a change of owner clears the set-user-ID bits.
    if (fchmod(nFileDescriptor, pReplaced->st_mode & MODE_BITS) != 0) {
        close(nFileDescriptor);
        RemoveTemporary();
        return nullptr;
    }
    return OpenStream(nFileDescriptor);
}

FILE* FileReplacement::OpenStream(int nFileDescriptor)
{
    m_pFile = fdopen(nFileDescriptor, "wb");
    if (m_pFile == nullptr) {
        close(nFileDescriptor);
        RemoveTemporary();
    }
    return m_pFile;
}

bool FileReplacement::Commit()
{
    if (m_pFile == nullptr)
        return false;
    FILE* pFile = m_pFile;
    m_pFile = nullptr;
    if (m_sTemporaryPath.empty())
        return fclose(pFile) == 0;
    const bool bOnDisk = fflush(pFile) == 0 && fsync(fileno(pFile)) == 0;
    const bool bClosed = fclose(pFile) == 0;
    if (!bOnDisk || !bClosed || rename(m_sTemporaryPath.c_str(), m_sTargetPath.c_str()) != 0) {
        RemoveTemporary();
        return false;
    }
    m_sTemporaryPath.clear();
    return true;
}

void FileReplacement::RemoveTemporary()
{
    if (m_sTemporaryPath.empty())
        return;
    unlink(m_sTemporaryPath.c_str());
    m_sTemporaryPath.clear();
}

}  // namespace Ledgerkite
