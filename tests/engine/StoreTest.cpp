// The saved-state store: typed round trips that survive reopening and a killed process, type
// mismatches, what happens to a damaged file, a stranger's database or an unusable folder, one
// store per folder, and saves kept while another program holds the file's write lock.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/store/KeyValueStore.h"
#include "support/TempFolder.h"

using engine::KeyValueStore;
namespace fs = std::filesystem;

namespace {

// Returns the raw bytes, zeros included. A file that cannot be opened reads as an empty string, so
// a log that was never written counts as no lines.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The stream closes on return, so the bytes are in place before a
// store opens the file.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log lies beside the data folder, not in it, so tests can remove the data folder
        // without losing the log.
        engine::setLogFile((root_ / "log.txt").string());
    }
    void TearDown() override {
        // The log path is a process-wide setting while the folder belongs to one test, so it is
        // cleared here.
        engine::setLogFile({});
        std::error_code ignored;
        // Few tests create "locked"; the error_code overload keeps its absence from throwing.
        fs::permissions(root_ / "locked", fs::perms::owner_all, ignored);  // so the folder can go
    }

    // Opens the store where success is expected. A failure is recorded but still returns null,
    // because ASSERT cannot be used in a function that returns a value; callers assert the pointer
    // before using it.
    std::unique_ptr<KeyValueStore> open() {
        std::string error;
        auto store = KeyValueStore::open(folder_.string(), error);
        EXPECT_TRUE(store) << error;
        EXPECT_EQ(error, "");
        return store;
    }

    std::vector<std::string> logLines() {
        std::istringstream in(readFile(root_ / "log.txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Lists the databases set aside, one entry for each. Journals moved along with a database
    // share its prefix and are left out so that they don't raise the count. The folder must exist,
    // or the iterator throws, and the order of the result is unspecified.
    std::vector<fs::path> brokenFiles() {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            const bool journal = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.starts_with("prefs.sqlite.broken-") && !journal) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // Declaration order matters: root_ is built from temp_, and folder_ from root_. folder_ is
    // only a path at this point, so a test that writes into it before opening a store creates it
    // first.
    TempFolder temp_{"store"};
    const fs::path root_ = temp_.path();
    const fs::path folder_ = root_ / "data";
};

// A connection of another program to a database file, for what the store must meet in it.
class OtherProgram {
public:
    // SQLite creates the file if there is none, which is how the tests make a foreign database,
    // but it does not create the folder.
    explicit OtherProgram(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK) << file;
    }
    ~OtherProgram() { sqlite3_close(db_); }
    // The connection has one owner; a copy would close the same handle twice.
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Runs one or more statements separated by semicolons. SQLite allocates the error message, so
    // it goes back through sqlite3_free, which accepts null.
    void run(const std::string& sql) {
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << sql << ": " << (message ? message : "");
        sqlite3_free(message);
    }
    // The first column of the first row, as text; "" when there is none.
    std::string text(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            // The column's memory belongs to the statement and ends with it, so the text is copied
            // into `out` before the finalize below. A NULL value gives a null pointer and reads as
            // "".
            const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            out = column ? column : "";
        }
        // Also ends the statement's read, so no lock is left behind on the file between calls.
        // Finalizing null, after a failed prepare, does nothing.
        sqlite3_finalize(stmt);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

// Changes the last byte of `key` where it stands in the store's key index, to the byte after it:
// the index stays a well-formed tree in order, but no longer matches the table, so lookups of
// `key` find nothing. A check of the tree alone (quick_check) passes it.
void damageKeyIndexEntry(const fs::path& file, const std::string& key) {
    int root = 0;
    {
        // The connection is closed at the end of this block, before the file is read and rewritten
        // underneath SQLite.
        OtherProgram other(file);
        // SQLite names the index it makes for the table's primary key this way. With no such index
        // the text is empty and stoi throws.
        root = std::stoi(other.text("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_kv_1'"));
        // The offsets below are computed with this page size. A failed ASSERT leaves only this
        // helper, not the test that called it.
        ASSERT_EQ(other.text("PRAGMA page_size"), "4096");
    }
    std::string bytes = readFile(file);
    // SQLite numbers pages from 1, so root page 3 starts at byte 8192. Only the root page is
    // searched, which is enough while the index is small enough to fit in it.
    const size_t page = size_t(root - 1) * 4096;
    const size_t at = bytes.substr(page, 4096).find(key);
    ASSERT_NE(at, std::string::npos) << key << " not in the index page";
    // "UserData_Coin" becomes "UserData_Coio": the same length, so the entry's layout holds, and
    // still in the same place among the test's keys.
    ++bytes[page + at + key.size() - 1];
    writeFile(file, bytes);
}

// Covers both ends of the 32-bit and 64-bit ranges, so a value narrowed on its way through the
// store would show.
const int64_t kInts[] = {0, 250, -1, INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN};
// Includes the largest float, a subnormal (FLT_MIN / 4) and an infinity. NaN is absent because
// setFloat refuses it, and it would not compare equal to itself.
const float kFloats[] = {0.f, 300.5f, -1e-7f, FLT_MAX, FLT_MIN / 4, -INFINITY, 7200.f};
// The explicit length of 4 keeps the embedded zero bytes, where a plain literal would end at the
// first. The 100000-byte string is far larger than a 4096-byte page, so it has to spread over
// many.
const std::string kStrings[] = {
    "",
    "Ace",
    "즐거운전투",
    std::string("a\0b\0", 4),
    "\xff\xfe\x80 not UTF-8",
    std::string(100000, 'x'),
};

// Keys are the type name plus the index, such as "int0" or "str5", and expectAll rebuilds them the
// same way. A failed write ends this helper only; the caller goes on.
void writeAll(KeyValueStore& store) {
    for (size_t i = 0; i < std::size(kInts); ++i) ASSERT_TRUE(store.setInt("int" + std::to_string(i), kInts[i]));
    for (size_t i = 0; i < std::size(kFloats); ++i) ASSERT_TRUE(store.setFloat("float" + std::to_string(i), kFloats[i]));
    for (size_t i = 0; i < std::size(kStrings); ++i) ASSERT_TRUE(store.setString("str" + std::to_string(i), kStrings[i]));
}

// The defaults 42 and "default" occur in none of the tables, so a lost key cannot pass for a
// stored value. Comparison is exact, floats included, so any rounding fails.
void expectAll(const KeyValueStore& store) {
    for (size_t i = 0; i < std::size(kInts); ++i) EXPECT_EQ(store.getInt("int" + std::to_string(i), 42), kInts[i]);
    for (size_t i = 0; i < std::size(kFloats); ++i) {
        EXPECT_EQ(store.getFloat("float" + std::to_string(i), 42.f), kFloats[i]) << i;
    }
    for (size_t i = 0; i < std::size(kStrings); ++i) {
        const std::string key = "str" + std::to_string(i);
        EXPECT_TRUE(store.hasKey(key));
        EXPECT_EQ(store.getString(key, "default"), kStrings[i]) << i;
    }
}

}  // namespace

TEST_F(StoreTest, ValuesRoundTripAndSurviveReopening) {
    {
        // The block destroys this store before the next open, since a folder has one owner at a
        // time.
        auto store = open();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->path(), (folder_ / "prefs.sqlite").string());
        writeAll(*store);
        expectAll(*store);
    }
    auto reopened = open();
    ASSERT_TRUE(reopened);
    expectAll(*reopened);

    auto memory = KeyValueStore::openInMemory();
    ASSERT_TRUE(memory);
    writeAll(*memory);
    expectAll(*memory);
    EXPECT_EQ(memory->path(), "");
}

TEST_F(StoreTest, KeysAreExactBytes) {
    auto store = open();
    ASSERT_TRUE(store);
    // The set holds a key that is a prefix of another, a key with a zero byte inside, non-ASCII
    // text and a key that would break out of SQL text if it were pasted in rather than bound.
    const std::string keys[] = {"", "UserData_FlightOpen_1", "UserData_FlightOpen_10", "닉네임",
                                std::string("k\0x", 3), "'; DROP TABLE kv; --"};
    // Each key gets its own number, so two keys that collapsed into one would show as a wrong
    // value for the earlier one.
    for (size_t i = 0; i < std::size(keys); ++i) ASSERT_TRUE(store->setInt(keys[i], int64_t(i) + 1));
    for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(store->getInt(keys[i]), int64_t(i) + 1) << i;
    // "k" is what the key with the zero byte would become if it were cut there; the lower-case key
    // below would match if case were ignored.
    EXPECT_FALSE(store->hasKey("k"));
    EXPECT_FALSE(store->hasKey("userdata_flightopen_1"));
}

TEST_F(StoreTest, MissingKeysDeletesAndOverwrites) {
    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->hasKey("UserData_Coin"));
    EXPECT_EQ(store->getInt("UserData_Coin", 250), 250);
    EXPECT_EQ(store->getFloat("User_FreeCoinTimer", 0.f), 0.f);
    EXPECT_EQ(store->getString("LastNickName", "none"), "none");

    ASSERT_TRUE(store->setInt("UserData_Coin", 10));
    ASSERT_TRUE(store->setInt("UserData_Coin", 11));
    EXPECT_EQ(store->getInt("UserData_Coin", 250), 11);
    ASSERT_TRUE(store->setString("UserData_Coin", "eleven"));  // another type replaces it
    EXPECT_EQ(store->getString("UserData_Coin"), "eleven");

    // NaN is refused twice: first where the key does not exist, then over a stored 12.5, which has
    // to survive the refusal.
    EXPECT_FALSE(store->setFloat("User_FreeCoinTimer", NAN));
    ASSERT_TRUE(store->setFloat("User_FreeCoinTimer", 12.5f));
    EXPECT_FALSE(store->setFloat("User_FreeCoinTimer", NAN));
    EXPECT_EQ(store->getFloat("User_FreeCoinTimer"), 12.5f);

    ASSERT_TRUE(store->deleteKey("UserData_Coin"));
    // Deleting a key that was never set counts as success.
    ASSERT_TRUE(store->deleteKey("never there"));
    EXPECT_FALSE(store->hasKey("UserData_Coin"));
    EXPECT_EQ(store->getInt("UserData_Coin", 250), 250);
    EXPECT_TRUE(store->hasKey("User_FreeCoinTimer"));

    ASSERT_TRUE(store->deleteAll());
    EXPECT_FALSE(store->hasKey("User_FreeCoinTimer"));
    // The store has to be gone before the folder can be opened again; the reopening shows that
    // deleteAll reached the file and not just the open store.
    store.reset();
    auto reopened = open();
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->hasKey("User_FreeCoinTimer"));
}

