/*
 * Builds sound compound files in memory, damages copies of them in known or random ways, and
 * checks how CompoundFile::Load and a later look-up and read behave. DamageCases pairs each damage
 * with its expected result; the tests apply one to a fresh copy, write it to a temporary file and
 * pass the path to LoadDamaged, which turns the behaviour into an Outcome. Two tests let failed
 * checks throw, the other two install a handler that lets the code run on past them. The damages
 * rely on the exact layout of the base image, so its streams, their sizes and their order must
 * stay in step with the table.
 */
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CarryOnAfterFailedChecks.h"
#include "CompoundFileImage.h"
#include "storage/CompoundFile.h"
#include "storage/Stream.h"

using namespace Ledgerkite;
using StorageTest::CompoundFileImage;
using StorageTest::Pattern;

namespace {

enum Outcome {
    REFUSED,  // Load returns false
    THROWS,   // Load fails a check
    LOADS,    // Load returns true and every look-up and read ends
    ANY,      // any of the above, but never a crash, a hang or another exception
};

// EITHER means the case makes no claim about the look-up. It is also the value the tests start
// from, and it stays when the load does not return true.
enum WorkbookLookup { FOUND, ABSENT, EITHER };

// Chain damages count from here: WORKBOOK_START + 5 is the sixth sector of the stream. A change to
// what MakeBaseImage creates can move the stream and must be matched here.
const int32_t WORKBOOK_START = 20;

// A sound file to damage: a long "Workbook" (118 sectors from sector 20),
// a short stream and three more entries, so the directory has two sectors.
CompoundFileImage MakeBaseImage()
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    // 60000 bytes lie above the short-stream cutoff of 4096, so the stream gets a chain of its own
    // in the regular sectors: 60000 / 512 rounds up to 118.
    const std::vector<uint8_t> workbook = Pattern(60000, 1);
    compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM)
        ->Write(uint32_t(workbook.size()), workbook.data());
    // 300 bytes lie below the cutoff, so this stream goes to the short-sector store and the image
    // also has a short SAT to damage.
    const std::vector<uint8_t> small = Pattern(300, 2);
    compoundFile.CreateStream("Short", Stream::TYPE_STREAM)->Write(uint32_t(small.size()), small.data());
    // With the root as entry 0, "Workbook" as 1 and "Short" as 2, these become entries 3 to 5. Six
    // entries at four to a sector take two sectors, which is why the damages that loop over the
    // whole directory run to entry 8.
    for (const char* szName : {"One", "Two", "Six"})
        compoundFile.CreateStream(szName, Stream::TYPE_STREAM);
    return CompoundFileImage::FromContainer(compoundFile, "damage-base");
}

// A file large enough to need one MSAT sector.
CompoundFileImage MakeMasterImage()
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    // The header has room for 109 SAT sectors, which cover 109 * 128 = 13952 sectors. This stream
    // alone takes 14063, so a 110th SAT sector is needed and its number has to go into an MSAT
    // sector.
    const std::vector<uint8_t> workbook = Pattern(7200000, 3);
    compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM)
        ->Write(uint32_t(workbook.size()), workbook.data());
    return CompoundFileImage::FromContainer(compoundFile, "damage-master");
}

// One row of the damage table. The label also names the temporary file and is printed when an
// expectation fails, so it must be unique and fit for a file name.
struct DamageCase {
    const char* szLabel;
    bool bMasterImage;
    // Changes the image in place, so it must be given a copy and not the shared base.
    std::function<void(CompoundFileImage&)> damage;
    Outcome eOutcome;
    // Has a meaning only with LOADS; in rows that are refused or throw, no look-up takes place and
    // the value must be EITHER.
    WorkbookLookup eLookup;
};

// Expects nSize to be no larger than the image: resize would otherwise add zeros instead of
// cutting.
void Truncate(CompoundFileImage& image, size_t nSize)
{
    image.Bytes().resize(nSize);
}

// For the 32-bit fields only; the type (one byte) and the name length (two bytes) would spill into
// their neighbours. The entry is found through the SAT, so its directory chain must still be sound
// when this is called.
void SetEntryField(CompoundFileImage& image, int nEntry, size_t nField, uint32_t nValue)
{
    image.SetUint32(image.GetEntryOffset(nEntry) + nField, nValue);
}

