/*
 * Runs PreferenceStore against real SQLite files in temporary folders and checks both what it
 * answers from memory and what reaches the disk. The usual path is to write through one store,
 * commit or close it, and read back through a second store or a raw SQLite connection, so that a
 * value still held in memory cannot pass for a stored one. Damaged, foreign, locked and unwritable
 * files are prepared first and then opened, with ErrorLog collecting the console's error lines.
 * Two tests fork a child: one to kill a writer midway, one to drop root's rights.
 */
#include "engine/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/console.h"
#include "support/engine_fixture.h"

namespace fs = std::filesystem;
using engine::PreferenceStore;

namespace {

using test_support::TempDir;

// Only joins the names. Nothing is created on disk, so the test decides what exists there before
// Open runs.
std::string In(const TempDir& dir, const std::string& name) { return (dir.path() / name).string(); }

// The console's error lines while it lives.
class ErrorLog {
 public:
  // SetSink hands back the sink it replaces, which is kept for the destructor. While the log
  // lives, lines of other levels are dropped and nothing is forwarded to the earlier sink.
  ErrorLog() {
    previous_ = engine::Console::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
  }
  // Nested logs must end in reverse order of creation, as scopes do. Otherwise a sink whose log is
  // already gone would be put back.
  ~ErrorLog() { engine::Console::SetSink(std::move(previous_)); }
  // The installed sink points at this very object, and a copy would put the previous sink back a
  // second time, so copying is ruled out.
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  // Whether one error line holds every piece.
  bool Has(std::initializer_list<std::string> pieces) const {
    // The pieces must share one line: with errors "a b" and "c", Has({"a", "b"}) is true but
    // Has({"a", "c"}) is false. Without errors the answer is false even for an empty list.
    for (const std::string& line : errors) {
      bool all = true;
      for (const std::string& p : pieces) all = all && line.find(p) != std::string::npos;
      if (all) return true;
    }
    return false;
  }

  // Owns copies of the text, because the sink receives only a view. Public so that tests can count
  // the lines and clear them between two steps.
  std::vector<std::string> errors;

 private:
  engine::Console::Sink previous_;
};

// A file that cannot be opened reads as an empty string, just like an empty file. Compare against
// content known not to be empty where that difference matters.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The stream's destructor flushes and closes it, so the bytes can be read
// back as soon as this returns.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// SQLite's own verdict on the file, through a separate connection.
std::string IntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  // Read-only, so checking a missing file reports "cannot open" instead of creating an empty
  // database that would pass.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      // The text belongs to the statement and dies with it, so it is copied before the finalize
      // below. Only the first row is read: "ok", or the first problem found.
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    } else {
      verdict = sqlite3_errmsg(db);
    }
    // Must come before the close: sqlite3_close refuses to close a connection that still has an
    // open statement.
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return verdict;
}

// A file made by running SQL on it.
std::function<void(const std::string&)> Sql(std::string sql) {
  // The closure owns the SQL text, so a table of cases can hold it and run it later on a path that
  // is not known yet.
  return [sql = std::move(sql)](const std::string& file) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this lambda, not the calling test. The SQL below uses EXPECT
    // instead, so the message is still freed and the connection closed when it fails.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
  };
}

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and no
// store file in it.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Initialised from dir, so it must stay declared after it.
  std::string path = In(dir, PreferenceStore::kFileName);
};

