#include "engine/store/KeyValueStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/DateTime.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite";
constexpr int kBusyTimeoutMs = 2000;  // another copy of the game checkpointing the same file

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

// Codes that mean the file's content is not a database of ours, as opposed to the file being
// unreachable right now (locked, read-only, disk trouble), which must never cost the player data.
bool meansBroken(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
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

const char* nameOf(int storedType) {
    switch (storedType) {
        case 1: return "int";
        case 2: return "float";
        case 3: return "string";
        default: return "unknown";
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

const char* withArticle(int storedType) {
    switch (storedType) {
        case 1: return "an int";
        case 2: return "a float";
        case 3: return "a string";
        default: return "a value of unknown type";
    }
}

bool folderIsWritable(const std::string& folder, std::string& reason) {
    if (access(folder.c_str(), W_OK | X_OK) == 0) return true;
    reason = std::strerror(errno);
    return false;
}

}  // namespace

// ---- opening ------------------------------------------------------------------------------

std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::string& folder, std::string& error) {
    error.clear();
    if (folder.empty()) {
        error = "store: no data folder given";
        return nullptr;
    }
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure || !fs::is_directory(folder, failure)) {
        error = "store: cannot create data folder " + folder + ": " +
                (failure ? failure.message() : std::string("a file of that name is in the way"));
        return nullptr;
    }
    std::string reason;
    if (!folderIsWritable(folder, reason)) {
        error = "store: data folder " + folder + " is not writable: " + reason;
        return nullptr;
    }

    const std::string path = (fs::path(folder) / kFileName).string();
    OpenResult result = OpenResult::Failed;
    auto store = openFile(path, result, reason);
    if (store) return store;
    if (result != OpenResult::Broken) {
        error = "store: cannot open " + path + ": " + reason;
        return nullptr;
    }

    std::string movedTo, moveReason;
    if (!moveAside(path, movedTo, moveReason)) {
        error = "store: " + path + " is not a readable database (" + reason +
                ") and cannot be moved aside: " + moveReason;
        return nullptr;
    }
    logLine("store: " + path + " is not a readable database (" + reason + "); moved aside to " +
            movedTo + ", starting from defaults");
    store = openFile(path, result, reason);
    if (!store) error = "store: cannot create " + path + ": " + reason;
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
    OpenResult failure = OpenResult::Failed;
    std::string reason;
    if (!store->setUp(true, failure, reason)) return nullptr;
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::openFile(const std::string& path, OpenResult& result,
                                                       std::string& reason) {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        reason = describe(db, rc);
        result = meansBroken(rc) ? OpenResult::Broken : OpenResult::Failed;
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
    if (!store->setUp(false, result, reason)) return nullptr;
    result = OpenResult::Opened;
    return store;
}

bool KeyValueStore::setUp(bool inMemory, OpenResult& failure, std::string& reason) {
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    std::string row;

    // The first read of the file: garbage or damage shows here, before anything is written.
    int rc = queryText(db_, "PRAGMA quick_check", row);
    if (rc == SQLITE_OK && row != "ok") {
        reason = "integrity check: " + oneLine(row);
        failure = OpenResult::Broken;
        return false;
    }
    if (rc != SQLITE_OK) {
        reason = describe(db_, rc);
        failure = meansBroken(rc) ? OpenResult::Broken : OpenResult::Failed;
        return false;
    }
    if (!inMemory) {
        rc = queryText(db_, "PRAGMA journal_mode = WAL", row);
        if (rc == SQLITE_OK && row != "wal") {
            // Some file systems cannot share the WAL index; the rollback journal is as safe.
            logLine("store: " + path_ + " runs in journal mode " + row + " (WAL not available)");
        }
        if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db_,
                          "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, "
                          "type INTEGER NOT NULL, value)",
                          nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        reason = describe(db_, rc);
        failure = meansBroken(rc) ? OpenResult::Broken : OpenResult::Failed;
        return false;
    }
    // A readable database whose kv table is not ours (other columns, no unique key) fails here.
    if (!prepareStatements(reason)) {
        reason = "not laid out as a key-value store: " + reason;
        failure = OpenResult::Broken;
        return false;
    }
    return true;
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
    for (sqlite3_stmt* stmt : {get_, set_, delete_, deleteAll_}) sqlite3_finalize(stmt);
    sqlite3_close_v2(db_);  // also checkpoints the WAL into the file
}

// ---- reads --------------------------------------------------------------------------------

bool KeyValueStore::findTyped(std::string_view key, ValueType wanted) const {
    bindKey(get_, key);
    const int rc = sqlite3_step(get_);
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) {
        logError("read", key);
        return false;
    }
    const int storedType = sqlite3_column_int(get_, 0);
    const bool matches = storedType == static_cast<int>(wanted) &&
                         sqlite3_column_type(get_, 1) == sqlTypeOf(storedType);
    if (!matches) reportMismatch(key, wanted);
    return matches;
}

