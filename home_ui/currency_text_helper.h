#pragma once
// CurrencyTextHelper: counts of coins, diamonds and goods as the home shows them: below 10000 the
// plain number, then thousands ("10K", "15.5K") and millions ("2.5M") with at most one decimal.
#include <string>

namespace home_ui {

class CurrencyTextHelper {
 public:
  static std::string HandleCurrency(double value);
};

}  // namespace home_ui