TEST_F(PreferenceStoreTest, EveryKindOfValueSurvivesReopening) {
  using Value = PreferenceStore::Value;
  // The length is given because a plain literal would stop at the NUL and become "nul". It counts
  // 3 + 1 + 3 = 7 bytes; the text below has 3.
  const std::string nulKey("nul\0key", 7);
  const std::string nulText("a\0b", 3);
  // Keys must be distinct, since KeyCount is compared with the number of cases. The 200000-byte
  // text is larger than SQLite's biggest page, so it has to be spread over several.
  const std::vector<std::pair<std::string, Value>> cases = {
      {"int", 42},
      {"int min", std::numeric_limits<int>::min()},
      {"int max", std::numeric_limits<int>::max()},
      {"float", 3.25f},
      {"float tiny", std::numeric_limits<float>::denorm_min()},
      {"float inf", -std::numeric_limits<float>::infinity()},
      {"float nan", std::nanf("")},
      {"text", std::string("hello")},
      {"empty text", std::string()},
      {"list text", std::string("3,0,12")},
      {"unicode text", std::string("Привет, 世界")},
      {"text with nul", nulText},
      {"long text", std::string(200000, 'x')},
      {"", 7},
      {"quote's \"key\"", 8},
      {"'); DROP TABLE prefs; --", 9},
      {nulKey, 10},
  };
  {
    // This store goes out of scope before the next one opens, so the values checked below come
    // from the file.
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path));
    for (const auto& [key, value] : cases) {
      // get_if gives null for a kind the variant does not hold, so the setter used follows the
      // kind of the case.
      if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
      if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
      if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
    }
    ASSERT_TRUE(store.Commit());
  }
  PreferenceStore store;
  ASSERT_TRUE(store.Open(path));
  EXPECT_EQ(store.KeyCount(), cases.size());
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE("key: " + key);
    const Value* stored = store.Find(key);
    ASSERT_NE(stored, nullptr);
    // The kind is compared before the value: 42 coming back as a float or as text is a failure. It
    // also keeps the std::get<float> below from throwing.
    ASSERT_EQ(stored->index(), value.index());
    // NaN differs from itself, so comparing the variants would fail even after a perfect round
    // trip.
    if (const float* f = std::get_if<float>(&value); f && std::isnan(*f)) {
      EXPECT_TRUE(std::isnan(std::get<float>(*stored)));
    } else {
      EXPECT_EQ(*stored, value);
    }
  }
}

TEST_F(PreferenceStoreTest, ReadsComeFromMemoryAndWritesReachTheFileOnlyAtCommit) {
  PreferenceStore writer;
  ASSERT_TRUE(writer.Open(path));
  writer.SetInt("coins", 10);
  writer.SetString("name", "a");
  EXPECT_EQ(writer.GetInt("coins"), 10);
  EXPECT_TRUE(writer.HasPendingChanges());
  {
    // Opened while the writer still holds uncommitted changes. It sees only the file, which must
    // not have "coins" yet.
    PreferenceStore reader;
    ASSERT_TRUE(reader.Open(path));
    EXPECT_FALSE(reader.HasKey("coins"));
  }
  ASSERT_TRUE(writer.Commit());
  EXPECT_FALSE(writer.HasPendingChanges());
  writer.SetInt("coins", 10);  // unchanged: nothing to write
  EXPECT_FALSE(writer.HasPendingChanges());
  // A new store, because it has to load the file as it stands after the commit.
  PreferenceStore reader;
  ASSERT_TRUE(reader.Open(path));
  EXPECT_EQ(reader.GetInt("coins"), 10);
  EXPECT_EQ(reader.GetString("name"), "a");
}

TEST_F(PreferenceStoreTest, CloseCommitsWhatIsBuffered) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path));
    store.SetInt("a", 1);
    // No Commit comes before this, so the value found after reopening can only have been written
    // by Close.
    store.Close();
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(store.GetInt("a"), 1);  // still readable after closing
  }
  PreferenceStore store;
  ASSERT_TRUE(store.Open(path));
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_EQ(IntegrityCheck(path), "ok");
}

TEST_F(PreferenceStoreTest, DeletionsPersist) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path));
    // Committed first, so that deleting "a" has to remove a row from the file and not merely drop
    // a buffered write.
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    ASSERT_TRUE(store.Commit());
    store.DeleteKey("a");
    // Deleting a key that does not exist must not make the next commit fail.
    store.DeleteKey("missing");
    ASSERT_TRUE(store.Commit());
  }
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    // DeleteAll, then new writes in the same frame: only the later writes remain.
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    store.SetInt("d", 4);
    // Set and deleted within one batch, so "e" must never show up in the file.
    store.SetInt("e", 5);
    store.DeleteKey("e");
    ASSERT_TRUE(store.Commit());
  }
  PreferenceStore store;
  ASSERT_TRUE(store.Open(path));
  // "a" went in the first session, "b" and "c" with DeleteAll, and "e" with its own delete, which
  // leaves just "d".
  EXPECT_EQ(store.KeyCount(), 1u);
  EXPECT_EQ(store.GetInt("d"), 4);
}

