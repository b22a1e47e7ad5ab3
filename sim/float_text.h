// float_text.h -- a float as the shortest text that reads back as the same float, and read back
// from it, as std::to_chars and std::from_chars do. The C++ library of the browser's build
// (libc++ before 17) lacks both for floating point; there they are worked out with printf and
// strtof instead, to the same text.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
#define QUARVEX_FLOAT_CHARS_BY_HAND 1
#endif

namespace float_text {

#if defined(QUARVEX_FLOAT_CHARS_BY_HAND)
// The shortest digits that read back as v (v finite, above 0) and the exponent of the first one.
inline void shortestDigits(float v, std::string& digits, int& exponent) {
    char buffer[32];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(v));
        if (std::strtof(buffer, nullptr) == v || precision == 9) break;
    }
    const std::string text(buffer);
    const size_t e = text.find('e');
    digits.clear();
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    exponent = std::atoi(text.c_str() + e + 1);
}
#endif

inline std::string text(float v) {
#if defined(QUARVEX_FLOAT_CHARS_BY_HAND)
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    const std::string sign = std::signbit(v) ? "-" : "";
    if (std::isinf(v)) return sign + "inf";
    if (v == 0) return sign + "0";
    std::string digits;
    int x = 0;
    shortestDigits(std::fabs(v), digits, x);
    const int n = static_cast<int>(digits.size());
    // Fixed and scientific notation; the shorter wins, fixed on a tie.
    std::string fixed;
    if (x >= 0 && n <= x + 1) {
        // A whole number: to_chars writes its exact digits, not the shortest ones padded.
        char whole[64];
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(std::fabs(v)));
        fixed = whole;
    } else if (x >= 0) {
        fixed = digits.substr(0, size_t(x + 1)) + "." + digits.substr(size_t(x + 1));
    }
    else fixed = "0." + std::string(size_t(-x - 1), '0') + digits;
    const int magnitude = x < 0 ? -x : x;
    std::string scientific = digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : "") + "e" + (x < 0 ? "-" : "+") +
                             (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
#else
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, end);
#endif
}

// The whole text as a float, or nothing when any of it is not one.
inline std::optional<float> parse(const std::string& text) {
    float v = 0;
#if defined(QUARVEX_FLOAT_CHARS_BY_HAND)
    // from_chars takes no blanks, plus sign or hexadecimal prefix before the number.
    if (text.empty() || text[0] == ' ' || text[0] == '\t' || text[0] == '+' ||
        text.find_first_of("xX") != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    v = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
#else
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
#endif
    return v;
}

}  // namespace float_text
