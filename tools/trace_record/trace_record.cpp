// trace_record.cpp -- plays the record's games through the scripted platform and writes or checks
// the trace record: for every frame, its platform calls and a digest of the whole game state.
//
//   quarvex-trace-record --write RECORD [--dir FOLDER]
//   quarvex-trace-record --check RECORD [--dir FOLDER]
//
// A refactor must leave the record as it is. On the first frame that differs, --check names it
// and shows its calls, recorded against played, and exits 1. Files the games save and load are
// kept in FOLDER (emptied first), under names relative to it, so the record does not depend on
// where it was made.
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "core/game_state.h"
#include "core/state_fields.h"
#include "platform/sim/sim_platform.h"
#include "sim/sim_script.h"
#include "tools/trace_record/record_play.h"

namespace {

constexpr const char* recordMagic = "quarvex trace record 1";

// --- Digests ---

// A 64-bit hash over 8-byte words (FNV-like mixing), quick enough for the 500 KB history.
uint64_t mix(uint64_t h, const unsigned char* data, size_t size) {
    constexpr uint64_t prime = 0x100000001b3ull;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, 8);
        h = (h ^ word) * prime;
        h ^= h >> 29;
    }
    for (; i < size; ++i) h = (h ^ data[i]) * prime;
    return (h ^ size) * prime;
}

// The digest of the game state over the fields the record names, each by its value bytes (a
// text up to its end), so that padding and the order of fields in the record do not count.
class StateDigest {
public:
    explicit StateDigest(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const FieldInfo* f = findStateField(name);
            if (f == nullptr) {
                std::cerr << "trace record: the record names a field the game no longer has: " << name << "\n";
                std::exit(2);
            }
            fields_.push_back({f, {}, 0, false});
        }
    }

    uint64_t of(const GameState& g) {
        uint64_t h = 0xcbf29ce484222325ull;
        for (Field& field : fields_) {
            const FieldInfo& f = *field.info;
            const unsigned char* p = fieldBytes(g, f);
            size_t size = fieldSize(f);
            if (f.type == FieldType::Text) size = strnlen(reinterpret_cast<const char*>(p), size);
            // Each field's bytes of the frame before are kept, to say what a frame changed; a
            // large array (the history) changes in few frames, and its hash is kept until it does.
            field.changed = field.copy.size() != size || std::memcmp(field.copy.data(), p, size) != 0;
            if (field.changed) field.copy.assign(p, p + size);
            if (size < 4096) {
                h = mix(h, p, size);
                continue;
            }
            if (field.changed) field.hash = mix(0, p, size);
            h = mix(h, reinterpret_cast<const unsigned char*>(&field.hash), sizeof field.hash);
        }
        return h;
    }

    // The fields the last frame changed, to start the search for a difference from.
    std::string changedFields() const {
        std::string names;
        for (const Field& field : fields_)
            if (field.changed) names += (names.empty() ? "" : " ") + std::string(field.info->name);
        return names.empty() ? "none" : names;
    }

private:
    struct Field {
        const FieldInfo* info;
        std::vector<unsigned char> copy;
        uint64_t hash;
        bool changed;
    };
    std::vector<Field> fields_;
};

std::vector<std::string> allFieldNames() {
    std::vector<std::string> names;
    for (const FieldInfo& f : stateFields()) names.emplace_back(f.name);
    return names;
}

// --- The record's text, before compression ---
//
//   quarvex trace record 1
//   fields N, then N field names
//   game NAME FRAMES
//   per frame: STATE-DIGEST COUNT, then COUNT lines that give its calls against the frame
//   before, which mostly differs in a few numbers: "=K" takes the next K lines of the frame
//   before as they stand, "-K" passes over K of them, "~I D ..." takes the next one with the
//   number in word I changed by D (a word that is no number: "~I =WORD"), "+LINE" is a new line.
//   Things on screen mostly move at a steady pace, so the changes repeat and pack well.

std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

