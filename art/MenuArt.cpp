// The menu scene and the small popups (settings, note, rating, about).
#include "art/Symbols.h"

namespace art {

void RegisterMenuArt() {}

}  // namespace art
