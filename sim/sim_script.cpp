// sim_script.cpp -- parses and runs the simulator's commands (seed, start, input, frame, get, ...).
#include "sim/sim_script.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <vector>

#include "game/game.h"
#include "core/game_state.h"
#include "core/level.h"
#include "core/state_fields.h"
#include "platform/sim/sim_platform.h"
#include "sim/float_text.h"

namespace {

// Carries the reason a command was refused. The helpers below throw it from any depth, and runLine
// catches it in one place, adds the line number and prints the error. A helper can therefore
// return a plain value, and its caller needs no check of its own.
struct ScriptError {
    std::string reason;
};

// Splits at any run of white space, so a blank line gives an empty list, which runLine tests
// before it looks at words[0]. The spacing between words is lost here; commands whose argument may
// hold blanks go back to the raw line.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// The text after the first n words of a line (a path may hold blanks).
std::string restAfterWords(const std::string& line, int n) {
    // Each pass skips the blanks before a word and then the word itself. With n = 2, "answer save
    // my file.txt " gives "my file.txt": blanks inside are kept, those at both ends dropped. A
    // line of n words or fewer gives an empty string.
    size_t i = 0;
    for (int k = 0; k < n; ++k) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    }
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t end = line.size();
    while (end > i && (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '\r')) --end;
    return line.substr(i, end - i);
}

// The whole text must be a number: trailing characters, an empty text or a value beyond long long
// all throw. from_chars accepts no plus sign, so a leading one is stepped over first.
long long parseInteger(const std::string& text) {
    long long v = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || ptr != last) throw ScriptError{"malformed number '" + text + "'"};
    return v;
}

// Takes digits only. from_chars reads no minus sign into an unsigned type and no plus sign at all,
// so "-1" is refused instead of wrapping to a huge count or seed.
unsigned long long parseUnsigned(const std::string& text) {
    unsigned long long v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size())
        throw ScriptError{"malformed number '" + text + "'"};
    return v;
}

float parseFloat(const std::string& text) {
    const std::optional<float> v = float_text::parse(text);
    if (!v) throw ScriptError{"malformed number '" + text + "'"};
    return *v;
}

// A field reference: NAME or NAME[I].
struct FieldRef {
    // Not null in a reference that resolveField returned, which also has checked the index against
    // the field's extent; formatField and setField rely on both and check neither again.
    const FieldInfo* field;
    int index;  // -1 for a scalar
};

// Turns a name with an optional index into a checked reference. For "grid[3]" the bracket is at 4
// and the size is 7, so the name is the first 4 characters and the index is the 7 - 4 - 2 = 1
// character from position 5. An empty index, as in "grid[]", fails in parseInteger.
FieldRef resolveField(const std::string& text) {
    std::string name = text;
    int index = -1;
    const size_t open = text.find('[');
    if (open != std::string::npos) {
        if (text.back() != ']') throw ScriptError{"malformed field '" + text + "'"};
        name = text.substr(0, open);
        const long long i = parseInteger(text.substr(open + 1, text.size() - open - 2));
        // Checked before the cast: 4294967296 would otherwise narrow to 0 and quietly name the
        // first element. A negative index must stop here too, since -1 means "no index given"
        // further down.
        if (i < 0 || i > std::numeric_limits<int>::max()) throw ScriptError{"index out of range in '" + text + "'"};
        index = static_cast<int>(i);
    }
    const FieldInfo* f = findStateField(name);
    if (f == nullptr) throw ScriptError{"unknown field '" + name + "'"};
    // An extent of 0 marks a scalar. A scalar must come without an index and an array with one, so
    // a whole array can be neither read nor set by its bare name.
    if (f->extent == 0 && index >= 0) throw ScriptError{"'" + name + "' is not an array"};
    if (f->extent > 0 && index < 0) throw ScriptError{"'" + name + "' needs an index"};
    if (f->extent > 0 && index >= f->extent) throw ScriptError{"index out of range in '" + text + "'"};
    return {f, index};
}