int64_t KeyValueStore::getInt(std::string_view key, int64_t defaultValue) const {
    StatementUse use(get_);
    if (!findTyped(key, ValueType::Int)) return defaultValue;
    return sqlite3_column_int64(get_, 1);
}

float KeyValueStore::getFloat(std::string_view key, float defaultValue) const {
    StatementUse use(get_);
    if (!findTyped(key, ValueType::Float)) return defaultValue;
    return static_cast<float>(sqlite3_column_double(get_, 1));
}

std::string KeyValueStore::getString(std::string_view key, std::string_view defaultValue) const {
    StatementUse use(get_);
    if (!findTyped(key, ValueType::String)) return std::string(defaultValue);
    const void* bytes = sqlite3_column_blob(get_, 1);
    const int size = sqlite3_column_bytes(get_, 1);
    if (!bytes || size <= 0) return {};
    return std::string(static_cast<const char*>(bytes), static_cast<size_t>(size));
}

bool KeyValueStore::hasKey(std::string_view key) const {
    StatementUse use(get_);
    bindKey(get_, key);
    const int rc = sqlite3_step(get_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) logError("read", key);
    return rc == SQLITE_ROW;
}

void KeyValueStore::reportMismatch(std::string_view key, ValueType wanted) const {
    if (!mismatchLogged_.emplace(key).second) return;
    const int storedType = sqlite3_column_int(get_, 0);
    logLine("store: key \"" + std::string(key) + "\" holds " + withArticle(storedType) +
            (sqlTypeOf(storedType) == sqlite3_column_type(get_, 1) ? "" : " (damaged)") +
            ", read as " + nameOf(static_cast<int>(wanted)) + "; using the default");
}

// ---- writes -------------------------------------------------------------------------------

bool KeyValueStore::setInt(std::string_view key, int64_t value) {
    StatementUse use(set_);
    sqlite3_bind_int64(set_, 3, value);
    return write(key, ValueType::Int);
}

bool KeyValueStore::setFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        logLine("store: refused to write NaN under key \"" + std::string(key) + "\"");
        return false;
    }
    StatementUse use(set_);
    sqlite3_bind_double(set_, 3, static_cast<double>(value));
    return write(key, ValueType::Float);
}

bool KeyValueStore::setString(std::string_view key, std::string_view value) {
    StatementUse use(set_);
    // A blob keeps every byte: SQLite would treat text as UTF-8.
    sqlite3_bind_blob(set_, 3, bytesOf(value), static_cast<int>(value.size()), SQLITE_STATIC);
    return write(key, ValueType::String);
}

bool KeyValueStore::write(std::string_view key, ValueType type) {
    bindKey(set_, key);
    sqlite3_bind_int(set_, 2, static_cast<int>(type));
    return run(set_, "write", key);
}

bool KeyValueStore::deleteKey(std::string_view key) {
    StatementUse use(delete_);
    bindKey(delete_, key);
    return run(delete_, "delete", key);
}

bool KeyValueStore::deleteAll() {
    StatementUse use(deleteAll_);
    return run(deleteAll_, "delete all", {});
}

bool KeyValueStore::run(sqlite3_stmt* stmt, const char* what, std::string_view key) {
    // Autocommit: the step is a whole transaction, in the WAL when it returns.
    if (sqlite3_step(stmt) == SQLITE_DONE) return true;
    logError(what, key);
    return false;
}

void KeyValueStore::logError(const char* what, std::string_view key) const {
    std::string line = std::string("store: ") + what + " failed";
    if (!key.empty()) line += " for key \"" + std::string(key) + "\"";
    line += ": " + describe(db_, sqlite3_extended_errcode(db_));
    if (!path_.empty()) line += " (" + path_ + ")";
    logLine(line);
}

}  // namespace engine
