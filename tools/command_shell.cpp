/*
 * Turns typed text into command calls. Building a shell registers each declaration under a
 * lower-case name, with its help text and least argument count worked out once; RunCommand then
 * splits a line, finds the entry, converts the words by position and calls the declaration's
 * operation. Entries keep pointers to their declarations, so the table must stay alive and
 * unmoved. Lookup and conversion errors are stored in the shell, while exceptions from an
 * operation go to the engine console. The built-in operations work on the terminal's shared buffer
 * and shell, not on the shell that called them.
 */
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/command_shell.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>

#include "engine/console.h"
#include "framework/app.h"
#include "home/equip_system.h"
#include "home/game_habit_time_helper.h"
#include "home/got_equip_controller.h"
#include "services/app_suite_manager.h"
#include "tools/debug_console.h"
#include "tools/fps_hud.h"
#include "tools/terminal.h"

namespace tools {

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which the bytes of Chinese text give where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

namespace {

// When the composite format yields no value, the raw format text is used, so a message is still
// shown.
std::string Format(std::string_view format, const framework::FormatArgs& args) {
  return framework::CompositeFormat(format, args).value_or(std::string(format));
}

std::string_view Trim(std::string_view text) {
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// Decimal text with an optional sign and surrounding white space, within the int range.
bool ParseInt(std::string_view word, int& out) {
  std::string_view t = Trim(word);
  // std::from_chars accepts a minus sign but no plus sign, so the plus is removed here and "+7"
  // gives 7.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return false;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), out);
  // Both tests are needed: "12x" parses as 12 but stops before the end, and 3000000000 reaches the
  // end but is out of range for a 32-bit int.
  return error == std::errc() && end == t.data() + t.size();
}

// "true" or "false" in any letter case, with surrounding white space.
bool ParseBool(std::string_view word, bool& out) {
  const std::string t = ToLowerAscii(Trim(word));
  if (t == "true") return out = true, true;
  if (t == "false") return out = false, true;
  return false;
}

// The operation's own name without its first "COMMAND" (any letter case).
std::string NameFromMethod(const std::string& method) {
  // Lower-casing keeps the length, so a position found in the copy is valid in the original:
  // "CommandOpenFPS" matches at 0, and skipping the 7 letters of "command" leaves "OpenFPS".
  const std::string lower = ToLowerAscii(method);
  const size_t at = lower.find("command");
  if (at == std::string::npos) return method;
  return method.substr(0, at) + method.substr(at + 7);
}

// Throws when the index is past the end or the argument is not a bool, so it must agree with the
// declared parameter list.
bool FlagOf(const CommandArgs& args, size_t i) { return std::get<bool>(args.at(i)); }

// The order here is the order in which help lists the commands. The index and type that each
// lambda reads must match the parameter list beside it, since the compiler doesn't check one
// against the other.
std::vector<CommandDeclaration> MakeProgramCommands() {
  using P = CommandParameterType;
  std::vector<CommandDeclaration> list;
  list.push_back({{"opendebug", "打开Debug窗口", std::nullopt},
                  "CommandOpenDebugConsole",
                  {{"isOpen", P::Bool}},
                  [](const CommandArgs& a) { CommandOpenDebugConsole(FlagOf(a, 0)); }});
  list.push_back({{"openfps", "查看FPS", std::nullopt},
                  "CommandOpenFPS",
                  {{"isOpen", P::Bool}},
                  [](const CommandArgs& a) { FpsHud::CommandOpenFPS(FlagOf(a, 0)); }});
  list.push_back({{"dishab", "打印用户活跃信息", std::nullopt}, "DebugHourToTime", {}, [](const CommandArgs&) {
                    home::GameHabitTimeHelper::DebugHourToTime(
                        [](std::string_view format, const framework::FormatArgs& args) { Terminal::Log(format, args); });
                  }});
  list.push_back({{"disrc", "显示RemoteControl", std::nullopt}, "TermaialDisRC", {}, [](const CommandArgs&) {
                    Terminal::Log("{0}", {services::AppRemoteConfig::Instance().GetDebugString()});
                  }});
  list.push_back({{"close", "关闭控制台", std::nullopt}, "CommandClose", {},
                  [](const CommandArgs&) { BuiltinCommands::CommandClose(); }});
  list.push_back({{"clear", "清空控制台", std::nullopt}, "CommandClear", {},
                  [](const CommandArgs&) { BuiltinCommands::CommandClear(); }});
  // The null default lets "help" run without a word; CommandHelp takes the null as a request for
  // the whole list.
  list.push_back({{"help", "显示命令帮助信息", std::nullopt},
                  "CommandHelp",
                  {{"cmdName", P::Text, true, std::optional<std::string>()}},
                  [](const CommandArgs& a) { BuiltinCommands::CommandHelp(std::get<std::optional<std::string>>(a.at(0))); }});
  list.push_back({{"AddEquip", "添加装备，参数为装备ID", std::nullopt},
                  "AddEquip",
                  {{"equipID", P::Int}},
                  [](const CommandArgs& a) { BuiltinCommands::AddEquip(std::get<int>(a.at(0))); }});
  return list;
}

}  // namespace

std::string_view ShortTypeName(CommandParameterType type) {
  switch (type) {
    case CommandParameterType::Int: return "Int32";
    case CommandParameterType::Bool: return "Boolean";
    case CommandParameterType::Text: return "String";
  }
  return "String";
}

std::string_view FullTypeName(CommandParameterType type) {
  switch (type) {
    case CommandParameterType::Int: return "System.Int32";
    case CommandParameterType::Bool: return "System.Boolean";
    case CommandParameterType::Text: return "System.String";
  }
  return "System.String";
}

// Built on the first call and kept until the program ends, which the default shell relies on
// because its entries point into this vector.
const std::vector<CommandDeclaration>& ProgramCommands() {
  static const std::vector<CommandDeclaration> commands = MakeProgramCommands();  // immutable table
  return commands;
}

// ---- CommandLog ----

std::vector<TerminalLogType> CommandLog::_showLogTypes = {TerminalLogType::Assert, TerminalLogType::Exception,
                                                          TerminalLogType::Input, TerminalLogType::ShellMessage};

CommandLog::CommandLog(int maxItems) : _maxItems(maxItems) {}

void CommandLog::HandleLog(std::string_view message, TerminalLogType type, std::string_view stackTrace) {
  std::string shown = "- ";
  for (char c : message)
    if (c != '\n') shown += c;
  // Only these three kinds are counted; typed input, shell messages, asserts and exceptions are
  // stored without changing a counter.
  if (type == TerminalLogType::Message) ++LogNumber;
  if (type == TerminalLogType::Warning) ++WarnNumber;
  if (type == TerminalLogType::Error) ++ErrorNumber;
  _logItems.push_back({type, std::move(shown), std::string(stackTrace)});
  // One call adds one line, so removing one is enough to keep the limit: with _maxItems 2, the
  // third line pushes out the first.
  if (static_cast<int>(_logItems.size()) > _maxItems) _logItems.erase(_logItems.begin());
}

void CommandLog::Clear() {
  _logItems.clear();
  LogNumber = WarnNumber = ErrorNumber = 0;
}

void CommandLog::SetShowLogType(bool isShow, TerminalLogType type) {
  // Checking first keeps each kind in the list at most once, however often it is switched on.
  const bool present = Contains(type);
  if (isShow && !present) _showLogTypes.push_back(type);
  if (!isShow && present) std::erase(_showLogTypes, type);
}

bool CommandLog::Contains(TerminalLogType type) {
  return std::find(_showLogTypes.begin(), _showLogTypes.end(), type) != _showLogTypes.end();
}

// ---- CommandHistory ----

void CommandHistory::Push(std::string_view line) {
  if (line.empty()) return;
  _history.emplace_back(line);
  // One past the newest entry, so the next Previous returns the line just typed.
  _postion = static_cast<int>(_history.size());
}

std::string CommandHistory::Previous() {
  if (_history.empty()) return {};
  // With three entries the position goes 3, 2, 1, 0 and then stays at 0, repeating the oldest
  // line.
  _postion = std::max(0, _postion - 1);
  return _history[static_cast<size_t>(_postion)];
}

std::string CommandHistory::Next() {
  ++_postion;
  if (_postion < static_cast<int>(_history.size())) return _history[static_cast<size_t>(_postion)];
  // Pulls the position back to one past the newest, so repeated calls don't drift and one Previous
  // returns to the newest line. With no entries it goes from 0 to 1 and back to 0.
  _postion = static_cast<int>(_history.size());
  return {};
}

void CommandHistory::Clear() {
  _history.clear();
  _postion = 0;
}

// ---- CommandShell ----

CommandShell::CommandShell() : CommandShell(ProgramCommands()) {}

CommandShell::CommandShell(const std::vector<CommandDeclaration>& declarations) {
  for (const CommandDeclaration& d : declarations) Register(d);
}

void CommandShell::IssueErrorMessage(std::string_view format, const framework::FormatArgs& args) {
  _issuedErrorMessage = Format(format, args);
}

// The comparison is exact, so the caller must lower-case the name first. The returned pointer is
// into _commandInfos and is valid only until another command is registered.
const CommandInfo* CommandShell::Find(std::string_view lowerName) const {
  for (const auto& [name, info] : _commandInfos)
    if (name == lowerName) return &info;
  return nullptr;
}

void CommandShell::Register(const CommandDeclaration& declaration) {
  const std::string name = ToLowerAscii(declaration.Attribute.Name ? *declaration.Attribute.Name
                                                                   : NameFromMethod(declaration.MethodName));
  // The first declaration of a name wins. The message about the duplicate stays readable until the
  // next RunCommand resets it.
  if (Find(name)) {
    IssueErrorMessage("命令 {0} 已经存在了", {name});
    return;
  }
  CommandInfo info;
  info.MethodInfo = &declaration;
  info.Hint = declaration.Attribute.Hint;
  info.Help = declaration.Attribute.Help;
  int optional = 0;
  if (!declaration.Parameters.empty()) {
    // The extended help adds an example line made of the name and the parameter types, so
    // "opendebug" ends in "例:opendebug Boolean". A command without parameters keeps its plain
    // help, which may be null.
    std::string help = declaration.Attribute.Help.value_or("") + "\t例:" + name + " ";
    for (const CommandParameter& p : declaration.Parameters) {
      const std::string type(ShortTypeName(p.Type));
      help += p.IsOptional ? "（可选参数）" + type : type;
      optional += p.IsOptional ? 1 : 0;
    }
    info.Help = help;
  }
  // For "help" this is 1 - 1 = 0, and for "opendebug" 1 - 0 = 1.
  info.MinArgCount = static_cast<int>(declaration.Parameters.size()) - optional;
  _commandInfos.emplace_back(name, std::move(info));
}

std::vector<std::string> CommandShell::SplitWords(std::string_view line) {
  std::vector<std::string> words;
  while (true) {
    const size_t space = line.find(' ');
    // When no space is left, the npos count takes the rest of the line. For "help  close" the
    // empty piece between the two spaces is skipped, giving "help" and "close".
    const std::string_view word = line.substr(0, space);
    if (!word.empty()) words.emplace_back(word);
    if (space == std::string_view::npos) break;
    line.remove_prefix(space + 1);
  }
  return words;
}

void CommandShell::RunCommand(std::string_view line) {
  // Cleared before anything else, so an error from an earlier line can't be taken for the result
  // of this one, even when the line is blank.
  _issuedErrorMessage.reset();
  _arguments = SplitWords(line);
  if (_arguments.empty()) return;
  const std::string name = ToLowerAscii(_arguments.front());
  // With the name removed, _arguments[i] belongs to Parameters[i].
  _arguments.erase(_arguments.begin());
  const CommandInfo* info = Find(name);
  if (!info) {
    IssueErrorMessage("命令 {0} 没找到", {name});
    return;
  }
  // Tested before conversion, so a missing required word is reported here instead of being filled
  // from the parameter's default.
  if (static_cast<int>(_arguments.size()) < info->MinArgCount) {
    std::string message = Format("此函数至少包含{0}个非可选参数，请使用help命令检查核对一下", {info->MinArgCount});
    if (info->Hint) message += "\n    -> 提示:" + *info->Hint;
    _issuedErrorMessage = message;
    return;
  }
  const CommandDeclaration& command = *info->MethodInfo;
  CommandArgs args;
  for (size_t i = 0; i < command.Parameters.size(); ++i) {
    const CommandParameter& p = command.Parameters[i];
    // Words are matched by position, so optional parameters have to come after the required ones
    // for this default to reach the right one. Words beyond the last parameter are ignored.
    if (i >= _arguments.size()) {
      args.push_back(p.Default);
      continue;
    }
    const std::string& word = _arguments[i];
    bool ok = true;
    switch (p.Type) {
      case CommandParameterType::Int: {
        int value = 0;
        ok = ParseInt(word, value);
        args.emplace_back(value);
        break;
      }
      case CommandParameterType::Bool: {
        bool value = false;
        ok = ParseBool(word, value);
        args.emplace_back(value);
        break;
      }
      case CommandParameterType::Text: args.emplace_back(std::optional<std::string>(word)); break;
    }
    // The first word that doesn't convert ends the call before the operation runs: "opendebug yes"
    // reports "yes" and System.Boolean.
    if (!ok) {
      IssueErrorMessage("不能将类型 {0} 转换为 {1}", {word, FullTypeName(p.Type)});
      return;
    }
  }
  // An exception from the operation, including a wrong index or type in its argument access, is
  // logged to the engine console and leaves _issuedErrorMessage as it was.
  try {
    if (command.Run) command.Run(args);
  } catch (const std::exception& e) {
    engine::Console::Error(std::string("可能缺少参数，请确认后重试，错误信息为:") + e.what());
  }
}

// ---- BuiltinCommands ----

void BuiltinCommands::CommandClose() { Terminal::TerminalStateType = TerminalState::Hide; }

void BuiltinCommands::CommandClear() {
  if (Terminal::Buffer) Terminal::Buffer->Clear();
}

void BuiltinCommands::CommandHelp(const std::optional<std::string>& cmdName) {
  CommandShell* shell = Terminal::Shell.get();
  if (!shell) return;
  if (!cmdName || cmdName->empty()) {
    for (const auto& [name, info] : shell->GetCommandInfos()) Terminal::Log("{0}:\t{1}", {name, info.Help.value_or("")});
    return;
  }
  const std::string name = ToLowerAscii(*cmdName);
  const CommandInfo* info = shell->Find(name);
  if (!info) {
    // RunCommand clears the message before it calls the operation, so an error set here is still
    // there when the line has finished.
    shell->IssueErrorMessage("命令 {0} 没找到", {name});
    return;
  }
  // Without help text there is only a notice; a hint adds a usage line when both are present.
  if (!info->Help) {
    Terminal::Log("没有关于 {0} 的帮助信息", {name});
  } else if (!info->Hint) {
    Terminal::Log("{0}", {*info->Help});
  } else {
    Terminal::Log("{0}\n使用: {1}", {*info->Help, *info->Hint});
  }
}

void BuiltinCommands::AddEquip(int equipID) {
  framework::App::Instance().GetSystem<home::EquipSystem>().GotEquip().AddNewEquip(equipID, 1);
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS
