#include "framework/analytics_outlet.h"

#include <string>
#include <utility>

namespace framework {
namespace {

AnalyticsOutlet::Sink& CurrentSink() {
  static AnalyticsOutlet::Sink sink;
  return sink;
}

}  // namespace

AnalyticsOutlet::Sink AnalyticsOutlet::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void AnalyticsOutlet::Send(std::string_view eventName) {
  // A copy, so a sink may replace itself while it runs.
  if (Sink sink = CurrentSink()) sink(eventName);
}

void AnalyticsOutlet::DialogEnter(std::string_view dialogName) {
  Send("UIPoint_" + std::string(dialogName) + "_Enter");
}

void AnalyticsOutlet::DialogExit(std::string_view dialogName) {
  Send("UIPoint_" + std::string(dialogName) + "_Exit");
}

}  // namespace framework
