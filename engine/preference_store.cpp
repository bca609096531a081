#include "engine/preference_store.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/frame_record.h"
#include "engine/console.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Stored kinds of the "kind" column.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindText = 2;

PreferenceStore* g_active = nullptr;

PreferenceStore& MemoryStore() {
  static PreferenceStore store;
  return store;
}

// Errors that mean the file's content cannot be trusted (as opposed to a file we may not touch).
bool IsDamage(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:  // a foreign schema under our table name
    case SQLITE_MISMATCH:
      return true;
    default:
      return false;
  }
}

std::string Describe(sqlite3* db, int rc) {
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return text + " (code " + std::to_string(rc) + ")";
}

// A regular file or a link to one, or nothing there: the only things the store may open.
std::string NotARegularFile(const std::string& path) {
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (ec || !fs::exists(st) || fs::is_regular_file(st)) return {};
  switch (st.type()) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a pipe";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::block:
    case fs::file_type::character: return "a device";
    default: return "not a regular file";
  }
}

// Errors of a write that our table's shape refuses (as opposed to a lock, a full disk, ...).
bool IsShapeRefusal(int rc) {
  switch (rc & 0xff) {
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_ERROR:
    case SQLITE_TOOBIG:
      return true;
    default:
      return false;
  }
}

std::string LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// Renames the damaged file and its WAL/journal siblings to "<path>.corrupt-<stamp>[-n]".
// Returns the new name of the main file, or empty (with `problem` set) when nothing could be moved
// safely. A stale WAL left beside a fresh file would be replayed into it, so a sibling that cannot be
// moved fails the whole step.
std::string MoveAside(const std::string& path, std::string& problem) {
  std::string target = path + ".corrupt-" + LocalStamp();
  for (int n = 2; Exists(target) || Exists(target + "-wal"); ++n) {
    target = path + ".corrupt-" + LocalStamp() + "-" + std::to_string(n);
  }
  std::error_code ec;
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const std::string sibling = path + suffix;
    if (!Exists(sibling)) continue;
    fs::rename(sibling, target + suffix, ec);
    if (ec) {
      problem = "cannot move " + sibling + ": " + ec.message();
      return {};
    }
  }
  fs::rename(path, target, ec);
  if (ec) {
    problem = "cannot move it: " + ec.message();
    return {};
  }
  return target;
}

void Finalize(sqlite3_stmt*& stmt) {
  if (stmt) sqlite3_finalize(stmt);
  stmt = nullptr;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::~PreferenceStore() {
  if (g_active == this) g_active = nullptr;
  Close();
}

// ---------------------------------------------------------------------------------------------------
// Opening

bool PreferenceStore::Open(const std::string& path) {
  Close();
  values_.clear();
  pending_.clear();
  clearAll_ = false;
  commitFailing_ = false;
  movedAside_.clear();

  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) {
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) {
      Console::Error("Preference store: cannot create the folder " + parent.string() + " (" + ec.message() +
                     "); preferences will not be saved this session");
      return false;
    }
  }

  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const std::string file = path + suffix;
    if (const std::string what = NotARegularFile(file); !what.empty()) {
      Console::Error("Preference store: " + file + " is " + what + ", not a file the store can use; it is left "
                     "untouched and preferences will not be saved this session");
      return false;
    }
  }
  SetAsideForeignWal(path);

  const bool existed = Exists(path);
  std::string problem;
  OpenResult result = TryOpen(path, problem);
  if (result == OpenResult::Ok) return true;

  if (result == OpenResult::Damaged && existed) {
    std::string moveProblem;
    const std::string moved = MoveAside(path, moveProblem);
    if (moved.empty()) {
      Console::Error("Preference store file " + path + " is unreadable (" + problem + ") and " + moveProblem +
                     "; it is left untouched and preferences will not be saved this session");
      return false;
    }
    movedAside_ = moved;
    Console::Error("Preference store file " + path + " is unreadable (" + problem + "); moved it to " + moved +
                   " and starting with empty preferences");
    result = TryOpen(path, problem);
    if (result == OpenResult::Ok) return true;
  }
  if (result == OpenResult::Failed && existed) {
    // The file cannot be written (a read-only folder or file): what it holds is still this run's.
    // A read-only file was read by the open itself; a read-only folder is read here.
    std::string readProblem;
    if (!values_.empty() || LoadReadOnly(path, readProblem)) {
      Console::Error("Preference store: cannot write " + path + " (" + problem + "); read its " +
                     std::to_string(values_.size()) +
                     " stored value(s), and this session's changes stay in memory and will not be saved");
      return false;
    }
  }
  Console::Error("Preference store: cannot open " + path + " (" + problem +
                 "); it is left untouched and preferences will not be saved this session");
  return false;
}

