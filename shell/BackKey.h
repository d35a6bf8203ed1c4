#pragma once
// Esc (and the phone's back key) as a player expects: it closes the popup on top, or
// pauses a running battle. Screens with a back action of their own (the map's home
// button) handle the key themselves when no popup is up; this runs after them.
#include "core/Engine.h"

class BackKey : public Component {
 public:
  void OnEnable() override;

 private:
  Routine IeWatch();
  void Back();
};
