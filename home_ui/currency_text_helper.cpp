#include "home_ui/currency_text_helper.h"

#include <cmath>
#include <cstdio>

namespace home_ui {

namespace {

// At most one decimal, rounded half away from zero and dropped when it is zero ("10", "15.5";
// 19.96 reads "20").
std::string OneDecimal(double value) {
  const double tenths = std::round(value * 10.0);
  char buffer[32];
  if (std::fmod(tenths, 10.0) == 0)
    std::snprintf(buffer, sizeof buffer, "%.0f", tenths / 10.0);
  else
    std::snprintf(buffer, sizeof buffer, "%.1f", tenths / 10.0);
  return buffer;
}

// The plain number with a '.' separator whatever the locale: whole counts as digits only.
std::string Plain(double value) {
  char buffer[48];
  if (value == std::floor(value) && std::fabs(value) < 1e15)
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
  else
    std::snprintf(buffer, sizeof buffer, "%.7g", value);
  return buffer;
}

}  // namespace

std::string CurrencyTextHelper::HandleCurrency(double value) {
  if (!std::isfinite(value)) return "0";
  if (value < 10000) return Plain(value);
  if (value < 1000000) return OneDecimal(value / 1000.0) + "K";
  return OneDecimal(value / 1000000.0) + "M";
}

}  // namespace home_ui
