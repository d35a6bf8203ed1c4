#include "art/Painter.h"

namespace art {

void RegisterHudArt() {}

}  // namespace art
