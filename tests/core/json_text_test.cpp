/*
 * Checks JsonTextWriter against the JSON library's output with two-space indent and ASCII
 * escaping, plus one closing newline. Random texts built from chosen code points exercise keys,
 * values and string arrays together; a second test moves one character that needs escaping through
 * every position of short texts; a third feeds broken UTF-8. Each writer is driven call by call in
 * the same order the library document is built.
 */
#include "progress/json_text.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

namespace kelvara {
namespace {

// Encodes one code point as UTF-8 in 1 to 4 bytes by its range; for example 0xE9 gives 0xC3 0xA9,
// since 0xC0 | (0xE9 >> 6) is 0xC3 and 0x80 | (0xE9 & 0x3F) is 0xA9.
std::string encode_utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The writer must agree byte for byte with the JSON library's ASCII-escaped, two-space layout,
// which reads back everywhere.
TEST(JsonTextWriter, MatchesTheLibraryLayoutForAnyText) {
    // A fixed seed keeps the 300 random texts the same on every run, so a failure can be repeated.
    std::mt19937 random(2026);
    // Control characters, the quote, slash and backslash, DEL, both sides of each UTF-8 length
    // boundary and the highest code point.
    const char32_t samples[] = {0x00,  0x01,   0x08,   0x09,   0x0A,    0x0C,    0x0D,    0x1F, 0x20,
                                0x22,  0x2F,   0x5C,   0x7E,   0x7F,    0x80,    0xA0,    0xE9, 0x7FF,
                                0x800, 0x2028, 0xFFFD, 0xFFFF, 0x10000, 0x1F600, 0x10FFFF};
    for (int round = 0; round < 300; ++round) {
        std::string text;
        // Lengths run from 0 to 39 pieces; about one piece in three is a sample code point, the
        // rest plain lowercase letters.
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) {
            text += random() % 3 == 0 ? encode_utf8(samples[random() % std::size(samples)])
                                      : std::string(1, static_cast<char>('a' + random() % 26));
        }
        // ordered_json keeps insertion order, which must match the order of the writer calls
        // below.
        nlohmann::ordered_json document = nlohmann::ordered_json::object();
        document["empty"] = nlohmann::ordered_json::array();
        // The random text is also used as a key, so keys are escaped the same way as values; the
        // largest 64-bit unsigned value checks unsigned output.
        document[text] = {text, -3, true, nlohmann::ordered_json::object({{"n", 18446744073709551615ull}})};
        document["map"] = nlohmann::ordered_json::object();
        document["texts"] = {"plain", text, text + text, "2025-03-10"};

        JsonTextWriter writer;
        writer.begin_object();
        writer.key("empty");
        writer.begin_array();
        writer.end_array();
        writer.key(text);
        writer.begin_array();
        writer.value(text);
        writer.value(std::int64_t{-3});
        writer.value(true);
        writer.begin_object();
        writer.key("n");
        writer.value(std::uint64_t{18446744073709551615ull});
        writer.end_object();
        writer.end_array();
        writer.key("map");
        writer.begin_object();
        writer.end_object();
        writer.key("texts");
        writer.string_array({"plain", text, text + text, "2025-03-10"});
        writer.end_object();
        // ASSERT stops the loop at the first mismatch, and the text is printed so the failing
        // input can be read.
        ASSERT_EQ(writer.finish(), document.dump(2, ' ', true) + "\n") << text;
    }
}

// Texts are checked eight bytes at a time, the last word overlapping the one before it: one
// character needing an escape must be found at every position of every length around a word.
TEST(JsonTextWriter, FindsAnEscapeAtEveryPositionOfShortTexts) {
    // The quote, backslash, DEL, the last control character, a newline and a two-byte UTF-8
    // character.
    const std::string specials[] = {"\"", "\\", "\x7F", "\x1F", "\n", "\xC3\xA9"};
    JsonTextWriter writer;  // reused, as the store reuses its own
    // Lengths 1 to 20 cover texts shorter than one word, exactly one word, and tails that overlap
    // the word before them.
    for (std::size_t length = 1; length <= 20; ++length) {
        for (std::size_t position = 0; position < length; ++position) {
            for (const std::string& special : specials) {
                std::string text(length, 'a');
                text.replace(position, 1, special);
                // The text appears twice among other strings, so a scan left in the wrong state
                // after one string would show in the next.
                const std::vector<std::string> texts = {"2025-03-10", text, "x", text};
                // clear() must reset everything from the last round, since the same writer is
                // reused.
                writer.clear();
                writer.begin_object();
                writer.key("texts");
                writer.string_array(texts);
                writer.key("text");
                writer.value(text);
                writer.end_object();
                const nlohmann::ordered_json document = {{"texts", texts}, {"text", text}};
                ASSERT_EQ(writer.finish(), document.dump(2, ' ', true) + "\n") << length << " " << position;
            }
        }
    }
}

// A lead byte followed by a non-continuation byte, an encoded surrogate, and a sequence cut off at
// the end of the text.
TEST(JsonTextWriter, ReplacesMalformedUtf8) {
    JsonTextWriter writer;
    writer.value(std::string_view("a\xC3\x28z\xED\xA0\x80\xF0\x9F"));
    const std::string text = writer.finish();
    // None of the broken bytes may survive into the output.
    EXPECT_EQ(text.find_first_of("\x80\xC3\xED\xF0"), std::string::npos);
    // The '(' after the bad lead byte is kept, so only the bytes that cannot start or continue a
    // character are replaced.
    EXPECT_EQ(text.rfind("\"a\\ufffd(z", 0), 0u) << text;
    EXPECT_TRUE(nlohmann::json::accept(text));
}

}  // namespace
}  // namespace kelvara
