// sheets.h -- review sheets: all pictures with their ids, and per-language mock-ups of the dialogs.
#pragma once

#include "paint.h"

#include <map>
#include <memory>
#include <string>

namespace art_words {

using PictureSet = std::map<int, std::unique_ptr<Canvas>>;

void writeContactSheet(const PictureSet& pictures, const std::string& path);
// One image per language: the five panels as the game composes them, with stand-ins for the
// pictures drawn by others (close button, digits, arrows, flags...) at their exact places.
void writeMockups(const PictureSet& pictures, const std::string& docsDir);

}  // namespace art_words
