/*
 * Sends each written line to the listeners first, then to the installed sink or, without one, to
 * stderr. The sink and the listeners are copied under one mutex and called after it is released,
 * so they may call back into the console without deadlock. A line from a thread other than the
 * listeners' is posted to the engine and reaches them with its posted work.
 */
#include "engine/console.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include "engine/console_markup.h"
#include "engine/engine.h"

namespace engine {
namespace {
std::mutex g_mutex;
Console::Sink g_sink;
bool g_quiet = false;

// Listeners and the thread they run on.
std::map<int, Console::Listener> g_listeners;
int g_nextListener = 1;
std::thread::id g_listenerThread;
thread_local int t_inListener = 0;  // a listener that logs does not reach the listeners again

void Notify(LogLevel level, const std::string& text, const std::string& stack) {
  std::map<int, Console::Listener> listeners;
  {
    std::lock_guard lock(g_mutex);
    // The loop walks a copy, so a listener may add or remove listeners; one removed meanwhile
    // still gets this line.
    listeners = g_listeners;
  }
  ++t_inListener;
  for (auto& [id, listener] : listeners) listener(level, text, stack);
  --t_inListener;
}

}  // namespace

void Console::Write(LogLevel level, std::string_view text) {
  Sink sink;
  bool listened = false;
  bool onListenerThread = false;
  {
    std::lock_guard lock(g_mutex);
    sink = g_sink;
    listened = !g_listeners.empty() && t_inListener == 0;
    onListenerThread = std::this_thread::get_id() == g_listenerThread;
  }
  if (listened) {
    std::string line(text);
    // Taken here, since posted work would show the engine's stack instead of the writer's.
    std::string stack = level == LogLevel::Info ? std::string() : CurrentStackTrace();
    if (onListenerThread) {
      // Without an engine, a line from another thread skips the listeners but still goes on to the
      // sink or stderr.
      Notify(level, line, stack);
    } else if (Engine* engine = Engine::Get()) {
      engine->Post([level, line = std::move(line), stack = std::move(stack)] { Notify(level, line, stack); });
    }
  }
  if (sink) {
    sink(level, text);
    return;
  }
  // Checked after the sink, which therefore gets information lines even when quiet.
  if (g_quiet && level == LogLevel::Info) return;
  // The lines' colour tags become terminal colours on a terminal; a pipe or file gets plain text.
  static const bool terminal = isatty(STDERR_FILENO) == 1;
  const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
  if (text.find('<') == std::string_view::npos) {  // no tags: written as it is, without a copy
    // A string_view need not end in a null, so the precision bounds the read.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    return;
  }
  const std::string shown = terminal ? ConsoleMarkup::ToTerminal(text) : ConsoleMarkup::Strip(text);
  std::fprintf(stderr, "%s%s\n", prefix, shown.c_str());
}

Console::Sink Console::SetSink(Sink sink) {
  std::lock_guard lock(g_mutex);
  Sink old = std::move(g_sink);
  g_sink = std::move(sink);
  return old;
}

void Console::SetQuiet(bool quiet) { g_quiet = quiet; }

int Console::AddListener(Listener listener) {
  if (!listener) return 0;
  std::lock_guard lock(g_mutex);
  // The latest caller's thread becomes the thread of all listeners.
  g_listenerThread = std::this_thread::get_id();
  const int id = g_nextListener++;
  g_listeners[id] = std::move(listener);
  return id;
}

void Console::RemoveListener(int id) {
  std::lock_guard lock(g_mutex);
  g_listeners.erase(id);
}

std::string Console::CurrentStackTrace() {
  void* frames[48];
  // Deeper stacks lose their outermost frames.
  const int count = backtrace(frames, 48);
  char** symbols = backtrace_symbols(frames, count);
  std::string out;
  if (!symbols) return out;
  for (int i = 1; i < count; ++i) {  // frame 0 is this function
    out += symbols[i];
    out += '\n';
  }
  // The strings share this one block, so a single free releases them all.
  std::free(symbols);
  return out;
}

}  // namespace engine