// Follows the SAT until an entry is negative, the end-of-chain mark. The chain must still be
// sound: on a looped one this would not end.
int32_t LastWorkbookSector(const CompoundFileImage& image)
{
    int32_t nSectorId = WORKBOOK_START;
    while (image.GetSatEntry(nSectorId) >= 0)
        nSectorId = image.GetSatEntry(nSectorId);
    return nSectorId;
}

// The standard fixes the output of mt19937 for a given seed, so a failing seed gives the same
// bytes again on another run or platform.
std::vector<uint8_t> RandomBytes(size_t nSize, unsigned nSeed)
{
    std::mt19937 generator(nSeed);
    std::vector<uint8_t> bytes(nSize);
    for (uint8_t& nByte : bytes)
        nByte = uint8_t(generator());
    return bytes;
}

// The table is built on the first call and shared by the tests after that. The damages capture
// nothing, so a case can be run again on another image.
const std::vector<DamageCase>& DamageCases()
{
    static const std::vector<DamageCase> cases = {
        {"truncated_in_header", false, [](CompoundFileImage& image) { Truncate(image, 100); }, REFUSED,
         EITHER},
        {"truncated_after_header", false, [](CompoundFileImage& image) { Truncate(image, 512); }, THROWS,
         EITHER},
        {"truncated_after_one_sector", false, [](CompoundFileImage& image) { Truncate(image, 512 + 1000); },
         THROWS, EITHER},
        {"truncated_in_the_middle", false,
         [](CompoundFileImage& image) { Truncate(image, image.Bytes().size() / 2); }, THROWS, EITHER},
        {"truncated_in_an_unused_sector", false,
         [](CompoundFileImage& image) { Truncate(image, image.Bytes().size() - 1); }, LOADS, FOUND},
        {"sat_cycle", false,
         [](CompoundFileImage& image) { image.SetSatEntry(LastWorkbookSector(image), WORKBOOK_START); },
         THROWS, EITHER},
        {"directory_chain_loops_to_itself", false, [](CompoundFileImage& image) { image.SetSatEntry(1, 1); },
         THROWS, EITHER},
        {"msat_cycle", true,
         [](CompoundFileImage& image) {
             // Header offset 68 holds the number of the first MSAT sector. The last four bytes of
             // such a sector, at 508, name the next one, so writing its own number there makes the
             // list endless.
             const int32_t nMasterSector = int32_t(image.GetUint32(68));
             image.SetUint32(image.GetSectorOffset(nMasterSector) + 508, uint32_t(nMasterSector));
         },
         THROWS, EITHER},
        {"msat_link_past_the_end", true,
         [](CompoundFileImage& image) {
             // A positive number far beyond the file, so it cannot pass for an end mark, which is
             // negative when read as signed.
             image.SetUint32(image.GetSectorOffset(int32_t(image.GetUint32(68))) + 508, 0x7FFFFFF0u);
         },
         THROWS, EITHER},
        {"sibling_cycle", false,
         [](CompoundFileImage& image) {
             // The links now run root to 3, 3 to 4, and 4 back to 3 and to itself. "Workbook",
             // entry 1, can no longer be reached through them, yet the row expects it to be found.
             SetEntryField(image, 0, StorageTest::ENTRY_CHILD, 3);
             SetEntryField(image, 3, StorageTest::ENTRY_LEFT, 4);
             SetEntryField(image, 4, StorageTest::ENTRY_LEFT, 3);
             SetEntryField(image, 4, StorageTest::ENTRY_RIGHT, 4);
         },
         LOADS, FOUND},
        {"root_is_its_own_child", false,
         [](CompoundFileImage& image) { SetEntryField(image, 0, StorageTest::ENTRY_CHILD, 0); }, LOADS,
         FOUND},
        {"links_past_the_directory", false,
         [](CompoundFileImage& image) {
             // Both ends of the signed range are tried: 0x7FFFFFFF is the largest positive index
             // and 0x80000000 turns into the most negative one.
             for (int nEntry = 0; nEntry < 8; ++nEntry) {
                 SetEntryField(image, nEntry, StorageTest::ENTRY_LEFT, 0x7FFFFFFFu);
                 SetEntryField(image, nEntry, StorageTest::ENTRY_RIGHT, 0x80000000u);
             }
         },
         LOADS, FOUND},
        {"many_entries_share_one_long_chain", false,
         [](CompoundFileImage& image) {
             // Entries 2 to 7 join "Workbook", so seven streams claim the same 118 sectors. The
             // type is set too because entries 6 and 7 are unused slots.
             for (int nEntry = 2; nEntry < 8; ++nEntry) {
                 image.SetUint8(image.GetEntryOffset(nEntry) + StorageTest::ENTRY_TYPE, Stream::TYPE_STREAM);
                 SetEntryField(image, nEntry, StorageTest::ENTRY_START, uint32_t(WORKBOOK_START));
                 SetEntryField(image, nEntry, StorageTest::ENTRY_SIZE, 60000);
             }
         },
         THROWS, EITHER},
        {"start_sector_past_the_end", false,
         [](CompoundFileImage& image) { SetEntryField(image, 1, StorageTest::ENTRY_START, 100000); }, THROWS,
         EITHER},
        {"chain_link_past_the_end", false,
         [](CompoundFileImage& image) { image.SetSatEntry(WORKBOOK_START + 5, 1000000); }, THROWS, EITHER},
        {"chain_link_negative", false,
         [](CompoundFileImage& image) { image.SetSatEntry(WORKBOOK_START + 5, -5); }, THROWS, EITHER},
        {"sector_shift_2", false, [](CompoundFileImage& image) { image.SetUint16(30, 2); }, REFUSED, EITHER},
        {"sector_shift_40", false, [](CompoundFileImage& image) { image.SetUint16(30, 40); }, REFUSED,
         EITHER},
        {"short_sector_shift_3", false, [](CompoundFileImage& image) { image.SetUint16(32, 3); }, REFUSED,
         EITHER},
        {"version_4_with_small_sectors", false, [](CompoundFileImage& image) { image.SetUint16(26, 4); },
         REFUSED, EITHER},
        {"version_4_file_of_3000_bytes", false,
         [](CompoundFileImage& image) {
             // Version 4 and shift 12 (4096-byte sectors) agree, so the header is accepted, unlike
             // in the row above. The 3000 bytes do not fill even the first sector, and the load
             // fails a check later on.
             image.SetUint16(26, 4);
             image.SetUint16(30, 12);
             Truncate(image, 3000);
         },
         THROWS, EITHER},
        {"free_entry_named_workbook", false,
         [](CompoundFileImage& image) {
             // Type 0 marks the entry as free while its name stays in place, so a look-up that
             // compared names alone would still find it.
             image.SetUint8(image.GetEntryOffset(1) + StorageTest::ENTRY_TYPE, 0);
         },
         LOADS, ABSENT},
        {"huge_sat_size", false, [](CompoundFileImage& image) { image.SetUint32(44, 0xFFFFFFFFu); }, THROWS,
         EITHER},
        {"wrong_msat_size", false, [](CompoundFileImage& image) { image.SetUint32(72, 5); }, THROWS, EITHER},
        {"wrong_short_sat_size", false, [](CompoundFileImage& image) { image.SetUint32(64, 7); }, THROWS,
         EITHER},
        {"no_directory", false, [](CompoundFileImage& image) { image.SetUint32(48, 0xFFFFFFFEu); }, THROWS,
         EITHER},
        {"size_past_the_chain", false,
         [](CompoundFileImage& image) { SetEntryField(image, 1, StorageTest::ENTRY_SIZE, 10000000); }, LOADS,
         FOUND},
        {"name_length_past_the_field", false,
         [](CompoundFileImage& image) {
             // 0xFFFF is far more than the 64 bytes of the name field. Whether the name still
             // matches is left open; the load and the look-up just have to end.
             for (int nEntry = 0; nEntry < 8; ++nEntry)
                 image.SetUint16(image.GetEntryOffset(nEntry) + StorageTest::ENTRY_NAME_LENGTH, 0xFFFF);
         },
         LOADS, EITHER},
        {"unpaired_surrogate_in_a_name", false,
         [](CompoundFileImage& image) { image.SetUint16(image.GetEntryOffset(2), 0xD800); }, LOADS, FOUND},
        {"cutoff_0", false, [](CompoundFileImage& image) { image.SetUint32(56, 0); }, ANY, EITHER},
        {"root_chain_in_the_workbook", false,
         [](CompoundFileImage& image) {
             // The root entry's chain holds the short-sector store, so the store and "Workbook"
             // now share sectors.
             SetEntryField(image, 0, StorageTest::ENTRY_START, uint32_t(WORKBOOK_START));
         },
         ANY, EITHER},
        {"random_bytes", false, [](CompoundFileImage& image) { image.Bytes() = RandomBytes(5000, 1); },
         REFUSED, EITHER},
    };
    return cases;
}

