#pragma once
// The publisher's panel on its own canvas, kept for the whole run: a hub with the
// coin and stamina counters, the sign-in calendar, the lucky-draw wheel and the
// stamina shop (AdMore finds them by name), plus a gift button on the menu that
// asks the host to show the panel. The panel starts hidden.
#include "core/Engine.h"

class AdMore;

// The existing panel, or a new one (template "Host/AdMore").
AdMore* CreateAdMore(World& world);

// Shows the menu's gift button while the menu is plain to see (no popup, no scene
// change, the panel closed) and hides it everywhere else.
class AdMoreLauncher : public Component {
 public:
  Button* buOpen = nullptr;
  Transform* panel = nullptr;
  void Start() override;
  void Update() override;
  void SetButton(Button* button);
};

// Esc closes the topmost open box of the panel, and then the panel; a prize waiting
// to be claimed is not thrown away.
class AdMoreBackKey : public Component {
 public:
  Transform* panel = nullptr;
  void Update() override;
  void Back();
};
