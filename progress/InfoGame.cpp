/*
 * Looks up the logo sprite by name, unless one is already set.
 */
#include "progress/InfoGame.h"

void InfoGame::ResolveReferences() {
  if (!sprLogoPNG && !refs.logo.empty()) sprLogoPNG = engine::SpriteAtlas::Find(refs.logo);
}
