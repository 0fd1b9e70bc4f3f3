// The saved-data store on SQLite (its rules are in KeyValueStore.h).
//
// Sections: helpers (statement use, key binding, error texts, type names and whole values, keys
// in the log, the writable-folder check, the folder lock, the scan of a damaged table); opening
// (folder, lock and file, the schema check, what a damaged file still holds, statements, moving
// a file aside, the default data folder); reads (values kept for a later save first); writes
// (saves the file refuses are kept and retried, flush, failures).
#include "engine/store/KeyValueStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/DateTime.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Reads come at start-up, when the main menu opens and on the way back from the background, not
// in the middle of play; in WAL mode another program's write lock does not hold them up at all.
constexpr int kReadWaitMilliseconds = 2000;
// The destructor's last try for values still kept.
constexpr int kCloseWaitMilliseconds = 1000;

// This store's table. SQLite keeps its statement in the schema as "CREATE TABLE kv " followed by
// these columns, with the key's unique index beside it.
constexpr const char* kTableColumns = "(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* kKeyIndex = "sqlite_autoindex_kv_1";

// Stretches of a damaged table skipped before the rest is given up.
constexpr int kMaxUnreadableStretches = 64;
// Keys named in one log line.
constexpr size_t kMaxNamedKeys = 12;

// Resets a statement and drops its bindings when a read or write is done with it, so no bound
// key outlives the call.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~StatementUse() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* stmt_;
};

// SQLite reads a null pointer as SQL NULL, even with a length of 0; an empty view is bound as "".
const char* bytesOf(std::string_view text) { return text.data() ? text.data() : ""; }

void bindKey(sqlite3_stmt* stmt, std::string_view key) {
    sqlite3_bind_text(stmt, 1, bytesOf(key), static_cast<int>(key.size()), SQLITE_STATIC);
}

std::string describe(sqlite3* db, int code) {
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return message ? message : sqlite3_errstr(code);
}

// Runs a statement that returns at most one text row; `row` gets its first column.
int queryText(sqlite3* db, const char* sql, std::string& row) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    row.clear();
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (text) row = text;
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

int sqlTypeOf(int storedType) {
    switch (storedType) {
        case 1: return SQLITE_INTEGER;
        case 2: return SQLITE_FLOAT;
        case 3: return SQLITE_BLOB;
        default: return SQLITE_NULL;
    }
}

// A value is whole when its type column names a type and the value column holds that type.
bool isIntact(int storedType, int valueColumnType) {
    return storedType >= 1 && storedType <= 3 && valueColumnType == sqlTypeOf(storedType);
}

const char* nameOf(int storedType) {
    switch (storedType) {
        case 1: return "int";
        case 2: return "float";
        case 3: return "string";
        default: return "unknown";
    }
}

const char* withArticle(int storedType) {
    switch (storedType) {
        case 1: return "an int";
        case 2: return "a float";
        case 3: return "a string";
        default: return "a value of unknown type";
    }
}

// The integrity check reports one problem per line; the log takes one line.
std::string oneLine(std::string text) {
    constexpr size_t kMaxLength = 160;
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
    return text;
}

// A key as the log shows it: quoted, with control bytes (a key may hold any byte) as '?'.
std::string shownKey(std::string_view key) {
    std::string out = "\"";
    for (char c : key) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return out + "\"";
}

template <class Names>
std::string listOf(const Names& names) {
    std::string out;
    size_t count = 0;
    for (const auto& name : names) {
        if (count == kMaxNamedKeys) return out + ", ...";
        out += (count++ ? ", " : "") + shownKey(name);
    }
    return out;
}

bool folderIsWritable(const std::string& folder, std::string& reason) {
    if (access(folder.c_str(), W_OK | X_OK) == 0) return true;
    reason = std::strerror(errno);
    return false;
}