TEST_F(StoreTest, TypeMismatchReadsTheDefaultAndIsLoggedOnce) {
    auto store = open();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->setString("User_ExitDataTime", "2024-01-01 12:00:00"));
    ASSERT_TRUE(store->setInt("Option_Sound", 1));
    ASSERT_TRUE(store->setFloat("User_FreeCoinTimer", 3.f));
    // Twelve wrong reads over three keys. User_FreeCoinTimer is read as two wrong types and is
    // still logged once, so the limit is per key and not per key and type.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(store->getInt("User_ExitDataTime", 7), 7);
        EXPECT_EQ(store->getFloat("Option_Sound", 0.5f), 0.5f);
        EXPECT_EQ(store->getString("User_FreeCoinTimer", "d"), "d");
        EXPECT_EQ(store->getInt("User_FreeCoinTimer", -2), -2);
    }
    const std::vector<std::string> lines = logLines();
    for (const char* key : {"User_ExitDataTime", "Option_Sound", "User_FreeCoinTimer"}) {
        const auto mentions = std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(key) != std::string::npos;
        });
        EXPECT_EQ(mentions, 1) << key;
    }
    // Reading the right type still works after a mismatch.
    EXPECT_EQ(store->getInt("Option_Sound", 0), 1);
}

TEST_F(StoreTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    // A real store to damage: its table page overwritten in the middle of the file.
    std::string damagedStore;
    {
        auto store = open();
        ASSERT_TRUE(store);
        // 50 values of 200 bytes are 10000 bytes, more than two pages, so the file has a second
        // page to overwrite.
        for (int i = 0; i < 50; ++i) ASSERT_TRUE(store->setString("key" + std::to_string(i), std::string(200, 'v')));
    }
    // Read after the store has closed: SQLite folds the journal into the main file when the last
    // connection closes, so this one file holds all the rows.
    damagedStore = readFile(folder_ / "prefs.sqlite");
    ASSERT_GT(damagedStore.size(), 8192u);
    // Bytes 4096 to 8191 are the second page. The first, with the file header and the schema,
    // stays as it was, so the file still looks like a database.
    std::fill(damagedStore.begin() + 4096, damagedStore.begin() + 8192, '\x5a');

    // The length of 16 takes in the literal's closing zero, which is part of SQLite's file
    // signature. With the 4080 bytes below it makes one full page of 4096.
    std::string sqliteHeaderThenJunk("SQLite format 3", 16);
    sqliteHeaderThenJunk += std::string(4080, '\x01');

    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"text", "coins=250\nnickname=Ace\n"},
        {"header then junk", sqliteHeaderThenJunk},
        {"damaged store", damagedStore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets an empty folder, so the single broken file counted below is its own.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::setLogFile((root_ / "log.txt").string());
        // The log is removed as well, so the count of one line holds for each case by itself.
        fs::remove(root_ / "log.txt");
        writeFile(folder_ / "prefs.sqlite", c.bytes);
        writeFile(folder_ / "prefs.sqlite-wal", "stale journal");  // must not reach the new file

        auto store = open();
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->hasKey("key0"));
        EXPECT_EQ(store->getInt("UserData_Coin", 250), 250);

        const auto moved = brokenFiles();
        ASSERT_EQ(moved.size(), 1u);
        // The file is moved, not repaired in place: its bytes are the ones that were written.
        EXPECT_EQ(readFile(moved[0]), c.bytes);
        const auto lines = logLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(moved[0].filename().string()), std::string::npos) << lines[0];

        // The fresh store is a working one.
        ASSERT_TRUE(store->setInt("UserData_Coin", 9));
        store.reset();
        auto reopened = open();
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->getInt("UserData_Coin"), 9);
        // Opening the replacement moves nothing more aside, so the count stays at one.
        EXPECT_EQ(brokenFiles().size(), 1u);
    }
}

