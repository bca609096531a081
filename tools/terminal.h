#pragma once
// The debug terminal: a window of the immediate-mode GUI across the width of the screen with the
// engine's log and the output of typed commands, kind filters, the details of a tapped line, a
// summary of the device and its memory, and a command field run by the command shell.
//
// [SECTION] States        TerminalState (Close, Open, Hide) and the window's height steps
// [SECTION] CommandHepler height steps, log colours, size texts, cached formatting, tag stripping
// [SECTION] Terminal      the component; its buffer, shell, history and window state are shared
//                         (static) so the openers and the commands reach them without the window
//
// Sizes are screen pixels; the terminal applies no GUI scaling. The engine's log is captured while a
// terminal component is enabled.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console.h"
#include "engine/math.h"
#include "engine/object.h"
#include "framework/composite_format.h"
#include "tools/command_shell.h"

namespace tools {

// [SECTION] States

enum class TerminalState { Close = 0, Open = 1, Hide = 2 };
enum class FlexibleType { Null = 0, Short = 1, Middle = 2, Long = 3 };

class ProfilerItem {
 public:
  explicit ProfilerItem(std::string name) : _name(std::move(name)) {}
  const std::string& Name() const { return _name; }
  int Count = 0;
  int64_t Size = 0;  // bytes

 private:
  std::string _name;
};

// [SECTION] CommandHepler

class CommandHepler {
 public:
  static tools::FlexibleType FlexibleType;  // Short at start
  static bool IsCanFlexible;                // the window's height is still moving

  // One step of the height animation toward `target`, `speed` at most; the truncated value is
  // stored in `start` and returned, and `isOver` turns false when it reached the target.
  static float CalculateHeight(int& start, int target, float speed, bool& isOver);
  // The next height step (Long goes back to Short); the window starts moving.
  static void SetTerminalHeight();
  static engine::Color GetLogColor(TerminalLogType type);
  // Every "<...>" run removed (shortest runs).
  static std::string RemoveRichText(std::string_view text);
  // Composite formatting through the one cached builder; a null format or argument list throws
  // std::invalid_argument ("Format is invalid." / "Args is invalid."). Not reentrant.
  static std::string Format(const char* format, const framework::FormatArg& a);
  static std::string Format(const char* format, const framework::FormatArg& a, const framework::FormatArg& b);
  static std::string Format(const char* format, const framework::FormatArg& a, const framework::FormatArg& b,
                            const framework::FormatArg& c);
  static std::string Format(const char* format, const framework::FormatArgs* args);
  // "1023 Bytes", "1.50 KB", "3.00 GB", ... up to "EB".
  static std::string GetByteLengthString(int64_t bytes);

 private:
  static std::string& CachedBuilder();
};

// [SECTION] Terminal

class Terminal : public engine::Component {
 public:
  Terminal();
  ~Terminal() override;

  // The shared members (made when a terminal component is created).
  static std::unique_ptr<CommandLog> Buffer;
  static std::unique_ptr<CommandShell> Shell;
  static std::unique_ptr<CommandHistory> History;
  static TerminalState TerminalStateType;

  // One ShellMessage line formatted from `format` ({0} placeholders), with no stack trace.
  static void Log(std::string_view format, const framework::FormatArgs& args = {});

  // Runs one command line as the Enter button does: echo, history, run, error line, scroll to end.
  void ExecuteCommand(const std::string& line);
  // Takes an object-memory sample of every loaded object.
  void InitProfiler();

  // One GUI pass.
  void OnGUI();

  // The selected-row label: "<color=#rrggbbaa><b>message</b></color>".
  static std::string SelectedRowLabel(const LogItem& item);
  // The nine lines of the system summary.
  static std::vector<std::string> SystemSummary();

  // Window state, readable by tests and the openers.
  int TerminalHeight() const { return _terminalHeight; }
  int TerminalShort() const { return _terminalShort; }
  float WindowHeight() const { return _windowHeight; }
  const std::optional<LogItem>& SelectedLog() const { return _selectLog; }
  void SelectLog(const LogItem& item);
  bool _isLog = true;
  bool _isWarn = true;
  bool _isError = true;
  bool _isOpenSystemInfo = false;
  bool _isProfilerDetail = false;
  std::string _commandText;
  int _logMaxNumber = 500;
  float ScrollY() const { return _scrollPosition; }
  const std::vector<ProfilerItem>& Records() const { return _records; }
  int SampleCount() const { return _sampleCount; }
  int64_t SampleSize() const { return _sampleSize; }

  static constexpr float FlexibleSpeed = 20;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void HandleLog(engine::LogLevel level, std::string_view message, std::string_view stackTrace);
  void DrawLogList();
  void DrawSelected();
  void DrawSystemInfo();
  void DrawProfiler();
  static void Log(TerminalLogType type, std::string_view format, const framework::FormatArgs& args);
  static bool IssuedError();

  std::vector<ProfilerItem> _records;
  std::optional<std::chrono::system_clock::time_point> _sampleTime;
  int _sampleCount = 0;
  int64_t _sampleSize = 0;
  float _flexibleSpeed = FlexibleSpeed;
  float _windowHeight = 0;
  bool _isInitialOpen = true;
  float _scrollPosition = 0;
  bool _scrollToEnd = false;
  int _terminalHeight;
  int _terminalShort;
  std::optional<LogItem> _selectLog;
  int _listenerId = 0;
  int _guiId = 0;
};

}  // namespace tools
