// The publisher panel: sign-in, lucky draw and stamina.
#include "art/Symbols.h"

namespace art {

void RegisterPublisherArt() {}

}  // namespace art