TEST_F(StoreTest, SecondBrokenFileInTheSameSecondGetsItsOwnName) {
    fs::create_directories(folder_);
    for (const char* bytes : {"first garbage", "second garbage"}) {
        writeFile(folder_ / "prefs.sqlite", bytes);
        // The temporary store is destroyed at the end of the statement, so the next round can
        // overwrite its file and open the same folder again.
        ASSERT_TRUE(open());
    }
    std::vector<std::string> contents;
    for (const auto& path : brokenFiles()) contents.push_back(readFile(path));
    // Directory order is unspecified, so the contents are sorted before they are compared. Both
    // being there shows that the second move did not overwrite the first.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}

TEST_F(StoreTest, UnusableFolderIsAnErrorNamingIt) {
    writeFile(root_ / "plain-file", "x");
    // The folder is tried both as the obstacle itself and as a path below it, which would first
    // have to be created.
    struct Case {
        std::string folder;
        bool needsNonRoot;  // permission bits do not stop root
    } cases[] = {
        {(root_ / "plain-file").string(), false},
        {(root_ / "plain-file" / "below").string(), false},
        {(root_ / "locked").string(), true},
        {(root_ / "locked" / "below").string(), true},
    };
    fs::create_directories(root_ / "locked");
    // Read and execute without write: the folder can be entered and listed, but nothing can be
    // created in it. TearDown gives the permissions back.
    fs::permissions(root_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    for (const Case& c : cases) {
        if (c.needsNonRoot && geteuid() == 0) continue;
        // A fresh string for each case, so a message left from the previous one cannot satisfy the
        // checks.
        std::string error;
        EXPECT_EQ(KeyValueStore::open(c.folder, error), nullptr) << c.folder;
        EXPECT_NE(error.find(c.folder), std::string::npos) << error;
        // The message has to fit on one line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    std::string error;
    EXPECT_EQ(KeyValueStore::open("", error), nullptr);
    EXPECT_NE(error, "");
}

TEST_F(StoreTest, ReadOnlyFileIsLeftAlone) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    {
        auto store = open();
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->setInt("UserData_Coin", 300));
    }
    // Only the file loses its write permission. The folder stays writable, so moving the file
    // aside would succeed, and the empty list of broken files shows that being read-only is not
    // taken for damage.
    fs::permissions(folder_ / "prefs.sqlite", fs::perms::owner_read);
    std::string error;
    EXPECT_EQ(KeyValueStore::open(folder_.string(), error), nullptr);
    EXPECT_NE(error.find("prefs.sqlite"), std::string::npos) << error;
    EXPECT_TRUE(brokenFiles().empty());
    // With the permission back, the same file opens and still holds 300.
    fs::permissions(folder_ / "prefs.sqlite", fs::perms::owner_read | fs::perms::owner_write);
    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("UserData_Coin"), 300);
}

