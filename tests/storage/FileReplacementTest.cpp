#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TestSupport.h"
#include "storage/FileReplacement.h"

using namespace Ledgerkite;

namespace {

const std::vector<uint8_t> OLD_BYTES = {'o', 'l', 'd', '\n'};
const uid_t UNPRIVILEGED_ID = TestSupport::UNPRIVILEGED_ID;

std::vector<uint8_t> NewBytes(size_t nSize)
{
    std::vector<uint8_t> bytes(nSize);
    for (size_t i = 0; i < nSize; ++i)
        bytes[i] = uint8_t(i * 7 + 3);
    return bytes;
}

// Writes the bytes through a replacement of the path; false when any step fails.
bool Replace(const std::string& sPath, const std::vector<uint8_t>& bytes)
{
    FileReplacement replacement(sPath.c_str());
    FILE* pFile = replacement.Open();
    if (pFile == nullptr)
        return false;
    if (fwrite(bytes.data(), 1, bytes.size(), pFile) != bytes.size())
        return false;
    return replacement.Commit();
}

struct stat Status(const std::string& sPath)
{
    struct stat status = {};
    EXPECT_EQ(lstat(sPath.c_str(), &status), 0) << sPath;
    return status;
}

std::string ReadLinkText(const std::string& sPath)
{
    return std::filesystem::read_symlink(sPath).string();
}

// A fresh directory that every user may enter, removed with the fixture.
class FileReplacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int nCount = 0;
        m_sDirectory = TestSupport::TemporaryPath("replace-" + std::to_string(++nCount));
        std::filesystem::create_directory(m_sDirectory);
        chmod(m_sDirectory.c_str(), 0777);
        // The temporary directory's own root is private to its owner.
        chmod(std::filesystem::path(m_sDirectory).parent_path().c_str(), 0755);
    }
    void TearDown() override
    {
        chmod(m_sDirectory.c_str(), 0777);
        std::filesystem::remove_all(m_sDirectory);
    }
    std::string PathOf(const std::string& sName) const { return m_sDirectory + "/" + sName; }
    std::vector<std::string> Entries() const { return TestSupport::DirectoryEntries(m_sDirectory); }
    void WriteOld(const std::string& sName, mode_t nMode)
    {
        TestSupport::WriteFile(PathOf(sName), OLD_BYTES);
        ASSERT_EQ(chmod(PathOf(sName).c_str(), nMode), 0);
    }

    std::string m_sDirectory;
};

}  // namespace

// A replaced file is a new file in the old one's place: new inode, the old
// mode (whatever the umask), and nothing else left in the directory.
TEST_F(FileReplacementTest, ReplacingKeepsTheModeAndLeavesNoOtherFile)
{
    for (mode_t nMode : {mode_t(0600), mode_t(0640), mode_t(0755), mode_t(0604)}) {
        WriteOld("book.xls", nMode);
        const ino_t nOldInode = Status(PathOf("book.xls")).st_ino;
        const std::vector<uint8_t> bytes = NewBytes(100000);
        ASSERT_TRUE(Replace(PathOf("book.xls"), bytes));
        EXPECT_EQ(TestSupport::ReadFile(PathOf("book.xls")), bytes);
        const struct stat status = Status(PathOf("book.xls"));
        EXPECT_EQ(status.st_mode & 07777, nMode);
        EXPECT_NE(status.st_ino, nOldInode);
        EXPECT_EQ(Entries(), std::vector<std::string>{"book.xls"});
    }
}

// A new file takes its mode from the umask, as opening for writing gives it.
TEST_F(FileReplacementTest, NewFileTakesTheUmask)
{
    for (mode_t nUmask : {mode_t(022), mode_t(077), mode_t(002)}) {
        const mode_t nPrevious = umask(nUmask);
        const bool bReplaced = Replace(PathOf("new.xls"), NewBytes(10));
        umask(nPrevious);
        ASSERT_TRUE(bReplaced);
        EXPECT_EQ(Status(PathOf("new.xls")).st_mode & 07777, 0666 & ~nUmask);
        EXPECT_EQ(Entries(), std::vector<std::string>{"new.xls"});
        std::remove(PathOf("new.xls").c_str());
    }
}

