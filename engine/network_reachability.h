#pragma once
// Whether the internet can be reached, as the device reports it: through a local network (any
// network interface other than loopback that is up and has an address) or not at all. Desktops
// have no carrier data network.
//
// The environment variable GAME_NETWORK set to "offline" or "online" overrides the answer, so a
// run or a test can stand for a device without network (or with it) wherever it runs.
namespace engine {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

NetworkReachability InternetReachability();

}  // namespace engine
