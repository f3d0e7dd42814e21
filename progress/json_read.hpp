#pragma once

// Reads a whole JSON document from text, for every data file the program reads. Unlike the JSON
// library's own entry points it refuses a byte-order mark, a NUL byte anywhere (the library takes
// one for the end of the text and would ignore what follows), trailing text and numbers outside
// the range of a double, and it reports every failure the same way: one exception type whose
// message names the line, the column and the reason, never a fragment of the text read.

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace kelvara {

class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws JsonReadError with "parse error at line L, column C: {reason}".
nlohmann::ordered_json read_json_document(std::string_view text);

}  // namespace kelvara
