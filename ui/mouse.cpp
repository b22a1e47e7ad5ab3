// mouse.cpp -- the mouse phase (being written).
#include "ui/mouse.h"

#include "platform/platform.h"

void handleMouse(GameState& g) {
    platform::snapshotMouse();
    g.mouseX = static_cast<uint16_t>(platform::pointerX());
    g.mouseY = static_cast<uint16_t>(platform::pointerY());
}
