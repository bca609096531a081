#pragma once
// CurrencyTextHelper: currency amounts as the home shows them: up to 9999 in full, then thousands
// ("10K", "15.5K") and millions ("2.5M") with at most one decimal.
#include <string>

namespace home_ui {

class CurrencyTextHelper {
 public:
  static std::string HandleCurrency(int value);
};

}  // namespace home_ui