// The data folder's lock: skyraid.lock, flocked for as long as the store lives, with the owner's
// process id in it for the message a second copy gives. The descriptor, or -1 with `error` when
// another copy holds the lock or the file cannot be made.
int lockFolder(const std::string& folder, std::string& error) {
    const std::string path = (fs::path(folder) / KeyValueStore::kLockFileName).string();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + path + ": " + std::strerror(errno);
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // The id only names the owner in the other copy's message; not writing it changes nothing.
        const std::string owner = std::to_string(::getpid()) + "\n";
        [[maybe_unused]] const bool named =
            ::ftruncate(fd, 0) == 0 && ::pwrite(fd, owner.data(), owner.size(), 0) == ssize_t(owner.size());
        return fd;
    }
    if (errno != EWOULDBLOCK) {
        // Some network file systems have no locks: the game goes on unguarded rather than unsaved.
        logLine("store: " + path + " cannot be locked (" + std::strerror(errno) +
                "); a second copy of the game on this folder would not be noticed");
        return fd;
    }
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    ::close(fd);
    std::string owner;
    for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i) owner += text[i];
    error = "another copy of the game is using the data folder " + folder +
            (owner.empty() ? "" : " (process " + owner + ")");
    return -1;
}

// Closes a descriptor unless it was handed on.
struct FdGuard {
    int fd = -1;
    ~FdGuard() {
        if (fd >= 0) ::close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

// The scan of a damaged table: its rows in rowid order after `after`, read from the table's own
// pages, never through the key index. Returns the first step's result.
constexpr const char* kScanSql =
    "SELECT rowid, key, type, value FROM kv NOT INDEXED WHERE rowid > ?1 ORDER BY rowid";

int scanAfter(sqlite3_stmt* scan, int64_t after) {
    sqlite3_reset(scan);
    sqlite3_bind_int64(scan, 1, after);
    return sqlite3_step(scan);
}

bool reads(int rc) { return rc == SQLITE_ROW || rc == SQLITE_DONE; }

// Moves the scan past a damaged stretch to the nearest rowid after `after` from which the table
// reads again: jumps of doubling length find one, halving finds the nearest. False when no later
// rowid reads.
bool skipDamage(sqlite3_stmt* scan, int64_t& after, int& rc) {
    constexpr int64_t kLongestJump = int64_t{1} << 62;
    int64_t jump = 1;
    for (;; jump *= 2) {
        if (after > std::numeric_limits<int64_t>::max() - jump) return false;
        if (reads(scanAfter(scan, after + jump))) break;
        if (jump == kLongestJump) return false;
    }
    int64_t unreadable = jump / 2;  // 0, or a jump that still landed in the damage
    while (jump - unreadable > 1) {
        const int64_t middle = unreadable + (jump - unreadable) / 2;
        if (reads(scanAfter(scan, after + middle))) jump = middle;
        else unreadable = middle;
    }
    after += jump;
    rc = scanAfter(scan, after);
    return true;
}

}  // namespace

// What could be read of a damaged store, and what could not.
struct KeyValueStore::Salvage {
    Values rows;
    int unreadableStretches = 0;  // parts of the table that could not be read at all
    int rowsWithoutKey = 0;
    int laterCopies = 0;                   // second rows of keys stored twice, passed over
    std::vector<std::string> damagedKeys;  // keys whose value could not be read
    bool tableUnreadable = false;