bool parseNumber(const std::string& word, long long& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

// The same call on the same sprite with other numbers: worth writing as a change of words.
bool sameCall(const std::string& a, const std::string& b) {
    const size_t first = a.find(' ');
    const size_t second = a.find(' ', first + 1);
    return second != std::string::npos && a.compare(0, second + 1, b, 0, second + 1) == 0 &&
           std::count(a.begin(), a.end(), ' ') == std::count(b.begin(), b.end(), ' ');
}

void encodeTrace(std::string& out, const std::vector<std::string>& before, const std::vector<std::string>& now) {
    constexpr size_t lookAhead = 8;
    std::vector<std::string> ops;
    size_t j = 0;
    for (size_t i = 0; i < now.size();) {
        if (j < before.size() && now[i] == before[j]) {
            size_t same = 0;
            while (i < now.size() && j < before.size() && now[i] == before[j]) ++i, ++j, ++same;
            ops.push_back("=" + std::to_string(same));
            continue;
        }
        if (j < before.size() && sameCall(now[i], before[j])) {
            const auto a = wordsOf(before[j]), b = wordsOf(now[i]);
            std::string op = "~";
            for (size_t w = 2; w < b.size(); ++w) {
                if (a[w] == b[w]) continue;
                long long x = 0, y = 0;
                const bool numbers = parseNumber(a[w], x) && parseNumber(b[w], y);
                char delta[32];
                std::snprintf(delta, sizeof delta, "%+lld", y - x);
                op += (op.size() > 1 ? " " : "") + std::to_string(w) + " " + (numbers ? delta : "=" + b[w]);
            }
            ops.push_back(op);
            ++i, ++j;
            continue;
        }
        size_t skip = 1;
        while (skip <= lookAhead && j + skip < before.size() && !sameCall(now[i], before[j + skip])) ++skip;
        if (skip <= lookAhead && j + skip < before.size()) {
            ops.push_back("-" + std::to_string(skip));
            j += skip;
            continue;
        }
        ops.push_back("+" + now[i]);
        ++i;
    }
    out += std::to_string(ops.size()) + "\n";
    for (const std::string& op : ops) out += op + "\n";
}

// zlib counts bytes in uLong, which has 32 bits on Windows.
bool zlibCounts(uint64_t bytes) { return bytes <= std::numeric_limits<uLong>::max(); }

std::string compress(const std::string& text) {
    if (!zlibCounts(text.size())) {
        std::cerr << "trace record: too large to compress\n";
        std::exit(2);
    }
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string packed(8 + size, '\0');
    const uint64_t raw = text.size();
    std::memcpy(packed.data(), &raw, 8);
    if (compress2(reinterpret_cast<Bytef*>(packed.data() + 8), &size, reinterpret_cast<const Bytef*>(text.data()),
                  static_cast<uLong>(text.size()), 9) != Z_OK) {
        std::cerr << "trace record: compression failed\n";
        std::exit(2);
    }
    packed.resize(8 + size);
    return packed;
}

std::string decompress(const std::string& packed) {
    uint64_t raw = 0;
    if (packed.size() < 8) return {};
    std::memcpy(&raw, packed.data(), 8);
    if (!zlibCounts(raw) || !zlibCounts(packed.size() - 8)) return {};
    std::string text(raw, '\0');
    uLongf size = static_cast<uLongf>(raw);
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &size, reinterpret_cast<const Bytef*>(packed.data() + 8),
                   static_cast<uLong>(packed.size() - 8)) != Z_OK || size != raw)
        return {};
    return text;
}

// Reads a record's frames back in order.
class RecordReader {
public:
    explicit RecordReader(const std::string& text) : in_(text) {}

    bool header(std::vector<std::string>& names) {
        std::string line;
        if (!std::getline(in_, line) || line != recordMagic) return false;
        std::string word;
        size_t count = 0;
        if (!(in_ >> word >> count) || word != "fields") return false;
        names.resize(count);
        for (std::string& n : names) in_ >> n;
        in_.ignore(1);
        return true;
    }

    bool game(std::string& name, long& frames) {
        std::string word;
        if (!(in_ >> word >> name >> frames) || word != "game") return false;
        in_.ignore(1);
        trace_.clear();
        return true;
    }

    bool frame(uint64_t& digest, std::vector<std::string>& trace) {
        size_t ops = 0;
        if (!(in_ >> std::hex >> digest >> std::dec >> ops)) return false;
        in_.ignore(1);
        std::vector<std::string> now;
        size_t j = 0;
        std::string op;
        for (size_t k = 0; k < ops && std::getline(in_, op); ++k) {
            if (op.empty()) return false;
            const char kind = op[0];
            op.erase(0, 1);
            if (kind == '+') {
                now.push_back(op);
            } else if (kind == '-') {
                j += std::stoul(op);
            } else if (kind == '=') {
                for (size_t n = std::stoul(op); n > 0 && j < trace_.size(); --n) now.push_back(trace_[j++]);
            } else if (kind == '~' && j < trace_.size()) {
                std::vector<std::string> words = wordsOf(trace_[j++]);
                std::istringstream changes(op);
                size_t w = 0;
                std::string value;
                while (changes >> w >> value) {
                    if (w >= words.size()) return false;
                    long long old = 0, delta = 0;
                    if (value[0] == '=') words[w] = value.substr(1);
                    else if (parseNumber(words[w], old) && parseNumber(value[0] == '+' ? value.substr(1) : value, delta))
                        words[w] = std::to_string(old + delta);
                    else return false;
                }
                std::string line;
                for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
                now.push_back(line);
            } else {
                return false;
            }
        }
        trace_ = now;
        trace = std::move(now);
        return true;
    }

private:
    std::istringstream in_;
    std::vector<std::string> trace_;
};

