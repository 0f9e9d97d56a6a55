/*
 * Drives the account store through opening, saving, lookup and closing, against real files in a
 * temporary folder. The file is a JSON list sealed with AES-GCM under a key derived from the
 * passcode and PIN. Tests either save through a DB or seal chosen JSON themselves with the same
 * key, then open the file again and compare records, bytes or error texts. The later tests cover
 * two copies sharing one file: a save takes the lock, reads the file again, merges its record and
 * only then writes.
 */
#include "store/db.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>

#include "../support/hostile_files.h"
#include "../support/save_targets.h"
#endif

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "../support/temp_dir.h"
#include "store/sealing.h"
#include "util/files.h"
#include "util/files_platform.h"
#include "util/hex.h"
#include "util/paths.h"

namespace corvane::store {
namespace {

using test::TempDir;
using ::testing::ElementsAre;
using ::testing::Field;

constexpr std::string_view kPasscode = "correct horse";
constexpr std::string_view kPin = "1234";
// A failed GCM tag check can't tell a wrong key from altered bytes, so both cases share this one
// text.
constexpr std::string_view kCorrupt = "open store: wrong passcode/PIN or corrupt store";

// GoogleTest builds a new fixture object for each test, so every test starts with its own empty
// folder, while the static key is shared by all of them.
class StoreTest : public ::testing::Test {
protected:
    // Derived once: the tests that craft files share it instead of paying for Argon2id each time.
    static const util::SecureBytes& sharedKey() {
        static const util::SecureBytes key = detail::deriveStoreKey(kPasscode, kPin).value();
        return key;
    }

    static DB openOk(const std::string& dir, std::string_view pin = kPin) {
        // EXPECT is used because the function returns a value; it reports the store's own error
        // text before value() is reached.
        auto db = Open(dir, kPasscode, pin);
        EXPECT_TRUE(db) << db.error().message;
        return std::move(db).value();
    }

    // Joined as the store joins it, so error texts name the same path.
    [[nodiscard]] std::string storeFile() const {
        return util::joinPath(dir_.path(), kStoreFileName);
    }
    [[nodiscard]] std::string storeBytes() const { return util::readFile(storeFile()).value(); }
    // Seals and writes without SaveAccount, which lets a test plant content the store would not
    // write itself, such as duplicate records or broken JSON. The key must match kPasscode and
    // kPin, or opening fails before the JSON is read.
    void writeStorePlaintext(std::string_view json) const {
        test::writeBytes(storeFile(), detail::aesgcmEncrypt(sharedKey(), json).value());
    }

    TempDir dir_;
};

// The zero timestamp asks the store to fill in the time of saving; a test that needs a fixed time
// builds its record by hand.
AccountDetails account(std::string name, std::int64_t version, std::int64_t length = 16) {
    return {std::move(name), length, true, version, 1, Timestamp{}};
}

// A change to the derivation's parameters or to how passcode and PIN are combined would lock users
// out of their files, yet tests that write and read with the same code would still pass. Only a
// fixed answer catches it.
TEST_F(StoreTest, KeyDerivationIsPinnedSoExistingStoresKeepOpening) {
    const auto key = sharedKey().bytes();
    std::string hex;
    for (const unsigned char b : key) util::appendHex(hex, b, 2);
    EXPECT_EQ(hex, "23c3852838f9c2ec624dc7347d6098526925d542d98818bd1ff9558e229680b6");
}

TEST_F(StoreTest, MissingFileOrDirectoryOpensEmptyAndFirstSaveNeedsTheDirectory) {
    DB db = openOk(dir_.path());
    EXPECT_TRUE(db.GetAll()->empty());
    // A null pointer means the lookup worked and found nothing; a closed store gives an error
    // instead.
    EXPECT_EQ(db.GetExact("example.com"), nullptr);
    // Opening must leave nothing behind, not even a lock file.
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));

