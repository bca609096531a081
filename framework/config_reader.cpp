/*
 * Walks a JSON document alongside the fields of a C++ object. frames_ is a stack whose top is the
 * value being read: EnterField and EnterIndex push a child, a Read overload converts it, and Leave
 * pops it. A value of the wrong kind or range is noted in errors_ with its path and leaves its
 * field as it was, and reading goes on, so one pass gathers the problems of the whole document.
 * The caller then asks Ok() whether to keep the object.
 */
#include "framework/config_reader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/resources.h"

namespace framework {

struct ConfigReader::Frame {
  // Points into the caller's document, which must outlive the reader.
  const nlohmann::json* node;
  std::string path;                   // "Effects[2].Value"; empty at the document's top
  std::vector<std::string> seen;  // keys visited, while the node is an object being read
};

namespace {

const char* KindName(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::string: return "text";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::number_float: return "a fraction";
    default: return "a number";
  }
}

// The value of an integer node, or nothing when it is not a whole number within [lo, hi].
std::optional<int64_t> WholeNumber(const nlohmann::json& j, int64_t lo, int64_t hi) {
  // Comes first because is_number_integer() is also true for unsigned numbers, and one above the
  // int64 range would wrap when read as signed. lo needs no check here, as the callers pass 0 or
  // less.
  if (j.is_number_unsigned()) {
    const uint64_t u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(hi)) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  if (j.is_number_integer()) {
    const int64_t v = j.get<int64_t>();
    if (v < lo || v > hi) return std::nullopt;
    return v;
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // Exported sheets write whole numbers as 3.0; anything else is not an int.
    if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
    // The bounds passed for fractions (0 and 1, the int limits, 2^53 either way) are exact as
    // doubles, so the comparison and the cast lose nothing.
    if (d < static_cast<double>(lo) || d > static_cast<double>(hi)) return std::nullopt;
    return static_cast<int64_t>(d);
  }
  return std::nullopt;
}

// Tells a number that is too large from one of the wrong kind: for an int, 3000000000 is reported
// as out of range and 2.5 as not a whole number.
bool IsWhole(const nlohmann::json& j) {
  if (j.is_number_integer()) return true;
  if (!j.is_number_float()) return false;
  const double d = j.get<double>();
  return std::isfinite(d) && std::trunc(d) == d;
}

}  // namespace

ConfigReader::ConfigReader(const nlohmann::json& document, std::string where) : where_(std::move(where)) {
  // The root frame has an empty path, which the messages show as "the document".
  frames_.push_back({&document, {}, {}});
}

// Defined here because destroying frames_ needs the complete Frame, which the header only
// declares.
ConfigReader::~ConfigReader() = default;

// On false nothing was pushed, so the caller must not call Leave.
bool ConfigReader::EnterField(std::string_view key) {
  Frame& top = frames_.back();
  if (!top.node->is_object()) return false;
  top.seen.emplace_back(key);
  const auto it = top.node->find(key);
  if (it == top.node->end()) return false;
  // Built before the push, which may move the frames and leave top dangling.
  std::string path = top.path.empty() ? std::string(key) : top.path + "." + std::string(key);
  frames_.push_back({&*it, std::move(path), {}});
  return true;
}

// The index is not checked: the current node must be a list and index below the count from
// BeginArray.
void ConfigReader::EnterIndex(size_t index) {
  const Frame& top = frames_.back();
  frames_.push_back({&(*top.node)[index], top.path + "[" + std::to_string(index) + "]", {}});
}

void ConfigReader::Leave() {
  // The root frame stays, so frames_.back() is valid at any time.
  if (frames_.size() > 1) frames_.pop_back();
}

bool ConfigReader::IsNull() const { return frames_.back().node->is_null(); }

bool ConfigReader::BeginArray(size_t& count) {
  const nlohmann::json& node = *frames_.back().node;
  if (!node.is_array()) {
    Fail("a list");
    return false;
  }
  count = node.size();
  return true;
}

bool ConfigReader::BeginObject() {
  Frame& top = frames_.back();
  if (!top.node->is_object()) {
    Fail("an object");
    return false;
  }
  top.seen.clear();
  return true;
}