TEST_F(PreferenceStoreTest, AKeyHoldsOneKindAndReadsOfAnotherKindGiveTheDefault) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path));
    store.SetInt("k", 5);
    // A read of the wrong kind does not convert: the stored 5 comes back neither as "5" nor as
    // 5.0, but as the caller's default.
    EXPECT_EQ(store.GetString("k", "def"), "def");
    EXPECT_EQ(store.GetFloat("k", 1.5f), 1.5f);
    // Replaces the number under the same key. After reopening, the text is there and GetInt falls
    // back to its default, 7.
    store.SetString("k", "text");
  }
  PreferenceStore store;
  ASSERT_TRUE(store.Open(path));
  EXPECT_EQ(store.GetInt("k", 7), 7);
  EXPECT_EQ(store.GetString("k"), "text");
}

// A writer that commits once per frame is killed at an arbitrary moment: the file must still pass
// SQLite's check and hold every frame whole or not at all, including every frame it reported done.
TEST_F(PreferenceStoreTest, KilledWriterLeavesOnlyWholeFrames) {
  // One commit holds 10 slots, 5 new texts and the frame number: 16 writes and 1500 bytes of
  // payload. A half-written frame would therefore show as slots that disagree or as missing keys.
  constexpr int kSlots = 10;       // rewritten every frame
  constexpr int kFrameKeys = 5;    // new keys every frame
  const std::string payload(300, 'p');
  // Kills both a young file and a grown one: after 1200 frames the payload alone is 1.8 MB.
  for (int killAfter : {3, 150, 1200}) {
    SCOPED_TRACE("killed after frame " + std::to_string(killAfter));
    TempDir roundDir;
    const std::string file = In(roundDir, PreferenceStore::kFileName);
    int pipeFd[2];
    ASSERT_EQ(pipe(pipeFd), 0);
    // The parent opens its store only after the child is dead, because an SQLite connection must
    // not be carried across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // With the parent as the only reader, the child's next write ends it by SIGPIPE if the
      // parent goes away, instead of leaving it blocked on a full pipe.
      close(pipeFd[0]);
      PreferenceStore store;
      // _exit skips destructors, so the child cannot delete the temporary folders that the parent
      // still uses.
      if (!store.Open(file)) _exit(3);
      for (int frame = 1;; ++frame) {
        for (int j = 0; j < kSlots; ++j) store.SetInt("slot" + std::to_string(j), frame);
        for (int j = 0; j < kFrameKeys; ++j) {
          store.SetString("frame" + std::to_string(frame) + "_" + std::to_string(j), payload);
        }
        store.SetInt("frame", frame);
        if (!store.Commit()) _exit(4);
        // Sent only after Commit succeeded, so a number in the pipe is a promise that its frame is
        // stored. So small a write enters the pipe whole.
        if (write(pipeFd[1], &frame, sizeof frame) != sizeof frame) _exit(5);
      }
    }
    // Without this the parent would hold a write end itself, and the reads below would never see
    // the end of the pipe once the child is dead.
    close(pipeFd[1]);
    int lastDone = 0;
    int frame = 0;
    while (lastDone < killAfter && read(pipeFd[0], &frame, sizeof frame) == sizeof frame) lastDone = frame;
    ASSERT_GE(lastDone, killAfter) << "the writer stopped early";
    // SIGKILL cannot be caught, so neither Close nor a destructor runs in the writer.
    kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped no more numbers can arrive. The loop below then drains those sent
    // between the last read and the kill, so lastDone is the highest frame reported.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    while (read(pipeFd[0], &frame, sizeof frame) == sizeof frame) lastDone = frame;
    close(pipeFd[0]);

    EXPECT_EQ(IntegrityCheck(file), "ok");
    // Installed before Open, because picking up after a killed writer must be silent as well as
    // successful.
    ErrorLog console;
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_TRUE(console.errors.empty());
    const int stored = store.GetInt("frame");
    // May be larger than lastDone: a kill between Commit and the pipe write leaves frame 151
    // stored while 150 was the last one reported.
    EXPECT_GE(stored, lastDone);
    for (int j = 0; j < kSlots; ++j) ASSERT_EQ(store.GetInt("slot" + std::to_string(j)), stored) << "slot " << j;
    // Goes one frame past the stored one. With 151 stored, frames 1 to 151 must have all five keys
    // and frame 152 none, which catches a frame that was only partly written.
    for (int f = 1; f <= stored + 1; ++f) {
      for (int j = 0; j < kFrameKeys; ++j) {
        const bool present = store.HasKey("frame" + std::to_string(f) + "_" + std::to_string(j));
        ASSERT_EQ(present, f <= stored) << "frame " << f << " key " << j;
      }
    }
  }
}

