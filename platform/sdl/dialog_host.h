// dialog_host.h -- what a dialog that holds the frame loop uses of the window: the window itself
// (to lie over it, lowered from the top meanwhile), the events taken while it is up, and the
// pointer, freed for the dialog and taken back after.
#pragma once

#include "platform/sdl/input.h"
#include "platform/sdl/screen.h"
