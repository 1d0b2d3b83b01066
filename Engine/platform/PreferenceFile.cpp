/*
 * Stores the preferences as rows of one SQLite table and guards the folder with a lock. `Load`
 * reads everything through a connection of its own that closes again, and moves an unreadable file
 * out of the way. `Commit` opens the lasting connection when there is none and writes the changed
 * keys in one transaction. Failures inside travel as `SqliteError`, whose code decides whether
 * `Load` sets the file aside or leaves it in place.
 */
#include "Engine/platform/PreferenceFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>

#include <limits>
#include <stdexcept>

#include "Engine/core/Log.h"

namespace Kestrane {
namespace fs = std::filesystem;
namespace {

using Database = PreferenceFile::Database;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// How long a commit waits for another program (a backup, a database viewer) to let go of the file, in milliseconds.
constexpr int BusyTimeout = 100;

// Copies the message and code out of the connection at once, since the connection may be closed
// while the exception unwinds.
struct SqliteError : std::runtime_error {
    explicit SqliteError(sqlite3* database) : std::runtime_error(sqlite3_errmsg(database)), code(sqlite3_errcode(database)) {}

    /// The file is damaged or foreign, as opposed to sound but out of reach just now.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

// `expected` is there for `sqlite3_step`, which reports success as `SQLITE_DONE` and not as
// `SQLITE_OK`.
void Check(sqlite3* database, int result, int expected = SQLITE_OK) {
    if (result != expected) throw SqliteError(database);
}

void Execute(sqlite3* database, const char* sql) { Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr)); }

// The statement finalizes itself. It has to go before its connection does, as `sqlite3_close`
// refuses to close while statements are open.
Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

Database Connect(const fs::path& path) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Wrapped before the result is checked, because SQLite usually hands out a handle even when
    // opening fails, and that one needs closing too.
    Database database(handle, sqlite3_close);
    Check(handle, result);
    sqlite3_busy_timeout(handle, BusyTimeout);
    // Exclusive locking keeps the log's index in memory, so that reading needs no free disk space.
    Execute(handle, "PRAGMA locking_mode = EXCLUSIVE");
    return database;
}

/// Reads a file in a folder that cannot be written to. It would miss what a write-ahead log holds.
Database ConnectImmutable(const fs::path& path) {
    std::string uri = "file:";
    // Each byte is escaped, so that a `?`, `#` or `%` in the path is not taken for URI syntax:
    // "a?" becomes "%61%3F". The unsigned type keeps bytes above 127 at two hex digits.
    for (const unsigned char letter : path.string()) uri += fmt::format("%{:02X}", letter);
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2((uri + "?immutable=1").c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Database database(handle, sqlite3_close);
    Check(handle, result);
    return database;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    // SQLite gives a null pointer for an empty value, which reads as an empty string. The explicit
    // length keeps any zero bytes inside the text.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

PreferenceValue ColumnValue(sqlite3_stmt* row, int column) {
    // The stored type chooses the variant's alternative, so a whole number comes back as `int` and
    // a real one as `float`. Text and blobs both become strings.
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite stores NaN as NULL.
        default: return ColumnText(row, column);
    }
}

PreferenceMap ReadAll(const Database& database) {
    PreferenceMap values;
    // A game killed during its very first commit leaves a database without the table.
    const Statement tables = Prepare(database.get(), "SELECT 1 FROM sqlite_master");
    if (sqlite3_step(tables.get()) == SQLITE_DONE) return values;

    const Statement rows = Prepare(database.get(), "SELECT key, value FROM preferences");
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
    // The loop ends on errors as well. Without this check, a read that broke off halfway would
    // pass for the complete store.
    Check(database.get(), result, SQLITE_DONE);
    return values;
}

PreferenceMap ReadFile(const fs::path& path) {
    try {
        return ReadAll(Connect(path));
    } catch (const SqliteError& error) {
        // The read-only attempt is made only for a sound file with no log beside it, since it
        // would silently lose the commits still in that log.
        if (error.IsDamage() || fs::exists(path.string() + "-wal")) throw;
        return ReadAll(ConnectImmutable(path));
    }
}

int Bind(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, float value) { return sqlite3_bind_double(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // `SQLITE_STATIC` makes SQLite use the caller's bytes without copying them, so the string must
    // outlive the step. Here it lives in `changed` or `values`, which stay untouched during the
    // commit.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void WriteRows(sqlite3* database, const PreferenceMap& values, const PreferenceFile::Keys& changed) {
    const Statement put = Prepare(database, "INSERT OR REPLACE INTO preferences VALUES (?1, ?2)");
    const Statement erase = Prepare(database, "DELETE FROM preferences WHERE key = ?1");
    for (const std::string& key : changed) {
        const auto found = values.find(key);
        // A changed key without a value is a deletion. With `changed` {a, b} and `values` {a: 1},
        // row a is written and row b deleted.
        sqlite3_stmt* statement = found == values.end() ? erase.get() : put.get();
        Check(database, Bind(statement, 1, key));
        if (found != values.end()) Check(database, std::visit([&](const auto& value) { return Bind(statement, 2, value); }, found->second));
        Check(database, sqlite3_step(statement), SQLITE_DONE);
        // A statement must be reset before it can be bound for the next key.
        sqlite3_reset(statement);
    }
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder)
    : _path(fs::absolute(folder) / FileName),
      _folderLock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      _database(nullptr, sqlite3_close) {
    if (!_folderLock.IsOpen()) throw std::system_error(errno, std::generic_category(), "Cannot open the save folder " + folder.string());
    // The lock belongs to the open descriptor, so it ends with this object or with the process,
    // even after a crash. `LOCK_NB` makes a second game fail at once instead of waiting.
    if (flock(_folderLock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("The game is already running with the save folder " + folder.string() + ".");
    }
}

PreferenceMap PreferenceFile::Load() {
    // Connecting would create a missing file, so a first start returns before that.
    if (!fs::exists(_path)) return {};
    try {
        return ReadFile(_path);
    } catch (const SqliteError& error) {
        // A busy file may be perfectly sound, so it must not be renamed like a damaged one.
        if (error.code == SQLITE_BUSY) throw std::runtime_error("Another program is using " + _path.string() + ".");
        SetAside(error.what());
        return {};
    }
}

void PreferenceFile::SetAside(const std::string& reason) const {
    std::string name;
    // Takes the first free number: with "unreadable-1" present, the name ends in "unreadable-2".
    // Earlier copies are not overwritten.
    for (int number = 1; name.empty() || fs::exists(name); ++number) name = fmt::format("{}.unreadable-{}", _path.string(), number);
    const std::string log = _path.string() + "-wal";
    // SQLite finds a log by the database's name plus "-wal", so both are renamed alike. A log left
    // behind would sit beside the next new database.
    if (fs::exists(log)) fs::rename(log, name + "-wal");
    fs::rename(_path, name);
    Log::Error(
        fmt::format("[Preferences] The saved progress cannot be read ({}). It is kept as {}, and the game starts fresh.", reason, name));
}

void PreferenceFile::Commit(const PreferenceMap& values, const Keys& changed) {
    // Held locally, so that a failure closes the connection, which rolls the transaction back.
    Database database = std::move(_database);
    if (!database) {
        database = Connect(_path);
        // Set before the transaction begins, as the journal mode cannot change inside one. `FULL`
        // syncs the log at each commit, so that a finished commit survives a power cut.
        Execute(database.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
        // `value` has no declared type, so SQLite keeps what was bound: 1.0 stays a real number
        // and does not return as an `int`.
        Execute(database.get(), "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    }
    // Takes the write lock at the start, so a file in use fails here, before any row is written.
    Execute(database.get(), "BEGIN IMMEDIATE");
    WriteRows(database.get(), values, changed);
    Execute(database.get(), "COMMIT");
    // Reached only on success. After an exception `_database` stays empty, and the next commit
    // connects anew.
    _database = std::move(database);
}

}  // namespace Kestrane