// Eight random bytes in the first sectors (SAT, directory, short SAT, the start
// of the short-sector store); the regular stream data stay sound.
CompoundFileImage WithRandomTableBytes(const CompoundFileImage& base, unsigned nSeed)
{
    // The offsets drawn run from 512 to 512 + 2559, which is sectors 0 to 4. The header is not
    // touched, and "Workbook" from sector 20 on keeps its data.
    CompoundFileImage image = base;
    std::mt19937 generator(nSeed);
    for (int i = 0; i < 8; ++i)
        image.Bytes()[512 + generator() % (3 * 512 + 1024)] = uint8_t(generator());
    return image;
}

// Reads every byte a stream claims; reading past its chain may fail a check.
void ReadWholeStream(Stream* pStream)
{
    // The buffer has the size the entry claims, which damage can raise above what the chain holds:
    // in "size_past_the_chain" it is 10000000 bytes against 118 * 512 = 60416. The failed check is
    // expected there; another kind of exception passes through and fails the test.
    std::vector<uint8_t> bytes(pStream->GetSize());
    try {
        pStream->Seek(0);
        pStream->Read(uint32_t(bytes.size()), bytes.data());
    } catch (const std::runtime_error&) {
    }
}

// Loads the file into a new container and sorts the result into REFUSED, THROWS or LOADS, never
// ANY. eLookup is written only when the load returns true, so the caller must set it first.
Outcome LoadDamaged(const std::string& sPath, WorkbookLookup& eLookup)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    try {
        if (!compoundFile.Load(sPath.c_str()))
            return REFUSED;
    } catch (const std::runtime_error& error) {
        // A runtime_error may come from elsewhere than a check, so the text is compared too; a
        // different message fails the test even where THROWS is expected.
        EXPECT_NE(std::string(error.what()).find("error Assert Failure"), std::string::npos) << error.what();
        return THROWS;
    }
    Stream* pWorkbook = compoundFile.GetStream("Workbook");
    eLookup = pWorkbook != nullptr ? FOUND : ABSENT;
    // The read belongs to the test: damage that Load lets through can still show up when the chain
    // is walked for its data.
    if (pWorkbook != nullptr)
        ReadWholeStream(pWorkbook);
    return LOADS;
}

}  // namespace