    // A missing folder is no error at opening, since nothing is read or made there; the first save
    // is what needs it.
    DB nowhere = openOk(dir_.file("no/such/dir"));
    const auto saved = nowhere.SaveAccount(account("example.com", 1));
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().message.starts_with("open "))
        << saved.error().message;  // not wrapped
    EXPECT_TRUE(nowhere.GetAll()->empty()) << "refused before anything changed";
}

TEST_F(StoreTest, FirstSaveWritesCompactJsonSealedAndReopensEqual) {
    DB db = openOk(dir_.path());
    const AccountDetails saved{"<ex&mple>.com",
                               64,
                               true,
                               3,
                               -1,
                               Timestamp::parse("2024-03-05T07:08:09.123456789+05:30").value()};
    ASSERT_TRUE(db.SaveAccount(saved));

    const std::string json =
        R"([{"accountName":"\u003cex\u0026mple\u003e.com","length":64,"specialChars":true,)"
        R"("version":3,"algorithm":-1,"created":"2024-03-05T07:08:09.123456789+05:30"}])";
    const std::string bytes = storeBytes();
    // The 28 extra bytes are the nonce in front and the authentication tag behind; GCM ciphertext
    // is as long as its plaintext.
    EXPECT_EQ(bytes.size(), json.size() + 28);
    EXPECT_EQ(detail::aesgcmDecrypt(sharedKey(), bytes).value().view(), json);

    EXPECT_THAT(openOk(dir_.path()).GetAll().value(), ElementsAre(saved));
}

// Two messages sealed with the same key and nonce would break GCM: they reveal the XOR of their
// plaintexts and make forged tags possible. The key stays the same from save to save, so the nonce
// has to change.
TEST_F(StoreTest, EverySaveDrawsAFreshNonce) {
    DB db = openOk(dir_.path());
    // The fixed time makes both saves seal the same text, so differing leading bytes can only come
    // from the nonce.
    const AccountDetails a{
        "example.com", 16, false, 1, 0, Timestamp::parse("2024-01-01T00:00:00Z").value()};
    ASSERT_TRUE(db.SaveAccount(a));
    const std::string first = storeBytes();
    ASSERT_TRUE(db.SaveAccount(a));
    const std::string second = storeBytes();

    ASSERT_EQ(first.size(), second.size());
    EXPECT_NE(first.substr(0, detail::kNonceSize), second.substr(0, detail::kNonceSize));
}

TEST_F(StoreTest, SameNameAndVersionReplacesInPlaceOtherwiseAppends) {
    DB db = openOk(dir_.path());
    ASSERT_TRUE(db.SaveAccount(account("example.com", 1)));
    const Timestamp firstSaved = db.GetAll()->front().Created;
    ASSERT_TRUE(db.SaveAccount(account("example.com", 2)));
    ASSERT_TRUE(db.SaveAccount(account("Example.com", 1)));
    // Matches the first record by name and version, so it takes over slot 0 with length 8 and the
    // list stays at three.
    ASSERT_TRUE(db.SaveAccount(account("example.com", 1, 8)));

    const auto all = db.GetAll().value();
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(all[0].Length, 8);
    EXPECT_FALSE(firstSaved.isZero());
    // The replacement carries a new time of saving. Seconds are compared first and nanoseconds
    // second, because both saves usually fall within one second.
    EXPECT_GT(std::pair(all[0].Created.utcSeconds, all[0].Created.nanos),
              std::pair(firstSaved.utcSeconds, firstSaved.nanos));
    // Version 2 wins although version 1 was saved after it: the version decides, not the time.
    EXPECT_EQ(db.GetExact("example.com").value()->Version, 2);
    EXPECT_EQ(db.GetExact("Example.com").value()->Version, 1);
    // Names differ by letter case, so this spelling matches neither stored name.
    EXPECT_EQ(db.GetExact("EXAMPLE.COM"), nullptr);
    EXPECT_EQ(openOk(dir_.path()).GetAll().value(), all);
}

