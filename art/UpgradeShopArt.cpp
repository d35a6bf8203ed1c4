// The upgrade board, the gem shop, free gems and video-reward gifts.
#include "art/Symbols.h"

namespace art {

void RegisterUpgradeShopArt() {}

}  // namespace art
