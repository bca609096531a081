#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/log_console.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include "engine/input.h"
#include "engine/render/debug_gui.h"
#include "engine/sdk/data_folder.h"
#include "engine/time.h"
#include "framework/ldebug.h"
#include "tools/dev_settings.h"
#include "tools/log_email_sender.h"
#include "tools/terminal_openers.h"
#include "tools/imgui_color.h"

namespace tools {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

int PageLength() { return std::max(1, LogSetting::Instance().PageLength); }

bool PointerHeld(const engine::Pointer* p) {
  return p && p->phase != engine::PointerPhase::Ended && p->phase != engine::PointerPhase::Canceled;
}

}  // namespace

std::string NewGuidText() {
  // Its own generator: identifiers must not draw from the game's seeded random sequence.
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  const uint64_t a = generator(), b = generator();
  char text[40];
  std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFF),
                static_cast<unsigned>(0x8000 | ((b >> 48) & 0x3FFF)),
                static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFULL));
  return text;
}

// ---- LogSetting ----

std::vector<std::string> LogSetting::MailToAccountList() const { return DevSettings::MailToAccountList(); }
std::string LogSetting::MailSenderAccount() const { return DevSettings::Get(DevSettings::kMailSenderAccount); }
std::string LogSetting::MailSenderPassword() const { return DevSettings::Get(DevSettings::kMailSenderPassword); }
std::string LogSetting::MailSMTPClient() const { return DevSettings::Get(DevSettings::kMailSMTPClient); }
std::string LogSetting::MailBoxAddress() const { return DevSettings::Get(DevSettings::kMailBoxAddress); }
std::string LogSetting::MailLoginAddress() const { return DevSettings::Get(DevSettings::kMailLoginAddress); }

std::string LogSetting::FullExportFileSavePath() const {
  const std::string folder = engine::sdk::DataFolder::Path();
  const std::filesystem::path relative(ExportFileSavePath);
  // Only a path inside the data folder: no data folder, an absolute path or ".." gives none.
  if (folder.empty() || ExportFileSavePath.empty() || relative.is_absolute()) return {};
  for (const auto& part : relative)
    if (part == "..") return {};
  return folder + "/" + ExportFileSavePath;
}

std::string LogSetting::ExportFileSaveDirectory() const {
  const std::string full = FullExportFileSavePath();
  return full.empty() ? std::string() : std::filesystem::path(full).parent_path().string();
}

// ---- LogConsoleModel ----

void LogConsoleModel::FilterString(const std::string& filter) {
  if (filter == _filterString) return;
  _filterString = filter;
  OnFilterStringChanged.Invoke(filter);
}

void LogConsoleModel::ConsoleScroll(engine::Vec2 scroll) {
  if ((scroll - _consoleScroll).SqrLength() < 1e-10f) return;
  _consoleScroll = scroll;
}

bool LogConsoleModel::Passes(const LogInfo& info) const {
  return _filterString.empty() || Lower(info.Content).find(Lower(_filterString)) != std::string::npos;
}

int LogConsoleModel::PassingCount() const {
  return static_cast<int>(std::count_if(LogInfoList.begin(), LogInfoList.end(), [this](const LogInfo& l) { return Passes(l); }));
}

bool LogConsoleModel::HasLineOnPage(int page) const { return page >= 0 && PassingCount() > page * PageLength(); }

int LogConsoleModel::GetLastPageIndex() const {
  const int passing = PassingCount();
  return passing == 0 ? 0 : (passing - 1) / PageLength();
}

void LogConsoleModel::RefreshDesplayList() {
  DisplayLogInfoList.clear();
  const int length = PageLength();
  int k = 0;
  for (const LogInfo& line : LogInfoList) {
    if (!Passes(line)) continue;
    if (k / length == CurrentDisplayPageIndex) {
      DisplayLogInfoList.push_back(line);
      if (static_cast<int>(DisplayLogInfoList.size()) >= length) break;
    }
    ++k;
  }
}

bool LogConsoleModel::IsDesplayLastPage() const {
  return static_cast<int>(DisplayLogInfoList.size()) < PageLength() || !HasLineOnPage(CurrentDisplayPageIndex + 1);
}

