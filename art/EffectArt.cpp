#include "art/Painter.h"

namespace art {

void RegisterEffectArt() {}

}  // namespace art
