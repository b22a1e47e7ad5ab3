// state_fields_test.cpp -- the simulator's field table against the state record: every field of
// GameState is in it, with its type and size, and every byte of the record that is not padding
// lies in one of its fields (the trace record's digest of the whole state reads the table).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/state_fields.h"

namespace {

// A field of the record as core/game_state.h declares it.
struct Declared {
    std::string type, name;
    size_t count;  // elements: 1 for a scalar, else the product of its extents
};

// Every field of struct GameState, in order: one declaration a line ("type name[N];  // ...").
std::vector<Declared> declaredFields() {
    std::ifstream in(std::string(QUARVEX_SOURCE_DIR) + "/core/game_state.h");
    const std::map<std::string, size_t> constants = {{"historySlots", historySlots}, {"boardCells", boardCells}};
    // A field at the record's own indentation (not a line of a member function's body).
    const std::regex field(R"(^    ([A-Za-z_][\w:]*)\s+([A-Za-z_]\w*)((?:\s*\[[^\]]+\])*)\s*;.*)");
    const std::regex extent(R"(\[\s*([^\]]+?)\s*\])");
    std::vector<Declared> fields;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("struct GameState {")) inside = true;
        else if (inside && line.starts_with("};")) break;
        std::smatch m;
        if (!inside || !line.starts_with("    ") || line[4] == ' ' || line[4] == '/' || line[4] == '}' ||
            line.substr(0, line.find("//")).find('(') != std::string::npos)
            continue;
        if (!std::regex_match(line, m, field)) {
            ADD_FAILURE() << "not one field a line: " << line;
            continue;
        }
        Declared d{m[1], m[2], 1};
        const std::string extents = m[3];
        for (auto e = std::sregex_iterator(extents.begin(), extents.end(), extent); e != std::sregex_iterator(); ++e) {
            // N, or a product of N and named constants ("historySlots * boardCells").
            size_t n = 1;
            std::smatch factor;
            std::string rest = (*e)[1];
            const std::regex term(R"(^\s*(\w+)\s*\*?)");
            while (std::regex_search(rest, factor, term) && !factor[1].str().empty()) {
                const std::string t = factor[1];
                n *= std::isdigit(static_cast<unsigned char>(t[0])) ? std::stoul(t) : constants.at(t);
                rest = factor.suffix();
            }
            d.count *= n;
        }
        fields.push_back(d);
    }
    return fields;
}

TEST(StateFields, NameEveryFieldOfTheRecordWithItsTypeAndSize) {
    const std::vector<Declared> declared = declaredFields();
    ASSERT_GT(declared.size(), 100u);
    const std::map<std::string, FieldType> types = {
        {"int8_t", FieldType::I8},   {"uint8_t", FieldType::U8},   {"int16_t", FieldType::I16},
        {"uint16_t", FieldType::U16}, {"int32_t", FieldType::I32}, {"uint32_t", FieldType::U32},
        {"float", FieldType::F32},   {"char", FieldType::Text},    {"Board", FieldType::I8}};
    for (const Declared& d : declared) {
        SCOPED_TRACE(d.name);
        const FieldInfo* f = findStateField(d.name);
        ASSERT_NE(f, nullptr) << "a field of GameState without a line in core/state_fields.cpp";
        ASSERT_EQ(f->constant, nullptr);
        ASSERT_TRUE(types.count(d.type)) << "a field type the table cannot name: " << d.type;
        EXPECT_EQ(f->type, types.at(d.type));
        const size_t count = d.type == "Board" ? static_cast<size_t>(boardCells) : d.count;
        if (f->type != FieldType::Text) {
            EXPECT_EQ(static_cast<size_t>(std::max(f->extent, 1)), count);
        }
    }
    // And the table names nothing else, but the constants.
    size_t named = 0;
    for (const FieldInfo& f : stateFields()) named += f.constant == nullptr;
    EXPECT_EQ(named, declared.size());
}

// The bytes the table's fields cover, in order of their offsets, leave only the gaps that the
// alignment of the next field (or of the record, at its end) makes: padding.
TEST(StateFields, CoverEveryByteOfTheRecordButPadding) {
    struct Span {
        size_t offset, size, align;
        bool operator<(const Span& o) const { return offset < o.offset; }
    };
    std::vector<Span> spans;
    for (const FieldInfo& f : stateFields()) {
        if (f.constant == nullptr) {
            spans.push_back({f.offset, fieldSize(f), elementSize(f.type)});
        }
    }
    std::sort(spans.begin(), spans.end());
    size_t end = 0;
    for (const auto& [offset, size, align] : spans) {
        SCOPED_TRACE("the field at byte " + std::to_string(offset));
        ASSERT_GE(offset, end) << "two fields share bytes";
        // A gap before a field is padding only if it is shorter than the field's alignment and
        // ends where that alignment puts the field.
        const size_t aligned = (end + align - 1) / align * align;
        EXPECT_EQ(offset, aligned) << "bytes " << end << ".." << offset << " belong to no field";
        end = offset + size;
    }
    const size_t tail = (end + alignof(GameState) - 1) / alignof(GameState) * alignof(GameState);
    EXPECT_EQ(sizeof(GameState), tail) << "bytes after the last field belong to no field";
}

}  // namespace