PreferenceStore::OpenResult PreferenceStore::TryOpen(const std::string& path, std::string& problem) {
  values_.clear();
  unknownRows_.clear();
  // Main thread only, so SQLite's own locking is not needed.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    problem = Describe(db_, rc);
    CloseDb();
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 100);  // ms; another writer is not expected, so do not stall a frame

  // Whole-file check first: garbage fails here with "not a database", damaged pages with a report.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(check);
  if (rc != SQLITE_ROW) {
    problem = Describe(db_, rc);
    Finalize(check);
    CloseDb();
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  const std::string verdict = first ? first : "";
  Finalize(check);
  if (verdict != "ok") {
    problem = "integrity check: " + verdict;
    CloseDb();
    return OpenResult::Damaged;
  }

  // A table of ours must have our columns; checked before anything is written to the file.
  bool hasTable = false;
  const OpenResult schema = CheckSchema(problem, hasTable);
  if (schema != OpenResult::Ok) {
    CloseDb();
    return schema;
  }

  // The table is tried the way the store uses it before anything is written to the file.
  if (hasTable && sqlite3_db_readonly(db_, "main") != 1) {
    if (const OpenResult probe = ProbeWrites(problem); probe != OpenResult::Ok) {
      CloseDb();
      return probe;
    }
  }

  if (sqlite3_db_readonly(db_, "main") == 1) {
    // Keep what it holds readable for this session, but never write into it.
    bool damaged = false;
    if (hasTable) LoadRows(problem, damaged);
    problem = "the file is read-only";
    CloseDb();
    return OpenResult::Failed;
  }

  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=NORMAL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
      " WITHOUT ROWID;";
  rc = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    problem = Describe(db_, rc);
    CloseDb();
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }

  bool damaged = false;
  if (!LoadRows(problem, damaged) || !PrepareStatements(problem)) {
    CloseDb();
    values_.clear();
    return damaged ? OpenResult::Damaged : OpenResult::Failed;
  }
  // From here on a lock held by another process fails a commit at once (it is retried at the next
  // frame) instead of holding the frame for the busy time-out.
  sqlite3_busy_timeout(db_, 0);
  path_ = path;
  return OpenResult::Ok;
}

