/*
 * Builds the storage keys of the shop's buy counters: one constructor puts today's date into the
 * key, the other a fixed word, and that alone decides whether a count starts afresh each day.
 */
#include "home/commodity_data.h"

#include <chrono>
#include <cstdio>

#include "framework/data_formater.h"

namespace home {

std::string ToString(TreasureType type) {
  switch (type) {
    case TreasureType::Normal: return "Normal";
    case TreasureType::Silver: return "Silver";
    case TreasureType::Golden: return "Golden";
    case TreasureType::Fragment: return "Fragment";
    case TreasureType::FragmentTen: return "FragmentTen";
  }
  // A value outside the enum comes out as its number.
  return std::to_string(static_cast<int>(type));
}

std::string CommodityData::TodayKey() {
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(framework::DataFormater::Now())};
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

CommodityData::CommodityData(int id) : ID(id) {
  // The day is fixed when the offer is built: a record made before midnight goes on counting under
  // the old date until it is rebuilt.
  IsBuyTimes = std::make_shared<framework::PersistenceData<int>>(
      "IsBuy_" + std::to_string(id) + "_" + TodayKey() + "_number", 0);
}

CommodityData::CommodityData(StoreType, int id) {
  IsBuyTimes = std::make_shared<framework::PersistenceData<int>>("IsBuy_" + std::to_string(id) + "_Diamond_number", 0);
}

}  // namespace home
