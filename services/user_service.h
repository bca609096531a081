#pragma once
// The user service: guest sign-in, the game configuration, the two IP lookups, and the user's name,
// picture and profile on the web service. UserServiceStub speaks to the web service; UserServiceMockup
// answers everything locally in the same frame and is the fallback when the web service is switched
// off or a sign-in fails. Every call answers exactly once through its callback.
//
// Endpoints (payloads inside the envelope): POST "auth/signinD" (User -> User), GET "game/config2"
// (-> GameConfigs), POST "/user/info" {"username","avatar_url"}, POST "/user/updateUserProfile"
// {"profile"}; the IP lookups are plain GETs of the two "ip_service" settings.
#include <functional>
#include <optional>
#include <string>

#include "framework/player_data_storage.h"
#include "services/models.h"

namespace services {

class AbstractUserService {
 public:
  using UserCallback = std::function<void(std::optional<User>, bool)>;
  using GameConfigCallback = std::function<void(std::optional<GameConfigs>, bool)>;
  using IPInfoCallback = std::function<void(std::optional<IPInfo>, bool)>;
  using ResultCallback = std::function<void(bool)>;

  virtual ~AbstractUserService() = default;
  virtual void GuestLogin(UserCallback onCompleted) = 0;
  virtual void FetchGameConfig(GameConfigCallback onCompleted) = 0;
  virtual void FetchIPInfo1(IPInfoCallback onCompleted) = 0;
  virtual void FetchIPInfo2(IPInfoCallback onCompleted) = 0;
  virtual void UpdateUserInfo(ResultCallback onCompleted, const std::string& userName, const std::string& avatarURL) = 0;
  virtual void UpdateUserProfile(const std::string& profile) = 0;

  framework::UserType GetUserType() const { return framework::PlayerDataStorage::GetUserType(); }
};

// The web service. A reply that arrives without a transport error but holds no readable record
// (no envelope, a payload that does not decrypt, or not the record's JSON) is a failure too: it is
// logged and reported like one, so a success always carries a record.
class UserServiceStub : public AbstractUserService {
 public:
  static constexpr const char* SignInPath = "auth/signinD";
  static constexpr const char* GameConfigPath = "game/config2";
  static constexpr const char* UserInfoPath = "/user/info";
  static constexpr const char* UserProfilePath = "/user/updateUserProfile";

  void GuestLogin(UserCallback onCompleted) override;
  void FetchGameConfig(GameConfigCallback onCompleted) override;
  void FetchIPInfo1(IPInfoCallback onCompleted) override;
  void FetchIPInfo2(IPInfoCallback onCompleted) override;
  void UpdateUserInfo(ResultCallback onCompleted, const std::string& userName, const std::string& avatarURL) override;
  void UpdateUserProfile(const std::string& profile) override;
};

class UserServiceMockup : public AbstractUserService {
 public:
  static constexpr const char* MockupLoginName = "MockupLoginName";

  void GuestLogin(UserCallback onCompleted) override;
  void FetchGameConfig(GameConfigCallback onCompleted) override;
  void FetchIPInfo1(IPInfoCallback onCompleted) override;
  void FetchIPInfo2(IPInfoCallback onCompleted) override;
  void UpdateUserInfo(ResultCallback onCompleted, const std::string& userName, const std::string& avatarURL) override;
  void UpdateUserProfile(const std::string& profile) override;

  // The local answers.
  static User LocalUser();
  static IPInfo LocalIpInfo();
};

}  // namespace services
