#pragma once
// A gem pack of the shop (and the free-gem offer).
#include <string>

#include "core/TheEnumManager.h"

class ShopData {
 public:
  TheEnumManager::KIND_OF_IAP eKindOfIap = TheEnumManager::KIND_OF_IAP::pack_1;
  std::string strProductName;
  std::string strIdOfStore;
  float fPriceDollar = 0;
  int iValueToAdd = 0;
  int iPrecentSale = 0;
};
