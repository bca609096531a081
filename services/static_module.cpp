#include "services/static_module.h"

#include "framework/ldebug.h"
#include "framework/storage.h"

namespace services {
namespace {

void Write(std::string_view text) { framework::LDebug::Log("Static", text); }

}  // namespace

void IStaticDelegate::LogEvent(std::string_view name) { Write(std::string(name)); }

void IStaticDelegate::LogEvent(std::string_view name, std::string_view parameterName, int value) {
  Write(std::string(name) + " " + std::string(parameterName) + "=" + std::to_string(value));
}

void IStaticDelegate::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
  Write(std::string(name) + " " + std::string(parameterName) + "=" + std::string(value));
}

void IStaticDelegate::SourceCurrency(std::string_view currency, float amount, std::string_view itemType,
                                     std::string_view itemId) {
  Write("Source " + std::string(currency) + " " + std::to_string(amount) + " " + std::string(itemType) + " " +
        std::string(itemId));
}

void IStaticDelegate::SinkCurrency(std::string_view currency, float amount, std::string_view itemType,
                                   std::string_view itemId) {
  Write("Sink " + std::string(currency) + " " + std::to_string(amount) + " " + std::string(itemType) + " " +
        std::string(itemId));
}

void StaticModule::OncePerInstall(std::string_view event, const std::string& flagKey) {
  framework::Storage& storage = framework::Storage::Instance();
  if (storage.HasKey(flagKey)) return;
  storage.SetBool(flagKey, true);
  IStaticDelegate::LogEvent(event);
}

void StaticModule::GameFlow_LoadingCompleted() {
  OncePerInstall("GameFlow_LoadingCompleted", std::string("GameFlow_LoadingCompleted_") + GameFlowKey);
}
void StaticModule::LoginSecondDay() { OncePerInstall("LoginSecondDay", "LoginSecondDay_StaticModule"); }
void StaticModule::LoginThirdDay() { OncePerInstall("LoginThirdDay", "LoginThirdDay_StaticModule"); }
void StaticModule::LoginSevenDay() { OncePerInstall("LoginSevenDay", "LoginSevenDay_StaticModule"); }

void StaticModule::SetAccount(std::string_view accountId) { IStaticDelegate::LogEvent("SetAccount", "id", accountId); }
void StaticModule::WatchAd1() { IStaticDelegate::LogEvent("WatchAd1"); }
void StaticModule::WatchAd5() { IStaticDelegate::LogEvent("WatchAd5"); }
void StaticModule::WatchAd10() { IStaticDelegate::LogEvent("WatchAd10"); }
void StaticModule::WatchAd20() { IStaticDelegate::LogEvent("WatchAd20"); }
void StaticModule::GetRefreshTicket(int count) { IStaticDelegate::LogEvent("RefreshTicket_Get", "RefreshTicket", count); }
void StaticModule::ConsumeRefreshTicket(int count) {
  IStaticDelegate::LogEvent("RefreshTicket_Use", "RefreshTicket", count);
}

}  // namespace services