    void take(sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 1) != SQLITE_TEXT) {
            ++rowsWithoutKey;
            return;
        }
        const auto* keyBytes = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        std::string key(keyBytes ? keyBytes : "", static_cast<size_t>(sqlite3_column_bytes(row, 1)));
        const int64_t type = sqlite3_column_type(row, 2) == SQLITE_INTEGER ? sqlite3_column_int64(row, 2) : 0;
        const int storedType = type >= 1 && type <= 3 ? static_cast<int>(type) : 0;
        if (!isIntact(storedType, sqlite3_column_type(row, 3))) {
            damagedKeys.push_back(std::move(key));
            return;
        }
        Value value;
        value.type = static_cast<ValueType>(storedType);
        value.integer = sqlite3_column_int64(row, 3);
        value.real = sqlite3_column_double(row, 3);
        if (value.type == ValueType::String) {
            const void* bytes = sqlite3_column_blob(row, 3);
            const int size = sqlite3_column_bytes(row, 3);
            if (bytes && size > 0) value.bytes.assign(static_cast<const char*>(bytes), static_cast<size_t>(size));
        }
        // Rows come in rowid order, the first written first. A key has a second row only because
        // its index entry was lost: the game that wrote it had read the key as missing and began
        // again from the default, so the first row is the player's.
        if (!rows.try_emplace(std::move(key), std::move(value)).second) ++laterCopies;
    }

    // "carried 14 keys into a fresh store; lost: the value of "User_BestKill"", for the log.
    std::string summary() {
        std::erase_if(damagedKeys, [&](const std::string& key) { return rows.contains(key); });
        if (tableUnreadable || (rows.empty() && damagedKeys.empty() && rowsWithoutKey == 0))
            return "nothing of it could be read, starting from defaults";
        std::string text = "carried " + std::to_string(rows.size()) + (rows.size() == 1 ? " key" : " keys") +
                           " into a fresh store";
        if (laterCopies == 1) text += " (passed over 1 later row of a key stored twice)";
        if (laterCopies > 1)
            text += " (passed over " + std::to_string(laterCopies) + " later rows of keys stored twice)";
        std::vector<std::string> lost;
        if (!damagedKeys.empty())
            lost.push_back((damagedKeys.size() == 1 ? "the value of " : "the values of ") + listOf(damagedKeys));
        if (rowsWithoutKey > 0) lost.push_back(std::to_string(rowsWithoutKey) + " rows without a readable key");
        if (unreadableStretches > 0)
            lost.push_back(std::to_string(unreadableStretches) + " unreadable part" +
                           (unreadableStretches == 1 ? "" : "s") + " of the table");
        if (lost.empty()) return text + "; nothing was lost";
        text += "; lost: ";
        for (size_t i = 0; i < lost.size(); ++i) text += (i ? ", " : "") + lost[i];
        return text;
    }
};

// ---- opening ------------------------------------------------------------------------------

std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::string& folder, std::string& error) {
    error.clear();
    if (folder.empty()) {
        error = "no data folder given";
        return nullptr;
    }
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure || !fs::is_directory(folder, failure)) {
        error = "cannot create data folder " + folder + ": " +
                (failure ? failure.message() : std::string("a file of that name is in the way"));
        return nullptr;
    }
    std::string reason;
    if (!folderIsWritable(folder, reason)) {
        error = "data folder " + folder + " is not writable: " + reason;
        return nullptr;
    }
    FdGuard lock{lockFolder(folder, reason)};
    if (lock.fd < 0) {
        error = reason;
        return nullptr;
    }

    const std::string path = (fs::path(folder) / kFileName).string();
    OpenResult result = OpenResult::Failed;
    Salvage salvage;
    std::unique_ptr<KeyValueStore> store = openFile(path, result, reason, &salvage);
    if (!store && result == OpenResult::Failed) {
        error = "cannot open " + path + ": " + reason;
        return nullptr;
    }
    if (!store) {
        const char* what = result == OpenResult::Damaged   ? "is damaged"
                           : result == OpenResult::Foreign ? "is not this game's store"
                                                           : "is not a readable database";
        std::string movedTo, moveReason;
        if (!moveAside(path, movedTo, moveReason)) {
            error = path + " " + what + " (" + reason + ") and cannot be moved aside: " + moveReason;
            return nullptr;
        }
        OpenResult fresh = OpenResult::Failed;
        std::string freshReason;
        store = openFile(path, fresh, freshReason, nullptr);
        if (!store) {
            error = "cannot create " + path + ": " + freshReason;
            return nullptr;
        }
        std::string outcome = "starting from defaults";
        if (result == OpenResult::Damaged) outcome = salvage.summary();
        logLine("store: " + path + " " + what + " (" + reason + "); moved aside to " + movedTo +
                (result == OpenResult::Foreign ? " as it was" : "") + ", " + outcome);
        store->pending_ = std::move(salvage.rows);
        store->writePending(kReadWaitMilliseconds);
    }
    store->lockFd_ = lock.release();
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::openInMemory() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(db, {}));
    OpenResult result = OpenResult::Failed;
    std::string reason;
    if (!store->setUp(true, result, reason, nullptr)) return nullptr;
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::openFile(const std::string& path, OpenResult& result,
                                                       std::string& reason, Salvage* salvage) {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        reason = describe(db, rc);
        result = failureOf(rc);
        sqlite3_close_v2(db);
        return nullptr;
    }
    // From here the store owns the handle: an early return closes it.
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(db, path));
    if (sqlite3_db_readonly(db, "main") == 1) {
        reason = "the file is read-only";
        result = OpenResult::Failed;
        return nullptr;
    }
    if (!store->setUp(false, result, reason, salvage)) return nullptr;
    result = OpenResult::Opened;
    return store;
}

