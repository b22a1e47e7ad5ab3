// level_notation.h -- a file in the plain-text level notation opened as the editor's design.
#pragma once

#include <string>

#include "core/game_state.h"
#include "levelformat/notation.h"

// Reads the file at path through the platform's text files and, when it is one level or a
// collection in the notation (see notationDesign), puts its design into design. False when it
// is not: design is left as it was.
bool readNotationDesign(const std::string& path, Board& design);