TEST_F(StoreTest, GetExactTakesTheHighestVersionAndTheFirstOfEquals) {
    // SaveAccount would replace the second version 3, so the duplicates have to be planted. Of the
    // two, the one with length 16 comes first and must be returned.
    writeStorePlaintext(R"([{"accountName":"a","version":2,"length":8},)"
                        R"({"accountName":"a","version":3,"length":16},)"
                        R"({"accountName":"a","version":3,"length":64},)"
                        R"({"accountName":"a","version":1}])");
    const DB db = openOk(dir_.path());
    ASSERT_NE(db.GetExact("a"), nullptr);
    EXPECT_EQ(db.GetExact("a").value()->Length, 16);
}

TEST_F(StoreTest, ReadsNullAndForgivingRecordsTheWayTheyWereWritten) {
    struct Case {
        const char* json;
        std::vector<AccountDetails> records;
    };
    const Timestamp created = Timestamp::parse("2024-01-02T03:04:05Z").value();
    // In the long record, length 12 is overwritten by 14 and the later null leaves 14 standing;
    // the 5 inside the unknown "extra" object must not leak out. In the last case, missing fields
    // stay at zero and a null element still counts as a blank record.
    const Case cases[] = {
        {"null", {}},
        {" [ ] ", {}},
        // Keys in any letter case, the last repeat winning, null and unknown keys changing nothing.
        {R"([{"ACCOUNTNAME":"a","extra":{"length":5,"x":[1,{}]},"length":12,"Length":14,)"
         R"("LENGTH":null,"specialchars":true,"version":2,"algorithm":-1,)"
         R"("created":"2024-01-02T03:04:05Z","more":null}])",
         {{"a", 14, true, 2, -1, created}}},
        {R"([{"accountName":"b"},null])", {{"b", 0, false, 0, 0, {}}, {}}},
    };
    for (const Case& c : cases) {
        writeStorePlaintext(c.json);
        EXPECT_EQ(openOk(dir_.path()).GetAll().value(), c.records) << c.json;
    }
}

// Three outcomes are kept apart: bytes that fail authentication, files too short to try, and files
// that decrypt but hold bad JSON. Only the first may suggest a mistyped passcode or PIN.
TEST_F(StoreTest, DamageAndWrongSecretsGiveOneErrorAndBadContentTheReadersError) {
    {
        DB db = openOk(dir_.path());
        ASSERT_TRUE(db.SaveAccount(account("example.com", 1)));
    }
    const std::string good = storeBytes();
    const auto flipped = [&](std::size_t at) {
        std::string bytes = good;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
        return bytes;
    };
    // The flips hit the nonce, the ciphertext and the tag in turn. The last entry has exactly the
    // length of nonce and tag, so it is long enough to be tried and must fail as an authentication
    // error, not as a short file.
    for (const std::string& bytes :
         {flipped(0), flipped(detail::kNonceSize + 3), flipped(good.size() - 1),
          good.substr(0, good.size() - 1), good.substr(0, detail::kNonceSize + detail::kTagSize)}) {
        test::writeBytes(storeFile(), bytes);
        const auto db = Open(dir_.path(), kPasscode, kPin);
        ASSERT_FALSE(db) << bytes.size();
        EXPECT_EQ(db.error().message, kCorrupt);
    }

    // Too short for any key to open, up to one byte short of nonce and tag:
    // the file is named as damaged, no typo is suspected.
    for (const std::size_t size : {std::size_t{5}, detail::kNonceSize + detail::kTagSize - 1}) {
        test::writeBytes(storeFile(), good.substr(0, size));
        const auto stub = Open(dir_.path(), kPasscode, kPin);
        ASSERT_FALSE(stub);
        EXPECT_EQ(stub.error().message, "open store: " + storeFile() + " is damaged: at " +
                                            std::to_string(size) +
                                            " bytes it is too short to be an account store");
        EXPECT_FALSE(stub.error().is(util::ErrorKind::NotAuthentic));
    }

    test::writeBytes(storeFile(), good);
    // The intact file is back in place, so the wrong PIN alone causes the failure.
    const auto wrongPin = Open(dir_.path(), kPasscode, "1235");
    ASSERT_FALSE(wrongPin);
    EXPECT_EQ(wrongPin.error().message, kCorrupt);
    EXPECT_TRUE(wrongPin.error().is(util::ErrorKind::NotAuthentic)) << "the typo notice's case";

    // Wrong top-level type, text where a number belongs, an unreadable time and JSON cut off
    // midway. Each is sealed with the right key, so the failure comes from the reader and the
    // message names the file.
    for (const char* json : {"{}", R"([{"length":"16"}])", R"([{"created":"yesterday"}])", "[{"}) {
        writeStorePlaintext(json);
        const auto db = Open(dir_.path(), kPasscode, kPin);
        ASSERT_FALSE(db) << json;
        EXPECT_TRUE(db.error().message.starts_with("open store: " + storeFile() + ": json: "))
            << db.error().message;
        ASSERT_NE(db.error().cause, nullptr);
    }
}