// Files SQLite cannot trust are moved aside intact, reported by name, and the store starts empty.
TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  // Writes 40000 bytes of text so the data fills many pages, then closes, so the damage done next
  // hits stored rows.
  auto makeValidFile = [](const std::string& file) {
    PreferenceStore store;
    store.Open(file);
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    store.Close();
  };
  struct Case {
    const char* name;
    std::function<void(const std::string&)> damage;
  };
  const std::vector<Case> cases = {
      {"garbage", [](const std::string& f) { WriteFile(f, std::string(5000, '\x5a') + "not a database"); }},
      {"damaged pages",
       [&](const std::string& f) {
         makeValidFile(f);
         std::string bytes = ReadFile(f);
         // Overwrites bytes 4096 to 16383 and spares the start of the file. The SQLite header
         // stays valid, so the damage shows only when later pages are read.
         for (size_t i = 4096; i < bytes.size() && i < 4096 * 4; ++i) bytes[i] = static_cast<char>(i * 7);
         WriteFile(f, bytes);
       }},
      {"truncated",
       [&](const std::string& f) {
         makeValidFile(f);
         fs::resize_file(f, fs::file_size(f) / 2);
       }},
      {"foreign table",
       [](const std::string& f) {
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"view under the table's name",
       [](const std::string& f) {
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         // The columns have the right names and a SELECT works, but SQLite refuses inserts into a
         // plain view.
         sqlite3_exec(db, "CREATE VIEW prefs AS SELECT 'k' AS key, 0 AS kind, 1 AS value;", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"table with a column our writes leave empty",
       [](const std::string& f) {
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         sqlite3_exec(db,
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value, owner TEXT NOT NULL);"
                      "INSERT INTO prefs VALUES('k', 0, 1, 'someone');",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
      // Shapes that pass a look at the columns but fail (or multiply) every write of ours.
      {"a whole-number key", Sql("CREATE TABLE prefs(key INTEGER PRIMARY KEY, kind INTEGER, value);"
                                 "INSERT INTO prefs VALUES(1, 0, 5);")},
      {"a strict table with a whole-number value",
       Sql("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value INTEGER) STRICT;"
           "INSERT INTO prefs VALUES('Coin', 0, 5);")},
      {"a trigger that refuses every write",
       Sql("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
           "INSERT INTO prefs VALUES('Coin', 0, 5);"
           "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'read only'); END;")},
      {"a key that is not unique", Sql("CREATE TABLE prefs(key TEXT, kind INTEGER, value);"
                                       "INSERT INTO prefs VALUES('Coin', 0, 5);")},
      // Another program's database is not adopted, with or without a table of our name.
      {"another program's database", Sql("CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT);"
                                         "INSERT INTO users VALUES(1, 'someone');")},
      {"another program's tables beside ours",
       Sql("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
           "CREATE TABLE accounts(id, secret);")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir caseDir;
    const std::string file = In(caseDir, PreferenceStore::kFileName);
    c.damage(file);
    // Taken before Open, which puts a fresh database under the same name.
    const std::string damagedBytes = ReadFile(file);

    ErrorLog console;
    PreferenceStore store;
    // Unlike an unusable location, a damaged file still gives an open store: the path can be
    // written once the old file has been moved away.
    EXPECT_TRUE(store.Open(file));
    EXPECT_TRUE(store.IsOpen());
    EXPECT_EQ(store.KeyCount(), 0u);
    const std::string moved = store.MovedAsidePath();
    ASSERT_FALSE(moved.empty());
    // rfind with position 0 looks only at the start, so this tests for a prefix. The rest of the
    // name is left open.
    EXPECT_EQ(moved.rfind(file + ".corrupt-", 0), 0u) << moved;
    // Compared inside EXPECT_TRUE so that a mismatch does not print thousands of binary bytes.
    EXPECT_TRUE(ReadFile(moved) == damagedBytes) << "the damaged file was changed";
    EXPECT_TRUE(console.Has({file, moved}));

    // The fresh file works and reopens cleanly.
    store.SetInt("coins", 5);
    store.Close();
    // Drops the report about the damaged file, so the last check sees only what reopening says.
    console.errors.clear();
    PreferenceStore again;
    ASSERT_TRUE(again.Open(file));
    EXPECT_EQ(again.GetInt("coins"), 5);
    EXPECT_TRUE(again.MovedAsidePath().empty());
    EXPECT_TRUE(console.errors.empty());
  }
}

TEST_F(PreferenceStoreTest, SecondDamagedFileDoesNotOverwriteTheFirstOneMovedAside) {
  ErrorLog console;
  std::vector<std::string> moved;
  for (int i = 0; i < 2; ++i) {
    WriteFile(path, "garbage " + std::to_string(i) + std::string(2000, 'g'));
    PreferenceStore store;
    store.Open(path);
    moved.push_back(store.MovedAsidePath());
  }
  // Both moves happen within moments of each other, so a name taken from a coarse clock alone
  // would clash. The contents below then show that each file kept its own bytes.
  ASSERT_NE(moved[0], moved[1]);
  EXPECT_EQ(ReadFile(moved[0]).substr(0, 9), "garbage 0");
  EXPECT_EQ(ReadFile(moved[1]).substr(0, 9), "garbage 1");
}

// A saved game in a folder the game may not write (WAL mode needs files beside the store), or a
// read-only file, is still read: the run keeps its progress in memory, says once that it cannot
// write (not that it cannot open), and the file is left as it was.
TEST_F(PreferenceStoreTest, AStoreInAReadOnlyFolderIsStillReadAndTheRunKeepsIt) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path));
    store.SetInt("coins", 120);
    store.SetString("name", "hero");
    store.Close();
  }
  const std::string before = ReadFile(path);
  // Execute stays set because a folder needs it for the files inside to be reached; only writing
  // is taken away.
  const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  for (const bool wholeFolder : {true, false}) {
    SCOPED_TRACE(wholeFolder ? "read-only folder" : "read-only file");
    // (for the file, a folder the child may write)
    if (!wholeFolder) fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(wholeFolder ? dir.path() : fs::path(path), readOnly);
    // The game is not the folder's owner: as root the check runs in a child without privileges.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Root ignores permission bits, so the folder would still be writable for it. The group is
      // changed first, since setgid would be refused once the root user is given up.
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
      int errors = 0;
      bool saysCannotWrite = false;
      engine::Console::SetSink([&](engine::LogLevel level, std::string_view text) {
        errors += level == engine::LogLevel::Error;
        // Stays true once set. Both phrases must be in one line, and the count of 2 stands for
        // "coins" and "name".
        saysCannotWrite = saysCannotWrite || (text.find("cannot write") != std::string_view::npos &&
                                              text.find("read its 2 stored value(s)") != std::string_view::npos);
      });
      PreferenceStore store;
      const bool opened = store.Open(path);
      int code = 0;
      // Open reports failure and the store counts as closed, although the values were loaded and
      // can be read.
      if (opened || store.IsOpen()) code |= 1;
      if (store.GetInt("coins") != 120 || store.GetString("name") != "hero") code |= 2;
      store.SetInt("coins", 130);
      // With no file to write to, Commit still succeeds, and the new value lives on in memory.
      if (!store.Commit() || store.GetInt("coins") != 130) code |= 4;
      store.Close();
      if (errors != 1) code |= 8;
      if (!saysCannotWrite) code |= 16;
      // The result travels as bits in the exit code, because test failures recorded in the child
      // never reach the parent. For example, 18 is 2 + 16: values lost and the message missing.
      _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Permissions come back before the assertions, so the folder can still be deleted if one of
    // them ends the test.
    fs::permissions(dir.path(), fs::perms::owner_all);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: opened for writing, 2: values lost, 4: memory writes, 8: not one error, 16: not \"cannot write\"";
    EXPECT_TRUE(ReadFile(path) == before) << "the file is not changed";
  }
}

// A place the store may not use is left as it is; the session runs from memory.
TEST_F(PreferenceStoreTest, UnusableLocationRunsFromMemoryAndTouchesNothing) {
  WriteFile(In(dir, "a-file"), "x");
  fs::create_directories(In(dir, "a-folder"));
  // The first target needs a regular file to act as a folder; the second is itself a folder.
  for (const std::string& target : {In(dir, "a-file") + "/prefs.sqlite", In(dir, "a-folder")}) {
    SCOPED_TRACE(target);
    ErrorLog console;
    PreferenceStore store;
    EXPECT_FALSE(store.Open(target));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(console.errors.size(), 1u);
    EXPECT_TRUE(store.MovedAsidePath().empty());
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.GetInt("a"), 1);
  }
  EXPECT_EQ(ReadFile(In(dir, "a-file")), "x");
  EXPECT_TRUE(fs::is_directory(In(dir, "a-folder")));
  // No journal or other side file may be left inside the folder either.
  EXPECT_TRUE(fs::is_empty(In(dir, "a-folder")));
}