TEST_F(StoreTest, KilledWriterLosesNoFinishedWrite) {
    constexpr int kLast = 300;
    // The child opens its own store after the fork, because a SQLite connection must not be
    // carried across one.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::string error;
        auto store = KeyValueStore::open(folder_.string(), error);
        // _exit leaves without running destructors or the test framework's own exit work in the
        // child. The codes 2, 3 and 4 tell the failing step apart in the parent's message.
        if (!store) _exit(2);
        for (int i = 1; i <= kLast; ++i) {
            if (!store->setInt("UserData_Coin", i) ||
                !store->setString("LastNickName", "Ace" + std::to_string(i))) {
                _exit(3);
            }
        }
        raise(SIGKILL);  // no destructor, no checkpoint: the WAL is all there is
        // Reached only if the signal did not end the process.
        _exit(4);
    }
    int status = 0;
    // Waits until the child is gone, so the store below opens a folder that no live process holds.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    // A clean close would normally have removed this journal, so its presence confirms that the
    // last writes were left in it.
    EXPECT_TRUE(fs::exists(folder_ / "prefs.sqlite-wal"));

    auto store = open();  // an integrity check runs on open; a damaged file would be moved aside
    ASSERT_TRUE(store);
    EXPECT_TRUE(brokenFiles().empty());
    // Both keys must come from the final round, 300 and "Ace300"; an older value in either would
    // mean that a write reported as done was lost.
    EXPECT_EQ(store->getInt("UserData_Coin"), kLast);
    EXPECT_EQ(store->getString("LastNickName"), "Ace" + std::to_string(kLast));
}

// Needs no store or folder, so it does without the fixture. The environment belongs to the whole
// process and is put back at the end.
TEST(StoreFolder, DefaultDataFolderFollowsTheEnvironment) {
    struct Saved {
        const char* name;
        // Empty means the variable was not set, which differs from being set to "" and is restored
        // with unsetenv.
        std::optional<std::string> value;
    } saved[] = {{"XDG_DATA_HOME", {}}, {"HOME", {}}};
    for (Saved& s : saved) {
        // Copied at once, since the setenv calls below may invalidate the pointer that getenv
        // returned.
        if (const char* v = std::getenv(s.name)) s.value = v;
    }
    // Only an absolute XDG_DATA_HOME is used. Unset, empty and relative values fall back to
    // .local/share under HOME.
    struct Case {
        const char* xdgDataHome;  // nullptr = unset
        const char* home;
        const char* expected;
    } cases[] = {
        {"/srv/data", "/home/pilot", "/srv/data/skyraid"},
        {nullptr, "/home/pilot", "/home/pilot/.local/share/skyraid"},
        {"", "/home/pilot", "/home/pilot/.local/share/skyraid"},
        {"relative/data", "/home/pilot", "/home/pilot/.local/share/skyraid"},
    };
    for (const Case& c : cases) {
        if (c.xdgDataHome) setenv("XDG_DATA_HOME", c.xdgDataHome, 1); else unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        // EXPECT rather than ASSERT, so a failing case still reaches the loop that restores the
        // environment.
        EXPECT_EQ(KeyValueStore::defaultDataFolder(), c.expected) << (c.xdgDataHome ? c.xdgDataHome : "unset");
    }
    for (const Saved& s : saved) {
        if (s.value) setenv(s.name, s.value->c_str(), 1); else unsetenv(s.name);
    }
}

