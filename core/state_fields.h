// state_fields.h -- the fields of the game state by name, for the simulator's get and set.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

enum class FieldType { I8, U8, I16, U16, I32, U32, F32, Text };

struct GameState;

struct FieldInfo {
    const char* name;
    size_t offset;   // byte offset in GameState
    FieldType type;  // element type
    int extent;      // 0 for a scalar, else the number of elements
    const void* constant = nullptr;  // a constant of the game shown under a field name (read-only)
};

std::span<const FieldInfo> stateFields();
const FieldInfo* findStateField(std::string_view name);

// Where a field's value is: in the state, or the constant's own bytes.
const unsigned char* fieldBytes(const GameState& g, const FieldInfo& f);
// The same for writing; null for a constant.
unsigned char* writableFieldBytes(GameState& g, const FieldInfo& f);

// The bytes of one element of a field of type t (a text's characters: one each).
size_t elementSize(FieldType t);
// The bytes a field's value takes: all its elements, a text's whole buffer.
size_t fieldSize(const FieldInfo& f);