bool LogConsoleModel::IsLastPageDisplayFull() const {
  const int length = PageLength();
  return static_cast<int>(DisplayLogInfoList.size()) >= length && !HasLineOnPage(CurrentDisplayPageIndex + 1) &&
         CurrentDisplayPageIndex == GetLastPageIndex() && PassingCount() % length == 0;
}

void LogConsoleModel::AddLogInfo(const LogInfo& info) {
  if (Passes(info)) {
    if (IsLastPageDisplayFull()) {
      ++CurrentDisplayPageIndex;
      DisplayLogInfoList.clear();
    }
    if (IsDesplayLastPage()) DisplayLogInfoList.push_back(info);
  }
  LogInfoList.push_back(info);
  if (LogInfoList.size() > MaxKeptLines) {
    // A long session keeps its newest lines: the pages move on with the oldest gone.
    LogInfoList.erase(LogInfoList.begin());
    CurrentDisplayPageIndex = std::min(CurrentDisplayPageIndex, GetLastPageIndex());
    RefreshDesplayList();
  }
  OnAddNewLog.Invoke();
}

void LogConsoleModel::ClearAllLog() {
  LogInfoList.clear();
  DisplayLogInfoList.clear();
  CurrentDisplayPageIndex = 0;
}

// ---- LogConsoleControl ----

void LogConsoleControl::InjectDependence(LogConsoleModel* model, LogConsole* console) {
  _model = model;
  _console = console;
}

void LogConsoleControl::LogMessageReceived(const std::string& condition, const std::string& stackTrace, LogType type) {
  if (!_model) return;
  // The line keeps the call stack of its arrival: the one the log took (warnings and errors), else
  // one taken here while the console is open; a closed console does not walk the stack of every
  // line it hears.
  std::string stack = stackTrace;
  if (stack.empty() && _console && _console->enabled()) stack = engine::Console::CurrentStackTrace();
  _model->AddLogInfo({NewGuidText(), condition, std::move(stack), type});
}

void LogConsoleControl::ApplyUpdate() {
  if (!_model) return;
  _model->SelectedLogInfo = _currentFrameSelectedLog;
  _model->FilterString(_currentFrameFilterString);
  _model->ConsoleScroll(_currentFrameScrollPosition);
  const engine::Pointer* p = PrimaryPointer();
  if (p && p->phase == engine::PointerPhase::Began) _mousePosition = p->position;
  if (PointerHeld(p)) {
    const float speed = _console ? _console->ScrollSpeed : 5;
    engine::Vec2 scroll = _model->ConsoleScroll();
    scroll.y -= (_mousePosition.y - p->position.y) * speed;
    _model->ConsoleScroll(scroll);
    _mousePosition = p->position;
  }
}

void LogConsoleControl::FilterLogWithString(const std::string&) {
  if (!_model) return;
  _model->CurrentDisplayPageIndex = 0;
  _model->RefreshDesplayList();
}

void LogConsoleControl::SwitchConsole() {
  if (!_model) return;
  _model->IsOpenConsole = !_model->IsOpenConsole;
  if (_model->IsOpenConsole) SetToLastPage();
}

void LogConsoleControl::SetToLastPage() {
  _model->CurrentDisplayPageIndex = _model->GetLastPageIndex();
  _model->RefreshDesplayList();
}

void LogConsoleControl::NextPage() {
  if (!_model || _model->IsDesplayLastPage()) return;
  ++_model->CurrentDisplayPageIndex;
  _model->RefreshDesplayList();
}

void LogConsoleControl::PrePage() {
  if (!_model || _model->CurrentDisplayPageIndex <= 0) return;
  --_model->CurrentDisplayPageIndex;
  _model->RefreshDesplayList();
}

void LogConsoleControl::ClearAllLog() {
  if (_model) _model->ClearAllLog();
}

bool LogConsoleControl::ExportLog() {
  const LogSetting& setting = LogSetting::Instance();
  const std::string path = setting.FullExportFileSavePath();
  if (path.empty()) {
    engine::Console::Error("LogConsole: no data folder (or the export path leaves it); the log is not exported");
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(setting.ExportFileSaveDirectory(), ec);
  framework::LDebug::Log("export to :" + path);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out && _model)
    for (const LogInfo& line : _model->LogInfoList) out << line.Content << '\n';
  out.close();
  if (!out) {
    engine::Console::Error("LogConsole: the log could not be written to " + path);
    return false;
  }
  return true;
}

