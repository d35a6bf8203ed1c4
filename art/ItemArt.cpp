#include "art/Painter.h"

namespace art {

void RegisterItemArt() {}

}  // namespace art
