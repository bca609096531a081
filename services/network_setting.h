#pragma once
// NetworkSetting: the web settings asset (assets/config/NetworkSetting.json): whether the web user
// service is used (false: the local one), and the time-out of every game-service request and IP
// lookup in seconds.
#include "framework/config_reader.h"
#include "framework/scriptable_singleton.h"

namespace services {

class NetworkSetting : public framework::ScriptableSingleton<NetworkSetting> {
 public:
  bool OpenUserServiceStub = false;
  int NetConnectTimeout = 30;

  CONFIG_FIELDS(OpenUserServiceStub, NetConnectTimeout)
};

}  // namespace services
