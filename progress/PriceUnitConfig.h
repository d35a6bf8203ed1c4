#pragma once
// Price units of the armory.
class PriceUnitConfig {
 public:
  float fUnitPriceGem_Damage = 0;   // no rule reads it
  float fUnitPriceGem_Defense = 0;  // gems per defense point of the next level
};
