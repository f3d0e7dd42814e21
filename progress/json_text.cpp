#include "progress/json_text.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace kelvara {

namespace {

constexpr char HEX[] = "0123456789abcdef";

bool needs_escape(unsigned char c) {
    return c < 0x20 || c == '"' || c == '\\' || c >= 0x7F;
}

std::uint64_t load_word(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    return word;
}

// True when none of the eight bytes in `word` needs an escape. A set high bit in `suspicious`
// marks a byte that may need one; false alarms only cost the careful path.
bool word_is_plain(std::uint64_t word) {
    constexpr std::uint64_t ONES = 0x0101010101010101ull;
    constexpr std::uint64_t HIGHS = 0x8080808080808080ull;
    const auto zero_byte = [](std::uint64_t x) { return (x - ONES) & ~x & HIGHS; };
    const std::uint64_t suspicious = (word & HIGHS) | ((word - ONES * 0x20) & ~word & HIGHS) |
                                     zero_byte(word ^ (ONES * '"')) | zero_byte(word ^ (ONES * '\\')) |
                                     zero_byte(word ^ (ONES * 0x7F));
    return suspicious == 0;
}

// True when no byte of `text` needs an escape, tested eight bytes at a time; the last word
// overlaps the one before it instead of falling back to single bytes.
bool is_plain(std::string_view text) {
    const std::size_t size = text.size();
    if (size < 8) {
        for (const char c : text) {
            if (needs_escape(static_cast<unsigned char>(c))) {
                return false;
            }
        }
        return true;
    }
    for (std::size_t pos = 0; pos + 8 < size; pos += 8) {
        if (!word_is_plain(load_word(text.data() + pos))) {
            return false;
        }
    }
    return word_is_plain(load_word(text.data() + size - 8));
}

// Writes \uXXXX at `out`; returns the end.
char* put_unit(char* out, std::uint32_t unit) {
    out[0] = '\\';
    out[1] = 'u';
    out[2] = HEX[(unit >> 12) & 0xF];
    out[3] = HEX[(unit >> 8) & 0xF];
    out[4] = HEX[(unit >> 4) & 0xF];
    out[5] = HEX[unit & 0xF];
    return out + 6;
}

// Decodes one UTF-8 sequence at text[pos]; malformed input gives U+FFFD for one byte.
std::uint32_t decode(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t extra = 0;
    std::uint32_t value = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return 0xFFFD;
    }
    if (pos + extra >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += extra + 1;
    return value;
}

}  // namespace

void JsonTextWriter::grow(std::size_t bytes) {
    const std::size_t capacity = std::max(capacity_ * 2, size_ + bytes + 256);
    std::unique_ptr<char[]> grown(new char[capacity]);  // left uninitialised: every byte gets written
    if (size_ > 0) {
        std::memcpy(grown.get(), buffer_.get(), size_);
    }
    buffer_ = std::move(grown);
    capacity_ = capacity;
}

void JsonTextWriter::put(std::string_view text) {
    ensure(text.size());
    std::memcpy(buffer_.get() + size_, text.data(), text.size());
    size_ += text.size();
}

void JsonTextWriter::indent(std::size_t depth) {
    ensure(depth * 2);
    std::memset(buffer_.get() + size_, ' ', depth * 2);
    size_ += depth * 2;
}

void JsonTextWriter::before_value() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (counts_.empty()) {
        return;
    }
    put(counts_.back()++ == 0 ? std::string_view("\n") : std::string_view(",\n"));
    indent(counts_.size());
}

void JsonTextWriter::open(char bracket) {
    before_value();
    ensure(1);
    put(bracket);
    counts_.push_back(0);
}

void JsonTextWriter::close(char bracket) {
    const std::size_t count = counts_.back();
    counts_.pop_back();
    if (count > 0) {
        put(std::string_view("\n"));
        indent(counts_.size());
    }
    ensure(1);
    put(bracket);
}

void JsonTextWriter::key(std::string_view name) {
    before_value();
    write_string(name);
    put(std::string_view(": "));
    after_key_ = true;
}

void JsonTextWriter::value(std::string_view text) {
    before_value();
    write_string(text);
}

void JsonTextWriter::value(std::int64_t number) {
    before_value();
    ensure(24);
    size_ = static_cast<std::size_t>(
        std::to_chars(buffer_.get() + size_, buffer_.get() + capacity_, number).ptr - buffer_.get());
}

