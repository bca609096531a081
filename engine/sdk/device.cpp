#include "engine/sdk/device.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

namespace engine::sdk {

std::string Device::Name() {
  char host[256] = {};
  return gethostname(host, sizeof host - 1) == 0 ? std::string(host) : std::string();
}

std::string Device::UniqueIdentifier() {
  std::ifstream file("/etc/machine-id");
  std::string id;
  if (file && std::getline(file, id) && !id.empty()) return id;
  return Name();
}

std::vector<std::string> Device::HostAddresses() {
  std::vector<std::string> out;
  const std::string host = Name();
  if (host.empty()) return out;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return out;
  for (addrinfo* a = found; a; a = a->ai_next) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw = nullptr;
    if (a->ai_family == AF_INET) raw = &reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr;
    if (a->ai_family == AF_INET6) raw = &reinterpret_cast<sockaddr_in6*>(a->ai_addr)->sin6_addr;
    if (raw && inet_ntop(a->ai_family, raw, text, sizeof text)) out.emplace_back(text);
  }
  freeaddrinfo(found);
  return out;
}

}  // namespace engine::sdk
