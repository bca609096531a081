#pragma once
// Whether the internet can be reached, as the device reports it: through a local network (any
// network interface other than loopback that is up and has an address) or not at all. Desktops
// have no carrier data network.
//
// The environment variable GAME_NETWORK overrides what the machine says, so a run or a test can
// stand for a given device wherever it runs:
//   "offline"  a device without network;
//   "online"   a connected device whose web service answers (the loading scene never shows its
//              no-network notice);
//   "service"  a connected device, where the web service's own answers decide (as with no
//              override on a machine with a network).
namespace engine {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

enum class NetworkOverride { None, Offline, Online, Service };

// The GAME_NETWORK override (None when unset or of another value).
NetworkOverride ForcedNetwork();

NetworkReachability InternetReachability();

}  // namespace engine