void JsonTextWriter::value(std::uint64_t number) {
    before_value();
    ensure(24);
    size_ = static_cast<std::size_t>(
        std::to_chars(buffer_.get() + size_, buffer_.get() + capacity_, number).ptr - buffer_.get());
}

void JsonTextWriter::value(bool flag) {
    before_value();
    put(flag ? std::string_view("true") : std::string_view("false"));
}

void JsonTextWriter::string_array(const std::vector<std::string>& texts) {
    begin_array();
    if (texts.empty()) {
        end_array();
        return;
    }
    // Every element line starts with the same separator and indentation.
    const std::string separator = ",\n" + std::string(counts_.size() * 2, ' ');
    // A copy padded so that a fixed 16 bytes can be moved from either start.
    std::string padded = separator;
    padded.resize(std::max<std::size_t>(separator.size(), 17), ' ');
    const bool short_separator = separator.size() <= 16;
    // Room for every element of up to 16 bytes, so that the usual day list grows the buffer once;
    // a longer element makes its own room. The slack is for the fixed-size moves below.
    constexpr std::size_t SLACK = 16;
    ensure(texts.size() * (separator.size() + 18) + SLACK);
    bool first = true;
    for (const std::string& text : texts) {
        const std::string_view prefix =
            first ? std::string_view(separator).substr(1) : std::string_view(separator);
        first = false;
        // Most elements are dates: 8 to 16 bytes, checked and moved as two overlapping words.
        const std::size_t size = text.size();
        const bool word_pair = size >= 8 && size <= 16;
        const std::uint64_t head = word_pair ? load_word(text.data()) : 0;
        const std::uint64_t tail = word_pair ? load_word(text.data() + size - 8) : 0;
        if (word_pair ? !(word_is_plain(head) && word_is_plain(tail)) : !is_plain(text)) {
            before_value();
            write_string(text);
            continue;
        }
        ensure(prefix.size() + size + 2 + SLACK);  // normally reserved above already
        char* out = buffer_.get() + size_;
        if (short_separator) {
            std::memcpy(out, padded.data() + (separator.size() - prefix.size()), 16);
        } else {
            std::memcpy(out, prefix.data(), prefix.size());
        }
        out += prefix.size();
        *out++ = '"';
        if (word_pair) {
            std::memcpy(out, &head, 8);
            std::memcpy(out + size - 8, &tail, 8);
        } else {
            std::memcpy(out, text.data(), size);
        }
        out += size;
        *out++ = '"';
        size_ = static_cast<std::size_t>(out - buffer_.get());
        counts_.back()++;
    }
    end_array();
}

std::string_view JsonTextWriter::finish_view() {
    ensure(1);
    put('\n');
    return std::string_view(buffer_.get(), size_);
}

void JsonTextWriter::write_string(std::string_view text) {
    // Worst case: six characters for every byte, and the two quotation marks.
    ensure(text.size() * 6 + 2);
    char* out = buffer_.get() + size_;
    *out++ = '"';
    // Most texts need no escape at all: copy them in one go.
    if (is_plain(text)) {
        std::memcpy(out, text.data(), text.size());
        out += text.size();
        *out++ = '"';
        size_ = static_cast<std::size_t>(out - buffer_.get());
        return;
    }
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto c = static_cast<unsigned char>(text[pos]);
        if (!needs_escape(c)) {
            *out++ = static_cast<char>(c);
            ++pos;
            continue;
        }
        char short_escape = 0;
        switch (c) {
            case '"':
                short_escape = '"';
                break;
            case '\\':
                short_escape = '\\';
                break;
            case '\n':
                short_escape = 'n';
                break;
            case '\r':
                short_escape = 'r';
                break;
            case '\t':
                short_escape = 't';
                break;
            case '\b':
                short_escape = 'b';
                break;
            case '\f':
                short_escape = 'f';
                break;
            default:
                break;
        }
        if (short_escape != 0) {
            *out++ = '\\';
            *out++ = short_escape;
            ++pos;
            continue;
        }
        // A sequence of n bytes becomes at most two escapes of six characters: within budget.
        const std::uint32_t code_point = decode(text, pos);
        if (code_point > 0xFFFF) {
            const std::uint32_t offset = code_point - 0x10000;
            out = put_unit(out, 0xD800 + (offset >> 10));
            out = put_unit(out, 0xDC00 + (offset & 0x3FF));
        } else {
            out = put_unit(out, code_point);
        }
    }
    *out++ = '"';
    size_ = static_cast<std::size_t>(out - buffer_.get());
}

}  // namespace kelvara
