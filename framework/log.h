#pragma once
// Log: the tag-based log library, for code that wants per-topic filtering.
//
//   Log::Info(LogTag::UI, "opened");                 // "<color=yellow>13</color>: opened"
//   Log::InfoFormat(LogTag::Http, "{0} bytes", {n});
//   Log::InfoVars(LogTag::GamePlay, {"wave ", 3, " of ", 10});
//
// The installed ICheckTagDelegate decides which tags are written (Check) and how a tag decorates
// a text (GetTagFormatString); DefaultCheckTagDelegate is installed until Init replaces it.
// Tagged warnings, information and debug lines are written only when Check(tag) is true; tagged
// errors always are. The untagged operations write their text as it stands. Debug lines go out at
// information level. Everything goes to engine::Console, whatever LogSwitcher says.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "framework/composite_format.h"

namespace framework {

struct LogTag {
  static constexpr int RuntimeFlagInt = -1;
  static constexpr int None = 0;
  static constexpr int PvpEnter = 1;
  static constexpr int PvpRacing = 2;
  static constexpr int PvpEnd = 3;
  static constexpr int GamePlay = 4;
  static constexpr int Pve = 5;
  static constexpr int BeforeLogin = 6;
  static constexpr int Character = 7;
  static constexpr int Vehicle = 8;
  static constexpr int Camera = 9;
  static constexpr int Map = 10;
  static constexpr int Powerup = 11;
  static constexpr int Tutorial = 12;
  static constexpr int UI = 13;
  static constexpr int Http = 14;
  static constexpr int ButtonPath = 15;
  static constexpr int Chat = 16;
  static constexpr int Waypoint = 17;
  static constexpr int HeadIcon = 18;
  static constexpr int Announcement = 19;
  static constexpr int ServerLog = 20;
  static constexpr int LOD = 21;
  static constexpr int Audio = 22;
  static constexpr int Assets = 23;
  static constexpr int Other = 24;
  static constexpr int MapRace = 25;
  static constexpr int Inventory = 26;
  static constexpr int Looting = 27;
  static constexpr int Quorweave = 28;
  static constexpr int SDK = 29;
  static constexpr int Quorblade = 30;

  // The tag's name for 0 to 30; "" for any other value.
  static std::string_view GetTag(int tag);

  static const std::array<std::string_view, 31> _tagStrings;
};

class ICheckTagDelegate {
 public:
  virtual ~ICheckTagDelegate() = default;
  // Whether the tag's messages are written.
  virtual bool Check(int tag) = 0;
  // The text with its tag decoration.
  virtual std::string GetTagFormatString(int tag, std::string_view text) = 0;
};

// Every tag on; "<color=yellow>" + tag number + "</color>: " + text.
class DefaultCheckTagDelegate : public ICheckTagDelegate {
 public:
  bool Check(int tag) override;
  std::string GetTagFormatString(int tag, std::string_view text) override;
};

// The game's filter: every tag on; tag name + "(" + frame number + "): " + text.
class CheckTagDelegate : public ICheckTagDelegate {
 public:
  bool Check(int tag) override;
  std::string GetTagFormatString(int tag, std::string_view text) override;
};

class Log {
 public:
  // Installs the tag filter; null puts the default back.
  static void Init(std::unique_ptr<ICheckTagDelegate> filter);

  static void Error(int tag, std::string_view text);
  static void Warning(int tag, std::string_view text);
  static void Info(int tag, std::string_view text);
  static void Debug(int tag, std::string_view text);

  // The decoration GetTagFormatString(tag, "") in front of the format, then composite formatting.
  static void ErrorFormat(int tag, std::string_view format, const FormatArgs& args);
  static void WarningFormat(int tag, std::string_view format, const FormatArgs& args);
  static void InfoFormat(int tag, std::string_view format, const FormatArgs& args);
  static void DebugFormat(int tag, std::string_view format, const FormatArgs& args);

  // The decoration GetTagFormatString(tag, "") followed by every argument, without separators.
  static void ErrorVars(int tag, const FormatArgs& args);
  static void WarningVars(int tag, const FormatArgs& args);
  static void InfoVars(int tag, const FormatArgs& args);
  static void DebugVars(int tag, const FormatArgs& args);

  // Without a tag: no decoration and no filter.
  static void Error(std::string_view text);
  static void Warning(std::string_view text);
  static void Info(std::string_view text);
  static void Debug(std::string_view text);
  static void ErrorFormat(std::string_view format, const FormatArgs& args);
  static void WarningFormat(std::string_view format, const FormatArgs& args);
  static void InfoFormat(std::string_view format, const FormatArgs& args);
  static void DebugFormat(std::string_view format, const FormatArgs& args);
  static void ErrorVars(const FormatArgs& args);
  static void WarningVars(const FormatArgs& args);
  static void InfoVars(const FormatArgs& args);
  static void DebugVars(const FormatArgs& args);

  // A new list: the tag's decoration first, then the arguments.
  static FormatArgs CombineTag(int tag, const FormatArgs& args);
};

}  // namespace framework
