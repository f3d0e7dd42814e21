#include "progress/json_read.hpp"

#include <string>
#include <type_traits>

namespace kelvara {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

[[noreturn]] void fail_at(std::string_view text, std::size_t offset, std::string_view reason) {
    // Lines and columns count from 1; the column counts bytes, as the parser's own messages do.
    std::size_t line = 1;
    std::size_t line_start = 0;
    const std::size_t end = offset < text.size() ? offset : text.size();
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            line_start = i + 1;
        }
    }
    throw JsonReadError("parse error at line " + std::to_string(line) + ", column " +
                        std::to_string(end - line_start + 1) + ": " + std::string(reason));
}

// The parser's reason without its "[json.exception.parse_error.101] parse error at line 1, column 5: "
// prefix and without the text it had read: "syntax error while parsing value - invalid literal;
// last read: 'tru'; expected ..." keeps the part before "; last read" and the expectation.
std::string reason_without_fragment(std::string_view message) {
    if (message.starts_with('[')) {
        if (const auto end = message.find("] "); end != std::string_view::npos) {
            message.remove_prefix(end + 2);
        }
    }
    if (message.starts_with("parse error")) {
        if (const auto colon = message.find(": "); colon != std::string_view::npos) {
            message.remove_prefix(colon + 2);
        }
    }
    constexpr std::string_view LAST_READ = "; last read: '";
    const auto start = message.find(LAST_READ);
    if (start == std::string_view::npos) {
        return std::string(message);
    }
    std::string reason(message.substr(0, start));
    // The expectation follows the fragment, so the last occurrence is the parser's own.
    constexpr std::string_view EXPECTED = "'; expected ";
    if (const auto expected = message.rfind(EXPECTED); expected != std::string_view::npos &&
                                                       expected + 1 >= start + LAST_READ.size()) {
        reason += message.substr(expected + 1);
    }
    return reason;
}

// The library's document builder, remembering where and why parsing stopped instead of throwing.
class DocumentBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit DocumentBuilder(Json& root) : json_sax_dom_parser(root, false) {}

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& last_token, const Exception& error) {
        failed = true;
        offset = position;
        if constexpr (std::is_same_v<Exception, nlohmann::detail::out_of_range>) {
            // Point at the number's first character; the token is the number's text.
            offset = position >= last_token.size() ? position - last_token.size() + 1 : 1;
            reason = "number out of range";
        } else {
            reason = reason_without_fragment(error.what());
        }
        return false;
    }

    bool failed = false;
    std::size_t offset = 0;
    std::string reason;
};

}  // namespace

Json read_json_document(std::string_view text) {
    if (text.starts_with(UTF8_BOM)) {
        fail_at(text, 0, "the text starts with a byte-order mark");
    }
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        fail_at(text, nul, "the text holds a NUL byte");
    }
    Json document;
    DocumentBuilder builder(document);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json,
                                        /*strict=*/true);
    if (!parsed || builder.failed) {
        // The builder's offset is the count of bytes read, one past the offending one.
        fail_at(text, builder.offset > 0 ? builder.offset - 1 : 0,
                builder.reason.empty() ? "syntax error" : builder.reason);
    }
    return document;
}

}  // namespace kelvara
