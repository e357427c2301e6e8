#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server::store {

/// One value of a statement or a row: nothing, an integer or a text (texts may hold any bytes).
using Value = std::variant<std::nullptr_t, int64_t, std::string>;

struct Row {
    std::vector<Value> values;
    /// The column as an integer (0 for nothing, a text is not converted).
    int64_t integer(size_t column) const;
    /// The column as a text (empty for nothing; an integer in decimal).
    std::string text(size_t column) const;
    bool isNull(size_t column) const { return column >= values.size() || values[column].index() == 0; }
};

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The database file cannot be written at all (a full disk, a read-only file or folder): nothing changed from now
/// on would be kept.
class StoreDiskError : public StoreError {
public:
    using StoreError::StoreError;
};

/// The server's one database: a SQLite file in the data folder, opened once and shared by every feature.
///
/// Every statement is prepared once and run with bound values only; no value is ever spliced into the SQL text.
/// Calls may come from any thread (the gateway's, the account host's); they are serialised. `transaction` runs a
/// group of calls as one: all of them or none, and no other thread's call in between.
///
/// Each feature owns its own tables and creates them with `ensureSchema` (CREATE TABLE IF NOT EXISTS ...) when it
/// registers. The player record's table is made here, as every feature keys its rows by the player id.
class Store {
public:
    enum class Opening {
        Own,              // The server's: one at a time.
        BesideTheServer,  // A look into (or a change of) the file of a running server, for tests and checks.
    };
    /// Opens or creates the database file (its folder must exist) for this store alone: a second store on the same
    /// file, in this process or another, throws until the first is gone, unless it opens beside the server.
    /// ":memory:" gives a database for tests.
    explicit Store(const std::filesystem::path& file, Opening opening = Opening::Own);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    static constexpr const char* kFileName = "marlowen.db";

    /// Runs schema statements (several, separated by ';'), which take no values.
    void ensureSchema(std::string_view statements);
    /// Runs one statement and returns its rows.
    std::vector<Row> query(std::string_view sql, const std::vector<Value>& values = {});
    /// The first row, or none.
    std::optional<Row> queryOne(std::string_view sql, const std::vector<Value>& values = {});
    /// Runs one statement that returns no rows; the number of rows it changed.
    int64_t execute(std::string_view sql, const std::vector<Value>& values = {});
    /// The row id of the last insert on this database.
    int64_t lastInsertId();
    /// Runs `work` inside one transaction: committed when it returns, rolled back when it throws (the exception goes
    /// on). Transactions nest: an inner one joins the outer.
    void transaction(const std::function<void()>& work);

    /// Called, once, with the reason when the file cannot be written (a `StoreDiskError` is thrown as well): the
    /// server can keep nothing from then on. Called on the thread whose statement failed, with the store locked.
    void onDiskFailure(std::function<void(const std::string&)> failed);
    /// Lets `writes` more statements that change the database through, then fails every later one as a full disk
    /// would (tests); negative: no limit.
    void failWritesAfter(int64_t writes);
    const std::filesystem::path& file() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace server::store
