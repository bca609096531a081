#pragma once
// Reading the battle components' template fields. Each reader leaves the field alone when the member
// is absent, reads it when it is well formed, and logs "<owner>: bad field <key>" and leaves it
// alone when it is not, so a broken template never throws or half-fills a component.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"

namespace battle {

class TemplateFields {
 public:
  TemplateFields(const nlohmann::json& data, std::string owner) : _data(data), _owner(std::move(owner)) {}

  void Read(const char* key, float& out) const;
  void Read(const char* key, int& out) const;
  void Read(const char* key, bool& out) const;
  void Read(const char* key, engine::Vec2& out) const;
  void Read(const char* key, std::string& out) const;
  void Read(const char* key, std::vector<std::string>& out) const;
  void Read(const char* key, std::vector<float>& out) const;
  bool Has(const char* key) const;

 private:
  void Bad(const char* key) const;
  const nlohmann::json& _data;
  std::string _owner;
};

}  // namespace battle