// --- Comparing frames: the calls line by line in their order, and the state's digest ---

void showCalls(const std::vector<std::string>& recorded, const std::vector<std::string>& played) {
    const size_t n = std::max(recorded.size(), played.size());
    std::cerr << "  recorded                                     | played\n";
    for (size_t i = 0; i < n; ++i) {
        const std::string a = i < recorded.size() ? recorded[i] : "";
        const std::string b = i < played.size() ? played[i] : "";
        std::string left = a;
        if (left.size() < 44) left.resize(44, ' ');
        std::cerr << (a == b ? "  " : "! ") << left << " | " << b << "\n";
    }
}

// --- What the games covered, so that a reader can see the record is worth its name ---

// The few fields whose changes the coverage counts (a copy of the whole state every frame
// would cost more than the rest of the check).
struct Watched {
    int8_t dialogState[6];
    uint32_t presentations;
    int8_t teleportEffectActive, undoPressed, redoPressed;
    uint8_t solvedCount;

    explicit Watched(const GameState& g)
        : presentations(g.presentations), teleportEffectActive(g.teleportEffectActive),
          undoPressed(g.undoPressed), redoPressed(g.redoPressed), solvedCount(g.solvedCount) {
        std::memcpy(dialogState, g.dialogState, sizeof dialogState);
    }
};

struct Coverage {
    long frames = 0;
    long framesInSet[4] = {};
    long dialogsOpened[6] = {};
    long fileDialogs = 0;
    long messages = 0;
    long restarts = 0;
    long moveByClick = 0;
    long undos = 0;
    long redos = 0;
    long solved = 0;
    long games = 0;

    void count(const Watched& before, const GameState& g, const std::vector<std::string>& trace) {
        ++frames;
        if (g.levelSet >= 1 && g.levelSet <= 3) ++framesInSet[g.levelSet];
        for (int d = 1; d <= 5; ++d)
            if (before.dialogState[d] == Closed && g.dialogState[d] != Closed) ++dialogsOpened[d];
        for (const std::string& line : trace) {
            if (line.rfind("dialog ", 0) == 0) ++fileDialogs;
            if (line.rfind("message ", 0) == 0) ++messages;
        }
        restarts += g.presentations > before.presentations;
        moveByClick += before.teleportEffectActive == 0 && g.teleportEffectActive == 1;
        undos += before.undoPressed == 1 && g.undoPressed == 0;
        redos += before.redoPressed == 1 && g.redoPressed == 0;
        solved += g.solvedCount > before.solvedCount;
    }

    void print() const {
        std::cout << "trace record: " << games << " games, " << frames << " frames (classic " << framesInSet[1]
                  << ", Quarvex " << framesInSet[2] << ", editor " << framesInSet[3] << "); dialogs opened";
        for (int d = 1; d <= 5; ++d) std::cout << " " << dialogsOpened[d];
        std::cout << "; " << fileDialogs << " file dialogs, " << messages << " messages, " << restarts
                  << " restarts, " << moveByClick << " moves by click, " << undos << " undos, " << redos
                  << " redos, " << solved << " levels solved\n";
    }
};

// --- Playing ---

std::ostringstream discarded;

