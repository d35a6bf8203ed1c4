// The armory: gun, defense and support panels and their buttons.
#include "art/Symbols.h"

namespace art {

void RegisterArmoryArt() {}

}  // namespace art
