// state_fields.h -- the fields of the game state by name, for the simulator's get and set.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

enum class FieldType { I8, U8, I16, U16, I32, U32, F32, Text };

struct FieldInfo {
    const char* name;
    size_t offset;   // byte offset in GameState
    FieldType type;  // element type
    int extent;      // 0 for a scalar, else the number of elements
};

std::span<const FieldInfo> stateFields();
const FieldInfo* findStateField(std::string_view name);