// The object named "prefs" must be a table with our three columns and nothing that our writes would
// leave empty; a view or another program's table under that name is a foreign store.
PreferenceStore::OpenResult PreferenceStore::CheckSchema(std::string& problem, bool& hasTable) {
  sqlite3_stmt* probe = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT type FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE", -1, &probe,
                              nullptr);
  std::string foreignType;
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    if ((rc = sqlite3_step(probe)) != SQLITE_ROW) break;
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(probe, 0));
    const std::string kind = type ? type : "";
    if (kind == "table") {
      hasTable = true;
    } else {
      foreignType = kind;
    }
  }
  Finalize(probe);
  if (rc != SQLITE_DONE) {
    problem = Describe(db_, rc);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  if (!foreignType.empty()) {
    problem = "not a preference table: prefs is a " + foreignType;
    return OpenResult::Damaged;
  }
  // Our file holds our one table; any other is another program's database, which the store must
  // not adopt (nor add its table to).
  rc = sqlite3_prepare_v2(db_,
                          "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                          "ESCAPE '\\' AND name <> 'prefs' COLLATE NOCASE LIMIT 1",
                          -1, &probe, nullptr);
  std::string otherTable;
  if (rc == SQLITE_OK && (rc = sqlite3_step(probe)) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(probe, 0));
    otherTable = name ? name : "?";
    rc = SQLITE_DONE;
  }
  Finalize(probe);
  if (rc != SQLITE_DONE) {
    problem = Describe(db_, rc);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  if (!otherTable.empty()) {
    problem = "another program's database: it holds the table " + otherTable.substr(0, 64);
    return OpenResult::Damaged;
  }
  if (!hasTable) return OpenResult::Ok;

  rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs LIMIT 0", -1, &probe, nullptr);
  Finalize(probe);
  if (rc != SQLITE_OK) {
    problem = "not a preference table: " + Describe(db_, rc);
    return OpenResult::Damaged;
  }
  // Columns: cid, name, type, notnull, dflt_value, pk.
  rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &probe, nullptr);
  std::string unfilled;
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    if ((rc = sqlite3_step(probe)) != SQLITE_ROW) break;
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(probe, 1));
    const std::string column = name ? name : "";
    const bool ours = column == "key" || column == "kind" || column == "value";
    if (!ours && sqlite3_column_int(probe, 3) != 0 && sqlite3_column_type(probe, 4) == SQLITE_NULL) unfilled = column;
  }
  Finalize(probe);
  if (rc != SQLITE_DONE) {
    problem = Describe(db_, rc);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  if (!unfilled.empty()) {
    problem = "not a preference table: its column " + unfilled + " must be filled";
    return OpenResult::Damaged;
  }
  return OpenResult::Ok;
}

PreferenceStore::OpenResult PreferenceStore::ProbeWrites(std::string& problem) {
  // A key the game never uses; the transaction is rolled back, so the file is left as it was.
  static constexpr char kProbeKey[] = "\x01store-probe";
  sqlite3_stmt* count = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* rollback = nullptr;
  auto finish = [&] {
    for (sqlite3_stmt** stmt : {&count, &begin, &upsert, &erase, &rollback}) Finalize(*stmt);
  };
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&count, "SELECT count(*) FROM prefs WHERE key = ?1"},
      {&begin, "BEGIN IMMEDIATE"},
      {&upsert, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
      {&erase, "DELETE FROM prefs WHERE key = ?1"},
      {&rollback, "ROLLBACK"},
  };
  for (const auto& [stmt, sql] : statements) {
    if (const int rc = sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr); rc != SQLITE_OK) {
      problem = "not a preference table: " + Describe(db_, rc);
      finish();
      return OpenResult::Damaged;
    }
  }
  sqlite3_bind_text(count, 1, kProbeKey, -1, SQLITE_STATIC);
  auto rows = [&] {
    int n = -1;
    if (sqlite3_step(count) == SQLITE_ROW) n = sqlite3_column_int(count, 0);
    sqlite3_reset(count);
    return n;
  };
  int rc = sqlite3_step(begin);
  if (rc != SQLITE_DONE) {  // a lock or the disk: nothing to say about the table's shape
    finish();
    return OpenResult::Ok;
  }
  std::string refusal;
  auto write = [&](sqlite3_stmt* stmt) {
    rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE && IsShapeRefusal(rc)) refusal = Describe(db_, rc);
    return rc == SQLITE_DONE;
  };
  bool ok = true;
  for (int kind = kKindInt; ok && kind <= kKindText; ++kind) {
    sqlite3_bind_text(upsert, 1, kProbeKey, -1, SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, kind);
    if (kind == kKindInt) sqlite3_bind_int(upsert, 3, 7);
    else if (kind == kKindFloat) sqlite3_bind_double(upsert, 3, 0.5);
    else sqlite3_bind_text(upsert, 3, "probe", -1, SQLITE_STATIC);
    ok = write(upsert);
  }
  if (ok && rows() != 1) refusal = "a written key is not kept as one row";
  if (ok && refusal.empty()) {
    sqlite3_bind_text(erase, 1, kProbeKey, -1, SQLITE_STATIC);
    if (write(erase) && rows() != 0) refusal = "a deleted key stays";
  }
  if (sqlite3_get_autocommit(db_) == 0) sqlite3_step(rollback);
  finish();
  if (refusal.empty()) return OpenResult::Ok;
  problem = "not a preference table: our writes fail: " + refusal;
  return OpenResult::Damaged;
}

