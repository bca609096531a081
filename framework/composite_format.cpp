/*
 * Expands texts with placeholders and turns single arguments into text. CompositeFormat walks the
 * format once and hands the format part of a placeholder to FormatArg::ToString, where Standard
 * splits it into a letter and a precision, or Custom takes it as a pattern. Under D, F, N and X,
 * integers stay digit strings and so keep digits that a double would lose. Fractions, percents and
 * custom patterns go through FixedDigits, which does the rounding. The point and the comma are
 * written here or by to_chars, so the locale has no say in them.
 */
#include "framework/composite_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace framework {
namespace {

constexpr int kMaxAlignment = 1000;  // wider padding is taken as a broken format
// Precisions are cut to this. FixedDigits relies on it: 309 whole digits, the point and 30 + 25
// decimals make 365 characters, which fits its buffer of 400.
constexpr int kMaxDecimals = 30;

template <class F>
std::string ShortestText(F v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, res.ptr);
  // to_chars picks the exponent form when it is shorter, so 1e20 arrives as "1e+20" and leaves as
  // "1E+20".
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

// Expects bare digits without a sign. A comma goes in wherever the digits still to come are a
// multiple of three: in 12345 that is before the 3, giving "12,345".
void Group(std::string& digits) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  digits = std::move(out);
}

// |v| with `decimals` digits after the point, rounded half away from zero on the exact value.
// intPart gets the whole digits, frac the decimals.
void FixedDigits(double v, int decimals, std::string& intPart, std::string& frac) {
  v = std::fabs(v);
  char buf[400];
  // The 25 extra decimals keep to_chars from settling a tie itself: 2.25 at one decimal arrives as
  // "2.25000..." and is rounded up below to 2.3.
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals + 25);
  std::string s(buf, res.ptr);
  const size_t dot = s.find('.');
  intPart = s.substr(0, dot);
  std::string rest = dot == std::string::npos ? std::string() : s.substr(dot + 1);
  // Keeps the wanted decimals plus the one digit that decides the rounding.
  rest.resize(static_cast<size_t>(decimals) + 1, '0');
  const bool up = rest.back() >= '5';
  frac = rest.substr(0, static_cast<size_t>(decimals));
  if (!up) return;
  // Both parts are joined so that a carry can run across the point.
  std::string all = intPart + frac;
  int i = static_cast<int>(all.size()) - 1;
  for (; i >= 0; --i) {
    if (all[static_cast<size_t>(i)] == '9') {
      all[static_cast<size_t>(i)] = '0';
    } else {
      ++all[static_cast<size_t>(i)];
      break;
    }
  }
  // Every digit was a 9. 9.99 at one decimal joins to "99", becomes "00" and then "100"; splitting
  // from the end gives "10" and "0", so the extra digit lands in the whole part.
  if (i < 0) all.insert(all.begin(), '1');
  intPart = all.substr(0, all.size() - frac.size());
  frac = all.substr(all.size() - frac.size());
}

bool AllZero(const std::string& a, const std::string& b) {
  for (char c : a + b)
    if (c != '0') return false;
  return true;
}

// Rounds first and then picks the sign, so the sign fits the digits shown.
std::string Fixed(double v, int decimals, bool group) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  std::string ip, fp;
  FixedDigits(v, decimals, ip, fp);
  // A value that rounds to zero loses its minus: -0.004 at two decimals gives "0.00".
  const bool negative = v < 0 && !AllZero(ip, fp);
  if (group) Group(ip);
  return (negative ? "-" : "") + ip + (decimals > 0 ? "." + fp : "");
}

// The decimal digits of |v|, without overflow for the smallest int64.
std::string Magnitude(int64_t v) {
  // Negating the smallest int64 would overflow. Adding 1 first makes it negatable, and the 1 is
  // put back in unsigned arithmetic: for -5 that is -(-4) + 1 = 5.
  return std::to_string(v < 0 ? static_cast<uint64_t>(-(v + 1)) + 1ULL : static_cast<uint64_t>(v));
}

// The decimals of an integer are plain zeros, so no rounding is needed: "1234" with two decimals
// and grouping gives "1,234.00".
std::string FixedInt(bool negative, std::string digits, int decimals, bool group) {
  if (group) Group(digits);
  return (negative ? "-" : "") + digits + (decimals > 0 ? "." + std::string(static_cast<size_t>(decimals), '0') : "");
}