// A link keeps pointing where it did; the file it names is replaced, next to
// itself, or created when the link dangles.
TEST_F(FileReplacementTest, LinksKeepPointingAtTheFileReplaced)
{
    std::filesystem::create_directory(PathOf("target"));
    WriteOld("target/book.xls", 0640);
    ASSERT_EQ(symlink("target/book.xls", PathOf("relative").c_str()), 0);
    ASSERT_EQ(symlink(PathOf("relative").c_str(), PathOf("absolute-to-link").c_str()), 0);
    ASSERT_EQ(symlink("target/missing.xls", PathOf("dangling").c_str()), 0);
    const std::vector<std::string> entries = {"absolute-to-link", "dangling", "relative", "target"};
    const struct {
        const char* szLink;
        const char* szTarget;
    } cases[] = {
        {"relative", "target/book.xls"},
        {"absolute-to-link", "target/book.xls"},
        {"dangling", "target/missing.xls"},
    };
    for (const auto& c : cases) {
        const std::string sLinkText = ReadLinkText(PathOf(c.szLink));
        struct stat before = {};
        const bool bTargetExists = stat(PathOf(c.szTarget).c_str(), &before) == 0;
        const std::vector<uint8_t> bytes = NewBytes(5000 + std::string(c.szLink).size());
        ASSERT_TRUE(Replace(PathOf(c.szLink), bytes)) << c.szLink;
        EXPECT_TRUE(S_ISLNK(Status(PathOf(c.szLink)).st_mode)) << c.szLink;
        EXPECT_EQ(ReadLinkText(PathOf(c.szLink)), sLinkText) << c.szLink;
        EXPECT_EQ(TestSupport::ReadFile(PathOf(c.szTarget)), bytes) << c.szLink;
        EXPECT_TRUE(S_ISREG(Status(PathOf(c.szTarget)).st_mode)) << c.szLink;
        if (bTargetExists) {
            EXPECT_NE(Status(PathOf(c.szTarget)).st_ino, before.st_ino) << c.szLink;
        }
        EXPECT_EQ(Entries(), entries) << c.szLink;
    }
    EXPECT_EQ(Status(PathOf("target/book.xls")).st_mode & 07777, 0640u);
    EXPECT_EQ(TestSupport::DirectoryEntries(PathOf("target")),
              (std::vector<std::string>{"book.xls", "missing.xls"}));
}

// Where a rename would change what the path is, the bytes go into the file
// itself: a second name of a hard link sees them, a FIFO's reader gets them.
TEST_F(FileReplacementTest, HardLinksAndFifosAreWrittenInPlace)
{
    WriteOld("book.xls", 0644);
    ASSERT_EQ(link(PathOf("book.xls").c_str(), PathOf("second-name.xls").c_str()), 0);
    const ino_t nInode = Status(PathOf("book.xls")).st_ino;
    const std::vector<uint8_t> bytes = NewBytes(70000);
    ASSERT_TRUE(Replace(PathOf("book.xls"), bytes));
    EXPECT_EQ(Status(PathOf("book.xls")).st_ino, nInode);
    EXPECT_EQ(TestSupport::ReadFile(PathOf("second-name.xls")), bytes);

    ASSERT_EQ(mkfifo(PathOf("fifo").c_str(), 0644), 0);
    std::vector<uint8_t> received;
    std::thread reader([&] { received = TestSupport::ReadFile(PathOf("fifo")); });
    const bool bWritten = Replace(PathOf("fifo"), bytes);
    reader.join();
    EXPECT_TRUE(bWritten);
    EXPECT_EQ(received, bytes);
    EXPECT_TRUE(S_ISFIFO(Status(PathOf("fifo")).st_mode));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"book.xls", "fifo", "second-name.xls"}));
}