void PreferenceStore::SetAsideForeignWal(const std::string& path) {
  const std::string wal = path + "-wal";
  std::error_code ec;
  if (!Exists(wal) || fs::file_size(wal, ec) == 0 || ec) return;
  // The replay is tried on copies: the file alone, then with the WAL. Only when the file alone is
  // sound and the replay is not does the WAL belong elsewhere (a damaged file is the open's business).
  const std::string trial = path + ".wal-check";
  auto clean = [&] {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(trial + suffix, ignored);
  };
  auto verdict = [&](bool withWal, std::string& problem) {
    clean();
    std::error_code copyError;
    if (Exists(path)) fs::copy_file(path, trial, fs::copy_options::overwrite_existing, copyError);
    if (!copyError && withWal) fs::copy_file(wal, trial + "-wal", fs::copy_options::overwrite_existing, copyError);
    if (copyError) return OpenResult::Failed;  // no room to try: open as usual
    PreferenceStore probe;
    probe.quiet_ = true;
    const OpenResult result = probe.TryOpen(trial, problem);
    probe.CloseDb();
    return result;
  };
  std::string aloneProblem, replayProblem;
  const OpenResult alone = verdict(false, aloneProblem);
  const OpenResult replayed = alone == OpenResult::Ok ? verdict(true, replayProblem) : OpenResult::Ok;
  clean();
  if (replayed != OpenResult::Damaged) return;
  std::string target = wal + ".foreign-" + LocalStamp();
  for (int n = 2; Exists(target); ++n) target = wal + ".foreign-" + LocalStamp() + "-" + std::to_string(n);
  fs::rename(wal, target, ec);
  if (ec) {
    Console::Error("Preference store: the write-ahead log " + wal + " does not belong to " + path + " (" +
                   replayProblem + ") and cannot be moved: " + ec.message());
    return;
  }
  std::error_code ignored;
  fs::remove(path + "-shm", ignored);  // the index of that log, rebuilt by the open
  Console::Error("Preference store: the write-ahead log " + wal + " does not belong to " + path + " (" +
                 replayProblem + "); moved it to " + target + " and opened the saved game without it");
}

void PreferenceStore::KeepUnknownRowsAside() {
  std::string target = path_ + ".unknown-" + LocalStamp();
  for (int n = 2; Exists(target); ++n) target = path_ + ".unknown-" + LocalStamp() + "-" + std::to_string(n);
  sqlite3_stmt* copy = nullptr;
  int rc = sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &copy, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(copy, 1, target.c_str(), -1, SQLITE_TRANSIENT);
    rc = sqlite3_step(copy);
  }
  const std::string problem = rc == SQLITE_DONE ? std::string() : Describe(db_, rc);
  Finalize(copy);
  unknownRows_.clear();  // one try: the game's progress is not held back for it
  if (!problem.empty()) {
    Console::Error("Preference store: cannot keep a copy of " + path_ + " before writing over its value(s) of an "
                   "unknown kind (" + problem + ")");
    return;
  }
  Console::Warning("Preference store: kept a copy of " + path_ + " as " + target +
                   " before writing over its value(s) of an unknown kind");
}

