#pragma once

// UTF-8 text helpers: lengths are counted in Unicode code points and trimming removes Unicode
// White_Space characters (line breaks, tabs and the no-break space included).

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvara {

bool is_unicode_white_space(char32_t code_point);

// Number of code points. A byte that does not start a valid sequence counts as one.
std::size_t code_point_count(std::string_view text);

// The text without white space at either end.
std::string trim(std::string_view text);

// Exactly one at sign, no white space, a non-empty part before the at sign, and after it a full
// stop with at least one character on either side.
bool is_email_address(std::string_view text);

// True when the last path component has the extension ".png" or ".gif" in any letter case. The
// extension starts at the component's last dot; dots at the start of the component begin none.
bool has_picture_extension(std::string_view path);

// The extension of the last path component (from its last dot on, leading dots excluded), or "".
std::string path_extension(std::string_view path);

}  // namespace kelvara
