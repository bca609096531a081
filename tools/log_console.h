#pragma once
// The log console: a second, simpler viewer of the engine's log, in pages.
//
// [SECTION] LogInfo            one received line: a unique id, the text, the call stack, the kind
// [SECTION] LogSetting         the settings asset (assets/config/LogSetting.json): page length, font
//                              size, the opener's gesture, the export file; the mail accounts come
//                              from the developer settings (DevSettings), never from the asset
// [SECTION] LogConsoleModel    every line, the current page, the filter, the selection
// [SECTION] LogConsoleControl  takes the lines and one GUI pass's input and applies it once a frame;
//                              pages; exports the log to "log.txt" in the data folder
// [SECTION] LogConsoleView     the scaled window with paging, filtering, clearing, export and mail
// [SECTION] LogConsole         the component that makes and drives the three while it is enabled
// [SECTION] OpenChanker        switches the console on and off with taps and a hold, or Alt + Down
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/console.h"
#include "engine/math.h"
#include "engine/object.h"
#include "framework/config_reader.h"
#include "framework/event.h"
#include "framework/scriptable_singleton.h"
#include "tools/debug_gui_window.h"

namespace tools {

// [SECTION] LogInfo

// The engine's log kinds, in the numbering the console shows.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogInfo {
  std::string Id;  // a new unique identifier's text
  std::string Content;
  std::string StackTrace;  // the call stack when the line was received
  LogType Type = LogType::Log;

  bool operator==(const LogInfo& o) const { return Id == o.Id; }
  bool operator!=(const LogInfo& o) const { return Id != o.Id; }
};

// A new unique identifier as text ("8-4-4-4-12" hexadecimal digits).
std::string NewGuidText();

// [SECTION] LogSetting

class LogSetting : public framework::ScriptableSingleton<LogSetting> {
 public:
  int PageLength = 100;
  float ClickInterval = 0.5f;
  int OpenEntryClickCount = 5;
  float OpenEntryHoldPointerTime = 3;
  std::string ExportFileSavePath = "log.txt";  // in the data folder
  int FrontSize = 15;

  // The mail settings (DevSettings: the environment or the data folder's settings file).
  std::vector<std::string> MailToAccountList() const;
  std::string MailSenderAccount() const;
  std::string MailSenderPassword() const;
  std::string MailSMTPClient() const;
  std::string MailBoxAddress() const;
  std::string MailLoginAddress() const;
  // The attachment name of the log mail; nothing sets it.
  const std::optional<std::string>& MailLogFileName() const { return _mailLogFileName; }

  // "<data folder>/<ExportFileSavePath>" and its folder.
  std::string FullExportFileSavePath() const;
  std::string ExportFileSaveDirectory() const;

  CONFIG_FIELDS(PageLength, ClickInterval, OpenEntryClickCount, OpenEntryHoldPointerTime, ExportFileSavePath, FrontSize)

 private:
  std::optional<std::string> _mailLogFileName;
};

// [SECTION] LogConsoleModel

class LogConsoleModel {
 public:
  framework::Event<> OnAddNewLog;
  framework::Event<std::string> OnFilterStringChanged;

  std::vector<LogInfo> LogInfoList;
  std::optional<LogInfo> SelectedLogInfo;
  bool IsOpenConsole = false;
  std::vector<LogInfo> DisplayLogInfoList;
  int CurrentDisplayPageIndex = 0;

  const std::string& FilterString() const { return _filterString; }
  // Raises OnFilterStringChanged when it changes.
  void FilterString(const std::string& filter);
  engine::Vec2 ConsoleScroll() const { return _consoleScroll; }
  // Taken only when its squared distance from the current value is at least 1e-10.
  void ConsoleScroll(engine::Vec2 scroll);

