/*
 * UTF-8 text helpers: counting code points, trimming Unicode white space, a loose e-mail shape
 * check, and reading and checking a path's file extension. decode_at is the shared primitive, and
 * previous_start lets trim walk backwards with it. Malformed bytes decode as single one-byte code
 * points, so every scan advances and never stalls.
 */
#include "progress/text.hpp"

#include <algorithm>
#include <cctype>

namespace kelvara {

namespace {

// Decodes the code point that starts at text[pos]; sets length to its byte count. Malformed
// sequences decode as U+FFFD of length 1, so callers always make progress.
char32_t decode_at(std::string_view text, std::size_t pos, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    length = 1;
    if (lead < 0x80) {
        return lead;
    }
    std::size_t extra = 0;
    char32_t value = 0;
    // For "é" (bytes C3 A9) the lead gives extra 1 and value 0x03, and the loop gives (0x03 << 6)
    // | 0x29 = 0xE9.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return U'\uFFFD';
    }
    // A sequence that needs more bytes than the text has left decodes as U+FFFD with length 1.
    if (pos + extra >= text.size()) {
        return U'\uFFFD';
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return U'\uFFFD';
        }
        value = (value << 6) | (next & 0x3F);
    }
    length = extra + 1;
    return value;
}

// Byte offset where the last code point before `end` starts.
std::size_t previous_start(std::string_view text, std::size_t end) {
    // Steps back over at most three continuation bytes, then accepts that start only if its
    // decoded length ends exactly at `end`. For "aé" with end 3, pos moves from 2 to 1 and decodes
    // with length 2, so it returns 1.
    std::size_t pos = end - 1;
    std::size_t steps = 0;
    while (pos > 0 && steps < 3 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) {
        --pos;
        ++steps;
    }
    std::size_t length = 0;
    decode_at(text, pos, length);
    return pos + length == end ? pos : end - 1;
}

}  // namespace

bool is_unicode_white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::size_t code_point_count(std::string_view text) {
    std::size_t count = 0;
    // decode_at always sets length to at least 1, so the loop ends.
    for (std::size_t pos = 0, length = 0; pos < text.size(); pos += length) {
        decode_at(text, pos, length);
        ++count;
    }
    return count;
}

std::string trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t length = 0;
        if (!is_unicode_white_space(decode_at(text, begin, length))) {
            break;
        }
        begin += length;
    }
    std::size_t end = text.size();
    // The right edge moves back one whole code point at a time and never passes `begin`, so
    // all-white-space text gives "".
    while (end > begin) {
        const std::size_t start = previous_start(text, end);
        std::size_t length = 0;
        if (!is_unicode_white_space(decode_at(text, start, length))) {
            break;
        }
        end = start;
    }
    return std::string(text.substr(begin, end - begin));
}

bool is_email_address(std::string_view text) {
    std::size_t at = std::string_view::npos;
    for (std::size_t pos = 0, length = 0; pos < text.size(); pos += length) {
        const char32_t c = decode_at(text, pos, length);
        if (is_unicode_white_space(c)) {
            return false;
        }
        if (c == U'@') {
            // A second at sign rejects the text; at == 0 means nothing comes before the at sign.
            if (at != std::string_view::npos) {
                return false;
            }
            at = pos;
        }
    }
    if (at == std::string_view::npos || at == 0) {
        return false;
    }
    // After the at sign: a full stop with at least one character before and after it.
    const std::string_view domain = text.substr(at + 1);
    for (std::size_t i = 1; i + 1 < domain.size(); ++i) {
        if (domain[i] == '.') {
            return true;
        }
    }
    return false;
}

std::string path_extension(std::string_view path) {
    while (!path.empty() && path.back() == '/') {
        path.remove_suffix(1);
    }
    const std::size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Leading dots are skipped, so ".bashrc" has no extension and "..." gives "". "pics/.x.PNG"
    // gives ".PNG".
    const std::size_t first_non_dot = name.find_first_not_of('.');
    if (first_non_dot == std::string_view::npos) {
        return "";
    }
    name.remove_prefix(first_non_dot);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string_view::npos ? "" : std::string(name.substr(dot));
}

bool has_picture_extension(std::string_view path) {
    std::string extension = path_extension(path);
    // Lowercasing makes ".PNG" and ".Gif" match.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png" || extension == ".gif";
}

}  // namespace kelvara
