#pragma once
// LocalUserSystem: the guest sign-in, the IP lookups and the game configuration. No web service is
// reachable yet, so every call is answered by the local user service at once: a local user named
// "MockupLoginName", IP answers holding only the device's own address, and an empty configuration.
// Each callback comes exactly once per call (the IP lookup's twice, once per service).
#include <functional>

#include "framework/event.h"
#include "framework/quil_system.h"
#include "services/local_user_data.h"

namespace services {

class LocalUserSystem : public framework::QuilSystem {
 public:
  using Callback = std::function<void()>;

  void Init() override {}
  void Destroy() override {}

  void GuestLogin(Callback onLoginCompleted);
  void FetchIpInfo(Callback onFetchIpCompleted);
  void FetchGameConfig(Callback onFetchGameConfigCompleted);

  framework::Event<> OnUserNameChange;
  framework::Event<> OnUserHeadIconChange;

  // The local user service's answers.
  static services::User MockupUser();
  static IPInfo MockupIpInfo();

 private:
  void OnGuestLogin(const services::User& user, bool success);

  Callback _onGuestLoginCompleted;
  Callback _onFetchIpCompleted;
  Callback _onFetchGameConfigCompleted;
};

}  // namespace services