// Nothing at the store's path may hang the program or exhaust its memory:
// each of these fails at once with the file system's reason.
TEST_F(StoreTest, UnreadableOrHostileFileIsWrappedWithItsCause) {
#ifdef _WIN32
    GTEST_SKIP() << "FIFOs and device links are POSIX files; util tests Windows' own";
#else
    auto plants = test::hostileFiles(kMaxStoreBytes);
    // A folder is added to the shared list, as its path exists but can't be read as a file.
    plants.emplace_back([](const std::string& path) { std::filesystem::create_directory(path); });
    for (const auto& plant : plants) {
        plant(storeFile());
        const auto db = Open(dir_.path(), kPasscode, kPin);
        ASSERT_FALSE(db);
        ASSERT_NE(db.error().cause, nullptr);
        // The outer message is only a prefix plus the cause's text, so the file system's reason
        // reaches the user unchanged.
        EXPECT_EQ(db.error().message, "open store: " + db.error().cause->message);
        EXPECT_TRUE(db.error().message.starts_with("open store: " + storeFile() + " is "))
            << db.error().message;
        EXPECT_FALSE(db.error().is(util::ErrorKind::NotAuthentic));
        // Clears the path for the next plant; remove takes away a link itself, not its target, and
        // also an empty folder.
        std::filesystem::remove(storeFile());
    }
#endif
}

TEST_F(StoreTest, SymlinkedStoreFileStaysALinkThroughSave) {
#ifdef _WIN32
    GTEST_SKIP() << "Wine makes no links; util tests a link planted from the host";
#else
    std::filesystem::create_directory(dir_.file("synced"));
    // The link is relative, so it resolves from the store's own folder. Its target doesn't exist
    // yet: the first save has to create it through the link, the second to replace it.
    ASSERT_EQ(::symlink("synced/corvane.enc", storeFile().c_str()), 0);
    DB db = openOk(dir_.path());
    ASSERT_TRUE(db.SaveAccount(account("example.com", 1)));
    ASSERT_TRUE(db.SaveAccount(account("example.org", 1)));

    // Renaming a finished file over the link itself would leave a regular file here and an
    // outdated one in the synced folder.
    EXPECT_TRUE(std::filesystem::is_symlink(storeFile()));
    EXPECT_EQ(openOk(dir_.path()).GetAll().value(), db.GetAll().value());
    EXPECT_EQ(util::readFile(dir_.file("synced/corvane.enc")).value(), storeBytes());
#endif
}