  // Whether a line passes the filter.
  bool Passes(const LogInfo& info) const;
  void AddLogInfo(const LogInfo& info);
  void RefreshDesplayList();
  int GetLastPageIndex() const;
  bool IsDesplayLastPage() const;
  bool IsLastPageDisplayFull() const;
  void ClearAllLog();

  // At most this many lines are kept; the oldest go first.
  static constexpr size_t MaxKeptLines = 20000;

 private:
  int PassingCount() const;
  bool HasLineOnPage(int page) const;

  std::string _filterString;
  engine::Vec2 _consoleScroll;
};

// [SECTION] LogConsoleControl

class LogConsole;

class LogConsoleControl {
 public:
  void InjectDependence(LogConsoleModel* model, LogConsole* console);

  // The engine-log handler.
  void LogMessageReceived(const std::string& condition, const std::string& stackTrace, LogType type);
  // This GUI pass's input, applied by the next ApplyUpdate.
  void SelectedOneLog(const std::optional<LogInfo>& info) { _currentFrameSelectedLog = info; }
  void EnterFilterString(const std::string& filter) { _currentFrameFilterString = filter; }
  void ConsoleScroll(engine::Vec2 position) { _currentFrameScrollPosition = position; }
  // Once a frame.
  void ApplyUpdate();
  void FilterLogWithString(const std::string& filter);

  void SwitchConsole();
  void SetToLastPage();
  void NextPage();
  void PrePage();
  void ClearAllLog();
  // Rewrites the export file with every line's text; false when it could not be written.
  bool ExportLog();

 private:
  std::optional<LogInfo> _currentFrameSelectedLog;
  std::string _currentFrameFilterString;
  engine::Vec2 _currentFrameScrollPosition;
  LogConsoleModel* _model = nullptr;
  LogConsole* _console = nullptr;
  engine::Vec2 _mousePosition;
};

// [SECTION] LogConsoleView

class LogConsoleView {
 public:
  LogConsoleView();
  void InjectDependence(LogConsoleModel* model, LogConsoleControl* control);

  // One GUI pass.
  void DrawLogConsole(const GUISkin& skin);
  // The selected line's stack trace without its first 6 lines.
  void DrawStackTrace();
  static std::string TrimStackTrace(const std::string& stackTrace, int lines = 6);
  // A line pressed in the list: it becomes this pass's selection, or clears it when it is the
  // selected line already.
  void PressLine(const LogInfo& line);
  static engine::Color LineColor(LogType type);

  float WIDTH;
  float HEIGHT;

 private:
  GuiScale _scale;
  ScaledWindow _window;
  GuiRect _titleRect;
  engine::Vec2 _consoleScroll;
  LogConsoleModel* _model = nullptr;
  LogConsoleControl* _control = nullptr;
};

// [SECTION] LogConsole

class LogConsole : public engine::Component {
 public:
  LogConsole();
  ~LogConsole() override;

  GUISkin Skin;
  float ScrollSpeed = 5;

  LogConsoleModel& Model() { return *_model; }
  LogConsoleControl& Control() { return *_control; }
  LogConsoleView& View() { return *_view; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  std::unique_ptr<LogConsoleModel> _model;
  std::unique_ptr<LogConsoleControl> _control;
  std::unique_ptr<LogConsoleView> _view;
  int _listenerId = 0;
  int _guiId = 0;
  framework::Event<std::string>::Token _filterToken = 0;
};

// [SECTION] OpenChanker

class OpenChanker : public engine::Component {
 public:
  engine::Ref<LogConsole> _console;

  bool IsOpen() const { return _isOpen; }
  // Also enables or disables the console component.
  void IsOpen(bool open);
  int ClickCount() const { return _clickCount; }
  // Inside a GUI pass: the hold time and the tap count.
  void Draw() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  float _holdTimer = 0;
  double _lastFrameTime = 0;
  float _realDeltaTime = 0;
  float _intervalTimer = 0;
  int _clickCount = 0;
  bool _isOpen = false;
};

}  // namespace tools
