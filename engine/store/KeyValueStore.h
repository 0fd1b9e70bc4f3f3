// The game's persistent key-value store: the saved player state (coins, unlocked fighters, options,
// records, nickname, timestamps) as typed values in one SQLite table, `kv (key, type, value)`.
//
// Durability: every set runs in its own autocommit transaction, so it is on disk when the call
// returns. The file runs in WAL mode with synchronous=NORMAL: a commit is written to the WAL before
// the call returns, so killing the process (even with SIGKILL) never loses it and never damages the
// file. A power loss or OS crash may lose the last few commits (the WAL is synced only at
// checkpoints), but the file stays consistent. For saved game state that is the right trade.
//
// Not thread-safe: use one store from one thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
public:
    // Opens `folder`/prefs.sqlite, creating the folder and its parents if missing. A file that is
    // not a readable database (not SQLite, damaged, or not laid out as this store) is moved aside
    // to prefs.sqlite.broken-<YYYYmmdd-HHMMSS> with one log line, and the store starts empty.
    // Returns nullptr with a one-line `error` naming the folder or file and the reason when the
    // folder cannot be created or written, or the file cannot be opened for writing (read-only,
    // locked, I/O error); such a file is left as it is.
    static std::unique_ptr<KeyValueStore> open(const std::string& folder, std::string& error);
    // A store that lives only as long as the object: for tests and for running without a data
    // folder. nullptr only when SQLite cannot allocate one.
    static std::unique_ptr<KeyValueStore> openInMemory();
    // $XDG_DATA_HOME/skyraid, else $HOME/.local/share/skyraid (home from the user database when
    // HOME is unset); empty when no home folder is known.
    static std::string defaultDataFolder();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Typed reads: the default when the key is missing or holds another type (logged once per key).
    int64_t getInt(std::string_view key, int64_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    bool hasKey(std::string_view key) const;

    // Writes replace any value (of any type) under the key. False (and a log line) on failure,
    // leaving the previous value in place.
    bool setInt(std::string_view key, int64_t value);
    // A NaN is refused: it would read back as garbage.
    bool setFloat(std::string_view key, float value);
    // Strings are stored as the exact bytes given: UTF-8, embedded NULs and invalid bytes alike.
    bool setString(std::string_view key, std::string_view value);
    bool deleteKey(std::string_view key);
    bool deleteAll();

    // The database file; empty for an in-memory store.
    const std::string& path() const { return path_; }

private:
    // The type column: what a value was stored as. A read of another type gets its default.
    enum class ValueType : int { Int = 1, Float = 2, String = 3 };
    enum class OpenResult { Opened, Broken, Failed };

    KeyValueStore(sqlite3* db, std::string path);

    static std::unique_ptr<KeyValueStore> openFile(const std::string& path, OpenResult& result,
                                                   std::string& reason);
    static bool moveAside(const std::string& path, std::string& movedTo, std::string& reason);
    // Checks the file, sets the journal and creates the table; false with `reason` on failure.
    bool setUp(bool inMemory, OpenResult& failure, std::string& reason);
    bool prepareStatements(std::string& reason);

    // Steps the lookup for `key`; true with the statement on its row when the key exists and holds
    // `wanted`. The caller reads the value column; the statement is reset by the caller's guard.
    bool findTyped(std::string_view key, ValueType wanted) const;
    void reportMismatch(std::string_view key, ValueType wanted) const;
    // Binds key and type into the prepared upsert (value already bound) and runs it.
    bool write(std::string_view key, ValueType type);
    bool run(sqlite3_stmt* stmt, const char* what, std::string_view key);
    void logError(const char* what, std::string_view key) const;

    sqlite3* db_ = nullptr;
    std::string path_;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    mutable std::unordered_set<std::string> mismatchLogged_;
};

}  // namespace engine