// Copies the bytes out instead of casting the pointer, which keeps the read valid whatever the
// alignment of p and the type of the object behind it.
template <typename T>
T readAt(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The text form of one field or element, as get prints it and as setField compares constants. The
// byte offset is the index times the element size, so element 3 of an I16 array starts 6 bytes in.
std::string formatField(const GameState& g, const FieldRef& ref) {
    const unsigned char* base = fieldBytes(g, *ref.field) +
                                (ref.index < 0 ? 0 : static_cast<size_t>(ref.index) * elementSize(ref.field->type));
    switch (ref.field->type) {
        case FieldType::I8: return std::to_string(readAt<int8_t>(base));
        case FieldType::U8: return std::to_string(readAt<uint8_t>(base));
        case FieldType::I16: return std::to_string(readAt<int16_t>(base));
        case FieldType::U16: return std::to_string(readAt<uint16_t>(base));
        case FieldType::I32: return std::to_string(readAt<int32_t>(base));
        case FieldType::U32: return std::to_string(readAt<uint32_t>(base));
        // The shortest text that reads back as the same float, so a value printed by get can be
        // given to set without changing a bit of an ordinary number.
        case FieldType::F32: return float_text::text(readAt<float>(base));
        case FieldType::Text: {
            const char* text = reinterpret_cast<const char*>(base);
            // The length is bounded by the buffer, so a text that fills it without a closing zero
            // does not run on into the bytes behind it.
            return std::string(text, strnlen(text, sizeof(GameState::customFilePath)));
        }
    }
    return {};
}

// Stores v as a T only when it fits: 300 for a uint8_t throws instead of becoming 44. The original
// text is passed along for the message alone. Every T used here, uint32_t included, has limits
// that fit in long long, so the comparison itself cannot wrap.
template <typename T>
void writeInteger(unsigned char* p, long long v, const std::string& text) {
    if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
        v > static_cast<long long>(std::numeric_limits<T>::max()))
        throw ScriptError{"value out of range '" + text + "'"};
    const T t = static_cast<T>(v);
    std::memcpy(p, &t, sizeof t);
}

// Parses and checks the value before it writes, so a refused value leaves the field as it was. A
// field without writable bytes is compared after parsing, which lets "+5" match a constant 5.
void setField(GameState& g, const FieldRef& ref, const std::string& value) {
    unsigned char* field = writableFieldBytes(g, *ref.field);
    if (field == nullptr) {
        // The screen and board sizes are constants now: setting them to their value is all there is.
        if (std::to_string(parseInteger(value)) == formatField(g, ref)) return;
        throw ScriptError{"'" + std::string(ref.field->name) + "' is a constant of the game (" + formatField(g, ref) + ")"};
    }
    unsigned char* base = field + (ref.index < 0 ? 0 : static_cast<size_t>(ref.index) * elementSize(ref.field->type));
    switch (ref.field->type) {
        case FieldType::I8: writeInteger<int8_t>(base, parseInteger(value), value); break;
        case FieldType::U8: writeInteger<uint8_t>(base, parseInteger(value), value); break;
        case FieldType::I16: writeInteger<int16_t>(base, parseInteger(value), value); break;
        case FieldType::U16: writeInteger<uint16_t>(base, parseInteger(value), value); break;
        case FieldType::I32: writeInteger<int32_t>(base, parseInteger(value), value); break;
        case FieldType::U32: writeInteger<uint32_t>(base, parseInteger(value), value); break;
        case FieldType::F32: {
            const float f = parseFloat(value);
            std::memcpy(base, &f, sizeof f);
            break;
        }
        case FieldType::Text: {
            // A text as long as the buffer is refused too, which leaves room for at least one
            // closing zero.
            if (value.size() >= sizeof(GameState::customFilePath)) throw ScriptError{"text too long"};
            // Clears the whole buffer first; otherwise a shorter text would be followed by the
            // tail of the longer one it replaces.
            std::memset(base, 0, sizeof(GameState::customFilePath));
            std::memcpy(base, value.data(), value.size());
            break;
        }
    }
}

// Returns the board inside the state itself, not a copy, so the cell command's assignment changes
// the running game.
Board& boardByName(GameState& g, const std::string& name) {
    if (name == "playBoard") return g.playBoard;
    if (name == "memoryBoard") return g.memoryBoard;
    if (name == "editorBoard") return g.editorBoard;
    throw ScriptError{"unknown board '" + name + "'"};
}

