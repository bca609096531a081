#pragma once
// IntegratedPropertyData: the flat health and attack a normal run starts with, the sum of the
// selected hero's share and the worn equipment's share.
namespace home {

struct IntegratedPropertyData {
  int HealthToneUp = 0;  // added to the hero's base maximum health
  int AttackToneUp = 0;  // the run's outer attack

  IntegratedPropertyData operator+(const IntegratedPropertyData& other) const {
    return {HealthToneUp + other.HealthToneUp, AttackToneUp + other.AttackToneUp};
  }
  bool operator==(const IntegratedPropertyData&) const = default;
};

}  // namespace home
