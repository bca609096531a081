/*
 * Looks up the bridge anew on each call and, without an application or a bridge, returns one
 * shared base object whose toasts go to the debug log.
 */
#include "services/services_bridge.h"

#include <string>

#include "framework/app.h"
#include "framework/ldebug.h"

namespace services {

ServicesBridge& ServicesBridge::Current() {
  static ServicesBridge fallback;
  if (framework::App::HasInstance()) {
    if (ServicesBridge* bridge = framework::App::Instance().Bridge().Services()) return *bridge;
  }
  return fallback;
}

void ServicesBridge::ShowToast(std::string_view text) { framework::LDebug::Log("Toast", text); }

}  // namespace services
