/*
 * Runs every feature's SQL on one SQLite connection, one thread at a time. query and execute take
 * the lock and go through Impl::run, which fetches the cached statement, binds the values, steps
 * it to the end and resets it; ensureSchema and the transaction commands go through Impl::plain.
 * Failures end in fail or failDisk, which throw. transaction holds the lock for all of its work,
 * and the lock is recursive so that the work can call the store again on the same thread.
 */
#include "server/store/Store.h"

#include <sqlite3.h>

#include <map>

#include "base/FileLock.h"
#include "base/Log.h"

namespace server::store {

// A column past the end also gives 0, and so does a text such as "12"; isNull tells a missing
// value from a stored 0.
int64_t Row::integer(size_t column) const {
    if (column >= values.size()) return 0;
    if (const auto* v = std::get_if<int64_t>(&values[column])) return *v;
    return 0;
}

std::string Row::text(size_t column) const {
    if (column >= values.size()) return {};
    if (const auto* v = std::get_if<std::string>(&values[column])) return *v;
    if (const auto* v = std::get_if<int64_t>(&values[column])) return std::to_string(*v);
    return {};
}

struct Store::Impl {
    std::unique_ptr<base::FileLock> owner;  // The one server that has the database file open.
    sqlite3* db = nullptr;
    std::recursive_mutex lock;
    // Keyed by the full SQL text and kept until the store closes, so a text with values written
    // into it would add an entry for each value.
    std::map<std::string, sqlite3_stmt*, std::less<>> statements;
    int transactionDepth = 0;
    std::filesystem::path file;
    std::function<void(const std::string&)> diskFailed;
    bool diskFailureTold = false;
    int64_t writesLeft = -1;  // Statements that change the database before an injected full disk; -1: no limit.

    static bool isDiskError(int code) {
        // Extended codes keep the primary code in the low byte: SQLITE_IOERR_WRITE is 778, and 778
        // & 0xff is 10, SQLITE_IOERR.
        const int primary = code & 0xff;
        return primary == SQLITE_FULL || primary == SQLITE_READONLY || primary == SQLITE_IOERR ||
               primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
    }

    [[noreturn]] void failDisk(const std::string& why) {
        // The flag is set before the call, so a write that fails inside the callback does not call
        // it again. Without a callback the flag stays clear, and one set later still hears of the
        // next failure.
        if (!diskFailureTold && diskFailed) {
            diskFailureTold = true;
            diskFailed(why);
        }
        throw StoreDiskError("cannot write the database " + file.string() + ": " + why);
    }

    [[noreturn]] void fail(std::string_view what) {
        const std::string why = sqlite3_errmsg(db);
        if (isDiskError(sqlite3_extended_errcode(db))) failDisk(why);
        throw StoreError(std::string(what) + ": " + why);
    }

    /// Counts one statement that changes the database against an injected limit.
    void countWrite() {
        // With a limit of 2, two calls of execute pass and the third throws; the count then stays
        // at 0, so later ones throw too. Only execute counts, not query, ensureSchema or COMMIT.
        if (writesLeft < 0) return;
        if (writesLeft == 0) failDisk(sqlite3_errstr(SQLITE_FULL));
        --writesLeft;
    }

    sqlite3_stmt* prepared(std::string_view sql) {
        if (auto it = statements.find(sql); it != statements.end()) return it->second;
        sqlite3_stmt* statement = nullptr;
        // SQLite compiles just the first statement of the text and ignores what follows, so query
        // and execute take one statement each.
        if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                               nullptr) != SQLITE_OK)
            fail("cannot prepare a statement");
        statements.emplace(std::string(sql), statement);
        return statement;
    }

    // Runs a prepared statement with its values; calls `row` for each row. The statement is reset either way.
    void run(std::string_view sql, const std::vector<Value>& values, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* statement = prepared(sql);
        // Cached statements are used again, so they must be reset even when a bind, a step or the
        // row callback throws. The callback must not run the same SQL, as it would get this very
        // statement while it is being stepped.
        struct Reset {
            sqlite3_stmt* s;
            ~Reset() {
                sqlite3_reset(s);
                sqlite3_clear_bindings(s);
            }
        } reset{statement};
        // SQLite reads an unbound place as null, so too few values would otherwise go unnoticed.
        if (static_cast<int>(values.size()) != sqlite3_bind_parameter_count(statement))
            throw StoreError("a statement was given " + std::to_string(values.size()) + " values for " +
                             std::to_string(sqlite3_bind_parameter_count(statement)) + " places");
        for (size_t i = 0; i < values.size(); ++i) {
            const int place = static_cast<int>(i) + 1;
            int rc = SQLITE_OK;
            if (const auto* n = std::get_if<int64_t>(&values[i])) {
                rc = sqlite3_bind_int64(statement, place, *n);
            } else if (const auto* t = std::get_if<std::string>(&values[i])) {
                rc = sqlite3_bind_text(statement, place, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
            } else {
                rc = sqlite3_bind_null(statement, place);
            }
            if (rc != SQLITE_OK) fail("cannot bind a value");
        }
        for (;;) {
            const int rc = sqlite3_step(statement);
            if (rc == SQLITE_DONE) return;
            if (rc != SQLITE_ROW) fail("a statement failed");
            if (row) row(statement);
        }
    }

    void plain(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            std::string text = message ? message : "unknown";
            sqlite3_free(message);
            if (isDiskError(sqlite3_extended_errcode(db))) failDisk(text);
            throw StoreError(std::string("statement failed: ") + text);
        }
    }
};