// Plays every game of the record; calls onFrame(game, frame, trace, state) after each frame and
// stops early when it returns false.
template <typename OnGame, typename OnFrame>
bool playGames(const std::filesystem::path& folder, Coverage& coverage, OnGame onGame, OnFrame onFrame) {
    for (const trace_record::GamePlan& plan : trace_record::recordGames()) {
        // Every game starts with an empty folder, as a new player's would be.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
        std::ostringstream out, err;
        SimSession session(out, err);
        sim::setNoticeStream(&discarded);
        if (!session.runText("seed " + std::to_string(plan.seed) + "\nstart\n")) {
            std::cerr << err.str();
            return false;
        }
        GameState& g = session.state();
        Watched before(g);
        trace_record::Player player(plan);
        long frame = 0;
        long runs = 1;
        while (frame < plan.frames) {
            // A game that quit goes on with a new run, as a player starting the program again.
            if (g.ended && !session.runText("seed " + std::to_string(plan.seed + runs++) + "\nstart\n")) return false;
            player.inputFor(g);
            sim::beginFrame();
            runFrame(g);
            coverage.count(before, g, sim::frameTrace());
            before = Watched(g);
            if (!onFrame(plan, frame, sim::frameTrace(), g)) return false;
            ++frame;
            if (frame % 5000 == 0) discarded.str("");
        }
        ++coverage.games;
        onGame(plan, frame);
    }
    return true;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int writeRecord(const std::string& path, const std::filesystem::path& folder) {
    const std::vector<std::string> names = allFieldNames();
    StateDigest digest(names);
    std::string text = std::string(recordMagic) + "\nfields " + std::to_string(names.size()) + "\n";
    for (const std::string& n : names) text += n + "\n";
    // A game's frame count is known only at its end: its frames are gathered first.
    std::string frames;
    std::vector<std::string> before;
    Coverage coverage;
    const bool ok = playGames(
        folder, coverage,
        [&](const trace_record::GamePlan& plan, long count) {
            text += "game " + plan.name + " " + std::to_string(count) + "\n" + frames;
            frames.clear();
            before.clear();
        },
        [&](const trace_record::GamePlan&, long, const std::vector<std::string>& trace, const GameState& g) {
            // 32 bits of the state digest: a change almost always lasts for many frames.
            char hex[24];
            std::snprintf(hex, sizeof hex, "%08llx ", static_cast<unsigned long long>(digest.of(g) & 0xffffffffu));
            frames += hex;
            encodeTrace(frames, before, trace);
            before = trace;
            return true;
        });
    if (!ok) return 2;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << compress(text);
    if (!out.flush()) {
        std::cerr << "trace record: cannot write " << path << "\n";
        return 2;
    }
    coverage.print();
    return 0;
}

int checkRecord(const std::string& path, const std::filesystem::path& folder) {
    const std::string text = decompress(readFile(path));
    RecordReader reader(text);
    std::vector<std::string> names;
    if (!reader.header(names)) {
        std::cerr << "trace record: " << path << " is not a trace record (make trace-record writes one)\n";
        return 2;
    }
    for (const std::string& n : allFieldNames())
        if (std::find(names.begin(), names.end(), n) == names.end())
            std::cout << "trace record: the field " << n << " is new and not in the record yet\n";
    StateDigest digest(names);
    Coverage coverage;
    long recordedFrames = 0;
    bool inGame = false;
    bool differs = false;
    std::vector<std::string> recordedTrace;
    const bool ok = playGames(
        folder, coverage,
        [&](const trace_record::GamePlan& plan, long count) {
            if (count != recordedFrames) {
                std::cerr << "trace record: game " << plan.name << " ran " << count << " frames, the record has "
                          << recordedFrames << "\n";
                differs = true;
            }
            inGame = false;
        },
        [&](const trace_record::GamePlan& plan, long frame, const std::vector<std::string>& trace, const GameState& g) {
            if (!inGame) {
                std::string name;
                if (!reader.game(name, recordedFrames) || name != plan.name) {
                    std::cerr << "trace record: the record has no game " << plan.name << "\n";
                    differs = true;
                    return false;
                }
                inGame = true;
            }
            uint64_t recordedDigest = 0;
            if (frame >= recordedFrames || !reader.frame(recordedDigest, recordedTrace)) {
                std::cerr << "trace record: game " << plan.name << " frame " << frame + 1
                          << " is past the end of the recorded game\n";
                differs = true;
                return false;
            }
            const bool callsSame = recordedTrace == trace;
            const bool stateSame = recordedDigest == (digest.of(g) & 0xffffffffu);
            if (callsSame && stateSame) return true;
            std::cerr << "trace record: game " << plan.name << " (seed " << plan.seed << ") differs first in frame "
                      << frame + 1 << ": " << (callsSame ? "same calls, " : "other calls, ")
                      << (stateSame ? "same state" : "other state") << "\n";
            showCalls(recordedTrace, trace);
            if (!stateSame) std::cerr << "  fields this frame changed as played: " << digest.changedFields() << "\n";
            differs = true;
            return false;
        });
    if (!ok && !differs) return 2;
    if (differs) {
        std::cerr << "trace record: the game behaves differently from " << path
                  << "; if that change is meant, `make trace-record` writes the record again\n";
        return 1;
    }
    coverage.print();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode, path;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quarvex-trace-record";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--write" || flag == "--check") {
            mode = flag;
            path = argv[i + 1];
        } else if (flag == "--dir") {
            folder = argv[i + 1];
        } else {
            mode.clear();
            break;
        }
    }
    if (mode.empty() || argc % 2 == 0) {
        std::cerr << "usage: quarvex-trace-record --write|--check RECORD [--dir FOLDER]\n";
        return 2;
    }
    path = std::filesystem::absolute(path).string();
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    sim::setTracing(true);
    return mode == "--write" ? writeRecord(path, ".") : checkRecord(path, ".");
}
