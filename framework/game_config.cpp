/*
 * Joins the constant version to the settings asset's build number: "15" gives "1.0.0b15".
 */
#include "framework/game_config.h"

namespace framework {

std::string GameConfig::GetVersionInfo() { return VersionInfo(ApplicationVersion, Instance().BundleVersionCode); }

}  // namespace framework