Store::Store(const std::filesystem::path& file, Opening opening) : m(std::make_unique<Impl>()) {
    m->file = file;
    // Two servers on one file would each keep their own players' wallets in memory and write over the other's.
    if (file != ":memory:" && opening == Opening::Own) {
        // The lock is taken before the database is opened, so a refused second server never
        // touches the file. For data.db the lock file is data.db.lock, beside it.
        std::string why;
        std::filesystem::path lockFile = file;
        lockFile += ".lock";
        switch (base::FileLock::acquire(lockFile, m->owner, &why)) {
            case base::FileLock::Outcome::Locked:
                break;
            case base::FileLock::Outcome::Held:
                throw StoreError("the database " + file.string() + " is in use by another server");
            case base::FileLock::Outcome::Failed:
                throw StoreError("cannot open the database " + file.string() + ": " + why);
        }
    }
    if (sqlite3_open_v2(file.string().c_str(), &m->db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle that carries the message and has to be
        // closed; it is null only when there was no memory for it.
        const std::string why = m->db ? sqlite3_errmsg(m->db) : "out of memory";
        sqlite3_close(m->db);
        m->db = nullptr;
        throw StoreError("cannot open the database " + file.string() + ": " + why);
    }
    sqlite3_busy_timeout(m->db, 2000);
    // Foreign keys are a setting of the connection, not of the file, so they are turned on at each
    // open.
    m->plain("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
}

Store::~Store() {
    // sqlite3_close refuses while statements are left, so they are finalized first.
    for (auto& [sql, statement] : m->statements) sqlite3_finalize(statement);
    sqlite3_close(m->db);
}

void Store::ensureSchema(std::string_view statements) {
    std::lock_guard guard(m->lock);
    m->plain(std::string(statements).c_str());
}

std::vector<Row> Store::query(std::string_view sql, const std::vector<Value>& values) {
    std::lock_guard guard(m->lock);
    std::vector<Row> rows;
    m->run(sql, values, [&rows](sqlite3_stmt* s) {
        Row row;
        const int columns = sqlite3_column_count(s);
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(s, c)) {
                case SQLITE_INTEGER:
                    row.values.emplace_back(static_cast<int64_t>(sqlite3_column_int64(s, c)));
                    break;
                case SQLITE_NULL:
                    row.values.emplace_back(nullptr);
                    break;
                default: {
                    // Reals and blobs land here too and become texts, so Row::integer gives 0 for
                    // a real. An empty blob comes back as a null pointer, hence the check.
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_blob(s, c));
                    row.values.emplace_back(std::string(text ? text : "", sqlite3_column_bytes(s, c)));
                }
            }
        }
        rows.push_back(std::move(row));
    });
    return rows;
}

std::optional<Row> Store::queryOne(std::string_view sql, const std::vector<Value>& values) {
    // The whole result is read before the first row is taken, so a query with many matches needs
    // its own LIMIT.
    auto rows = query(sql, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

int64_t Store::execute(std::string_view sql, const std::vector<Value>& values) {
    std::lock_guard guard(m->lock);
    m->countWrite();
    m->run(sql, values, nullptr);
    // Read under the same lock as the statement, or another thread's change could replace the
    // count.
    return sqlite3_changes64(m->db);
}

int64_t Store::lastInsertId() {
    std::lock_guard guard(m->lock);
    // To be sure of getting its own insert's id, a caller runs the insert and this call in one
    // transaction.
    return sqlite3_last_insert_rowid(m->db);
}

void Store::transaction(const std::function<void()>& work) {
    std::lock_guard guard(m->lock);
    // The depth is above 0 only for the thread that already holds the lock. An inner call has no
    // savepoint: if its work throws and the outer work catches that, the inner writes are
    // committed with the rest.
    if (m->transactionDepth > 0) {
        ++m->transactionDepth;
        struct Depth {
            int& d;
            ~Depth() { --d; }
        } depth{m->transactionDepth};
        work();
        return;
    }
    // IMMEDIATE takes the write lock at the start, so work that reads and then writes, as
    // Players::create does, cannot lose its turn to another connection in between.
    m->plain("BEGIN IMMEDIATE");
    m->transactionDepth = 1;
    try {
        work();
        m->transactionDepth = 0;
        m->plain("COMMIT");
    } catch (...) {
        m->transactionDepth = 0;
        try {
            // SQLite may already have rolled back by itself, after a full disk for example, and
            // then this fails. The error is only logged, so the caller gets the exception that
            // stopped the work.
            m->plain("ROLLBACK");
        } catch (const std::exception& e) {
            base::log::error("store: rollback failed: {}", e.what());
        }
        throw;
    }
}

void Store::onDiskFailure(std::function<void(const std::string&)> failed) {
    std::lock_guard guard(m->lock);
    m->diskFailed = std::move(failed);
}

void Store::failWritesAfter(int64_t writes) {
    std::lock_guard guard(m->lock);
    m->writesLeft = writes < 0 ? -1 : writes;
}

const std::filesystem::path& Store::file() const {
    return m->file;
}

}  // namespace server::store
