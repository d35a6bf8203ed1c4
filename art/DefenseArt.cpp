#include "art/Painter.h"

namespace art {

void RegisterDefenseArt() {}

}  // namespace art
