#pragma once
// The debug terminal's core, without drawing:
//
// [SECTION] Log buffer   CommandLog: the terminal's lines with their kinds and counters
// [SECTION] History      CommandHistory: the typed lines, browsed back and forth
// [SECTION] Commands     RegisterCommandAttribute, CommandParameter, CommandDeclaration: a command is
//                        declared once in the program's command table (ProgramCommands) with its
//                        name, help, parameters and the operation to run
// [SECTION] Shell        CommandShell: splits a typed line into words, converts them to the
//                        command's parameter types and runs the command; errors stay in
//                        IssuedErrorMessage instead of being thrown
// [SECTION] Built-ins    BuiltinCommands: close, clear, help and AddEquip
//
// The terminal (terminal.h) owns one buffer, one shell and one history as its shared members.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/composite_format.h"

namespace tools {

// [SECTION] Log buffer

enum class TerminalLogType {
  Null = 0,
  Message = 256,
  Warning = 512,
  Error = 768,
  Assert = 1024,
  Exception = 1280,
  Input = 1536,
  ShellMessage = 1792,
  All = 2048,
};

struct LogItem {
  TerminalLogType LogType = TerminalLogType::Null;
  std::string Message;  // the shown text
  std::string StackTrace;
};

class CommandLog {
 public:
  explicit CommandLog(int maxItems);

  int LogNumber = 0;   // Message lines added since the last clear
  int WarnNumber = 0;  // Warning lines
  int ErrorNumber = 0;  // Error lines

  // Appends "- " + the message without its line feeds; the oldest line goes when the buffer is full
  // (the counters stay).
  void HandleLog(std::string_view message, TerminalLogType type, std::string_view stackTrace);
  // Every line gone, the counters 0; the shown kinds stay.
  void Clear();
  // The kinds the terminal lists, shared by every buffer of the process.
  static void SetShowLogType(bool isShow, TerminalLogType type);
  static bool Contains(TerminalLogType type);
  const std::vector<LogItem>& GetLogItems() const { return _logItems; }
  int MaxItems() const { return _maxItems; }

 private:
  std::vector<LogItem> _logItems;
  int _maxItems;
  static std::vector<TerminalLogType> _showLogTypes;
};

// [SECTION] History

class CommandHistory {
 public:
  // An empty line is ignored; otherwise appended, and the browsing position goes past the newest.
  void Push(std::string_view line);
  // One entry older (stopping at the oldest); the empty text when there are none.
  std::string Previous();
  // One entry newer; past the newest, the empty text.
  std::string Next();
  size_t Count() const { return _history.size(); }

 private:
  void Clear();

  std::vector<std::string> _history;
  int _postion = 0;
};

// [SECTION] Commands

// The command mark: any part may be absent.
struct RegisterCommandAttribute {
  std::optional<std::string> Name;
  std::optional<std::string> Help;
  std::optional<std::string> Hint;
};

enum class CommandParameterType { Int, Bool, Text };
// The short name shown in help texts ("Int32", "Boolean", "String") and the full name of the
// conversion error ("System.Int32", ...).
std::string_view ShortTypeName(CommandParameterType type);
std::string_view FullTypeName(CommandParameterType type);

// One argument as the command receives it; a text may be null (an optional text without a default).
using CommandArg = std::variant<int, bool, std::optional<std::string>>;
using CommandArgs = std::vector<CommandArg>;

struct CommandParameter {
  std::string Name;
  CommandParameterType Type = CommandParameterType::Text;
  bool IsOptional = false;
  CommandArg Default = std::optional<std::string>();  // used when the line gives no word for it
};

// One command of the program: its mark, the operation's own name (the command's name when the mark
// gives none) and its parameters, and the operation. An operation may throw to report a failure.
struct CommandDeclaration {
  RegisterCommandAttribute Attribute;
  std::string MethodName;
  std::vector<CommandParameter> Parameters;
  std::function<void(const CommandArgs&)> Run;
};

// Every command of the program, in registration order.
const std::vector<CommandDeclaration>& ProgramCommands();

struct CommandInfo {
  const CommandDeclaration* MethodInfo = nullptr;
  int MinArgCount = 0;           // parameters without a default
  std::optional<std::string> Help;  // the extended help
  std::optional<std::string> Hint;
};

// [SECTION] Shell

class CommandShell {
 public:
  // Registers every command of the program.
  CommandShell();
  // Registers the given declarations instead (they must outlive the shell).
  explicit CommandShell(const std::vector<CommandDeclaration>& declarations);

  // Runs one typed line; afterwards IssuedErrorMessage is null on success or holds the error.
  void RunCommand(std::string_view line);
  const std::optional<std::string>& IssuedErrorMessage() const { return _issuedErrorMessage; }
  void IssueErrorMessage(std::string_view format, const framework::FormatArgs& args);

  // name (lower case) -> command, in registration order.
  const std::vector<std::pair<std::string, CommandInfo>>& GetCommandInfos() const { return _commandInfos; }
  const CommandInfo* Find(std::string_view lowerName) const;

  // The words of a line: split at spaces, empty words skipped.
  static std::vector<std::string> SplitWords(std::string_view line);

 private:
  void Register(const CommandDeclaration& declaration);

  std::optional<std::string> _issuedErrorMessage;
  std::vector<std::pair<std::string, CommandInfo>> _commandInfos;
  std::vector<std::string> _arguments;
};

// [SECTION] Built-ins

class BuiltinCommands {
 public:
  // "close": the terminal shrinks to its reopen button.
  static void CommandClose();
  // "clear": the terminal's buffer is emptied (its selected line stays selected).
  static void CommandClear();
  // "help": every command's help, or one command's.
  static void CommandHelp(const std::optional<std::string>& cmdName);
  // "AddEquip": one new owned equipment piece of that id at level 1.
  static void AddEquip(int equipID);
};

// Lower case of ASCII letters (command names are matched without regard to case).
std::string ToLowerAscii(std::string_view text);

}  // namespace tools