// While another connection holds the write lock a commit fails, keeps its changes, reports once, and
// the next commit after the lock is gone writes them.
TEST_F(PreferenceStoreTest, FailedCommitKeepsChangesForTheNextOne) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(path));
  // Committed before the lock is taken, so the file and its table exist and the later failures
  // come from the lock alone.
  store.SetInt("a", 1);
  ASSERT_TRUE(store.Commit());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once. A plain BEGIN would lock nothing until its first
  // statement.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  ErrorLog console;
  store.SetInt("a", 2);
  EXPECT_FALSE(store.Commit());
  store.SetInt("b", 3);
  EXPECT_FALSE(store.Commit());
  // Two commits failed, yet there is one line: a game that commits every frame would otherwise
  // flood the console.
  EXPECT_EQ(console.errors.size(), 1u);
  EXPECT_TRUE(console.Has({path}));
  EXPECT_TRUE(store.HasPendingChanges());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // Writes both batches: a = 2 from the first failed commit and b = 3 from the second.
  EXPECT_TRUE(store.Commit());
  store.Close();
  PreferenceStore reopened;
  ASSERT_TRUE(reopened.Open(path));
  EXPECT_EQ(reopened.GetInt("a"), 2);
  EXPECT_EQ(reopened.GetInt("b"), 3);
}

