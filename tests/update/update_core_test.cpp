/*
 * Tests the parts of an update check that need no network: splitting a tagged reply into fields,
 * comparing versions, accepting file names and sizes, and verifying a signature. The first four
 * tests call functions on literal inputs, and their loops name the failing input. The signature
 * test rewrites the same two files in a temporary folder, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tests/update/test_signer.h"
#include "update/updater_signature.h"
#include "update/version_record.h"

namespace nubra {
namespace {

using test::TempFolder;
using test::WriteTestFile;

constexpr const char* kGood = "[NubraAppVer][Ver]3.90.00[Url]https://h.test/dl/[Fil]Update.bin[Siz]2048[Last][End]";

// A field runs from its own tag to the next in the order Ver, Url, Fil, Siz, Last. Without [Url]
// the version loses its end and the address its start, so both are empty. In the last row 290
// spaces leave 9 of the 299 searched characters: "[Ver]3.9[" fits, but the [Url] that would close
// the version does not.
TEST(VersionRecord, FieldsBetweenTheirTags) {
    struct Case {
        const char* name;
        // A std::string, because the binary row begins with a NUL byte, where a C string would
        // end.
        std::string reply;
        VersionRecord expected;
    } cases[] = {
        {"whole", kGood, {"3.90.00", "https://h.test/dl/", "Update.bin", "2048"}},
        {"text around", std::string("HTTP junk ") + kGood + " trailer", {"3.90.00", "https://h.test/dl/", "Update.bin", "2048"}},
        {"no start tag", "[Ver]3.90[Url]u[Fil]f[Siz]1[Last][End]", {}},
        {"no end tag", "[NubraAppVer][Ver]3.90[Url]u[Fil]f[Siz]1[Last]", {}},
        {"a missing tag empties its neighbours", "[NubraAppVer][Ver]3.90[Fil]f[Siz]1[Last][End]", {"", "", "f", "1"}},
        // A closing tag before its opening one empties the field; a later one still closes.
        {"tags out of order", "[NubraAppVer][Url]u[Ver]3.90[Siz]1[Fil]f[Last][End]", {"", "u[Ver]3.90[Siz]1", "", "1[Fil]f"}},
        {"over-long fields are cut", "[NubraAppVer][Ver]" + std::string(40, '9') + "[Url]u[Fil]" + std::string(40, 'a') +
                                         "[Siz]1[Last][End]",
         {std::string(29, '9'), "u", std::string(29, 'a'), "1"}},
        {"binary garbage", std::string("\x00\xff[Ver\x01]\x80[End", 14), {}},
        // Only 299 characters after the start tag are searched: fields beyond them are not seen.
        {"fields beyond the body's limit", "[NubraAppVer]" + std::string(290, ' ') + "[Ver]3.9[Url]u[Fil]f[Siz]1[Last][End]", {}},
    };
    for (const Case& c : cases) {
        const VersionRecord record = ParseVersionRecord(c.reply);
        EXPECT_EQ(record.version, c.expected.version) << c.name;
        EXPECT_EQ(record.baseUrl, c.expected.baseUrl) << c.name;
        EXPECT_EQ(record.fileName, c.expected.fileName) << c.name;
        EXPECT_EQ(record.size, c.expected.size) << c.name;
    }
}

TEST(VersionRecord, OnlyRepliesLongerThanNineCharactersAreUsable) {
    EXPECT_FALSE(IsUsableReply(""));
    EXPECT_FALSE(IsUsableReply("123456789"));
    EXPECT_TRUE(IsUsableReply("1234567890"));
}

// Fields compare as numbers from the left: 3.100.0 wins because 100 > 89, 3.1.999 loses at 1 < 89
// before 999 counts, and 02 equals 2. An unreadable offer is not newer.
TEST(VersionCompare, NumericFieldByField) {
    struct Case {
        const char* offered;
        bool newer;
    } cases[] = {
        {"3.100.0", true},  {"3.90", true},   {"3.89.03", true},  {"4", true},       {"3.89.02.1", true},
        {"3.89.02", false}, {"3.89.2", false}, {"3.89", false},    {"3.9", false},    {"3.1.999", false},
        {"", false},        {"err", false},   {"3.x", false},     {"3..9", false},   {"-4", false},
        {"+4", false},      {"99999999999999999999999", false},  // does not fit: not a version
    };
    for (const Case& c : cases) EXPECT_EQ(IsNewerVersion(c.offered, "3.89.02"), c.newer) << c.offered;
}

// The limit of 29 is also the length the parser cuts file names to, so a cut name can still pass.
TEST(UpdateFileName, OnlyPlainNamesWithinTheLimit) {
    const std::string good[] = {"Update.bin", "a", "nubra-3.90.tar", "..x", std::string(29, 'n')};
    for (const std::string& name : good) EXPECT_TRUE(IsPlainFileName(name)) << name;
    const std::string bad[] = {"", ".", "..", "../x", "..\\x", "a/b", "a\\b", "c:x", "a\x01", std::string(30, 'n')};
    for (const std::string& name : bad) EXPECT_FALSE(IsPlainFileName(name)) << name;
    EXPECT_EQ(ParseRecordSize("2048"), 2048u);
    EXPECT_FALSE(ParseRecordSize(""));
    // Refused as a whole, not read as 20 up to the space.
    EXPECT_FALSE(ParseRecordSize("20 48"));
    EXPECT_FALSE(ParseRecordSize("-1"));
}

using Publisher = test::TestSigner;

TEST(UpdaterSignature, OnlyTheRightKeyOverTheWholeFileVerifies) {
    TempFolder tmp;
    const std::string file = tmp.Path("Update.exe");
    const std::string sig = file + ".sig";
    const std::string content(3000, 'u');
    Publisher publisher;
    Publisher stranger;
    WriteTestFile(file, content);

    WriteTestFile(sig, publisher.Sign(content));
    EXPECT_EQ(VerifyUpdaterSignature(file, sig, publisher.PublicHex()), SignatureCheck::Valid);
    EXPECT_EQ(VerifyUpdaterSignature(file, sig, stranger.PublicHex()), SignatureCheck::Invalid);
    // File and signature still match here, so NoKey comes from the key alone.
    EXPECT_EQ(VerifyUpdaterSignature(file, sig, ""), SignatureCheck::NoKey);
    EXPECT_EQ(VerifyUpdaterSignature(file, sig, std::string(64, 'z')), SignatureCheck::NoKey);

    WriteTestFile(file, content + "x");  // changed after signing
    EXPECT_EQ(VerifyUpdaterSignature(file, sig, publisher.PublicHex()), SignatureCheck::Invalid);
    // Too short to be a signature, so it counts as absent; the file is still the altered one, yet
    // the result is Missing, not Invalid.
    WriteTestFile(sig, "short");
    EXPECT_EQ(VerifyUpdaterSignature(file, sig, publisher.PublicHex()), SignatureCheck::Missing);
    EXPECT_EQ(VerifyUpdaterSignature(file, tmp.Path("none.sig"), publisher.PublicHex()), SignatureCheck::Missing);
}

}  // namespace
}  // namespace nubra