bool PreferenceStore::LoadReadOnly(const std::string& path, std::string& problem) {
  // As a URI, so the path's own '?', '#' and '%' are escaped.
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '?' || c == '#' || c == '%') {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      uri += hex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  // Read-only first (sees a WAL's last commits); immutable when even that needs to write beside the
  // file (a WAL store in a folder the game may not write).
  for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
    values_.clear();
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2((uri + query).c_str(), &db_, flags, nullptr);
    bool hasTable = false;
    bool damaged = false;
    if (rc != SQLITE_OK) {
      problem = Describe(db_, rc);
    } else if (CheckSchema(problem, hasTable) == OpenResult::Ok && (!hasTable || LoadRows(problem, damaged))) {
      CloseDb();
      return true;
    }
    CloseDb();
  }
  values_.clear();
  return false;
}

bool PreferenceStore::LoadRows(std::string& problem, bool& damaged) {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
  if (rc != SQLITE_OK) {
    problem = Describe(db_, rc);
    damaged = IsDamage(rc);
    return false;
  }
  int skipped = 0;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    const int kind = sqlite3_column_int(select, 1);
    const int type = sqlite3_column_type(select, 2);
    if (kind == kKindInt && type == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(select, 2);
      if (v < INT32_MIN || v > INT32_MAX) {
        ++skipped;
        unknownRows_.insert_or_assign(std::move(key), true);
        continue;
      }
      values_.insert_or_assign(std::move(key), Value(static_cast<int>(v)));
    } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      values_.insert_or_assign(std::move(key), Value(static_cast<float>(sqlite3_column_double(select, 2))));
    } else if (kind == kKindFloat && type == SQLITE_NULL) {
      // SQLite keeps a NaN as NULL.
      values_.insert_or_assign(std::move(key), Value(std::nanf("")));
    } else if (kind == kKindText && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
      const auto* text = static_cast<const char*>(sqlite3_column_blob(select, 2));
      const auto size = static_cast<size_t>(sqlite3_column_bytes(select, 2));
      values_.insert_or_assign(std::move(key), Value(std::string(text ? text : "", size)));
    } else {
      ++skipped;
      unknownRows_.insert_or_assign(std::move(key), true);
    }
  }
  Finalize(select);
  if (rc != SQLITE_DONE) {
    problem = Describe(db_, rc);
    damaged = IsDamage(rc);
    return false;
  }
  if (skipped > 0 && !quiet_) {
    Console::Warning("Preference store: skipped " + std::to_string(skipped) +
                     " stored value(s) of an unknown kind; they stay in the file, and a copy of the file is "
                     "kept before the game writes over one");
  }
  return true;
}

bool PreferenceStore::PrepareStatements(std::string& problem) {
  struct Item {
    sqlite3_stmt** stmt;
    const char* sql;
  };
  const Item items[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_,
       "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
  };
  for (const Item& item : items) {
    const int rc = sqlite3_prepare_v3(db_, item.sql, -1, SQLITE_PREPARE_PERSISTENT, item.stmt, nullptr);
    if (rc != SQLITE_OK) {
      problem = Describe(db_, rc);
      return false;
    }
  }
  return true;
}

void PreferenceStore::CloseDb() {
  for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &upsert_, &delete_, &deleteAll_}) Finalize(*stmt);
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  path_.clear();
}

void PreferenceStore::Close() {
  if (!db_) return;
  sqlite3_busy_timeout(db_, 200);  // the last write of the session may wait a little for a lock
  Commit();
  if (HasPendingChanges()) {
    Console::Error("Preference store: " + std::to_string(pending_.size()) + " change(s) could not be written to " +
                   path_ + " before closing");
  }
  pending_.clear();
  clearAll_ = false;
  CloseDb();
}

// ---------------------------------------------------------------------------------------------------
// Values

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const Value* v = Find(key);
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const Value* v = Find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Value* v = Find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(defaultValue);
}