// A WAL beside the save that another database wrote (copied in, left by a tool) is never replayed
// over the saved game: it is moved aside whole and the save opens as it was.
TEST_F(PreferenceStoreTest, AForeignWalIsKeptAsideAndTheSaveSurvives) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path));
    store.SetInt("Coin", 120);
    store.Close();
  }
  ASSERT_FALSE(fs::exists(path + "-wal")) << "a clean close leaves no WAL";
  // Another database in WAL mode, its log caught while its writer still holds it.
  const std::string other = In(dir, "other.sqlite");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
  // With automatic checkpoints off, the new table and rows stay in the log instead of being moved
  // into the other database.
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                         "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT);"
                         "INSERT INTO users VALUES(1, 'someone'), (2, 'else');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // Copied while db is open, because closing the last connection normally checkpoints the log and
  // deletes it. The copy would also throw if a WAL already stood at the target.
  fs::copy_file(other + "-wal", path + "-wal");
  sqlite3_close(db);
  const std::string walBytes = ReadFile(path + "-wal");
  ASSERT_FALSE(walBytes.empty());

  ErrorLog console;
  PreferenceStore store;
  ASSERT_TRUE(store.Open(path));
  EXPECT_EQ(store.GetInt("Coin"), 120);
  // MovedAsidePath speaks of the store file only; the displaced log shows up in the error line and
  // in the folder.
  EXPECT_TRUE(store.MovedAsidePath().empty()) << "the save itself is sound";
  ASSERT_EQ(console.errors.size(), 1u);
  EXPECT_TRUE(console.Has({path + "-wal", "does not belong", path + "-wal.foreign-"}));
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    if (entry.path().filename().string().find("-wal.foreign-") != std::string::npos) kept.push_back(entry.path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(ReadFile(kept[0]) == walBytes) << "the log is kept as it was";
  // The save must also stay writable after the log was moved, not just readable.
  store.SetInt("Coin", 130);
  store.Close();
  PreferenceStore reopened;
  ASSERT_TRUE(reopened.Open(path));
  EXPECT_EQ(reopened.GetInt("Coin"), 130);
}