TEST(CompoundFileDamage, EveryCorruptionIsRefusedOrFailsACheck)
{
    const CompoundFileImage base = MakeBaseImage();
    const CompoundFileImage master = MakeMasterImage();
    for (const DamageCase& damageCase : DamageCases()) {
        // A fresh copy for each row, so that damages do not add up.
        CompoundFileImage image = damageCase.bMasterImage ? master : base;
        damageCase.damage(image);
        WorkbookLookup eLookup = EITHER;
        const Outcome eOutcome =
            LoadDamaged(image.Write(std::string(damageCase.szLabel) + ".damaged"), eLookup);
        // ANY is no result LoadDamaged can return, so such a row must skip the comparison; it
        // still fails if another exception escapes.
        if (damageCase.eOutcome != ANY) {
            EXPECT_EQ(eOutcome, damageCase.eOutcome) << damageCase.szLabel;
        }
        if (damageCase.eLookup != EITHER) {
            EXPECT_EQ(eLookup, damageCase.eLookup) << damageCase.szLabel;
        }
    }
}

TEST(CompoundFileDamage, RandomBodiesBehindASoundHeaderNeverCrash)
{
    const CompoundFileImage base = MakeBaseImage();
    for (unsigned nSeed = 0; nSeed < 40; ++nSeed) {
        CompoundFileImage image = base;
        // Everything behind the 512-byte header becomes noise. As the header stays sound, the load
        // goes on to follow tables made of random numbers instead of stopping at once.
        const std::vector<uint8_t> noise = RandomBytes(image.Bytes().size() - 512, nSeed);
        std::copy(noise.begin(), noise.end(), image.Bytes().begin() + 512);
        WorkbookLookup eLookup = EITHER;
        // The outcome is not compared, since noise may lead to any of them. The test is passed by
        // coming back without a crash, a hang or a foreign exception.
        LoadDamaged(image.Write("random-body.damaged"), eLookup);
    }
    // With only eight bytes changed most of the tables still hold, so the damage is met deeper in
    // the load or not until the read.
    for (unsigned nSeed = 0; nSeed < 40; ++nSeed) {
        WorkbookLookup eLookup = EITHER;
        LoadDamaged(WithRandomTableBytes(base, nSeed).Write("random-tables.damaged"), eLookup);
    }
}