// What a failed open means: the file is not a database, a database that is damaged, or a file
// that cannot be reached right now (locked, read-only, disk trouble), which must never cost the
// player data.
KeyValueStore::OpenResult KeyValueStore::failureOf(int code) {
    const int primary = code & 0xff;
    if (primary == SQLITE_NOTADB) return OpenResult::NotADatabase;
    return primary == SQLITE_CORRUPT ? OpenResult::Damaged : OpenResult::Failed;
}

bool KeyValueStore::setUp(bool inMemory, OpenResult& result, std::string& reason, Salvage* salvage) {
    sqlite3_extended_result_codes(db_, 1);
    setWait(kReadWaitMilliseconds);
    // Until the file is known to be this store, closing it must not checkpoint its WAL into it:
    // a stranger's or a damaged file leaves as it came.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const auto fail = [&](int rc) {
        reason = describe(db_, rc);
        result = failureOf(rc);
        return false;
    };

    // The first reads of the file: garbage, damage or a stranger's database show here, before
    // anything is written.
    if (!checkSchema(result, reason)) return false;
    // The full check: unlike quick_check it also finds a key index that no longer matches its
    // table, under which keys read as missing and writes add second rows. A file without a table
    // is checked too: damage in it would only show once the store writes, after setting the
    // journal mode has already changed the file.
    std::string row;
    int rc = queryText(db_, "PRAGMA integrity_check", row);
    if (rc != SQLITE_OK || row != "ok") {
        if (rc != SQLITE_OK) {
            fail(rc);
        } else {
            reason = "integrity check: " + oneLine(row);
            result = OpenResult::Damaged;
        }
        if (result == OpenResult::Damaged && salvage) salvageRows(*salvage);
        return false;
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    if (!inMemory) {
        rc = queryText(db_, "PRAGMA journal_mode = WAL", row);
        if (rc == SQLITE_OK && row != "wal") {
            // Some file systems cannot share the WAL index; the rollback journal is as safe.
            logLine("store: " + path_ + " runs in journal mode " + row + " (WAL not available)");
        }
        if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        const std::string create = std::string("CREATE TABLE IF NOT EXISTS kv ") + kTableColumns;
        rc = sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) return fail(rc);
    if (!prepareStatements(reason)) {
        result = OpenResult::Failed;
        return false;
    }
    return true;
}

bool KeyValueStore::checkSchema(OpenResult& result, std::string& reason) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT type, name, sql FROM sqlite_master", -1, &stmt, nullptr);
    const auto text = [&](int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return std::string(bytes ? bytes : "");
    };
    std::string tableSql;
    bool hasTable = false, hasIndex = false;
    std::vector<std::string> others;
    bool empty = true;
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt)) {
        empty = false;
        const std::string type = text(0), name = text(1);
        if (type == "table" && name == "kv") {
            hasTable = true;
            tableSql = text(2);
        } else if (type == "index" && name == kKeyIndex) {
            hasIndex = true;
        } else {
            others.push_back(name);
        }
    }
    if (rc != SQLITE_DONE) {
        reason = describe(db_, rc);
        result = failureOf(rc);
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return false;
    const bool ours = tableSql == std::string("CREATE TABLE kv ") + kTableColumns;
    if (empty || (hasTable && ours && hasIndex && others.empty())) return true;

    result = OpenResult::Foreign;
    if (!hasTable) reason = "it has no kv table; it holds " + listOf(others);
    else if (!ours) reason = "its kv table is " + oneLine(tableSql);
    else if (!hasIndex) reason = "its kv table has no key index";
    else reason = "it holds more than this store: " + listOf(others);
    return false;
}

void KeyValueStore::salvageRows(Salvage& out) {
    sqlite3_stmt* scan = nullptr;
    if (sqlite3_prepare_v2(db_, kScanSql, -1, &scan, nullptr) != SQLITE_OK) {
        out.tableUnreadable = true;
        sqlite3_finalize(scan);
        return;
    }
    // SQLite numbers rows from 1 up.
    int64_t after = 0;
    int rc = scanAfter(scan, after);
    while (true) {
        for (; rc == SQLITE_ROW; rc = sqlite3_step(scan)) {
            after = sqlite3_column_int64(scan, 0);
            out.take(scan);
        }
        if (rc == SQLITE_DONE) break;
        if (++out.unreadableStretches > kMaxUnreadableStretches || !skipDamage(scan, after, rc)) break;
    }
    sqlite3_finalize(scan);
}

bool KeyValueStore::prepareStatements(std::string& reason) {
    struct Statement {
        sqlite3_stmt** stmt;
        const char* sql;
    };
    const Statement statements[] = {
        {&get_, "SELECT type, value FROM kv WHERE key = ?1"},
        {&set_,
         "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&delete_, "DELETE FROM kv WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM kv"},
    };
    for (const Statement& s : statements) {
        const int rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
        if (rc != SQLITE_OK) {
            reason = describe(db_, rc);
            return false;
        }
    }
    return true;
}

bool KeyValueStore::moveAside(const std::string& path, std::string& movedTo, std::string& reason) {
    const std::string base = path + ".broken-" + DateTime::now().toFileStamp();
    movedTo = base;
    for (int n = 2; fs::exists(movedTo); ++n) movedTo = base + "-" + std::to_string(n);

    std::error_code failure;
    fs::rename(path, movedTo, failure);
    if (failure) {
        reason = failure.message();
        return false;
    }
    // The journal files go with it: a new empty database must not replay a stranger's WAL, and
    // whoever rescues the old file needs them beside it.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (!fs::exists(path + suffix, failure)) continue;
        fs::rename(path + suffix, movedTo + suffix, failure);
        if (failure) {
            reason = "cannot move " + path + suffix + ": " + failure.message();
            return false;
        }
    }
    return true;
}

std::string KeyValueStore::defaultDataFolder() {
    // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return (fs::path(dataHome) / "skyraid").string();

    std::string home;
    if (const char* fromEnv = std::getenv("HOME"); fromEnv && fromEnv[0] != '\0') {
        home = fromEnv;
    } else {
        passwd entry{};
        passwd* found = nullptr;
        std::vector<char> buffer(16384);
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
            found->pw_dir) {
            home = found->pw_dir;
        }
    }
    if (home.empty()) return {};
    return (fs::path(home) / ".local" / "share" / "skyraid").string();
}

KeyValueStore::KeyValueStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

KeyValueStore::~KeyValueStore() {
    // Values a flush has already given up on (and named in the log) are not waited for again.
    if (pendingWrites() > 0 && get_ && !unwrittenLogged_) flush(kCloseWaitMilliseconds);
    for (sqlite3_stmt* stmt : {get_, set_, delete_, deleteAll_}) sqlite3_finalize(stmt);
    sqlite3_close_v2(db_);  // also checkpoints the WAL into the file
    // Only now may another copy of the game take the folder.
    if (lockFd_ >= 0) ::close(lockFd_);
}

void KeyValueStore::setWait(int milliseconds) const {
    if (milliseconds == waitMilliseconds_) return;
    sqlite3_busy_timeout(db_, milliseconds);
    waitMilliseconds_ = milliseconds;
}

// ---- reads --------------------------------------------------------------------------------

const KeyValueStore::Value* KeyValueStore::kept(std::string_view key, bool& absent) const {
    absent = false;
    if (pending_.empty() && !clearAll_) return nullptr;
    const auto it = pending_.find(key);
    if (it == pending_.end()) {
        absent = clearAll_;
        return nullptr;
    }
    absent = it->second.type == ValueType::Removed;
    return absent ? nullptr : &it->second;
}

bool KeyValueStore::keptAs(std::string_view key, const Value& value, ValueType wanted) const {
    if (value.type == wanted) return true;
    reportMismatch(key, wanted, static_cast<int>(value.type), false);
    return false;
}