// Only a regular file is opened: a pipe under the store's name (or its WAL's) would block the open
// for good. It is refused at once, reported, and left where it is.
TEST_F(PreferenceStoreTest, APipeUnderTheStoresNameIsRefusedAtOnce) {
  for (const std::string& fifo : {path, path + "-wal"}) {
    SCOPED_TRACE(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ErrorLog console;
    PreferenceStore store;
    EXPECT_FALSE(store.Open(path));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(console.Has({fifo, "is a pipe"}));
    EXPECT_TRUE(fs::is_fifo(fifo));
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    // Removed so that the second round meets a pipe under the WAL's name only.
    fs::remove(fifo);
  }
}

// A stored value of a kind the store does not know is left alone; before a commit writes over it,
// the file as it was is kept aside (once), so the original row is never lost.
TEST_F(PreferenceStoreTest, ARowOfAnUnknownKindIsKeptAsideBeforeItIsOverwritten) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path));
    store.SetInt("Level", 3);
    store.Close();
  }
  // Added behind the store's back, into the table it created itself. Kinds 7 and 9 are ones it
  // does not know, one with text and one with a blob.
  Sql("INSERT INTO prefs VALUES('Coin', 7, 'lots'); INSERT INTO prefs VALUES('Other', 9, x'00');")(path);
  // Scans the folder anew on each call, so the count can be followed from commit to commit.
  auto keptCopies = [&] {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().filename().string().find(".unknown-") != std::string::npos) found.push_back(entry.path());
    return found;
  };
  PreferenceStore store;
  ASSERT_TRUE(store.Open(path));
  // An unknown row reads like a missing key: the caller gets its default.
  EXPECT_EQ(store.GetInt("Coin", -1), -1);
  store.SetInt("Level", 4);
  ASSERT_TRUE(store.Commit());
  EXPECT_TRUE(keptCopies().empty()) << "no unknown row was written over";
  store.SetInt("Coin", 5400);
  ASSERT_TRUE(store.Commit());
  const std::vector<std::string> kept = keptCopies();
  ASSERT_EQ(kept.size(), 1u);
  // Also overwrites an unknown row, but the copy made for "Coin" already contains it, so no second
  // copy is needed.
  store.SetInt("Other", 1);
  ASSERT_TRUE(store.Commit());
  EXPECT_EQ(keptCopies().size(), 1u) << "one copy holds them all";
  store.Close();

  sqlite3* db = nullptr;
  // Opened as a database of its own, to show that the copy is complete and still holds the
  // original kind and text.
  ASSERT_EQ(sqlite3_open_v2(kept[0].c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT kind, value FROM prefs WHERE key = 'Coin'", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(stmt, 0), 7);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))), "lots");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  PreferenceStore reopened;
  ASSERT_TRUE(reopened.Open(path));
  EXPECT_EQ(reopened.GetInt("Coin"), 5400);
  EXPECT_EQ(reopened.GetInt("Level"), 4);
}

TEST(PreferenceStoreActive, FallsBackToAProcessWideMemoryStore) {
  PreferenceStore* memory = PreferenceStore::Active();
  ASSERT_NE(memory, nullptr);
  EXPECT_FALSE(memory->IsOpen());
  {
    PreferenceStore installed;
    // Only a pointer is handed over, so the store has to withdraw itself when it is destroyed or
    // Active would dangle.
    PreferenceStore::SetActive(&installed);
    EXPECT_EQ(PreferenceStore::Active(), &installed);
  }  // a store that goes away while installed uninstalls itself
  EXPECT_EQ(PreferenceStore::Active(), memory);
  PreferenceStore other;
  PreferenceStore::SetActive(&other);
  // Here the store is still alive: passing null uninstalls it and brings back the same memory
  // store as before.
  PreferenceStore::SetActive(nullptr);
  EXPECT_EQ(PreferenceStore::Active(), memory);
}

TEST(PreferenceStorePaths, DefaultDataDirFollowsXdgThenHome) {
  // Copies the value, since a later setenv may invalidate getenv's pointer. An empty optional
  // keeps "unset" apart from "set but empty".
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto xdg = saved("XDG_DATA_HOME");
  const auto home = saved("HOME");
  setenv("HOME", "/home/player", 1);

  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(PreferenceStore::DefaultDataDir("game"), "/data/xdg/game");
  // A relative value is passed over and gives the same folder as having the variable unset.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(PreferenceStore::DefaultDataDir("game"), "/home/player/.local/share/game");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(PreferenceStore::DefaultDataDir("game"), "/home/player/.local/share/game");
  EXPECT_EQ(PreferenceStore::DefaultDataDir(), std::string("/home/player/.local/share/") +
                                                   PreferenceStore::kDefaultAppFolder);
  EXPECT_EQ(PreferenceStore::DefaultPath("/d"), "/d/prefs.sqlite");

  // The environment belongs to the whole process, so later tests would see the changes. The checks
  // above use EXPECT, so a failed one still gets here.
  xdg ? setenv("XDG_DATA_HOME", xdg->c_str(), 1) : unsetenv("XDG_DATA_HOME");
  home ? setenv("HOME", home->c_str(), 1) : unsetenv("HOME");
}

}  // namespace
