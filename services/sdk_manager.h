#pragma once
// SDKManager: starts the outside SDKs once per process. Their managers live on one object kept
// across scene loads, "SDKManagerObj".
namespace services {

class SDKManager {
 public:
  static constexpr const char* ObjectName = "SDKManagerObj";
  // Makes the persistent SDK object the first time (later calls find it) and logs "InitSDK...".
  static void InitSDK();
};

}  // namespace services
