// picture_scale.h -- shrinks an RGBA picture by area averaging; for the window and desktop icons.
#pragma once

#include "platform/common/png_decode.h"

// The picture scaled to fit in side x side, keeping its proportions (never enlarged).
Picture shrinkToFit(const Picture& source, int side);
// The picture centred on a transparent square of side x side (shrunk first if too big).
Picture centreOnSquare(const Picture& source, int side);
