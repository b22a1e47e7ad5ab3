// state_fields.cpp -- the name table of every field of the game state.
#include "core/state_fields.h"

#include <cstdint>
#include <type_traits>

#include "core/game_state.h"

namespace {

// Turns a member's declared type into its FieldType tag while compiling. Array bounds and const
// are stripped first, so int8_t[5] and const int8_t both give I8.
template <typename T>
constexpr FieldType typeOf() {
    using E = std::remove_cv_t<std::remove_all_extents_t<T>>;
    // The match is exact, so bool, plain char or an enum fits no branch. The closing assert
    // depends on E and therefore fires only when such a type reaches it, which stops the build
    // instead of giving a wrong tag.
    if constexpr (std::is_same_v<E, int8_t>) return FieldType::I8;
    else if constexpr (std::is_same_v<E, uint8_t>) return FieldType::U8;
    else if constexpr (std::is_same_v<E, int16_t>) return FieldType::I16;
    else if constexpr (std::is_same_v<E, uint16_t>) return FieldType::U16;
    else if constexpr (std::is_same_v<E, int32_t>) return FieldType::I32;
    else if constexpr (std::is_same_v<E, uint32_t>) return FieldType::U32;
    else if constexpr (std::is_same_v<E, float>) return FieldType::F32;
    else static_assert(sizeof(E) == 0, "field type without a name");
}

// Name, offset and tag all come from the one member name, so they cannot disagree. Extent 0 marks
// a single value.
#define SCALAR(f) FieldInfo{#f, offsetof(GameState, f), typeOf<decltype(GameState::f)>(), 0}
// extent_v gives the first dimension only, so a member listed this way has to be one-dimensional
// for its size to come out right.
#define ARRAY(f) \
    FieldInfo{#f, offsetof(GameState, f), typeOf<decltype(GameState::f)>(), \
              static_cast<int>(std::extent_v<decltype(GameState::f)>)}
// A Board is a class, which typeOf would reject, so tag and length are set by hand. This relies on
// its cells being boardCells int8_t values laid out from the start of the object.
#define BOARD(f) FieldInfo{#f, offsetof(GameState, f), FieldType::I8, boardCells}
// Extent 0 does not mean one character here: fieldSize recognises the Text tag before it looks at
// the extent.
#define TEXT(f) FieldInfo{#f, offsetof(GameState, f), FieldType::Text, 0}
// The offset is unused; the non-null pointer is what tells the accessors to leave GameState aside.
// The value must be an object with static storage, because the table keeps its address.
#define CONSTANT(name, value) FieldInfo{#name, 0, typeOf<decltype(value)>(), 0, &value}

// The screen and the board have a fixed size, and are no fields; scripts read them by these names
// all the same (get windowWidth), as read-only constants.
constexpr uint16_t windowWidth = screenWidth;
constexpr uint16_t windowHeight = screenHeight;
// The type declared here decides the tag a reader sees: I8 for these two, U16 for the window
// sizes.
constexpr int8_t boardColumns = playColumns;
constexpr int8_t boardRows = playRows;

// A member can be found by name only if it has a row here, and its spelling in GameState is the
// name scripts use, so renaming a member renames it for them too.
const FieldInfo fields[] = {
    BOARD(playBoard),
    BOARD(memoryBoard),
    BOARD(editorBoard),
    ARRAY(history),
    ARRAY(dialogState),
    ARRAY(solvedClassic),
    ARRAY(solvedQuarvex),
    ARRAY(timeBonusClassic),
    ARRAY(timeBonusQuarvex),
    ARRAY(editorTool),
    ARRAY(languageFlags),
    ARRAY(flagIntensity),
    CONSTANT(windowWidth, windowWidth),
    CONSTANT(windowHeight, windowHeight),
    CONSTANT(boardColumns, boardColumns),
    CONSTANT(boardRows, boardRows),
    SCALAR(levelSet),
    SCALAR(levelNumber),
    SCALAR(levelCount),
    SCALAR(levelValue),
    SCALAR(difficulty),
    SCALAR(difficultyBarWidth),
    SCALAR(enteredFromLevelSelect),
    SCALAR(deadlockReported),
    SCALAR(solvedCount),
    SCALAR(playerColumn),
    SCALAR(playerRow),
    SCALAR(playerPixelX),
    SCALAR(playerPixelY),
    SCALAR(facing),
    SCALAR(moveDirection),
    SCALAR(stepPixels),
    SCALAR(stepFrames),
    SCALAR(stepFramesLeft),
    SCALAR(walkFrameRight),
    SCALAR(walkFrameLeft),
    SCALAR(walkFrameUp),
    SCALAR(walkFrameDown),
    SCALAR(pushedBox),
    SCALAR(pushedBoxPixelX),
    SCALAR(pushedBoxPixelY),
    SCALAR(playerCellCode),
    SCALAR(stepsSincePenalty),
    SCALAR(score),
    SCALAR(shownScore),
    SCALAR(historyCursor),
    SCALAR(historyTop),
    SCALAR(historyRestartPending),
    SCALAR(memoryState),
    SCALAR(memoryDelay),
    SCALAR(memoryColumn),
    SCALAR(memoryRow),
    SCALAR(memoryFacing),
    SCALAR(memoryCellCode),
    SCALAR(undoPressed),
    SCALAR(undoDelay),
    SCALAR(redoPressed),
    SCALAR(redoDelay),
    SCALAR(boardFade),
    SCALAR(unsolvedMarkerX),
    SCALAR(unsolvedMarkerSlide),
    SCALAR(gridOpacity),
    SCALAR(gridFading),
    SCALAR(editorPlaytesting),
    SCALAR(clearRed),
    SCALAR(clearGreen),
    SCALAR(clearBlue),
    SCALAR(backgroundVariant),
    SCALAR(panelX),
    SCALAR(panelHomeX),
    SCALAR(panelFastStep),
    SCALAR(panelSlowStep),
    SCALAR(dimLevel),
    SCALAR(unsolvableAnswer),
    SCALAR(quitAnswer),
    SCALAR(levelSelectDismissed),
    SCALAR(setLeftPressed),
    SCALAR(setRightPressed),
    SCALAR(levelLeftPressed),
    SCALAR(levelRightPressed),
    SCALAR(speedLeftPressed),
    SCALAR(speedRightPressed),
    SCALAR(themeLeftPressed),
    SCALAR(themeRightPressed),
    SCALAR(characterLeftPressed),
    SCALAR(characterRightPressed),
    SCALAR(flagBright),
    SCALAR(flagDim),
    SCALAR(speed),
    SCALAR(colourTheme),
    SCALAR(character),
    SCALAR(soundOn),
    SCALAR(mouseX),
    SCALAR(mouseY),
    SCALAR(hoverPulse),
    SCALAR(hoverPulseFalling),
    SCALAR(randomLevelPressed),
    SCALAR(randomLevelDelay),
    SCALAR(soundButtonPressed),
    SCALAR(soundButtonDelay),
    SCALAR(speedRepeat),
    SCALAR(themeRepeat),
    SCALAR(characterRepeat),
    SCALAR(setRepeat),
    SCALAR(levelRepeat),
    SCALAR(teleportEffectActive),
    SCALAR(teleportFrame),
    SCALAR(teleportFrameTimer),
    SCALAR(teleportAlpha),
    SCALAR(restartKeyHeld),
    SCALAR(copyKeyHeld),
    SCALAR(pasteKeyHeld),
    SCALAR(fullscreenKeyHeld),
    SCALAR(fullscreen),
    SCALAR(historyKeysHeld),
    SCALAR(historyKeyActive),
    SCALAR(historyKeyRequest),
    SCALAR(newLevelPending),
    SCALAR(newLevelDelay),
    TEXT(customFilePath),
    SCALAR(customFileAccepted),
    SCALAR(scoreOffsetX),
    SCALAR(scoreY),
    SCALAR(buttonRowShift),
    SCALAR(ended),
    SCALAR(restartPending),
    SCALAR(frames),
    SCALAR(presentations),
};

}  // namespace

