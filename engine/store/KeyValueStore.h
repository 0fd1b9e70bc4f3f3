// The game's persistent key-value store: the saved player state (coins, unlocked fighters, options,
// records, nickname, timestamps) as typed values in one SQLite table, `kv (key, type, value)`.
//
// Ownership: one running game owns a data folder. Opening takes an advisory lock (flock) on
// skyraid.lock in the folder and holds it as long as the store lives, so a second copy of the
// game on the same folder is refused instead of overwriting the first one's progress.
//
// Durability: a set that the file can take runs in its own autocommit transaction and is on disk
// when the call returns. The file runs in WAL mode with synchronous=NORMAL: a commit is in the
// WAL before the call returns, so killing the process (even with SIGKILL) never loses it and
// never damages the file. A power loss or OS crash may lose the last few commits (the WAL is
// synced only at checkpoints), but the file stays consistent.
//
// A save never blocks the frame loop: a write waits at most kWriteWaitMilliseconds for the file.
// When it cannot be written then (another program holds the file's write lock, the disk is full
// or fails), the value is kept in memory, every read sees it at once, and it is written, together
// with every other kept value in one transaction, as soon as the file takes it: at the next write
// or retryPending() (which its owner calls once a frame) at least kRetrySeconds after the last
// attempt, and at the latest by flush() at quit, which may wait longer. Such a set is durable as
// soon as the file is free again; until then writeProblem() says why it is not. A kept value is
// never dropped: one that even the last flush cannot write is named in the log.
//
// Opening checks the whole file (PRAGMA integrity_check, which also compares the key index with
// the table). A damaged store is moved aside to prefs.sqlite.broken-<YYYYmmdd-HHMMSS>; every row
// whose key and value can still be read, found by scanning the table itself rather than the
// index, is carried into a fresh store, and one log line says what was kept and what was lost. A
// key stored twice is there because its index entry was lost and a game that read it as missing
// wrote it again from the default: its first row is the one carried. A file that is not a
// database, or a database that is not this store (no kv table, another table of that name, or
// more than this store holds), is moved aside the same way without anything written to it.
//
// Not thread-safe: use one store from one thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";
    static constexpr const char* kLockFileName = "skyraid.lock";
    // The longest a write (and so a frame) waits for another program to let go of the file.
    static constexpr int kWriteWaitMilliseconds = 3;
    // How often kept values are tried again while the file refuses them.
    static constexpr double kRetrySeconds = 0.25;

    // Opens `folder`/prefs.sqlite, creating the folder and its parents if missing, and takes the
    // folder's lock. A file that is not this store, or a damaged one, is moved aside (above) and
    // the store starts from what could be read of it, or empty. Returns nullptr with a one-line
    // `error` naming the folder or file and the reason when another running copy of the game
    // holds the folder's lock, the folder cannot be created or written, or the file cannot be
    // opened for writing (read-only, locked, I/O error); such a file is left as it is.
    static std::unique_ptr<KeyValueStore> open(const std::string& folder, std::string& error);
    // A store that lives only as long as the object: for tests and for running without a data
    // folder. nullptr only when SQLite cannot allocate one.
    static std::unique_ptr<KeyValueStore> openInMemory();
    // $XDG_DATA_HOME/skyraid, else $HOME/.local/share/skyraid (home from the user database when
    // HOME is unset); empty when no home folder is known.
    static std::string defaultDataFolder();

    // Writes what is still kept (waiting up to a second for the file) unless a flush gave up on
    // it already, then closes the file and lets go of the folder.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Typed reads of the latest value set, kept or written: the default when the key is missing
    // or holds another type (logged once per key).
    int64_t getInt(std::string_view key, int64_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    bool hasKey(std::string_view key) const;

    // Writes replace any value (of any type) under the key. True once the value is the store's:
    // written, or kept to be written as soon as the file takes it (above).
    bool setInt(std::string_view key, int64_t value);
    // A NaN is refused (false, and a log line): it would read back as garbage.
    bool setFloat(std::string_view key, float value);
    // Strings are stored as the exact bytes given: UTF-8, embedded NULs and invalid bytes alike.
    bool setString(std::string_view key, std::string_view value);
    bool deleteKey(std::string_view key);
    bool deleteAll();

    // Keys whose latest value is kept in memory, not yet in the file (a deleteAll counts as one).
    size_t pendingWrites() const { return pending_.size() + (clearAll_ ? 1 : 0); }
    // Why kept values are not in the file yet (one line naming the file); empty while every value
    // set is written.
    const std::string& writeProblem() const { return writeProblem_; }
    // Tries the kept values again when kRetrySeconds have passed since the last attempt; waits at
    // most kWriteWaitMilliseconds. Costs nothing while nothing is kept: call it once a frame.
    void retryPending();
    // Writes the kept values now, waiting up to `waitMilliseconds` for the file (at quit). False
    // when they are still not written; the log then names every key they hold.
    bool flush(int waitMilliseconds);

    // The database file; empty for an in-memory store.
    const std::string& path() const { return path_; }

private:
    // The type column: what a value was stored as. A read of another type gets its default.
    // Removed marks a kept deletion; it is never stored.
    enum class ValueType : int { Removed = 0, Int = 1, Float = 2, String = 3 };
    enum class OpenResult { Opened, NotADatabase, Damaged, Foreign, Failed };
    struct Value {
        ValueType type = ValueType::Removed;
        int64_t integer = 0;
        double real = 0;
        std::string bytes;
    };
    // A value to write, borrowed from the caller.
    struct ValueView {
        ValueType type = ValueType::Removed;
        int64_t integer = 0;
        double real = 0;
        std::string_view bytes;
    };
    using Values = std::map<std::string, Value, std::less<>>;
    struct Salvage;

    KeyValueStore(sqlite3* db, std::string path);

    static std::unique_ptr<KeyValueStore> openFile(const std::string& path, OpenResult& result,
                                                   std::string& reason, Salvage* salvage);
    static bool moveAside(const std::string& path, std::string& movedTo, std::string& reason);
    static OpenResult failureOf(int sqliteCode);
    // Checks the file and, when it is this store (or empty), sets the journal and creates the
    // table; false with `result` and `reason` otherwise. A damaged store's readable rows go to
    // `salvage`.
    bool setUp(bool inMemory, OpenResult& result, std::string& reason, Salvage* salvage);
    // True when the file holds no table or exactly this store's table and key index.
    bool checkSchema(OpenResult& result, std::string& reason);
    void salvageRows(Salvage& out);
    bool prepareStatements(std::string& reason);
    // How long the next call waits for another connection's lock.
    void setWait(int milliseconds) const;

    // What the kept values say about `key`: its value, or nullptr with `absent` telling whether
    // it is known to be missing (deleted) or must be read from the file.
    const Value* kept(std::string_view key, bool& absent) const;
    bool keptAs(std::string_view key, const Value& value, ValueType wanted) const;
    // Steps the lookup for `key`; true with the statement on its row when the key exists and holds
    // `wanted`. The caller reads the value column; the statement is reset by the caller's guard.
    bool findTyped(std::string_view key, ValueType wanted) const;
    void reportMismatch(std::string_view key, ValueType wanted, int storedType, bool damaged) const;

    // The one way a value reaches the file: at once while nothing is kept, else with the kept
    // values; kept when the file refuses it.
    bool put(std::string_view key, const ValueView& value);
    bool writeNow(std::string_view key, const ValueView& value);
    bool writeRow(std::string_view key, const ValueView& value);
    void keep(std::string_view key, const ValueView& value);
    // One transaction with every kept value; false (and nothing written) when the file refuses it.
    bool writePending(int waitMilliseconds);
    bool retryIsDue() const;
    // Records why the file refused a write; the first refusal after a success is logged.
    void noteWriteFailure();
    bool run(sqlite3_stmt* stmt);
    void logError(const char* what, std::string_view key) const;

    sqlite3* db_ = nullptr;
    std::string path_;
    int lockFd_ = -1;
    mutable int waitMilliseconds_ = -1;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;

    Values pending_;
    bool clearAll_ = false;  // a deleteAll is kept: every key not in pending_ reads as missing
    std::string writeProblem_;
    bool unwrittenLogged_ = false;
    std::chrono::steady_clock::time_point lastAttempt_{};
    mutable std::unordered_set<std::string> mismatchLogged_;
};

}  // namespace engine