bool KeyValueStore::findTyped(std::string_view key, ValueType wanted) const {
    setWait(kReadWaitMilliseconds);
    bindKey(get_, key);
    const int rc = sqlite3_step(get_);
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) {
        logError("read", key);
        return false;
    }
    const int storedType = sqlite3_column_int(get_, 0);
    const bool damaged = sqlTypeOf(storedType) != sqlite3_column_type(get_, 1);
    const bool matches = storedType == static_cast<int>(wanted) && !damaged;
    if (!matches) reportMismatch(key, wanted, storedType, damaged);
    return matches;
}

int64_t KeyValueStore::getInt(std::string_view key, int64_t defaultValue) const {
    bool absent = false;
    if (const Value* value = kept(key, absent)) return keptAs(key, *value, ValueType::Int) ? value->integer : defaultValue;
    if (absent) return defaultValue;
    StatementUse use(get_);
    if (!findTyped(key, ValueType::Int)) return defaultValue;
    return sqlite3_column_int64(get_, 1);
}

float KeyValueStore::getFloat(std::string_view key, float defaultValue) const {
    bool absent = false;
    if (const Value* value = kept(key, absent))
        return keptAs(key, *value, ValueType::Float) ? static_cast<float>(value->real) : defaultValue;
    if (absent) return defaultValue;
    StatementUse use(get_);
    if (!findTyped(key, ValueType::Float)) return defaultValue;
    return static_cast<float>(sqlite3_column_double(get_, 1));
}

std::string KeyValueStore::getString(std::string_view key, std::string_view defaultValue) const {
    bool absent = false;
    if (const Value* value = kept(key, absent))
        return keptAs(key, *value, ValueType::String) ? value->bytes : std::string(defaultValue);
    if (absent) return std::string(defaultValue);
    StatementUse use(get_);
    if (!findTyped(key, ValueType::String)) return std::string(defaultValue);
    const void* bytes = sqlite3_column_blob(get_, 1);
    const int size = sqlite3_column_bytes(get_, 1);
    if (!bytes || size <= 0) return {};
    return std::string(static_cast<const char*>(bytes), static_cast<size_t>(size));
}

bool KeyValueStore::hasKey(std::string_view key) const {
    bool absent = false;
    if (kept(key, absent)) return true;
    if (absent) return false;
    setWait(kReadWaitMilliseconds);
    StatementUse use(get_);
    bindKey(get_, key);
    const int rc = sqlite3_step(get_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) logError("read", key);
    return rc == SQLITE_ROW;
}

void KeyValueStore::reportMismatch(std::string_view key, ValueType wanted, int storedType, bool damaged) const {
    if (!mismatchLogged_.emplace(key).second) return;
    logLine("store: key \"" + std::string(key) + "\" holds " + withArticle(storedType) + (damaged ? " (damaged)" : "") +
            ", read as " + nameOf(static_cast<int>(wanted)) + "; using the default");
}

// ---- writes -------------------------------------------------------------------------------

bool KeyValueStore::setInt(std::string_view key, int64_t value) {
    return put(key, {ValueType::Int, value, 0, {}});
}

bool KeyValueStore::setFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        logLine("store: refused to write NaN under key \"" + std::string(key) + "\"");
        return false;
    }
    return put(key, {ValueType::Float, 0, static_cast<double>(value), {}});
}

bool KeyValueStore::setString(std::string_view key, std::string_view value) {
    return put(key, {ValueType::String, 0, 0, value});
}

bool KeyValueStore::deleteKey(std::string_view key) { return put(key, {ValueType::Removed, 0, 0, {}}); }

bool KeyValueStore::deleteAll() {
    if (pendingWrites() == 0) {
        setWait(kWriteWaitMilliseconds);
        lastAttempt_ = std::chrono::steady_clock::now();
        StatementUse use(deleteAll_);
        if (run(deleteAll_)) return true;
        noteWriteFailure();
    }
    pending_.clear();
    clearAll_ = true;
    retryPending();
    return true;
}

bool KeyValueStore::put(std::string_view key, const ValueView& value) {
    if (pendingWrites() == 0 && writeNow(key, value)) return true;
    keep(key, value);
    retryPending();
    return true;
}

bool KeyValueStore::writeNow(std::string_view key, const ValueView& value) {
    setWait(kWriteWaitMilliseconds);
    lastAttempt_ = std::chrono::steady_clock::now();
    if (writeRow(key, value)) return true;
    noteWriteFailure();
    return false;
}