// Names are matched exactly and in lower case; "Left" is an unknown key.
int keyCodeByName(const std::string& name) {
    static constexpr struct { const char* name; int code; } keys[] = {
        {"left", KeyLeft}, {"right", KeyRight}, {"up", KeyUp},
        {"down", KeyDown}, {"escape", KeyEscape}, {"enter", KeyEnter},
        // The keyboard shortcuts beyond the six game keys.
        {"z", KeyZ}, {"y", KeyY}, {"m", KeyM}, {"r", KeyR}, {"c", KeyC}, {"v", KeyV},
        {"backspace", KeyBackspace}, {"ctrl", KeyControl}, {"shift", KeyShift}, {"alt", KeyAlt},
        {"f11", KeyF11}, {"n", KeyN}, {"tab", KeyTab}, {"pageup", KeyPageUp}, {"pagedown", KeyPageDown},
    };
    for (const auto& k : keys)
        if (name == k.name) return k.code;
    throw ScriptError{"unknown key '" + name + "'"};
}

// The text of a clipboard line: a backslash and n is a line break, two backslashes are one; any
// other backslash is a fault.
std::string unescapedText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out.push_back(text[i]);
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == 'n') out.push_back('\n');
        else if (i + 1 < text.size() && text[i + 1] == '\\') out.push_back('\\');
        else throw ScriptError{"a backslash in the text is written \\\\, a line break \\n"};
        // Steps over the second character of the pair, so that it is not read again as text or as
        // the start of another escape. Two backslashes followed by n thus give one backslash and
        // the letter n, not a line break.
        ++i;
    }
    return out;
}

// The inverse of unescapedText: a clipboard of several lines is printed as one output line, and
// feeding that text back through "clipboard set" restores it.
std::string escapedText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\\') out += "\\\\";
        else out.push_back(c);
    }
    return out;
}

bool parseUpDown(const std::string& word) {
    if (word == "down") return true;
    if (word == "up") return false;
    throw ScriptError{"expected down or up, not '" + word + "'"};
}

// The count n includes the command word itself, hence n - 1 in the message. The list must not be
// empty, since words[0] is quoted.
void expectWords(const std::vector<std::string>& words, size_t n) {
    if (words.size() != n) throw ScriptError{"'" + words[0] + "' takes " + std::to_string(n - 1) + " argument(s)"};
}

// The play area's cells a row a line, as `board` and `history` print them.
template <typename CellValue>
void printPlayArea(std::ostream& out, CellValue cellValue) {
    // Rows and columns count from 1, and cellValue takes the column before the row. Cells with
    // index 0 are not printed, though the cell command can write them.
    for (int r = 1; r <= playRows; ++r) {
        for (int c = 1; c <= playColumns; ++c) out << (c > 1 ? " " : "") << cellValue(c, r);
        out << "\n";
    }
}

}  // namespace

SimSession::SimSession(std::ostream& out, std::ostream& err)
    : out_(out), err_(err), game_(std::make_unique<GameState>()) {  // zero-filled
    // The platform's notices go to the same stream as the command replies, so the two appear in
    // the order they were written.
    sim::setNoticeStream(&out_);
}

SimSession::~SimSession() = default;

GameState& SimSession::state() { return *game_; }