// Must run after the fields were visited and with the object's own frame on top again, as it
// compares the object's keys with those the visitor asked for.
void ConfigReader::EndObject() {
  Frame& top = frames_.back();
  for (const auto& [key, value] : top.node->items()) {
    if (!key.empty() && key.front() == '_') continue;
    bool known = false;
    for (const std::string& s : top.seen) known = known || s == key;
    // The full path tells nested fields apart, for example "unknown field 'Effects[2].Valu'".
    if (!known) warnings_.push_back("unknown field '" + (top.path.empty() ? key : top.path + "." + key) + "'");
  }
  top.seen.clear();
}

// Gives messages such as "field 'Effects[2].Value': expected a whole number, found text".
void ConfigReader::Fail(std::string_view expected) {
  const Frame& top = frames_.back();
  std::string text = top.path.empty() ? std::string("the document") : "field '" + top.path + "'";
  text += ": expected ";
  text += expected;
  text += ", found ";
  text += KindName(*top.node);
  errors_.push_back(std::move(text));
}

void ConfigReader::FailRange() {
  const Frame& top = frames_.back();
  errors_.push_back((top.path.empty() ? std::string("the document") : "field '" + top.path + "'") +
                    ": value " + top.node->dump() + " is out of range");
}

void ConfigReader::Read(bool& value) {
  const nlohmann::json& node = *frames_.back().node;
  if (node.is_boolean()) {
    value = node.get<bool>();
    return;
  }
  // Sheets export flags as 0 and 1.
  const auto n = WholeNumber(node, 0, 1);
  if (n) {
    value = *n == 1;
    return;
  }
  Fail("true, false, 0 or 1");
}

// Takes 3 and 3.0 alike, and leaves value alone on failure.
void ConfigReader::Read(int& value) {
  const nlohmann::json& node = *frames_.back().node;
  const auto n = WholeNumber(node, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (n) {
    value = static_cast<int>(*n);
    return;
  }
  if (IsWhole(node)) {
    FailRange();
    return;
  }
  Fail("a whole number");
}

void ConfigReader::Read(int64_t& value) {
  const nlohmann::json& node = *frames_.back().node;
  // Limited to what a double holds exactly, so 3.0-style values convert without loss.
  constexpr int64_t kLimit = int64_t{1} << 53;
  // Numbers written as integers may use the full int64 range; the 2^53 limit is for those written
  // as fractions.
  const auto n = node.is_number_float() ? WholeNumber(node, -kLimit, kLimit)
                                        : WholeNumber(node, std::numeric_limits<int64_t>::min(),
                                                      std::numeric_limits<int64_t>::max());
  if (n) {
    value = *n;
    return;
  }
  if (IsWhole(node)) {
    FailRange();
    return;
  }
  Fail("a whole number");
}

void ConfigReader::Read(float& value) {
  double d = value;
  // Read(d) returns no result, so a grown error count is the sign of failure. Ok() would not do,
  // since an earlier field may have failed already.
  const size_t before = errors_.size();
  Read(d);
  if (errors_.size() != before) return;
  // Checked before the cast, because converting a double beyond the float range is undefined: 1e39
  // is refused here.
  if (std::fabs(d) > std::numeric_limits<float>::max()) {
    FailRange();
    return;
  }
  value = static_cast<float>(d);
}

void ConfigReader::Read(double& value) {
  const nlohmann::json& node = *frames_.back().node;
  // Integers pass too, so 3 fills a double with 3.0.
  if (!node.is_number()) {
    Fail("a number");
    return;
  }
  value = node.get<double>();
}

void ConfigReader::Read(std::string& value) {
  const nlohmann::json& node = *frames_.back().node;
  // Numbers are not turned into text: 5 for a string field is an error.
  if (!node.is_string()) {
    Fail("text");
    return;
  }
  value = node.get<std::string>();
}

void ConfigReader::LogProblems() const {
  for (const auto& w : warnings_) engine::Console::Warning(where_ + ": " + w);
  for (const auto& e : errors_) engine::Console::Error(where_ + ": " + e);
}

// Shows the path relative to the resource root, with forward slashes on every platform.
std::string ConfigAssetDisplayName(std::string_view resourcePath) {
  const auto file = engine::Resources::Resolve(resourcePath);
  if (!file) return std::string(resourcePath);
  return file->lexically_relative(engine::Resources::Root()).generic_string();
}

void detail::WarnNoInstance(std::string_view className) {
  engine::Console::Warning("No instance of " + std::string(className) + " found, using default values");
}

}  // namespace framework
