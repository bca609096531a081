#pragma once
// Device facts for the outside services: a unique identifier of this machine and the addresses its
// host name resolves to.
#include <string>
#include <vector>

namespace engine::sdk {

class Device {
 public:
  // The machine's id (/etc/machine-id) when the system keeps one, else the host name.
  static std::string UniqueIdentifier();
  // The host name.
  static std::string Name();
  // Every IPv4 and IPv6 address of the host name, in the resolver's order (text form).
  static std::vector<std::string> HostAddresses();
};

}  // namespace engine::sdk
