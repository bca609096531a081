#pragma once
// Composite formatting of texts with placeholders, as the string tables and logs write them:
//
//   CompositeFormat("{0} of {1}", {3, "waves"})      -> "3 of waves"
//   CompositeFormat("{0,5}|{0,-5}|", {42})            -> "   42|42   |"
//   CompositeFormat("{0:F1} {1:N0} {2:P0} {3:D3}", {2.25, 12345, 0.5, 7}) -> "2.3 12,345 50% 007"
//   CompositeFormat("{{literal}}", {})                -> "{literal}"
//
// A placeholder is {index[,alignment][:format]}. Formats: D/d[n] (integers), F/f[n], N/n[n] (with
// thousands separators), P/p[n] (percent), X/x[n] (hex, integers), G/g or none (the plain text),
// and simple custom patterns such as "0.00", "#.##", "#,##0" or "00". Texts ignore formats.
// A malformed format text (an unmatched brace, a bad placeholder) or an index without an argument
// gives no result, so the caller can fall back to the text as it stands.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace framework {

// One argument of any of the usual value kinds.
class FormatArg {
 public:
  template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>)
  FormatArg(I value) {  // NOLINT: implicit by design
    if constexpr (std::is_signed_v<I>)
      value_ = static_cast<int64_t>(value);
    else
      value_ = static_cast<uint64_t>(value);
  }
  FormatArg(bool value) : value_(value) {}
  FormatArg(char value) : value_(std::string(1, value)) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(const char* value) : value_(std::string(value ? value : "")) {}
  FormatArg(std::string value) : value_(std::move(value)) {}
  FormatArg(std::string_view value) : value_(std::string(value)) {}

  // The argument's plain text (numbers shortest, booleans "True"/"False").
  std::string ToString() const;
  // The argument formatted with a format part (empty: the plain text).
  std::string ToString(std::string_view format) const;

 private:
  std::variant<int64_t, uint64_t, bool, float, double, std::string> value_;
};

using FormatArgs = std::vector<FormatArg>;

std::optional<std::string> CompositeFormat(std::string_view format, const FormatArgs& args);

}  // namespace framework
