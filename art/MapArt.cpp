// The level map: boards, level buttons, difficulty popup, and the daily check-in.
#include "art/Symbols.h"

namespace art {

void RegisterMapArt() {}

}  // namespace art