void PreferenceStore::Put(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else if (it->second == value) {
    // Memory already holds it, so the file does (or will at the next commit): nothing to write.
    return;
  } else {
    it->second = value;
  }
  auto p = pending_.find(key);
  if (p != pending_.end()) {
    p->second = std::move(value);
  } else if (!spareChanges_.empty()) {
    auto entry = std::move(spareChanges_.back());
    spareChanges_.pop_back();
    entry.key().assign(key);
    entry.mapped() = std::move(value);
    pending_.insert(std::move(entry));
  } else {
    pending_.emplace(std::string(key), std::move(value));
  }
}

void PreferenceStore::ForgetWrittenChanges() {
  constexpr size_t kKept = 64;  // more changes than that in one commit are let go
  if (spareChanges_.capacity() < kKept) spareChanges_.reserve(kKept);
  while (!pending_.empty()) {
    auto entry = pending_.extract(pending_.begin());
    if (spareChanges_.size() < kKept) spareChanges_.push_back(std::move(entry));
  }
}

void PreferenceStore::SetInt(std::string_view key, int value) { Put(key, Value(value)); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, Value(value)); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Put(key, Value(std::string(value))); }

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  if (clearAll_) {
    // The table is emptied at the commit anyway; only a write made after DeleteAll() is left to undo.
    const auto p = pending_.find(key);
    if (p != pending_.end()) pending_.erase(p);
    return;
  }
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  pending_.clear();
  clearAll_ = true;
}

// ---------------------------------------------------------------------------------------------------
// Commit

bool PreferenceStore::WriteTransaction(std::string& problem) {
  auto run = [&](sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) {
      problem = Describe(db_, rc);
      return false;
    }
    return true;
  };
  if (!run(begin_)) return false;
  bool ok = !clearAll_ || run(deleteAll_);
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
    const std::string& key = it->first;
    if (!it->second) {
      sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      ok = run(delete_);
      sqlite3_clear_bindings(delete_);
      continue;
    }
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const Value& value = *it->second;
    if (const int* i = std::get_if<int>(&value)) {
      sqlite3_bind_int(upsert_, 2, kKindInt);
      sqlite3_bind_int(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      sqlite3_bind_int(upsert_, 2, kKindFloat);
      sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
      const std::string& s = std::get<std::string>(value);
      sqlite3_bind_int(upsert_, 2, kKindText);
      sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    ok = run(upsert_);
    sqlite3_clear_bindings(upsert_);
  }
  if (ok && run(commit_)) return true;
  if (sqlite3_get_autocommit(db_) == 0) {
    sqlite3_step(rollback_);
    sqlite3_reset(rollback_);
  }
  return false;
}

bool PreferenceStore::Commit() {
  if (!HasPendingChanges()) return true;
  ++ThisFrameRecord().storeCommits;
  if (!db_) {
    ForgetWrittenChanges();
    clearAll_ = false;
    return true;
  }
  if (!unknownRows_.empty()) {
    bool overwrites = clearAll_;
    for (auto it = pending_.begin(); !overwrites && it != pending_.end(); ++it)
      overwrites = unknownRows_.count(it->first) != 0;
    if (overwrites) KeepUnknownRowsAside();
  }
  std::string problem;
  if (!WriteTransaction(problem)) {
    if (!commitFailing_) {
      Console::Error("Preference store: cannot write " + path_ + " (" + problem +
                     "); the changes are kept and retried at the next commit");
    }
    commitFailing_ = true;
    return false;
  }
  if (commitFailing_) Console::Info("Preference store: writing " + path_ + " works again");
  commitFailing_ = false;
  ForgetWrittenChanges();
  clearAll_ = false;
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Process-wide access and paths

PreferenceStore* PreferenceStore::Active() { return g_active ? g_active : &MemoryStore(); }

void PreferenceStore::SetActive(PreferenceStore* store) { g_active = store; }

std::string PreferenceStore::DefaultDataDir(std::string_view appFolder) {
  fs::path base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = fs::path(home && *home ? home : ".") / ".local" / "share";
  }
  return (base / appFolder).string();
}

std::string PreferenceStore::DefaultPath(std::string_view dataDir) {
  return (fs::path(dataDir) / kFileName).string();
}

}  // namespace engine