// A descriptor's link under /proc names no path a rename could replace: its
// text is "pipe:[N]" for a pipe and "PATH (deleted)" for a removed file.
TEST_F(FileReplacementTest, DescriptorLinksAreWrittenInPlace)
{
    const std::vector<uint8_t> bytes = NewBytes(70000);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    std::vector<uint8_t> received;
    std::thread reader([&] {
        std::vector<uint8_t> buffer(4096);
        for (ssize_t nRead; (nRead = read(pipeFds[0], buffer.data(), buffer.size())) > 0;)
            received.insert(received.end(), buffer.begin(), buffer.begin() + nRead);
    });
    const bool bPipeWritten = Replace("/proc/self/fd/" + std::to_string(pipeFds[1]), bytes);
    close(pipeFds[1]);
    reader.join();
    close(pipeFds[0]);
    EXPECT_TRUE(bPipeWritten);
    EXPECT_EQ(received, bytes);

    const int nRemovedFile = open(PathOf("open.xls").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(nRemovedFile, 0);
    ASSERT_EQ(unlink(PathOf("open.xls").c_str()), 0);
    EXPECT_TRUE(Replace("/proc/self/fd/" + std::to_string(nRemovedFile), bytes));
    struct stat status = {};
    ASSERT_EQ(fstat(nRemovedFile, &status), 0);
    EXPECT_EQ(size_t(status.st_size), bytes.size());
    EXPECT_EQ(Entries(), std::vector<std::string>{});
    close(nRemovedFile);
}

// A file bind-mounted over another cannot be renamed over: it is written in
// place, and the file mounted there gets the bytes.
TEST_F(FileReplacementTest, BindMountedFileIsWrittenInPlace)
{
    WriteOld("source.xls", 0644);
    WriteOld("mounted.xls", 0644);
    if (mount(PathOf("source.xls").c_str(), PathOf("mounted.xls").c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "no bind mount here: " << std::strerror(errno);
    const std::vector<uint8_t> bytes = NewBytes(70000);
    const bool bWritten = Replace(PathOf("mounted.xls"), bytes);
    const std::vector<std::string> entries = Entries();
    ASSERT_EQ(umount(PathOf("mounted.xls").c_str()), 0);
    EXPECT_TRUE(bWritten);
    EXPECT_EQ(TestSupport::ReadFile(PathOf("source.xls")), bytes);
    EXPECT_EQ(TestSupport::ReadFile(PathOf("mounted.xls")), OLD_BYTES);
    EXPECT_EQ(entries, (std::vector<std::string>{"mounted.xls", "source.xls"}));
}

TEST_F(FileReplacementTest, PathsThatCannotBeWrittenGiveFalse)
{
    // A full disk fails once the buffer is flushed. Tried by a user who cannot
    // create files in /dev, so that no fault here can replace the device.
    EXPECT_EQ(TestSupport::RunUnprivileged([] { return Replace("/dev/full", NewBytes(10)) ? 1 : 0; }), 0);
    for (const std::string& sPath :
         {PathOf("missing/book.xls"), m_sDirectory, m_sDirectory + "/", std::string()})
        EXPECT_FALSE(Replace(sPath, NewBytes(10))) << sPath;
    ASSERT_EQ(symlink("loop-b", PathOf("loop-a").c_str()), 0);
    ASSERT_EQ(symlink("loop-a", PathOf("loop-b").c_str()), 0);
    EXPECT_FALSE(Replace(PathOf("loop-a"), NewBytes(10)));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"loop-a", "loop-b"}));
}

// Writes that fail part-way (a file-size limit, with the signal it raises
// ignored) leave the old file as it was and no new file beside it.
TEST_F(FileReplacementTest, WriteFailingPartWayKeepsTheOldFile)
{
    WriteOld("book.xls", 0640);
    const int nStatus = TestSupport::RunInChildProcess([&] {
        const struct rlimit limit = {64 * 1024, 64 * 1024};
        if (signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 100;
        FileReplacement replacement(PathOf("book.xls").c_str());
        FILE* pFile = replacement.Open();
        if (pFile == nullptr)
            return 101;
        const std::vector<uint8_t> bytes = NewBytes(200000);
        // The buffer may take the bytes; then the flush fails.
        const bool bWritten = fwrite(bytes.data(), 1, bytes.size(), pFile) == bytes.size();
        return bWritten && replacement.Commit() ? 1 : 0;
    });
    EXPECT_EQ(nStatus, 0);
    EXPECT_EQ(TestSupport::ReadFile(PathOf("book.xls")), OLD_BYTES);
    EXPECT_EQ(Status(PathOf("book.xls")).st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"book.xls"});
}

