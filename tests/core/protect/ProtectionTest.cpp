/*
 * Checks fixed outputs of DES text encryption, of files stored through it and of salted MD5 codes,
 * and how each falls back on bad input. Key, vector and salt are process-wide state: the fixture
 * installs a known key and vector before each test and puts the ProtectionKeys values back
 * afterwards. Calls that pass no key therefore rely on SetUp, and so do the file helpers, which
 * cipher with the same shared key. The ShortCodes tests run outside the fixture, so the one that
 * sets its own salt also replaces it again.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "core/protect/CDES.h"
#include "core/protect/CMD5.h"
#include "core/protect/ProtectedFile.h"
#include "core/protect/ProtectionKeys.h"

namespace {

namespace fs = std::filesystem;
using core::CDES;
using core::CMD5;

// Cipher texts worked out with an independent DES implementation for the key "12345678" and the vector "abcdefgh".
constexpr std::string_view kKey = "12345678";
constexpr std::string_view kIv = "abcdefgh";

class Protection : public ::testing::Test {
protected:
    void SetUp() override {
        CDES::SetKey(std::string(kKey));
        CDES::SetIV(std::string(kIv));
        // The process id keeps test processes that run side by side apart. The folder is only
        // named here, not created, so writeProtectedFile has to make missing parents itself.
        m_dir = fs::temp_directory_path() / ("marlowen-protection-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
    }
    void TearDown() override {
        // The key and vector would otherwise stay in force for later tests of the same process.
        core::ProtectionKeys{}.apply();
        fs::remove_all(m_dir);
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path m_dir;
};

TEST_F(Protection, EncryptsToUpperCaseHexOfTheKnownCipher) {
    // Cipher text comes in 8-byte blocks of 16 hex digits. The login line is 15 bytes, so one byte
    // of padding fills two blocks and gives 32 digits; the two bytes of the accented letter take
    // six and stay in one block.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "5829BC6376610989"},  // one block of padding
        {"guest42\ttok\tdev", "5C0791044040A23B6A9D88FEA6F483A6"},
        {"\xC3\xA9", "CDF3276B3573656C"},  // é as UTF-8
    };
    for (const auto& [plain, cipher] : cases) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(CDES::EncryptDES(plain), cipher);
        EXPECT_EQ(CDES::DecryptDES(cipher), plain);
    }
}

TEST_F(Protection, DecryptsEitherCaseAndIgnoresAnOddLastCharacter) {
    EXPECT_EQ(CDES::DecryptDES("5c0791044040a23b6a9d88fea6f483a6"), "guest42\ttok\tdev");
    // Of the 17 characters the final F has no partner and is dropped; the 16 before it are the
    // padding block that stands for empty text.
    EXPECT_EQ(CDES::DecryptDES("5829BC6376610989F"), "");
    EXPECT_EQ(CDES::DecryptDES(""), "");
}

TEST_F(Protection, WhatDoesNotDecryptComesBackAsGiven) {
    // In turn: half a block, no hex, and the first block of a longer text. That block deciphers to
    // "guest42" and a tab, and 9, the tab's value, cannot be a padding length in an 8-byte block.
    for (std::string_view text : {"5829BC63", "not hex at all!!", "5C0791044040A23B", "5829BC6376610989"}) {
        SCOPED_TRACE(text);
        // The last is good cipher text under another key: its padding does not check out.
        const std::string_view key = text == "5829BC6376610989" ? "87654321" : kKey;
        EXPECT_EQ(CDES::DecryptDES(text, key, kIv), text);
    }
}

TEST_F(Protection, AFailedEncryptionReturnsItsInputOrNothing) {
    // DES needs an 8-byte key and "short" has five. EncryptDES then hands back the clear text, so
    // a caller who must not store that needs TryEncryptDES, whose result is empty on failure.
    EXPECT_EQ(CDES::EncryptDES("secret", "short", kIv), "secret");
    EXPECT_FALSE(CDES::TryEncryptDES("secret", kKey, "vector too long"));
    EXPECT_EQ(CDES::TryEncryptDES("", kKey, kIv), "5829BC6376610989");
}

TEST_F(Protection, ProtectedFileRoundTripsOwnerOnly) {
    const fs::path file = m_dir / "uData" / "didbase.txt";
    std::string error;
    ASSERT_TRUE(core::writeProtectedFile(file, "guest42\ttok\tdev", error)) << error;
    EXPECT_EQ(read(file), "5C0791044040A23B6A9D88FEA6F483A6");
    // Masking with perms::all drops the set-id and sticky bits, so this compares exactly with mode
    // 0600.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(file.parent_path()).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    EXPECT_EQ(core::readProtectedFile(file), "guest42\ttok\tdev");

    ASSERT_TRUE(core::writeProtectedFile(file, "", error));  // replaces, never appends
    // Empty text still stores one padding block, which tells an emptied file from a missing one on
    // disk although both read as "".
    EXPECT_EQ(read(file), "5829BC6376610989");
    EXPECT_EQ(core::readProtectedFile(file), "");
    EXPECT_EQ(error, "");
}

TEST_F(Protection, AFailedProtectedWriteStoresNothing) {
    const fs::path file = m_dir / "didbase.txt";
    std::string error;
    ASSERT_TRUE(core::writeProtectedFile(file, "old", error));
    CDES::SetKey("bad");
    EXPECT_FALSE(core::writeProtectedFile(file, "guest42\ttok", error));
    EXPECT_FALSE(error.empty());
    // The good key has to be back before the read, since readProtectedFile deciphers with the
    // shared key.
    CDES::SetKey(std::string(kKey));
    EXPECT_EQ(core::readProtectedFile(file), "old");  // neither the clear text nor a broken file

    // Emptied so that the last check proves this second failure sets a message of its own.
    error.clear();
    fs::create_directories(m_dir / "blocked");
    EXPECT_FALSE(core::writeProtectedFile(m_dir / "blocked", "x", error));  // a folder stands where the file goes
    EXPECT_FALSE(error.empty());
}

TEST_F(Protection, ReadingToleratesMissingPaddedAndForeignFiles) {
    EXPECT_EQ(core::readProtectedFile(m_dir / "missing"), "");
    fs::create_directories(m_dir);
    // The byte order mark, the spaces and the line end must be stripped before deciphering, or the
    // text would not count as hex.
    std::ofstream(m_dir / "padded") << "\xEF\xBB\xBF  5829bc6376610989\n";
    EXPECT_EQ(core::readProtectedFile(m_dir / "padded"), "");
    std::ofstream(m_dir / "plain") << "clear text\n";
    EXPECT_EQ(core::readProtectedFile(m_dir / "plain"), "clear text");
}

// A file writer ciphers on its own thread while the next launch sets the keys again; each cipher sees one whole key.
TEST_F(Protection, KeysCanBeSetWhileAnotherThreadCiphers) {
    const core::ProtectionKeys keys;
    const std::string expected = CDES::EncryptDES("remembered login", keys.desKey, keys.desIv);
    // Has to run before the thread starts: the fixture's key is still set, and the first cipher
    // would not match the expected text.
    keys.apply();
    // Every apply sets the same values, so only a half-written key could change the result. A
    // failed ASSERT leaves just this lambda, and the join below still happens.
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(CDES::EncryptDES("remembered login"), expected);
            ASSERT_FALSE(CMD5::getMD5HashToShort("device-1")[0].empty());
        }
    });
    for (int i = 0; i < 2000; ++i) keys.apply();
    writer.join();
}

TEST(ShortCodes, FourSaltedCodesOfSixCharacters) {
    core::CMD5::SetSalt("saltsalt");
    const auto codes = CMD5::getMD5HashToShort("device-1");
    EXPECT_EQ(codes, (std::array<std::string, 4>{"7RjUFj", "nIjmMr", "AZneie", "7B3Eji"}));
    core::ProtectionKeys{}.apply();
    const auto other = CMD5::getMD5HashToShort("device-1");
    EXPECT_NE(other, codes);
    for (const std::string& code : other) {
        ASSERT_EQ(code.size(), 6u);
        // 61 is 111101 in binary, so the bit worth 2 is clear in each index. A character outside
        // the alphabet fails too, because npos has that bit set.
        for (char c : code) EXPECT_EQ(CMD5::chars.find(c) & 2, 0u) << c;  // mask 61 never sets bit 2
    }
}

TEST(ShortCodes, Md5IsLowerCaseHexOfUtf8) {
    EXPECT_EQ(CMD5::GetMD5Hash("h\xC3\xA9llo"), "be50e8478cf24ff3595bc7307fb91b50");
}

}  // namespace
