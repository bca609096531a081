#include "services/configs.h"

#include "services/service_settings.h"

namespace services {

std::string Configs::apiHost() { return ServiceSettings::Get(ServiceSettings::kApiHost); }

}  // namespace services