// The span views the static table, so it stays valid after the call.
std::span<const FieldInfo> stateFields() { return fields; }

// Returns the raw bytes in the machine's own order; the caller interprets them by f.type and
// fieldSize. The pointer leads into g and lasts as long as g does, except for a constant, whose
// storage is the same for every state.
const unsigned char* fieldBytes(const GameState& g, const FieldInfo& f) {
    if (f.constant != nullptr) return static_cast<const unsigned char*>(f.constant);
    return reinterpret_cast<const unsigned char*>(&g) + f.offset;
}

// Null means the field is read-only, so callers must test the result before writing.
unsigned char* writableFieldBytes(GameState& g, const FieldInfo& f) {
    if (f.constant != nullptr) return nullptr;
    return reinterpret_cast<unsigned char*>(&g) + f.offset;
}

size_t elementSize(FieldType t) {
    switch (t) {
        case FieldType::I8: case FieldType::U8: case FieldType::Text: return 1;
        case FieldType::I16: case FieldType::U16: return 2;
        case FieldType::I32: case FieldType::U32: case FieldType::F32: return 4;
    }
    // Reached only by a value that is none of the enumerators.
    return 1;
}

// Size in bytes of the whole field. An extent of 0 counts as one element: windowWidth is U16 with
// extent 0, so 2 * 1 = 2 bytes.
size_t fieldSize(const FieldInfo& f) {
    // This is the full buffer, not the length of the text in it. A second text member of another
    // size would need its own size here.
    if (f.type == FieldType::Text) return sizeof(GameState::customFilePath);  // the one text field
    return elementSize(f.type) * static_cast<size_t>(f.extent == 0 ? 1 : f.extent);
}

// Exact, case-sensitive search from the top of the table; an unknown name gives null. The result
// points into the static table, so it may be kept.
const FieldInfo* findStateField(std::string_view name) {
    for (const FieldInfo& f : fields)
        if (name == f.name) return &f;
    return nullptr;
}