// Runs one line and returns false when it was refused, after reporting it. Blank lines and lines
// whose first word starts with # succeed without effect. Changes made by earlier lines stay in
// place after an error.
bool SimSession::runLine(const std::string& rawLine, int lineNumber) {
    std::string line = rawLine;
    // runStream splits at LF alone, so a CR LF line arrives with its CR. It has to go here because
    // "clipboard set" takes the rest of the raw line and would otherwise keep it as text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> words = splitWords(line);
    if (words.empty() || words[0][0] == '#') return true;
    const std::string& command = words[0];
    GameState& g = *game_;
    try {
        // A NUL would print as nothing in the message about the word that holds it.
        const size_t nul = line.find('\0');
        if (nul != std::string::npos)
            throw ScriptError{"NUL byte in the line, at column " + std::to_string(nul + 1) + "; a script is text"};
        if (command == "seed") {
            expectWords(words, 2);
            // Only remembered here; it reaches the platform at the next start, and a game already
            // running is not affected.
            seed_ = parseUnsigned(words[1]);
            return true;
        }
        if (command == "start") {
            expectWords(words, 1);
            // The platform is reset with the seed before the game's start-up code runs, so
            // start-up already works on the fresh platform. A later start goes through the same
            // steps on the same GameState object.
            sim::resetPlatform(seed_);
            startUp(g);
            startPresentation(g);
            started_ = true;
            return true;
        }
        // Only seed and start pass before this point. Any other word, even an unknown one, gets
        // this message until a start has succeeded.
        if (!started_) throw ScriptError{"'" + command + "' before the first start"};

        if (command == "load") {
            expectWords(words, 1);
            // The game's own callers keep the number of a built-in level in range; so does this.
            const bool builtin = g.levelSet == ClassicSet || g.levelSet == QuarvexSet;
            if (builtin && (g.levelNumber < 1 || g.levelNumber > levelsPerSet))
                throw ScriptError{"levelNumber " + std::to_string(g.levelNumber) + " is out of range 1.." +
                                  std::to_string(levelsPerSet) + " of set " + std::to_string(g.levelSet)};
            loadLevel(g);
        } else if (command == "key") {
            expectWords(words, 3);
            sim::setKey(keyCodeByName(words[1]), parseUpDown(words[2]));
        } else if (command == "mouse") {
            expectWords(words, 3);
            const long long x = parseInteger(words[1]), y = parseInteger(words[2]);
            // Both upper limits are exclusive, and the test runs on the long long values, so the
            // casts to int below cannot lose anything.
            if (x < 0 || x >= screenWidth || y < 0 || y >= screenHeight)
                throw ScriptError{"pointer outside the " + std::to_string(screenWidth) + " x " +
                                  std::to_string(screenHeight) + " screen"};
            sim::setPointer(static_cast<int>(x), static_cast<int>(y));
        } else if (command == "button") {
            expectWords(words, 2);
            sim::setButton(parseUpDown(words[1]));
        } else if (command == "clipboard") {
            if (words.size() >= 2 && words[1] == "set") {
                // The text is the rest of the line after "set" and one blank, blanks kept: a row of
                // a level may start with floor.
                const size_t start = line.find("set") + 3;
                sim::setClipboard(unescapedText(start < line.size() ? line.substr(start + 1) : std::string()));
            } else if (words.size() == 2 && words[1] == "get") {
                out_ << "clipboard " << escapedText(sim::clipboard()) << "\n";
            } else {
                throw ScriptError{"clipboard takes set TEXT or get"};
            }
        } else if (command == "close") {
            expectWords(words, 1);
            sim::requestClose();
        } else if (command == "answer") {
            if (words.size() < 3) throw ScriptError{"answer takes a kind and an answer"};
            if (words[1] == "open" || words[1] == "save") {
                const std::string path = restAfterWords(line, 2);
                const auto kind = words[1] == "open" ? sim::AnswerKind::Open : sim::AnswerKind::Save;
                // The word cancel is queued as an empty path. Other paths come from the raw line,
                // so they may hold blanks.
                sim::queueAnswer(kind, path == "cancel" ? std::string() : path);
            } else if (words[1] == "message") {
                expectWords(words, 3);
                if (words[2] != "yes" && words[2] != "no") throw ScriptError{"a message is answered yes or no"};
                sim::queueAnswer(sim::AnswerKind::Message, words[2]);
            } else {
                throw ScriptError{"unknown answer kind '" + words[1] + "'"};
            }
        } else if (command == "frame") {
            if (words.size() > 2) throw ScriptError{"frame takes at most one argument"};
            const unsigned long long n = words.size() == 2 ? parseUnsigned(words[1]) : 1;
            // Stops early once the game has ended, and that counts as success: "frame 100" may run
            // fewer frames, or none when the game had ended before. Each frame opens with
            // beginFrame on the platform, then runs the game.
            for (unsigned long long i = 0; i < n && !g.ended; ++i) {
                sim::beginFrame();
                runFrame(g);
            }
        } else if (command == "set") {
            expectWords(words, 3);
            setField(g, resolveField(words[1]), words[2]);
        } else if (command == "cell") {
            expectWords(words, 5);
            Board& board = boardByName(g, words[1]);
            const long long c = parseInteger(words[2]), r = parseInteger(words[3]), v = parseInteger(words[4]);
            if (c < 0 || c >= boardWidth || r < 0 || r >= boardHeight) throw ScriptError{"cell out of range"};
            // The range of the int8_t that the value is cast to below; 200 would otherwise be
            // stored as -56.
            if (v < -128 || v > 127) throw ScriptError{"cell value out of range"};
            board.at(static_cast<int>(c), static_cast<int>(r)) = static_cast<int8_t>(v);
        } else if (command == "get") {
            if (words.size() < 2) throw ScriptError{"get takes at least one name"};
            // Lines are gathered first and printed after the loop, so one bad name among several
            // gives only the error and no partial answer.
            std::vector<std::string> lines;
            for (size_t i = 1; i < words.size(); ++i) {
                const std::string& name = words[i];
                std::string value;
                if (name == "ended") value = std::to_string(static_cast<int>(g.ended));
                else if (name == "frames") value = std::to_string(g.frames);
                else if (name == "presentations") value = std::to_string(g.presentations);
                else value = formatField(g, resolveField(name));
                lines.push_back(name + "=" + value);
            }
            for (const auto& l : lines) out_ << l << "\n";
        } else if (command == "board") {
            expectWords(words, 2);
            const Board& board = boardByName(g, words[1]);
            // The cast makes the stream print a number; an int8_t would come out as a character.
            printPlayArea(out_, [&](int c, int r) { return static_cast<int>(board.at(c, r)); });
        } else if (command == "history") {
            expectWords(words, 2);
            const long long k = parseInteger(words[1]);
            if (k < 0 || k >= historySlots) throw ScriptError{"snapshot out of range"};
            printPlayArea(out_, [&](int c, int r) { return g.historyCell(static_cast<int>(k), c, r); });
        } else if (command == "trace") {
            expectWords(words, 1);
            for (const auto& l : sim::frameTrace()) out_ << l << "\n";
        } else if (command == "screenshot") {
            const std::string path = restAfterWords(line, 1);
            if (path.empty()) throw ScriptError{"screenshot takes a file name"};
            if (!sim::writeScreenshot(path)) throw ScriptError{"cannot write '" + path + "'"};
        } else {
            throw ScriptError{"unknown command '" + command + "'"};
        }
    } catch (const ScriptError& e) {
        // Pushes out the replies of the earlier lines before the error is written, so that they
        // come first when both streams end in the same place.
        out_.flush();
        err_ << "error: " << lineNumber << ": " << e.reason << "\n";
        return false;
    }
    return true;
}