// Once a closed store zeroed its key and kept going: the next save sealed the
// file under an all-zero key, and the store never opened again.
TEST_F(StoreTest, ClosedStoreRefusesEverythingAndLeavesItsFileAsItWas) {
    DB db = openOk(dir_.path());
    ASSERT_TRUE(db.SaveAccount(account("example.com", 1)));
    const std::string before = storeBytes();
    db.Close();

    const std::string closed = "the account store is closed";
    const auto saved = db.SaveAccount(account("other.example", 1));
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().message, closed);
    ASSERT_FALSE(db.GetAll());
    EXPECT_EQ(db.GetAll().error().message, closed);
    // This must be an error and not a null pointer, or a closed store would look like one without
    // the account.
    ASSERT_FALSE(db.GetExact("example.com"));
    EXPECT_EQ(db.GetExact("example.com").error().message, closed);
    EXPECT_EQ(storeBytes(), before);
    EXPECT_THAT(openOk(dir_.path()).GetAll().value(),
                ElementsAre(Field(&AccountDetails::AccountName, "example.com")));
}

// Two copies of the program on one store: the second save reads the first
// copy's records back and adds its own, whether or not a file was there at opening.
TEST_F(StoreTest, SaveAfterAnotherCopySavedMergesInsteadOfOverwriting) {
    ASSERT_TRUE(openOk(dir_.path()).SaveAccount(account("existing.example", 1)));
    for (const bool storeExisted : {true, false}) {
        SCOPED_TRACE(storeExisted ? "store file present at opening" : "no store file at opening");
        if (!storeExisted) std::filesystem::remove(storeFile());
        // Both copies open before either saves, so the first one's list is out of date by the time
        // it writes.
        DB first = openOk(dir_.path());
        DB second = openOk(dir_.path());
        ASSERT_TRUE(second.SaveAccount(account("third.example", 1)));
        ASSERT_TRUE(second.SaveAccount(account("shared.example", 1, 8)));

        // Both copies save the same name and version. The later save wins with length 64 but keeps
        // the place the second copy gave the record.
        ASSERT_TRUE(first.SaveAccount(account("shared.example", 1, 64)));
        // The file now differs from what this copy read at opening, partly through its own last
        // save, and that must not be taken for a conflict.
        ASSERT_TRUE(first.SaveAccount(account("first.example", 1))) << "its own writes count";
        const auto names = [](const std::vector<AccountDetails>& all) {
            std::vector<std::string> out;
            out.reserve(all.size());
            for (const AccountDetails& a : all)
                out.push_back(a.AccountName + ":" + std::to_string(a.Length));
            return out;
        };
        // Records from the file keep their order and new ones go to the end: third and shared from
        // the second copy, then first.
        std::vector<std::string> expected = {"third.example:16", "shared.example:64",
                                             "first.example:16"};
        if (storeExisted) expected.insert(expected.begin(), "existing.example:16");
        EXPECT_EQ(names(openOk(dir_.path()).GetAll().value()), expected);
        EXPECT_EQ(names(first.GetAll().value()), expected) << "the list shows what is saved";
    }
}

// Refused with nothing changed: a file that another program sealed under
// another key, and a lock that stays taken.
TEST_F(StoreTest, SaveIsRefusedWhenTheFileNoLongerOpensOrTheLockStaysTaken) {
    DB db = openOk(dir_.path());
    ASSERT_TRUE(db.SaveAccount(account("example.com", 1)));
    // A key of the right size but other content, so the file is well formed and fails only at
    // authentication.
    const util::SecureBytes otherKey(std::string(detail::kKeySize, '\x01'));
    test::writeBytes(storeFile(), detail::aesgcmEncrypt(otherKey, "[]").value());
    const std::string foreign = storeBytes();
    const auto refused = db.SaveAccount(account("other.example", 1));
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().message,
                ::testing::HasSubstr("no longer opens with this passcode and PIN"));
    EXPECT_EQ(storeBytes(), foreign);
    // The refused record must not stay in memory either, or the list would show an account that
    // was never saved.
    EXPECT_EQ(db.GetAll()->size(), 1U);

    // Held until the test ends, so the save below has to give up waiting. The file is still the
    // foreign one, so getting the lock error instead of the earlier one shows that the lock comes
    // before the reading.
    const auto held = util::lockFile(storeFile()).value();
    const auto waited = db.SaveAccount(account("other.example", 1));
    ASSERT_FALSE(waited);
    EXPECT_THAT(waited.error().message, ::testing::HasSubstr("stayed locked by another program"));
    EXPECT_EQ(storeBytes(), foreign);
}

// Where the file system keeps no locks (some network shares), the lock is a
// file that exists while a copy saves: a save waits while another copy's is
// in place, then keeps what that copy wrote.
TEST_F(StoreTest, WithoutFileLocksASaveWaitsForAnotherCopyAndKeepsItsRecords) {
    // Switches a setting shared by the whole process, so the destructor must restore it even when
    // an ASSERT leaves the test early. Declared first, it is destroyed last, after the lock and
    // the store are gone.
    struct LocksFail {
        LocksFail() { util::detail::setFileLocksFailForTests(true); }
        ~LocksFail() { util::detail::setFileLocksFailForTests(false); }
    } failing;
    DB db = openOk(dir_.path());
    // Not const, because the test ends the other copy's save by assigning over it.
    auto other = util::lockFile(storeFile());
    ASSERT_TRUE(other) << other.error().message;
    ASSERT_TRUE(std::filesystem::exists(storeFile() + ".saving"));

    auto saving = std::async(std::launch::async,
                             [&db] { return db.SaveAccount(account("ours.example", 1)); });
    // Time enough for a save that ignored the other copy's lock to write.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Written while the lock is held, standing in for the other copy's save. Had ours written
    // already, this would wipe out its record and the check below would fail.
    writeStorePlaintext(R"([{"accountName":"theirs.example","version":1}])");
    // Assigning an error destroys the lock held in the result, which releases it and lets the
    // waiting save go on.
    other = std::unexpected(util::Error{});  // the other copy's save ends

    const auto saved = saving.get();
    ASSERT_TRUE(saved) << saved.error().message;
    // Theirs comes before ours only if the waiting save read the file after the lock was released
    // and then appended.
    EXPECT_THAT(openOk(dir_.path()).GetAll().value(),
                ElementsAre(Field(&AccountDetails::AccountName, "theirs.example"),
                            Field(&AccountDetails::AccountName, "ours.example")));
    EXPECT_FALSE(std::filesystem::exists(storeFile() + ".saving")) << "released";
}

// Only what holds a store file's place, or nothing, is written; anything
// else at the path is refused and left as it was.
TEST_F(StoreTest, SaveWritesOnlyARegularFileOrNothing) {
#ifdef _WIN32
    GTEST_SKIP() << "FIFOs, devices and sockets are POSIX files; util tests a folder at the target";
#else
    // A valid empty list, so a target that already holds a store can be read back and merged by
    // the save.
    const std::string sealed = detail::aesgcmEncrypt(sharedKey(), "[]").value();
    for (const test::Target& target : test::saveTargets(sealed)) {
        SCOPED_TRACE(target.name);
        TempDir dir;
        const std::string path = dir.file(kStoreFileName);
        // Opened before anything is planted, so a refusal has to come from the save and not from
        // opening.
        DB db = openOk(dir.path());
        target.plant(path);
        const auto before = test::snapshot(path);
        const auto saved = db.SaveAccount(account("example.com", 1));
        // The message is built only when the comparison fails, and error() is read only if there
        // is an error.
        EXPECT_EQ(saved.has_value(), target.writable) << (saved ? "" : saved.error().message);
        if (target.writable) {
            // One record in either case: the path held nothing or an empty list before.
            EXPECT_EQ(openOk(dir.path()).GetAll()->size(), 1U);
        } else {
            EXPECT_EQ(test::snapshot(path), before);
        }
    }
#endif
}

}  // namespace
}  // namespace corvane::store