bool KeyValueStore::writeRow(std::string_view key, const ValueView& value) {
    sqlite3_stmt* stmt = value.type == ValueType::Removed ? delete_ : set_;
    StatementUse use(stmt);
    bindKey(stmt, key);
    if (value.type == ValueType::Removed) return run(stmt);
    sqlite3_bind_int(stmt, 2, static_cast<int>(value.type));
    switch (value.type) {
        case ValueType::Int: sqlite3_bind_int64(stmt, 3, value.integer); break;
        case ValueType::Float: sqlite3_bind_double(stmt, 3, value.real); break;
        // A blob keeps every byte: SQLite would treat text as UTF-8.
        default:
            sqlite3_bind_blob(stmt, 3, bytesOf(value.bytes), static_cast<int>(value.bytes.size()), SQLITE_STATIC);
    }
    return run(stmt);
}

void KeyValueStore::keep(std::string_view key, const ValueView& value) {
    auto it = pending_.find(key);
    if (it == pending_.end()) it = pending_.emplace(std::string(key), Value{}).first;
    Value& kept = it->second;
    kept.type = value.type;
    kept.integer = value.integer;
    kept.real = value.real;
    kept.bytes.assign(value.bytes);
}

bool KeyValueStore::retryIsDue() const {
    return std::chrono::steady_clock::now() - lastAttempt_ >= std::chrono::duration<double>(kRetrySeconds);
}

void KeyValueStore::retryPending() {
    if (pendingWrites() == 0 || !retryIsDue()) return;
    writePending(kWriteWaitMilliseconds);
}

bool KeyValueStore::writePending(int waitMilliseconds) {
    if (pendingWrites() == 0) return true;
    setWait(waitMilliseconds);
    lastAttempt_ = std::chrono::steady_clock::now();
    // One transaction: the file takes every kept value or none, so a crash in between cannot
    // leave some keys of a save new and others old.
    bool written = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (written && clearAll_) {
        StatementUse use(deleteAll_);
        written = run(deleteAll_);
    }
    for (auto it = pending_.begin(); written && it != pending_.end(); ++it) {
        const Value& value = it->second;
        written = writeRow(it->first, {value.type, value.integer, value.real, value.bytes});
    }
    written = written && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!written) {
        noteWriteFailure();
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    pending_.clear();
    clearAll_ = false;
    unwrittenLogged_ = false;
    if (!writeProblem_.empty()) {
        logLine("store: the kept saves are written to " + path_);
        writeProblem_.clear();
    }
    return true;
}

bool KeyValueStore::flush(int waitMilliseconds) {
    if (writePending(waitMilliseconds)) return true;
    if (unwrittenLogged_) return false;
    unwrittenLogged_ = true;
    std::vector<std::string_view> keys;
    for (const auto& [key, value] : pending_) keys.push_back(key);
    logLine("store: " + writeProblem_ + " (waited " + std::to_string(waitMilliseconds) + " ms); not saved: " +
            (clearAll_ ? std::string("the deletion of every key") + (keys.empty() ? "" : ", ") : std::string()) +
            listOf(keys));
    return false;
}

void KeyValueStore::noteWriteFailure() {
    const int code = sqlite3_extended_errcode(db_);
    const int primary = code & 0xff;
    const std::string why = primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? "another program is writing to it"
                            : primary == SQLITE_FULL                           ? "the disk is full"
                                                                               : describe(db_, code);
    const bool first = writeProblem_.empty();
    writeProblem_ = "cannot write " + path_ + ": " + why;
    if (first) logLine("store: " + writeProblem_ + "; the saves are kept and written as soon as it takes them");
}

bool KeyValueStore::run(sqlite3_stmt* stmt) { return sqlite3_step(stmt) == SQLITE_DONE; }

void KeyValueStore::logError(const char* what, std::string_view key) const {
    std::string line = std::string("store: ") + what + " failed";
    if (!key.empty()) line += " for key \"" + std::string(key) + "\"";
    line += ": " + describe(db_, sqlite3_extended_errcode(db_));
    if (!path_.empty()) line += " (" + path_ + ")";
    logLine(line);
}

}  // namespace engine
