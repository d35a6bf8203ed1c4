#pragma once
// Builder pieces shared by the menu and the small popups.
#include <string>

#include "core/Engine.h"
#include "core/UiKit.h"

namespace MenuKit {

// A button with a picture (child "Icon") on its left and the label beside it.
Button* AddIconButton(Transform* parent, std::string name, std::string label, const char* icon, Vector2 pos,
                      UiKit::Tone tone, Vector2 size);

}  // namespace MenuKit