TEST_F(StoreTest, ADamagedKeyIndexIsFoundAndEveryReadableRowCarriedIntoAFreshStore) {
    const fs::path file = folder_ / "prefs.sqlite";
    {
        auto store = open();
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->setInt("UserData_Coin", 5000));
        ASSERT_TRUE(store->setInt("User_TotalScore", 8590));
        ASSERT_TRUE(store->setString("LastNickName", "Ace"));
        ASSERT_TRUE(store->setFloat("User_FreeCoinTimer", 12.5f));
        // Five keys in all: one will get a second row and one an unusable value, which gives the
        // counts expected in the log below.
        ASSERT_TRUE(store->setInt("Option_Sound", 1));
    }
    damageKeyIndexEntry(file, "UserData_Coin");
    {
        // What a game that missed the damage did next: read the coins as missing, start again
        // from the default and write that as a second row. And one value is damaged outright.
        OtherProgram other(file);
        // Confirms that the damage is of the kind the tree check passes, so the store has to
        // compare the index with the table to find it.
        EXPECT_EQ(other.text("PRAGMA quick_check"), "ok");
        // The primary key does not stop this row, because the index no longer has an entry for the
        // old one. The table now holds UserData_Coin twice, first 5000 and then 251.
        other.run("INSERT INTO kv (key, type, value) VALUES ('UserData_Coin', 1, 251)");
        // NOT INDEXED makes SQLite scan the table instead of going through the damaged index. The
        // row keeps its type, but its value is now a blob.
        other.run("UPDATE kv NOT INDEXED SET value = x'00' WHERE key = 'Option_Sound'");
    }
    // Taken once the other connection has closed, so its changes are in the main file and the
    // later comparison covers them.
    const std::string damaged = readFile(file);

    auto store = open();
    ASSERT_TRUE(store);
    // The earlier of the two rows wins: 5000, not the 251 written after the damage.
    EXPECT_EQ(store->getInt("UserData_Coin"), 5000);
    EXPECT_EQ(store->getInt("User_TotalScore"), 8590);
    EXPECT_EQ(store->getString("LastNickName"), "Ace");
    EXPECT_EQ(store->getFloat("User_FreeCoinTimer"), 12.5f);
    EXPECT_FALSE(store->hasKey("Option_Sound"));

    const auto moved = brokenFiles();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(readFile(moved[0]), damaged);  // kept as it was found
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    // Five keys less the unusable Option_Sound make the 4 carried; the later row passed over is
    // the second UserData_Coin. The dropped key is named.
    for (const char* said : {"is damaged", "carried 4 keys", "passed over 1 later row", "\"Option_Sound\""})
        EXPECT_NE(lines[0].find(said), std::string::npos) << said << " in " << lines[0];
    EXPECT_NE(lines[0].find(moved[0].filename().string()), std::string::npos) << lines[0];

    // What was carried is a sound store of its own.
    store.reset();
    auto reopened = open();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->getInt("UserData_Coin"), 5000);
    EXPECT_EQ(brokenFiles().size(), 1u);
}

