#include "art/Painter.h"

namespace art {

void RegisterBackgroundArt() {}

}  // namespace art