// Runs lines until the end of the input or the first error. Line numbers start again at 1 for each
// stream, while the game, the seed and the started flag belong to the session and carry over from
// one script to the next.
bool SimSession::runStream(std::istream& in) {
    std::string line;
    int lineNumber = 0;
    std::streambuf& source = *in.rdbuf();
    for (;;) {
        // One line, read no further than the longest a script may hold: a stream without line
        // breaks (a device, a binary file) ends in an error, not in all the memory there is.
        line.clear();
        int c = source.sbumpc();
        // The end of input counts only where a line would begin. A last line without LF leaves the
        // inner loop at the end of input, is run like the others, and the next read then returns
        // here.
        if (c == std::char_traits<char>::eof()) return true;
        ++lineNumber;
        while (c != std::char_traits<char>::eof() && c != '\n') {
            // The CR of a CR LF line end is no character of the line.
            if (line.size() >= maxScriptLine && !(c == '\r' && line.size() == maxScriptLine && source.sgetc() == '\n')) {
                out_.flush();
                err_ << "error: " << lineNumber << ": the line is longer than " << maxScriptLine << " characters\n";
                return false;
            }
            line.push_back(static_cast<char>(c));
            c = source.sbumpc();
        }
        if (!runLine(line, lineNumber)) return false;
    }
}

// Goes through runStream, so text held in memory gets the same line limit, line numbers and stop
// at the first error as a file.
bool SimSession::runText(const std::string& text) {
    std::istringstream in(text);
    return runStream(in);
}
