#pragma once
// LocalUserSystem: the game's way to the user service. The loading scene signs the player in as a
// guest and then asks for the IP information and the game configuration; the profile store uploads
// through it; the SDK facade reports the referring user through it. The service is the web one
// while NetworkSetting.OpenUserServiceStub is set, else the local one; a failed sign-in is answered
// by the local service for that call, so every caller's callback comes exactly once (the IP
// lookup's once per service).
#include <functional>
#include <memory>
#include <string>

#include "framework/event.h"
#include "framework/quil_system.h"
#include "services/user_service.h"

namespace services {

class LocalUserSystem : public framework::QuilSystem {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* ReferPath = "/user/refer/set";

  void Init() override {}
  void Destroy() override {}

  // The user service in use, made on first use and kept.
  AbstractUserService& Service();
  // Replaces the service (tests).
  void SetService(std::unique_ptr<AbstractUserService> service) { _service = std::move(service); }

  void GuestLogin(Callback onLoginCompleted);
  void FetchIpInfo(Callback onFetchIpCompleted);
  void FetchGameConfig(Callback onFetchGameConfigCompleted);
  void UpdateProfile(const std::string& profileJson);
  // Posts {"refer_user": id} to the web service, whatever the service in use; the reply is ignored.
  void SetReferUser(const std::string& referUser);
  // Change the held user's picture or name (nothing before a sign-in has completed).
  void SetUpdateHeadIcon(int index);
  void SetUpdateUserName(const std::string& userName);

  framework::Event<> OnUserNameChange;
  framework::Event<> OnUserHeadIconChange;

 private:
  void OnGuestLogin(const std::optional<User>& user, bool success);

  Callback _onGuestLoginCompleted;
  Callback _onFetchIpCompleted;
  Callback _onFetchGameConfigCompleted;
  std::unique_ptr<AbstractUserService> _service;
  // Completions that arrive after the system is gone are dropped.
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace services
