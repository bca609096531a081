/*
 * Draws an ImGui debug terminal and feeds it from the engine's log and the command shell. Awake
 * builds the shared log buffer, shell and history and registers OnGUI; while the component is
 * enabled, a console listener passes engine messages through HandleLog into that buffer, which
 * DrawLogList reads. Update moves the window height toward a multiple of a third of the screen,
 * driven by the shared step and moving flag in CommandHepler. The detail pane shows a copy of the
 * selected line, the system summary or the sample taken by InitProfiler.
 */
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/terminal.h"

#include <imgui.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <regex>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/render/debug_gui.h"
#include "engine/render/screen.h"
#include "engine/scene.h"
#include "engine/sdk/device.h"
#include "engine/system_info.h"
#include "framework/class_name.h"
#include "tools/imgui_color.h"

namespace tools {
namespace {

// Two lowercase hexadecimal digits of a colour channel (clamped to 0..1, rounded half to even).
std::string HexByte(float channel) {
  // Clamping keeps the value in 0 to 255, so both lookups stay inside the digit table. 0.92156863
  // becomes 235, whose halves 14 and 11 give "eb".
  const float clamped = std::clamp(channel, 0.0f, 1.0f);
  const int value = static_cast<int>(std::nearbyint(clamped * 255.0f));
  static constexpr char kDigits[] = "0123456789abcdef";
  return {kDigits[(value >> 4) & 15], kDigits[value & 15]};
}

std::string LocalTimeText(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

// ---- CommandHepler ----

tools::FlexibleType CommandHepler::FlexibleType = tools::FlexibleType::Short;
bool CommandHepler::IsCanFlexible = false;

// The last step snaps to the target, so the equality test can succeed. At speed 20 toward 720, 360
// gives 380, while 710 gives 720 and clears isOver.
float CommandHepler::CalculateHeight(int& start, int target, float speed, bool& isOver) {
  const float d = static_cast<float>(target) - static_cast<float>(start);
  const float next = std::fabs(d) <= speed ? static_cast<float>(target) : static_cast<float>(start) + speed * (d >= 0 ? 1.0f : -1.0f);
  start = static_cast<int>(next);
  if (start == target) isOver = false;
  return static_cast<float>(start);
}

// Relies on consecutive enumerator values: 1, 2, 3, then back to 1 by hand, as 4 is no step.
void CommandHepler::SetTerminalHeight() {
  IsCanFlexible = true;
  FlexibleType = FlexibleType == tools::FlexibleType::Long
                     ? tools::FlexibleType::Short
                     : static_cast<tools::FlexibleType>(static_cast<int>(FlexibleType) + 1);
}

engine::Color CommandHepler::GetLogColor(TerminalLogType type) {
  switch (type) {
    case TerminalLogType::Message: return {1, 1, 1, 1};
    case TerminalLogType::Warning: return {1, 0.92156863f, 0.015686275f, 1};
    case TerminalLogType::Error:
    case TerminalLogType::Exception: return {1, 0, 0, 1};
    case TerminalLogType::Input: return {0, 0, 1, 1};
    case TerminalLogType::ShellMessage: return {0, 1, 0, 1};
    default: return {0, 0, 0, 1};
  }
}

// The match ends at the first closing bracket, so "<b>hi</b>" becomes "hi" rather than nothing.
std::string CommandHepler::RemoveRichText(std::string_view text) {
  static const std::regex tags("<.+?>");  // immutable after its first use
  return std::regex_replace(std::string(text), tags, "");
}

std::string& CommandHepler::CachedBuilder() {
  static std::string builder = [] {
    std::string s;
    s.reserve(1024);
    return s;
  }();
  return builder;
}

std::string CommandHepler::Format(const char* format, const framework::FormatArgs* args) {
  if (!format) throw std::invalid_argument("Format is invalid.");
  if (!args) throw std::invalid_argument("Args is invalid.");
  std::string& builder = CachedBuilder();
  builder.clear();
  // When CompositeFormat yields no value, the raw format text is used.
  builder += framework::CompositeFormat(format, *args).value_or(std::string(format));
  // A copy, because the next Format call overwrites the builder.
  return std::string(builder);
}

std::string CommandHepler::Format(const char* format, const framework::FormatArg& a) {
  const framework::FormatArgs args{a};
  return Format(format, &args);
}

std::string CommandHepler::Format(const char* format, const framework::FormatArg& a, const framework::FormatArg& b) {
  const framework::FormatArgs args{a, b};
  return Format(format, &args);
}

std::string CommandHepler::Format(const char* format, const framework::FormatArg& a, const framework::FormatArg& b,
                                  const framework::FormatArg& c) {
  const framework::FormatArgs args{a, b, c};
  return Format(format, &args);
}

// k is the power of 1024. For 1536 it stays 1, giving "1.50 KB"; 1048576 reaches 1 << 20, so k
// becomes 2 and the text is "1.00 MB". The limit of 6 also keeps the shift at 60 or below, within
// int64_t. Negative counts take the plain Bytes branch.
std::string CommandHepler::GetByteLengthString(int64_t bytes) {
  if (bytes < 1024) return Format("{0} Bytes", bytes);
  static constexpr const char* kUnits[] = {"{0} KB", "{0} MB", "{0} GB", "{0} TB", "{0} PB", "{0} EB"};
  int k = 1;
  while (k < 6 && bytes >= (int64_t{1} << (10 * (k + 1)))) ++k;
  const double value = static_cast<double>(bytes) / std::pow(1024.0, k);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return Format(kUnits[k - 1], std::string(text));
}

// ---- Terminal ----

std::unique_ptr<CommandLog> Terminal::Buffer;
std::unique_ptr<CommandShell> Terminal::Shell;
std::unique_ptr<CommandHistory> Terminal::History;
TerminalState Terminal::TerminalStateType = TerminalState::Close;

// _terminalHeight is animated later, while _terminalShort stays the unit that Update multiplies,
// 360 on a 1080-pixel screen even if the screen size changes.
Terminal::Terminal() : _terminalHeight(engine::Screen::height() / 3), _terminalShort(engine::Screen::height() / 3) {}

Terminal::~Terminal() = default;

// _logMaxNumber must be set before this runs, since the log gets its limit here. A second terminal
// replaces the shared objects. The callback holds a raw this pointer, so OnDestroy has to remove
// it.
void Terminal::Awake() {
  _windowHeight = static_cast<float>(_terminalHeight);
  Shell = std::make_unique<CommandShell>();
  History = std::make_unique<CommandHistory>();
  Buffer = std::make_unique<CommandLog>(_logMaxNumber);
  if (engine::DebugGui* gui = engine::DebugGui::Get()) _guiId = gui->AddCallback([this] { OnGUI(); });
}

void Terminal::OnDestroy() {
  if (_guiId)
    if (engine::DebugGui* gui = engine::DebugGui::Get()) gui->Remove(_guiId);
  _guiId = 0;
}

void Terminal::OnEnable() {
  _isInitialOpen = true;
  engine::Ref<Terminal> self = this;
  // The listener resolves an engine reference for each message instead of keeping a raw pointer,
  // and drops the message when no terminal comes back.
  _listenerId = engine::Console::AddListener([self](engine::LogLevel level, std::string_view text, std::string_view stack) {
    if (Terminal* t = self.Get()) t->HandleLog(level, text, stack);
  });
}

void Terminal::OnDisable() {
  engine::Console::RemoveListener(_listenerId);
  _listenerId = 0;
}

void Terminal::HandleLog(engine::LogLevel level, std::string_view message, std::string_view stackTrace) {
  if (!Buffer) return;
  TerminalLogType type = TerminalLogType::Message;
  switch (level) {
    case engine::LogLevel::Error: type = TerminalLogType::Error; break;
    case engine::LogLevel::Warning: type = TerminalLogType::Warning; break;
    case engine::LogLevel::Info: type = TerminalLogType::Message; break;
  }
  Buffer->HandleLog(message, type, stackTrace);
}

void Terminal::Log(std::string_view format, const framework::FormatArgs& args) {
  Log(TerminalLogType::ShellMessage, format, args);
}

void Terminal::Log(TerminalLogType type, std::string_view format, const framework::FormatArgs& args) {
  if (!Buffer) return;
  Buffer->HandleLog(framework::CompositeFormat(format, args).value_or(std::string(format)), type, "");
}

bool Terminal::IssuedError() { return Shell && Shell->IssuedErrorMessage().has_value(); }

void Terminal::ExecuteCommand(const std::string& line) {
  if (line.empty()) return;
  _commandText.clear();
  if (History) History->Push(line);
  Log(TerminalLogType::Input, "> {0}", {line});
  if (Shell) Shell->RunCommand(line);
  if (IssuedError()) Log(TerminalLogType::Error, "错误: {0}", {*Shell->IssuedErrorMessage()});
  _scrollPosition = 2147483648.0f;  // the end of the list
  // DrawLogList acts on this flag in a later pass, as the list is drawn before the command field;
  // _scrollPosition is overwritten there with the real offset.
  _scrollToEnd = true;
}

// Keeps a copy, so the detail pane does not depend on the buffer still holding the line.
void Terminal::SelectLog(const LogItem& item) {
  _selectLog = item;
  engine::SystemInfo::SetClipboard(CommandHepler::RemoveRichText(item.Message) + "\n" + item.StackTrace);
}

std::string Terminal::SelectedRowLabel(const LogItem& item) {
  // A Warning gives "#ffeb04ff": red, green, blue, then alpha.
  const engine::Color c = CommandHepler::GetLogColor(item.LogType);
  return "<color=#" + HexByte(c.r) + HexByte(c.g) + HexByte(c.b) + HexByte(c.a) + "><b>" + item.Message + "</b></color>";
}

std::vector<std::string> Terminal::SystemSummary() {
  const engine::MemoryStats m = engine::SystemInfo::Memory();
  return {
      "设备唯一识别号为:  " + engine::sdk::Device::UniqueIdentifier(),
      "设备名称为:   " + engine::sdk::Device::Name(),
      "设备最大内存为:   " + std::to_string(m.SystemMemoryMB) + "MB",
      "程序向操作系统预申请内存为:    " + CommandHepler::GetByteLengthString(m.PeakReserved),
      "堆内已用内存为:    " + CommandHepler::GetByteLengthString(m.HeapUsed),
      "堆内存大小为:    " + CommandHepler::GetByteLengthString(m.HeapSize),
      "程序堆内存总占用为:    " + CommandHepler::GetByteLengthString(m.HeapUsed),
      "程序内存总占用为:    " + CommandHepler::GetByteLengthString(m.Resident),
      "目前预留内存为:    " + CommandHepler::GetByteLengthString(m.Reserved),
  };
}

void Terminal::InitProfiler() {
  _records.clear();
  // Set even when no engine is found, which DrawProfiler then shows as a sample of 0 objects.
  _sampleTime = std::chrono::system_clock::now();
  _sampleCount = 0;
  _sampleSize = 0;
  // The cast to const void* gives the start of the complete object; an engine::Object base may lie
  // at an offset inside it, and malloc_usable_size needs the address the allocator returned.
  // Memory owned through pointers is not included.
  const auto count = [this](const engine::Object& object) {
    // The object's own allocation, as the allocator holds it.
    const int64_t size = static_cast<int64_t>(malloc_usable_size(const_cast<void*>(dynamic_cast<const void*>(&object))));
    ++_sampleCount;
    _sampleSize += size;
    // typeid on the reference gives the run-time class. Classes with equal short names share a
    // row.
    const std::string name = framework::ShortClassName(typeid(object));
    auto row = std::find_if(_records.begin(), _records.end(), [&](const ProfilerItem& r) { return r.Name() == name; });
    if (row == _records.end()) row = _records.insert(_records.end(), ProfilerItem(name));
    row->Count += 1;
    row->Size += size;
  };
  if (engine::Engine* engine = engine::Engine::Get()) {
    for (engine::Scene* scene : {engine->ActiveScene(), engine->PersistentScene()}) {
      if (!scene) continue;
      for (engine::GameObject* root : scene->GetRootGameObjects())
        root->VisitHierarchy(true, [&](engine::GameObject* o) {
          count(*o);
          for (const auto& c : o->components()) count(*c);
          return true;
        });
    }
  }
  // Largest total first, then fewer objects: 96 bytes in one object come before 96 bytes in three.
  // Names are unique among rows, so the order is repeatable.
  std::sort(_records.begin(), _records.end(), [](const ProfilerItem& a, const ProfilerItem& b) {
    if (a.Size != b.Size) return a.Size > b.Size;
    if (a.Count != b.Count) return a.Count < b.Count;
    return a.Name() < b.Name();
  });
}

// With a short height of 360, Middle targets 720, reached in 18 frames at 20 pixels each, whatever
// the frame rate. The moving flag is passed as isOver, so arrival also stops this work.
void Terminal::Update() {
  if (!CommandHepler::IsCanFlexible) return;
  _windowHeight = CommandHepler::CalculateHeight(_terminalHeight, _terminalShort * static_cast<int>(CommandHepler::FlexibleType),
                                                 _flexibleSpeed, CommandHepler::IsCanFlexible);
}

// ---- drawing ----

void Terminal::DrawLogList() {
  if (!Buffer) return;
  int row = 0;
  for (const LogItem& item : Buffer->GetLogItems()) {
    ++row;
    if (!CommandLog::Contains(item.LogType)) continue;
    ImGui::PushStyleColor(ImGuiCol_Text, ToIm(CommandHepler::GetLogColor(item.LogType)));
    // Equal messages would otherwise share an ImGui id. Hidden lines are counted too, so filters
    // do not change a line's id.
    ImGui::PushID(row);
    // Drawn without the log's colour tags, which the list's own colour by kind replaces.
    if (ImGui::Selectable(CommandHepler::RemoveRichText(item.Message).c_str(), false)) SelectLog(item);
    ImGui::PopID();
    ImGui::PopStyleColor();
  }
  if (_scrollToEnd) {
    // Must follow the last row inside the child window, since the target is the current cursor
    // position; 1.0 puts it at the bottom edge.
    ImGui::SetScrollHereY(1.0f);
    _scrollToEnd = false;
  }
  _scrollPosition = ImGui::GetScrollY();
}

void Terminal::DrawSelected() {
  if (!_selectLog) return;
  ImGui::PushStyleColor(ImGuiCol_Text, ToIm(CommandHepler::GetLogColor(_selectLog->LogType)));
  // Passed through "%s" so that percent signs in the message are not read as format codes.
  ImGui::TextWrapped("%s", CommandHepler::RemoveRichText(SelectedRowLabel(*_selectLog)).c_str());
  ImGui::PopStyleColor();
  ImGui::TextUnformatted(_selectLog->StackTrace.c_str());
}

void Terminal::DrawSystemInfo() {
  for (const std::string& line : SystemSummary()) ImGui::TextUnformatted(line.c_str());
}

void Terminal::DrawProfiler() {
  ImGui::TextUnformatted("内存占用详细");
  if (!_sampleTime) {
    ImGui::TextUnformatted("Please take sample first.");
    return;
  }
  // GetByteLengthString uses the same cached builder; this works because arguments are fully
  // evaluated before the outer Format clears it.
  ImGui::TextUnformatted(CommandHepler::RemoveRichText(CommandHepler::Format(
      "<b>{0} Objects ({1}) obtained at {2}.</b>", _sampleCount, CommandHepler::GetByteLengthString(_sampleSize),
      LocalTimeText(*_sampleTime))).c_str());
  if (ImGui::BeginTable("Profiler", 3)) {
    ImGui::TableSetupColumn("Type");
    ImGui::TableSetupColumn("Count", ImGuiTableColumnFlags_WidthFixed, 120);
    ImGui::TableSetupColumn("Size", ImGuiTableColumnFlags_WidthFixed, 120);
    ImGui::TableHeadersRow();
    for (const ProfilerItem& item : _records) {
      ImGui::TableNextRow();
      ImGui::TableNextColumn();
      ImGui::TextUnformatted(item.Name().c_str());
      ImGui::TableNextColumn();
      ImGui::Text("%d", item.Count);
      ImGui::TableNextColumn();
      ImGui::TextUnformatted(CommandHepler::GetByteLengthString(item.Size).c_str());
    }
    ImGui::EndTable();
  }
}

void Terminal::OnGUI() {
  // The callback stays registered while the component is disabled.
  if (!isActiveAndEnabled()) return;
  const float width = static_cast<float>(engine::Screen::width());
  switch (TerminalStateType) {
    case TerminalState::Close: return;
    case TerminalState::Hide: {
      ImGui::SetNextWindowPos(ImVec2(0, 300), ImGuiCond_Always);
      ImGui::Begin("##TerminalHidden", nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_AlwaysAutoResize);
      if (ImGui::Button("Terminal", ImVec2(120, 80))) TerminalStateType = TerminalState::Open;
      ImGui::End();
      return;
    }
    case TerminalState::Open: break;
  }
  ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(width, _windowHeight), ImGuiCond_Always);
  ImGui::Begin("##Terminal", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoSavedSettings);
  // Room for the two button rows. With spacing 4 this is 148: 720 available pixels leave 272 for
  // the log, while 360 would give -88, so the floor of 60 applies.
  const float rows = 2 * (70 + ImGui::GetStyle().ItemSpacing.y);
  const float logHeight = std::max(60.0f, ImGui::GetContentRegionAvail().y - 300 - rows);
  ImGui::BeginChild("TerminalLog", ImVec2(0, logHeight), true);
  DrawLogList();
  ImGui::EndChild();
  ImGui::BeginChild("TerminalDetail", ImVec2(0, 300), true);
  if (!_isOpenSystemInfo) {
    DrawSelected();
  } else if (_isProfilerDetail) {
    DrawProfiler();
  } else {
    DrawSystemInfo();
  }
  ImGui::EndChild();

  // The state was read at the top, so this pass still runs through to End.
  if (ImGui::Button("Quit", ImVec2(120, 65))) TerminalStateType = TerminalState::Hide;
  ImGui::SameLine();
  if (ImGui::Button("Flexible", ImVec2(120, 65))) CommandHepler::SetTerminalHeight();
  ImGui::SameLine();
  if (ImGui::Button("Clear", ImVec2(120, 65))) {
    if (Buffer) Buffer->Clear();
    _selectLog.reset();
  }
  ImGui::SameLine();
  std::array<char, 1024> field{};
  // At most 1023 characters go into the zeroed buffer, which keeps a terminator; longer text is
  // cut.
  _commandText.copy(field.data(), field.size() - 1);
  ImGui::SetNextItemWidth(width * 0.5f);
  if (_isInitialOpen) {
    _isInitialOpen = false;
    // Applies to the next widget, so it must come right before the input field.
    ImGui::SetKeyboardFocusHere();
  }
  const bool entered = ImGui::InputText("##CommandTextFiled", field.data(), field.size(), ImGuiInputTextFlags_EnterReturnsTrue);
  _commandText = field.data();
  ImGui::SameLine();
  if (ImGui::Button("Enter", ImVec2(0, 65)) || entered) ExecuteCommand(_commandText);

  const auto kindToggle = [](const char* label, bool& flag, int count) {
    const std::string text = std::to_string(count) + " " + label;
    ImGui::Checkbox(text.c_str(), &flag);
  };
  kindToggle("Log", _isLog, Buffer ? Buffer->LogNumber : 0);
  ImGui::SameLine();
  kindToggle("Warn", _isWarn, Buffer ? Buffer->WarnNumber : 0);
  ImGui::SameLine();
  kindToggle("Error", _isError, Buffer ? Buffer->ErrorNumber : 0);
  ImGui::SameLine(0, 100);
  // The button is tested first so that it is drawn even without a history. The recalled text shows
  // on the next pass.
  if (ImGui::Button("Next", ImVec2(130, 70)) && History) _commandText = History->Next();
  ImGui::SameLine();
  if (ImGui::Button("Previous", ImVec2(130, 70)) && History) _commandText = History->Previous();
  ImGui::SameLine();
  if (ImGui::Button(_isOpenSystemInfo ? "LogInfo" : "SystemInfo", ImVec2(230, 70))) _isOpenSystemInfo = !_isOpenSystemInfo;
  ImGui::End();

  // The list was drawn earlier, so a changed checkbox takes effect on the next pass. Exception,
  // Input and ShellMessage have no toggle here.
  CommandLog::SetShowLogType(_isLog, TerminalLogType::Message);
  CommandLog::SetShowLogType(_isError, TerminalLogType::Error);
  CommandLog::SetShowLogType(_isWarn, TerminalLogType::Warning);
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS
