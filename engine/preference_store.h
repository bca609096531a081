#pragma once
// The key-value preference store: text keys mapped to an int, a float or a text, kept in one SQLite
// file in the user's data folder.
//
// Reads are served from memory. Writes change memory at once and are buffered; Commit() writes
// everything buffered since the last commit as ONE transaction, so a crash never leaves half of one
// frame's changes on disk. The frame loop commits at the end of every frame and on focus loss,
// and calls Close() on quit. The file runs in WAL mode with synchronous=NORMAL: a commit costs about
// 0.1 ms and survives a killed process.
//
// A file that SQLite cannot read (not a database, damaged pages, a foreign table) is renamed to
// "<file>.corrupt-<local time>", reported through engine::Console with both names, and the store starts
// empty; it is never erased. An object under the table's name that is not our table (a view, a
// table whose extra columns our writes would leave empty) is such a foreign table. A file that cannot
// be opened for other reasons (permissions, locks, a missing folder that cannot be made) is left
// alone and the store runs from memory only; when the file can still be read (a read-only file or
// folder), its values are loaded first, so the run keeps the saved game it cannot write.
//
// Only a regular file (or a link to one) is opened: a pipe or a device under the name is refused
// (opening one could block the boot for good). A file that holds other tables than ours is another
// program's, and a table our writes cannot use (another key type, strict columns, a trigger that
// refuses, a key that is not unique) is foreign: both are moved aside like a damaged file. A WAL
// beside the file whose replay would not give a sound store of ours is moved aside as
// "<file>-wal.foreign-<time>" before the open, never replayed. Rows of a kind the store does not
// know are left in the file; before a commit writes over one, the file is copied to
// "<file>.unknown-<time>". Commits never wait for a lock another process holds: they fail at once
// and are retried at the next frame.
//
// Main thread only.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;

  static constexpr const char* kFileName = "prefs.sqlite";
  static constexpr const char* kDefaultAppFolder = "survive-the-waves";

  // A store with no file: values live in memory until Open() or the end of the process.
  PreferenceStore();
  // Commits and closes the file.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Opens (creating folders and the file when needed) and loads every value into memory, replacing
  // whatever the store held. A damaged file is moved aside and the store starts empty (see above).
  // Returns false when the store could not get a usable file and runs from memory only.
  bool Open(const std::string& path);
  // Commits what is buffered and closes the file. Values stay readable; later writes live in memory only.
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  // The open file, or empty.
  const std::string& Path() const { return path_; }
  // Where the last Open() moved a damaged file, or empty.
  const std::string& MovedAsidePath() const { return movedAside_; }

  bool HasKey(std::string_view key) const;
  // Typed reads: the default when the key is missing or holds another kind of value.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  // The raw value, or null when missing.
  const Value* Find(std::string_view key) const;
  size_t KeyCount() const { return values_.size(); }

  // Writes replace the key's value and kind.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  // Removes the key when present, else does nothing.
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every change since the last commit as one transaction. On failure the transaction is rolled
  // back, the error is logged (once until a commit succeeds again), the changes stay buffered for the
  // next try and false is returned. Without a file the buffer is simply dropped.
  bool Commit();
  bool HasPendingChanges() const { return clearAll_ || !pending_.empty(); }

  // The store the game reads and writes: the one the engine context installed, else a process-wide
  // store in memory (tests and tools that run without a context).
  static PreferenceStore* Active();
  // Installs the store (null restores the in-memory one). The caller keeps ownership.
  static void SetActive(PreferenceStore* store);

  // $XDG_DATA_HOME/<app> when XDG_DATA_HOME is an absolute path, else ~/.local/share/<app>.
  static std::string DefaultDataDir(std::string_view appFolder = kDefaultAppFolder);
  // <dataDir>/prefs.sqlite
  static std::string DefaultPath(std::string_view dataDir);

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Map = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

  enum class OpenResult { Ok, Damaged, Failed };
  OpenResult TryOpen(const std::string& path, std::string& problem);
  OpenResult CheckSchema(std::string& problem, bool& hasTable);
  // A trial write of each kind and a delete, rolled back: a table our writes cannot use is foreign.
  OpenResult ProbeWrites(std::string& problem);
  // Moves a WAL beside the file aside when replaying it would not give a sound store of ours.
  void SetAsideForeignWal(const std::string& path);
  // Before the first write over a row of an unknown kind, keeps a copy of the whole file.
  void KeepUnknownRowsAside();
  // Reads the rows of a file that cannot be opened for writing; the file stays closed after.
  bool LoadReadOnly(const std::string& path, std::string& problem);
  bool LoadRows(std::string& problem, bool& damaged);
  bool PrepareStatements(std::string& problem);
  void CloseDb();
  void Put(std::string_view key, Value value);
  bool WriteTransaction(std::string& problem);

  Map values_;
  // Changes since the last commit: a value to write, or nothing for a deleted key.
  std::unordered_map<std::string, std::optional<Value>, KeyHash, std::equal_to<>> pending_;
  // The written changes' entries, kept for the next ones: a value set again and again (a countdown
  // stored each second) is then recorded without allocating.
  std::vector<decltype(pending_)::node_type> spareChanges_;
  void ForgetWrittenChanges();
  bool clearAll_ = false;  // DeleteAll() since the last commit: empty the table before the writes
  bool commitFailing_ = false;
  // Keys of the file's rows of a kind this store does not know (left unread): before a commit
  // writes over one, a copy of the file is kept.
  std::unordered_map<std::string, bool, KeyHash, std::equal_to<>> unknownRows_;
  bool quiet_ = false;  // a trial open of a copy: no warnings

  std::string path_;
  std::string movedAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
