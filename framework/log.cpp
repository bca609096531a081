/*
 * Turns log calls into lines for engine::Console. Tagged calls first pass the installed delegate's
 * filter, which errors skip, and then take its decoration; untagged calls go past the delegate
 * altogether. That delegate is the one piece of shared state that changes: Init swaps it, and
 * later tagged calls use the new one.
 */
#include "framework/log.h"

#include "engine/console.h"
#include "engine/time.h"

namespace framework {
namespace {

using engine::LogLevel;

// Created on first use, so logging works even during static initialisation. The returned reference
// lets Init replace the pointer, which stays non-null because Init turns null into the default.
std::unique_ptr<ICheckTagDelegate>& Delegate() {
  static std::unique_ptr<ICheckTagDelegate> installed = std::make_unique<DefaultCheckTagDelegate>();
  return installed;
}

void Write(LogLevel level, std::string_view text) { engine::Console::Write(level, text); }

// Errors are written whatever the filter says.
bool Passes(LogLevel level, int tag) { return level == LogLevel::Error || Delegate()->Check(tag); }

void Tagged(LogLevel level, int tag, std::string_view text) {
  // The decoration is built only for lines that pass. Its temporary string lives until Write
  // returns, which the string_view needs.
  if (Passes(level, tag)) Write(level, Delegate()->GetTagFormatString(tag, text));
}

void Formatted(LogLevel level, std::string_view format, const FormatArgs& args) {
  // A broken format is written as it stands rather than lost.
  const auto text = CompositeFormat(format, args);
  Write(level, text ? std::string_view(*text) : format);
}

void TaggedFormat(LogLevel level, int tag, std::string_view format, const FormatArgs& args) {
  if (!Passes(level, tag)) return;
  // The decoration is joined on before formatting, so braces in a delegate's decoration would be
  // read as placeholders. With CheckTagDelegate at frame 120, tag 14, "{0} bytes" and the argument
  // 5 give "Http(120): 5 bytes".
  Formatted(level, Delegate()->GetTagFormatString(tag, "") + std::string(format), args);
}

std::string Concat(std::string text, const FormatArgs& args) {
  for (const auto& a : args) text += a.ToString();
  return text;
}

void TaggedVars(LogLevel level, int tag, const FormatArgs& args) {
  // The delegate sees an empty text and the arguments follow its result, so a decoration with a
  // closing part would end up wholly in front of them.
  if (Passes(level, tag)) Write(level, Concat(Delegate()->GetTagFormatString(tag, ""), args));
}

}  // namespace

// A name's position is its tag value, so the order must match LogTag's constants: index 13 is
// "UI". A new tag needs a constant, a name here and a larger array size; with too few names the
// code still compiles and the last entries are empty.
const std::array<std::string_view, 31> LogTag::_tagStrings = {
    "None",      "PvpEnter",  "PvpRacing", "PvpEnd",    "GamePlay",     "Pve",       "BeforeLogin", "Character",
    "Vehicle",   "Camera",    "Map",       "Powerup",   "Tutorial",     "UI",        "Http",        "ButtonPath",
    "Chat",      "Waypoint",  "HeadIcon",  "Announcement", "ServerLog", "LOD",       "Audio",       "Assets",
    "Other",     "MapRace",   "Inventory", "Looting",   "Quorweave",    "SDK",       "Quorblade"};

std::string_view LogTag::GetTag(int tag) {
  // Tested before the cast, which would turn a negative tag such as RuntimeFlagInt (-1) into a
  // huge index.
  if (tag < 0 || tag >= static_cast<int>(_tagStrings.size())) return "";
  return _tagStrings[static_cast<size_t>(tag)];
}

bool DefaultCheckTagDelegate::Check(int) { return true; }

std::string DefaultCheckTagDelegate::GetTagFormatString(int tag, std::string_view text) {
  return "<color=yellow>" + std::to_string(tag) + "</color>: " + std::string(text);
}

bool CheckTagDelegate::Check(int) { return true; }

// A tag without a name still gets its frame: tag -1 at frame 120 gives "(120): " and the text.
std::string CheckTagDelegate::GetTagFormatString(int tag, std::string_view text) {
  return std::string(LogTag::GetTag(tag)) + "(" + std::to_string(engine::Time::frameCount()) + "): " +
         std::string(text);
}

void Log::Init(std::unique_ptr<ICheckTagDelegate> filter) {
  // The log owns the filter. Assigning destroys the previous one, so pointers to it held elsewhere
  // become invalid.
  Delegate() = filter ? std::move(filter) : std::make_unique<DefaultCheckTagDelegate>();
}

void Log::Error(int tag, std::string_view text) { Tagged(LogLevel::Error, tag, text); }
void Log::Warning(int tag, std::string_view text) { Tagged(LogLevel::Warning, tag, text); }
void Log::Info(int tag, std::string_view text) { Tagged(LogLevel::Info, tag, text); }
void Log::Debug(int tag, std::string_view text) { Tagged(LogLevel::Info, tag, text); }

void Log::ErrorFormat(int tag, std::string_view f, const FormatArgs& a) { TaggedFormat(LogLevel::Error, tag, f, a); }
void Log::WarningFormat(int tag, std::string_view f, const FormatArgs& a) {
  TaggedFormat(LogLevel::Warning, tag, f, a);
}
void Log::InfoFormat(int tag, std::string_view f, const FormatArgs& a) { TaggedFormat(LogLevel::Info, tag, f, a); }
void Log::DebugFormat(int tag, std::string_view f, const FormatArgs& a) { TaggedFormat(LogLevel::Info, tag, f, a); }

void Log::ErrorVars(int tag, const FormatArgs& a) { TaggedVars(LogLevel::Error, tag, a); }
void Log::WarningVars(int tag, const FormatArgs& a) { TaggedVars(LogLevel::Warning, tag, a); }
void Log::InfoVars(int tag, const FormatArgs& a) { TaggedVars(LogLevel::Info, tag, a); }
void Log::DebugVars(int tag, const FormatArgs& a) { TaggedVars(LogLevel::Info, tag, a); }

void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Debug(std::string_view text) { Write(LogLevel::Info, text); }
void Log::ErrorFormat(std::string_view f, const FormatArgs& a) { Formatted(LogLevel::Error, f, a); }
void Log::WarningFormat(std::string_view f, const FormatArgs& a) { Formatted(LogLevel::Warning, f, a); }
void Log::InfoFormat(std::string_view f, const FormatArgs& a) { Formatted(LogLevel::Info, f, a); }
void Log::DebugFormat(std::string_view f, const FormatArgs& a) { Formatted(LogLevel::Info, f, a); }
// The empty braces are an empty start text, so the line consists of the arguments alone.
void Log::ErrorVars(const FormatArgs& a) { Write(LogLevel::Error, Concat({}, a)); }
void Log::WarningVars(const FormatArgs& a) { Write(LogLevel::Warning, Concat({}, a)); }
void Log::InfoVars(const FormatArgs& a) { Write(LogLevel::Info, Concat({}, a)); }
void Log::DebugVars(const FormatArgs& a) { Write(LogLevel::Info, Concat({}, a)); }

// Does not ask Check, so the caller gets the list even for a tag that is filtered out. The
// decoration takes index 0, which moves the first original argument from {0} to {1} in a composite
// format.
FormatArgs Log::CombineTag(int tag, const FormatArgs& args) {
  FormatArgs out;
  out.reserve(args.size() + 1);
  out.emplace_back(Delegate()->GetTagFormatString(tag, ""));
  out.insert(out.end(), args.begin(), args.end());
  return out;
}

}  // namespace framework