// A handler that lets failed checks carry on must not turn damage into a
// crash or an endless loop: the checked code stops on its own.
TEST(CompoundFileDamage, CarryingOnPastFailedChecksNeverCrashesOrHangs)
{
    const CompoundFileImage base = MakeBaseImage();
    const CompoundFileImage master = MakeMasterImage();
    // Declared after the two images, so that a check that fails while the sound files are built
    // still throws.
    TestSupport::CarryOnAfterFailedChecks carryOn;
    for (const DamageCase& damageCase : DamageCases()) {
        CompoundFileImage image = damageCase.bMasterImage ? master : base;
        damageCase.damage(image);
        WorkbookLookup eLookup = EITHER;
        const Outcome eOutcome =
            LoadDamaged(image.Write(std::string(damageCase.szLabel) + ".carry-on"), eLookup);
        // With this handler a failed check must not throw, so THROWS would mean that an exception
        // got out all the same. Refusing the file and loading it are both accepted.
        EXPECT_NE(eOutcome, THROWS) << damageCase.szLabel;
    }
    for (unsigned nSeed = 0; nSeed < 40; ++nSeed) {
        WorkbookLookup eLookup = EITHER;
        EXPECT_NE(LoadDamaged(WithRandomTableBytes(base, nSeed).Write("random-tables.carry-on"), eLookup),
                  THROWS)
            << nSeed;
    }
}

// Past the failed check of a chain that names a sector the file lacks, the
// container is not read in part: a stream would hold fewer bytes than its
// entry gives, so the load refuses the file.
TEST(CompoundFileDamage, AChainCutShortPastAFailedCheckRefusesTheFile)
{
    const CompoundFileImage base = MakeBaseImage();
    for (const DamageCase& damageCase : DamageCases()) {
        const std::string sLabel = damageCase.szLabel;
        // These labels must match the table letter by letter, as a case renamed there would be
        // skipped here without notice. All four use the base image, so bMasterImage is not looked
        // at.
        if (sLabel != "truncated_in_the_middle" && sLabel != "start_sector_past_the_end" &&
            sLabel != "chain_link_past_the_end" && sLabel != "chain_link_negative")
            continue;
        CompoundFileImage image = base;
        damageCase.damage(image);
        // Made anew for each case, so the count read below belongs to this load alone.
        TestSupport::CarryOnAfterFailedChecks carryOn;
        WorkbookLookup eLookup = EITHER;
        EXPECT_EQ(LoadDamaged(image.Write(sLabel + ".cut-short"), eLookup), REFUSED) << sLabel;
        // Shows that the refusal came after a failed check and not from an early rejection of the
        // header.
        EXPECT_GE(carryOn.GetFailedChecks(), 1) << sLabel;
    }
}