// Custom patterns: literal prefix, a digit pattern of 0 # , . and a literal suffix; % scales by 100.
std::string Custom(double v, std::string_view pattern) {
  // The number part runs from the first to the last pattern character, so anything between them
  // belongs to it and is not copied as literal text. Without such a character the pattern itself
  // is the result.
  const size_t first = pattern.find_first_of("0#.,");
  if (first == std::string_view::npos) return std::string(pattern);
  const size_t last = pattern.find_last_of("0#.,");
  const std::string_view prefix = pattern.substr(0, first);
  const std::string_view number = pattern.substr(first, last - first + 1);
  const std::string_view suffix = pattern.substr(last + 1);
  // Scaling comes before rounding: 0.125 under "0.00%" becomes 12.5 and gives "12.50%", the sign
  // itself being copied with the suffix.
  if (pattern.find('%') != std::string_view::npos) v *= 100;
  const size_t dot = number.find('.');
  const std::string_view ip = number.substr(0, dot);
  const std::string_view fp = dot == std::string_view::npos ? std::string_view() : number.substr(dot + 1);
  int minInt = 0, minFrac = 0, maxFrac = 0;
  // A '0' demands a digit and a '#' allows one. "0.0#" therefore shows one to two decimals, and
  // '#' before the point adds nothing to the minimum.
  for (char c : ip) minInt += c == '0';
  for (char c : fp) {
    minFrac += c == '0';
    maxFrac += c == '0' || c == '#';
  }
  const bool group = ip.find(',') != std::string_view::npos;
  maxFrac = std::min(maxFrac, kMaxDecimals);
  std::string intDigits, frac;
  FixedDigits(v, maxFrac, intDigits, frac);
  const bool negative = v < 0 && !AllZero(intDigits, frac);
  while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0') frac.pop_back();
  // Without a '0' before the point a lone zero is dropped: 0.5 under "#.##" gives ".5", and 0
  // gives an empty text.
  if (intDigits == "0" && minInt == 0) intDigits.clear();
  while (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(intDigits.begin(), '0');
  // Grouping follows the zero padding, so padded zeros are grouped too: 7 under "0,000" gives
  // "0,007".
  if (group) Group(intDigits);
  std::string out(prefix);
  if (negative) out += '-';
  out += intDigits;
  if (!frac.empty()) out += "." + frac;
  out += suffix;
  return out;
}

// Splits "F2" into the letter and its precision; false when it is not a standard format.
bool Standard(std::string_view format, char& letter, int& precision) {
  // A pattern such as "00.0" starts with no letter and is left to Custom, as is a letter followed
  // by anything but digits.
  if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
  // -1 means no precision was written, which differs from a written 0: "F" gives two decimals,
  // "F0" none.
  precision = -1;
  if (format.size() == 1) return true;
  int p = 0;
  for (size_t i = 1; i < format.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(format[i]))) return false;
    p = p * 10 + (format[i] - '0');
    // Capping after each digit also keeps a long run of digits from overflowing p: "F99" goes 9,
    // 99, 30.
    if (p > kMaxDecimals) p = kMaxDecimals;
  }
  precision = p;
  return true;
}

std::string Hex(uint64_t u, bool lower, int minDigits) {
  static const char* upperDigits = "0123456789ABCDEF";
  static const char* lowerDigits = "0123456789abcdef";
  std::string s;
  // Runs at least once, so zero gives "0" and not an empty text.
  do {
    s.insert(s.begin(), (lower ? lowerDigits : upperDigits)[u & 15]);
    u >>= 4;
  } while (u);
  while (static_cast<int>(s.size()) < minDigits) s.insert(s.begin(), '0');
  return s;
}

}  // namespace

std::string FormatArg::ToString() const {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>)
          return v;
        else if constexpr (std::is_same_v<V, bool>)
          return v ? "True" : "False";
        else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>)
          return ShortestText(v);
        else
          return std::to_string(v);
      },
      value_);
}

