#include "art/Painter.h"

namespace art {

void RegisterIconArt() {}

}  // namespace art
