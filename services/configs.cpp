/*
 * Both base addresses are read from ServiceSettings at every call; nothing is cached here.
 */
#include "services/configs.h"

#include "services/service_settings.h"

namespace services {

std::string Configs::apiHost() { return ServiceSettings::Get(ServiceSettings::kApiHost); }
std::string Configs::wordExplainHost2() { return ServiceSettings::Get(ServiceSettings::kWordExplainHost); }

}  // namespace services