std::string FormatArg::ToString(std::string_view format) const {
  // Texts and booleans ignore the format part, so "{0:F2}" with a text gives the text unchanged.
  if (format.empty() || std::holds_alternative<std::string>(value_) || std::holds_alternative<bool>(value_))
    return ToString();
  const bool isInt = std::holds_alternative<int64_t>(value_) || std::holds_alternative<uint64_t>(value_);
  const bool isUnsigned = std::holds_alternative<uint64_t>(value_);
  const int64_t i = std::holds_alternative<int64_t>(value_) ? std::get<int64_t>(value_) : 0;
  const uint64_t u = isUnsigned ? std::get<uint64_t>(value_) : 0;
  double d = 0;
  if (std::holds_alternative<float>(value_)) d = std::get<float>(value_);
  if (std::holds_alternative<double>(value_)) d = std::get<double>(value_);
  // The double copy serves P and the custom patterns. Integers above 2^53 may lose their last
  // digits there, which is why D, F, N and X read i or u instead.
  if (isInt) d = isUnsigned ? static_cast<double>(u) : static_cast<double>(i);

  char letter = 0;
  int precision = -1;
  if (!Standard(format, letter, precision)) return Custom(d, format);
  switch (letter) {
    case 'D':
      // D and X have no meaning for fractions, which fall back to their plain text.
      if (!isInt) return ToString();
      {
        std::string digits = isUnsigned ? std::to_string(u) : Magnitude(i);
        const bool negative = !isUnsigned && i < 0;
        while (static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
        return (negative ? "-" : "") + digits;
      }
    case 'F':
    case 'N': {
      const int decimals = precision < 0 ? 2 : precision;
      if (isInt) return FixedInt(!isUnsigned && i < 0, isUnsigned ? std::to_string(u) : Magnitude(i), decimals, letter == 'N');
      return Fixed(d, decimals, letter == 'N');
    }
    case 'P':
      return Fixed(d * 100, precision < 0 ? 2 : precision, true) + "%";
    case 'X':
      if (!isInt) return ToString();
      // Standard has made the letter upper case, so the case of the digits is read from the format
      // itself. A negative value shows its 64-bit two's complement: -1 gives sixteen F digits.
      return Hex(isUnsigned ? u : static_cast<uint64_t>(i), format[0] == 'x', precision);
    case 'G':
      return ToString();
    default:
      return Custom(d, format);
  }
}

// Any failure drops the text built so far and returns nothing, so a caller does not get a
// half-expanded text.
std::optional<std::string> CompositeFormat(std::string_view format, const FormatArgs& args) {
  std::string out;
  out.reserve(format.size() + 16);
  size_t i = 0;
  const size_t n = format.size();
  auto skipSpaces = [&] {
    while (i < n && format[i] == ' ') ++i;
  };
  while (i < n) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      // A single '}' outside a placeholder is malformed; as a literal it must be doubled.
      return std::nullopt;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    ++i;  // past '{'
    // Spaces may stand after the brace, around the index and around the alignment, but not between
    // '-' and its digits.
    skipSpaces();
    if (i >= n || !std::isdigit(static_cast<unsigned char>(format[i]))) return std::nullopt;
    size_t index = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(format[i]))) {
      index = index * 10 + static_cast<size_t>(format[i] - '0');
      // Stops long before index could overflow, however many digits follow.
      if (index >= 1000000) return std::nullopt;
      ++i;
    }
    skipSpaces();
    int alignment = 0;
    if (i < n && format[i] == ',') {
      ++i;
      skipSpaces();
      bool left = false;
      if (i < n && format[i] == '-') {
        left = true;
        ++i;
      }
      if (i >= n || !std::isdigit(static_cast<unsigned char>(format[i]))) return std::nullopt;
      while (i < n && std::isdigit(static_cast<unsigned char>(format[i]))) {
        alignment = alignment * 10 + (format[i] - '0');
        if (alignment > kMaxAlignment) return std::nullopt;
        ++i;
      }
      skipSpaces();
      if (left) alignment = -alignment;
    }
    std::string_view formatPart;
    if (i < n && format[i] == ':') {
      // Everything up to the next '}' is the format part, spaces included, so it cannot hold
      // braces.
      const size_t start = ++i;
      while (i < n && format[i] != '}') {
        if (format[i] == '{') return std::nullopt;
        ++i;
      }
      formatPart = format.substr(start, i - start);
    }
    if (i >= n || format[i] != '}') return std::nullopt;
    ++i;  // past '}'
    if (index >= args.size()) return std::nullopt;
    std::string text = args[index].ToString(formatPart);
    // The width is a minimum and longer texts are not cut. An alignment of 5 puts three spaces
    // before "42", and -5 puts them after it.
    const size_t width = static_cast<size_t>(std::abs(alignment));
    if (text.size() < width) {
      if (alignment > 0)
        text.insert(text.begin(), width - text.size(), ' ');
      else
        text.append(width - text.size(), ' ');
    }
    out += text;
  }
  return out;
}

}  // namespace framework
