#include "engine/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <cstring>

namespace engine {

NetworkReachability InternetReachability() {
  if (const char* forced = std::getenv("GAME_NETWORK")) {
    if (std::strcmp(forced, "offline") == 0) return NetworkReachability::NotReachable;
    if (std::strcmp(forced, "online") == 0) return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool found = false;
  for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
    if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
    const int family = a->ifa_addr->sa_family;
    found = family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  return found ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