// Without a commit, or when the rename fails, the new file goes and the old
// one stays.
TEST_F(FileReplacementTest, NoCommitOrAFailedRenameRemovesTheNewFile)
{
    WriteOld("book.xls", 0644);
    {
        FileReplacement replacement(PathOf("book.xls").c_str());
        FILE* pFile = replacement.Open();
        ASSERT_NE(pFile, nullptr);
        fputs("abandoned", pFile);
        EXPECT_EQ(Entries().size(), 2u);
    }
    EXPECT_EQ(TestSupport::ReadFile(PathOf("book.xls")), OLD_BYTES);
    EXPECT_EQ(Entries(), std::vector<std::string>{"book.xls"});

    FileReplacement replacement(PathOf("book.xls").c_str());
    FILE* pFile = replacement.Open();
    ASSERT_NE(pFile, nullptr);
    fputs("renamed over a directory", pFile);
    // A directory can take no file's place.
    std::remove(PathOf("book.xls").c_str());
    std::filesystem::create_directory(PathOf("book.xls"));
    EXPECT_FALSE(replacement.Commit());
    EXPECT_FALSE(replacement.Commit());
    EXPECT_EQ(Entries(), std::vector<std::string>{"book.xls"});
}

// Permissions as a plain open for writing meets them: a file that may not be
// written stays as it is, even in a directory that would take a new file; a
// directory that refuses a new file gets its file written in place.
TEST_F(FileReplacementTest, PermissionsAreThoseOfWritingThePath)
{
    WriteOld("read-only.xls", 0444);
    // The writer's own file: only its mode forbids writing.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(PathOf("read-only.xls").c_str(), UNPRIVILEGED_ID, UNPRIVILEGED_ID), 0);
    }
    std::filesystem::create_directory(PathOf("closed"));
    WriteOld("closed/book.xls", 0666);
    ASSERT_EQ(chmod(PathOf("closed").c_str(), 0555), 0);
    const ino_t nInode = Status(PathOf("closed/book.xls")).st_ino;
    const std::vector<uint8_t> bytes = NewBytes(3000);
    EXPECT_EQ(TestSupport::RunUnprivileged([&] {
                  const bool bReadOnlyRefused = !Replace(PathOf("read-only.xls"), bytes);
                  const bool bClosedWritten = Replace(PathOf("closed/book.xls"), bytes);
                  const bool bNewRefused = !Replace(PathOf("closed/new.xls"), bytes);
                  return bReadOnlyRefused && bClosedWritten && bNewRefused ? 0 : 1;
              }),
              0);
    EXPECT_EQ(TestSupport::ReadFile(PathOf("read-only.xls")), OLD_BYTES);
    EXPECT_EQ(TestSupport::ReadFile(PathOf("closed/book.xls")), bytes);
    EXPECT_EQ(Status(PathOf("closed/book.xls")).st_ino, nInode);
    EXPECT_EQ(TestSupport::DirectoryEntries(PathOf("closed")), std::vector<std::string>{"book.xls"});
    EXPECT_EQ(Entries(), (std::vector<std::string>{"closed", "read-only.xls"}));
}

// The replacement keeps the old file's owner; where it cannot (another
// owner's file, writable by this user), the file is written in place.
TEST_F(FileReplacementTest, OwnerIsKept)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "files of another owner need the superuser to be made";
    WriteOld("theirs.xls", 0640);
    ASSERT_EQ(chown(PathOf("theirs.xls").c_str(), UNPRIVILEGED_ID, UNPRIVILEGED_ID), 0);
    const std::vector<uint8_t> bytes = NewBytes(4000);
    ASSERT_TRUE(Replace(PathOf("theirs.xls"), bytes));
    struct stat status = Status(PathOf("theirs.xls"));
    EXPECT_EQ(status.st_uid, UNPRIVILEGED_ID);
    EXPECT_EQ(status.st_gid, UNPRIVILEGED_ID);
    EXPECT_EQ(status.st_mode & 07777, 0640u);

    WriteOld("ours.xls", 0666);
    const ino_t nInode = Status(PathOf("ours.xls")).st_ino;
    EXPECT_EQ(TestSupport::RunUnprivileged([&] { return Replace(PathOf("ours.xls"), bytes) ? 0 : 1; }), 0);
    status = Status(PathOf("ours.xls"));
    EXPECT_EQ(status.st_ino, nInode);
    EXPECT_EQ(status.st_uid, 0u);
    EXPECT_EQ(TestSupport::ReadFile(PathOf("ours.xls")), bytes);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"ours.xls", "theirs.xls"}));
}