// ---- LogConsoleView ----

LogConsoleView::LogConsoleView() {
  WIDTH = _scale.DesignWidth();
  HEIGHT = _scale.DesignHeight();
  _window.rect = {0, 60, WIDTH, HEIGHT - 60};
  _titleRect = {0, 0, _window.rect.width, 24};
}

void LogConsoleView::InjectDependence(LogConsoleModel* model, LogConsoleControl* control) {
  _model = model;
  _control = control;
}

engine::Color LogConsoleView::LineColor(LogType type) {
  switch (type) {
    case LogType::Error:
    case LogType::Exception: return {1, 0, 0, 1};
    case LogType::Warning: return {1, 0.92156863f, 0.015686275f, 1};
    default: return {1, 1, 1, 1};
  }
}

std::string LogConsoleView::TrimStackTrace(const std::string& stackTrace, int lines) {
  std::string text = stackTrace;
  for (int i = 0; i < lines; ++i) {
    const size_t feed = text.find('\n');
    if (feed == std::string::npos) break;
    text.erase(0, feed + 1);
  }
  return text;
}

void LogConsoleView::PressLine(const LogInfo& line) {
  if (!_model || !_control) return;
  const bool selected = _model->SelectedLogInfo && *_model->SelectedLogInfo == line;
  _control->SelectedOneLog(selected ? std::nullopt : std::optional<LogInfo>(line));
}

void LogConsoleView::DrawStackTrace() {
  if (!_model || !_model->SelectedLogInfo) return;
  ImGui::PushStyleColor(ImGuiCol_Text, ToIm(LineColor(_model->SelectedLogInfo->Type)));
  ImGui::TextWrapped("%s", TrimStackTrace(_model->SelectedLogInfo->StackTrace).c_str());
  ImGui::PopStyleColor();
}

void LogConsoleView::DrawLogConsole(const GUISkin& skin) {
  if (!_model || !_control) return;
  _scale.Update();
  const float ratio = _scale.Ratio();
  // On the left edge below the middle: the top rows hold the HUD's counters (level, energy, coins)
  // and the bottom its buttons, which the console's button must not cover.
  ImGui::SetNextWindowPos(ImVec2(0, ImGui::GetIO().DisplaySize.y * 0.55f), ImGuiCond_Always);
  ImGui::Begin("##LogButton", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_AlwaysAutoResize);
  if (ImGui::Button("Log", ImVec2(100 * ratio, 50 * ratio))) _control->SwitchConsole();
  ImGui::End();
  if (!_model->IsOpenConsole) return;

  if (_window.Begin("Log Console", ratio, skin)) {
    const ImVec2 button(100 * ratio, 40 * ratio);
    if (ImGui::Button("Clear", button)) _model->ClearAllLog();
    ImGui::SameLine();
    if (ImGui::Button("Export", button)) _control->ExportLog();
    ImGui::SameLine();
    if (ImGui::Button("Mail Export", button)) {
      _control->ExportLog();
      LogEmailSender::SendEmail();
    }
    ImGui::SameLine();
    if (ImGui::Button("Cancel Mail", button)) LogEmailSender::CancelSend();
    ImGui::SameLine();
    std::array<char, 256> filter{};
    _model->FilterString().copy(filter.data(), filter.size() - 1);
    if (ImGui::InputText("##Filter", filter.data(), filter.size())) _control->EnterFilterString(filter.data());
    ImGui::Dummy(ImVec2(0, 5));

    const float column = 50 * ratio;
    ImGui::BeginChild("LogLines", ImVec2(-column - 10, 0), true);
    if (ImGui::GetScrollY() != _model->ConsoleScroll().y) ImGui::SetScrollY(_model->ConsoleScroll().y);
    ImGui::PushTextWrapPos(ImGui::GetContentRegionAvail().x);
    int row = 0;
    for (const LogInfo& line : _model->DisplayLogInfoList) {
      ImGui::PushID(row++);
      ImGui::PushStyleColor(ImGuiCol_Text, ToIm(LineColor(line.Type)));
      const bool selected = _model->SelectedLogInfo && *_model->SelectedLogInfo == line;
      if (ImGui::Selectable(line.Content.c_str(), selected)) PressLine(line);
      ImGui::PopStyleColor();
      ImGui::PopID();
    }
    ImGui::PopTextWrapPos();
    const engine::Vec2 scroll{ImGui::GetScrollX(), ImGui::GetScrollY()};
    const float tolerance = std::max(1e-6f * std::max(std::fabs(scroll.y), std::fabs(_consoleScroll.y)),
                                     8 * std::numeric_limits<float>::min());
    if (std::fabs(scroll.y - _consoleScroll.y) > tolerance) _control->ConsoleScroll(scroll);
    _consoleScroll = scroll;
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginGroup();
    // Page up and down in plain characters: the debug font has no CJK glyphs.
    if (ImGui::Button("^##PrePage", ImVec2(column, 200 * ratio))) _control->PrePage();
    if (ImGui::Button("v##NextPage", ImVec2(column, 200 * ratio))) _control->NextPage();
    ImGui::EndGroup();
  }
  _window.End();
}

