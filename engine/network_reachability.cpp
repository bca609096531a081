/*
 * Answers from the GAME_NETWORK override first and otherwise scans the machine's network
 * interfaces. No traffic is sent, so a positive answer means an address is configured, not that a
 * server replies.
 */
#include "engine/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <cstring>

namespace engine {

NetworkOverride ForcedNetwork() {
  const char* forced = std::getenv("GAME_NETWORK");
  if (!forced) return NetworkOverride::None;
  // The match is exact: "Offline" counts as no override.
  if (std::strcmp(forced, "offline") == 0) return NetworkOverride::Offline;
  if (std::strcmp(forced, "online") == 0) return NetworkOverride::Online;
  if (std::strcmp(forced, "service") == 0) return NetworkOverride::Service;
  return NetworkOverride::None;
}

NetworkReachability InternetReachability() {
  switch (ForcedNetwork()) {
    case NetworkOverride::Offline: return NetworkReachability::NotReachable;
    case NetworkOverride::Online:
    case NetworkOverride::Service: return NetworkReachability::ReachableViaLocalAreaNetwork;
    case NetworkOverride::None: break;
  }
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool found = false;
  for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
    // An interface can be listed without an address, so the null test must precede reading the
    // family below.
    if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
    const int family = a->ifa_addr->sa_family;
    // Other families, such as Linux link-layer entries, do not count.
    found = family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  return found ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