TEST_F(StoreTest, RowsOnEitherSideOfADamagedPartOfTheTableAreCarried) {
    const fs::path file = folder_ / "prefs.sqlite";
    constexpr int kKeys = 60;  // 200-byte values: several pages of the table
    // The number makes each value unique, and the dash ends it, so "value3-" cannot be confused
    // with "value30-".
    const auto value = [](int i) { return "value" + std::to_string(i) + "-" + std::string(190, 'v'); };
    {
        auto store = open();
        ASSERT_TRUE(store);
        for (int i = 0; i < kKeys; ++i) ASSERT_TRUE(store->setString("key" + std::to_string(i), value(i)));
    }
    // The page of the table that holds key30's value, overwritten.
    std::string bytes = readFile(file);
    const size_t at = bytes.find(value(30));
    ASSERT_NE(at, std::string::npos);
    // Integer division rounds down to the start of the page: an offset of 9000 gives 2, and so
    // 8192.
    const size_t page = at / 4096 * 4096;
    std::fill(bytes.begin() + long(page), bytes.begin() + long(page + 4096), '\x5a');
    writeFile(file, bytes);

    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->hasKey("key30"));
    // The first and last keys were written far from key30, so they lie on other pages, one on each
    // side of the damage.
    for (int i : {0, kKeys - 1}) EXPECT_EQ(store->getString("key" + std::to_string(i)), value(i)) << i;
    int carried = 0;
    for (int i = 0; i < kKeys; ++i) carried += store->hasKey("key" + std::to_string(i));
    // A 4096-byte page has room for at most 20 of these values of nearly 200 bytes, so losing one
    // leaves well over 30 of the 60.
    EXPECT_GT(carried, kKeys / 2);
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    // The number in the log has to agree with the keys actually found in the new store, whatever
    // the exact page layout was.
    EXPECT_NE(lines[0].find("carried " + std::to_string(carried) + " keys"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("1 unreadable part of the table"), std::string::npos) << lines[0];
}

TEST_F(StoreTest, AnotherProgramsDatabaseIsSetAsideAsItWas) {
    // A table of the right name with other columns, no such table at all, and a fitting table with
    // a second one beside it. The last shows that a matching kv table alone does not make the file
    // this store's.
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        {"a kv table of another shape", "CREATE TABLE kv (k TEXT, v TEXT); INSERT INTO kv VALUES ('coins', '9');"},
        {"no kv table", "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('Ace', 9);"},
        {"more than this store",
         "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value); "
         "CREATE TABLE notes (text TEXT); INSERT INTO kv VALUES ('UserData_Coin', 1, 9);"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::setLogFile((root_ / "log.txt").string());
        fs::remove(root_ / "log.txt");
        { OtherProgram(folder_ / "prefs.sqlite").run(c.sql); }  // in the rollback journal mode
        // Read after the other connection has closed, as the reference for what the moved file
        // must still contain.
        const std::string theirs = readFile(folder_ / "prefs.sqlite");

        auto store = open();
        ASSERT_TRUE(store);
        // In the third case this key exists with value 9 in a table that would fit, and still it
        // is not carried over.
        EXPECT_FALSE(store->hasKey("UserData_Coin"));
        const auto moved = brokenFiles();
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(readFile(moved[0]), theirs);  // not switched to WAL, no table added
        // A journal next to the moved file would mean that it had been switched to WAL while it
        // was being examined.
        EXPECT_FALSE(fs::exists(moved[0].string() + "-wal"));
        const auto lines = logLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("is not this game's store"), std::string::npos) << lines[0];
        // The replacement takes writes at once.
        ASSERT_TRUE(store->setInt("UserData_Coin", 250));
    }
}

TEST_F(StoreTest, OneStoreOwnsAFolderAtATime) {
    auto first = open();
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->setInt("UserData_Coin", 300));

    std::string error;
    // The refusal holds within one process too, which is why the message below names this test's
    // own process id.
    EXPECT_EQ(KeyValueStore::open(folder_.string(), error), nullptr);
    EXPECT_NE(error.find("another copy of the game"), std::string::npos) << error;
    EXPECT_NE(error.find(folder_.string()), std::string::npos) << error;
    EXPECT_NE(error.find("process " + std::to_string(getpid())), std::string::npos) << error;
    // The refused attempt leaves the first store working.
    EXPECT_EQ(first->getInt("UserData_Coin"), 300);

    // Destroying the store is what frees the folder for the next one.
    first.reset();
    auto second = open();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getInt("UserData_Coin"), 300);
}

TEST_F(StoreTest, SavesTheFileRefusesAreKeptReadAndWrittenOnceItIsFree) {
    auto store = open();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->setInt("UserData_Coin", 1));
    ASSERT_TRUE(store->setString("LastNickName", "Ace"));

    // Held by pointer so that the connection can be closed before the store is, near the end of
    // the test.
    auto other = std::make_unique<OtherProgram>(folder_ / "prefs.sqlite");
    // In WAL mode this blocks other writers but not readers, so both sides can still read the file
    // while the store's writes are refused.
    other->run("BEGIN IMMEDIATE");  // holds the file's write lock
    // True here means accepted, not on disk: the value is held in memory until the file can be
    // written.
    EXPECT_TRUE(store->setInt("UserData_Coin", 2));
    EXPECT_TRUE(store->setInt("UserData_Coin", 3));
    EXPECT_TRUE(store->setString("User_ExitDataTime", "2024-05-01 12:00:00"));
    EXPECT_TRUE(store->deleteKey("LastNickName"));
    // Reads see the latest value set at once.
    EXPECT_EQ(store->getInt("UserData_Coin"), 3);
    EXPECT_EQ(store->getString("User_ExitDataTime"), "2024-05-01 12:00:00");
    EXPECT_FALSE(store->hasKey("LastNickName"));
    // A pending value obeys the same type rule as a stored one, so reading the integer as a float
    // gives the default.
    EXPECT_EQ(store->getFloat("UserData_Coin", 0.5f), 0.5f);  // still typed
    // Four calls but three keys: the second write of UserData_Coin replaces the first, and the
    // deletion waits in line like a write.
    EXPECT_EQ(store->pendingWrites(), 3u);
    EXPECT_NE(store->writeProblem().find("another program"), std::string::npos) << store->writeProblem();
    // The file still holds the 1 that was written before the lock was taken.
    EXPECT_EQ(other->text("SELECT value FROM kv WHERE key = 'UserData_Coin'"), "1");

    // Quitting while the lock is still held: the log names what is not saved.
    EXPECT_FALSE(store->flush(10));
    // Keeps only the log lines that name the database file, so unrelated messages do not disturb
    // the counts.
    const auto aboutTheFile = [&] {
        std::vector<std::string> found;
        for (const std::string& line : logLines())
            if (line.find("prefs.sqlite") != std::string::npos) found.push_back(line);
        return found;
    };
    const auto lines = aboutTheFile();
    ASSERT_EQ(lines.size(), 2u);  // refused once, not saved once: no line per attempt
    for (const char* key : {"\"UserData_Coin\"", "\"User_ExitDataTime\"", "\"LastNickName\""})
        EXPECT_NE(lines[1].find(key), std::string::npos) << lines[1];

    other->run("ROLLBACK");
    // Waits a fifth longer than the retry interval, so that the attempt is due when retryPending
    // is called.
    std::this_thread::sleep_for(std::chrono::duration<double>(KeyValueStore::kRetrySeconds * 1.2));
    store->retryPending();  // what the frame loop calls
    EXPECT_EQ(store->pendingWrites(), 0u);
    EXPECT_EQ(store->writeProblem(), "");
    EXPECT_EQ(other->text("SELECT value FROM kv WHERE key = 'UserData_Coin'"), "3");
    // The pending deletion reached the file as well, not just the two values.
    EXPECT_EQ(other->text("SELECT count(*) FROM kv WHERE key = 'LastNickName'"), "0");
    EXPECT_EQ(aboutTheFile().size(), 3u);  // and once when they are written

    // Both connections are closed before reopening, so the last check reads what is really in the
    // file.
    other.reset();
    store.reset();
    auto reopened = open();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->getInt("UserData_Coin"), 3);
    EXPECT_EQ(reopened->getString("User_ExitDataTime"), "2024-05-01 12:00:00");
}