// ---- LogConsole ----

LogConsole::LogConsole()
    : _model(std::make_unique<LogConsoleModel>()),
      _control(std::make_unique<LogConsoleControl>()),
      _view(std::make_unique<LogConsoleView>()) {
  _control->InjectDependence(_model.get(), this);
  _view->InjectDependence(_model.get(), _control.get());
  _filterToken = _model->OnFilterStringChanged.Add([this](const std::string& f) { _control->FilterLogWithString(f); });
}

LogConsole::~LogConsole() = default;

// The console hears the log from the moment it exists, open or not, so the lines it shows when
// opened, and the export it mails, hold the whole session (within MaxKeptLines).
void LogConsole::Awake() {
  engine::Ref<LogConsole> self = this;
  _listenerId = engine::Console::AddListener([self](engine::LogLevel level, std::string_view text, std::string_view stack) {
    LogConsole* console = self.Get();
    if (!console) return;
    const LogType type = level == engine::LogLevel::Error     ? LogType::Error
                         : level == engine::LogLevel::Warning ? LogType::Warning
                                                              : LogType::Log;
    console->_control->LogMessageReceived(std::string(text), std::string(stack), type);
  });
}

void LogConsole::OnEnable() {
  if (engine::DebugGui* gui = engine::DebugGui::Get()) _guiId = gui->AddCallback([this] { _view->DrawLogConsole(Skin); });
}

void LogConsole::OnDisable() {
  if (_guiId)
    if (engine::DebugGui* gui = engine::DebugGui::Get()) gui->Remove(_guiId);
  _guiId = 0;
}

void LogConsole::OnDestroy() {
  OnDisable();
  engine::Console::RemoveListener(_listenerId);
  _listenerId = 0;
}

void LogConsole::Update() { _control->ApplyUpdate(); }

// ---- OpenChanker ----

void OpenChanker::IsOpen(bool open) {
  _isOpen = open;
  if (LogConsole* console = _console.Get()) console->setEnabled(open);
}

void OpenChanker::Start() {
  IsOpen(false);
  _clickCount = 0;
}

void OpenChanker::Update() {
  const LogSetting& setting = LogSetting::Instance();
  const double now = engine::Time::realtimeSinceStartup();
  _realDeltaTime = static_cast<float>(now - _lastFrameTime);
  _intervalTimer += _realDeltaTime;
  const engine::Pointer* p = PrimaryPointer();
  if (_intervalTimer > setting.ClickInterval && !PointerHeld(p)) _clickCount = 0;
  if (p && p->phase == engine::PointerPhase::Began) {
    _intervalTimer = 0;
    ++_clickCount;
  }
  _holdTimer = PointerHeld(p) ? _holdTimer + _realDeltaTime : 0;
  if (_clickCount >= setting.OpenEntryClickCount && _holdTimer > setting.OpenEntryHoldPointerTime) {
    IsOpen(!_isOpen);
    _clickCount = 0;
  }
  _lastFrameTime = now;
  if (engine::Input::GetKey(engine::Key::LeftAlt) && engine::Input::GetKeyDown(engine::Key::Down)) IsOpen(!_isOpen);
}

void OpenChanker::Draw() const {
  ImGui::Text("%.2f", _holdTimer);
  ImGui::Text("%d", _clickCount);
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS
