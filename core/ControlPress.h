#pragma once
// A key or a pad button that stands for a control on screen presses it as a tap on it
// would: the control's own handler runs, and while it does the tutorial's gate looks
// at the control's place instead of the pointer's, so a step refuses the key as it
// refuses a tap there. A control on a hidden page of its panel still answers (the
// keys for the guns work with the supports on show); one switched off itself or shut
// does not. True when the control was pressed.
#include "core/Engine.h"

bool PressLikeATap(Button* control);
