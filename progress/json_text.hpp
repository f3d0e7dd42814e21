#pragma once

// Writes JSON text in the layout of our data files: two blanks per level, one member or element
// per line, "[]" and "{}" for empty containers, every character outside printable ASCII escaped as
// \u with four lower-case hex digits (surrogate pairs above U+FFFF), the solidus left alone. The
// output is therefore plain ASCII. Writing directly keeps a save close to the cost of the write.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelvara {

class JsonTextWriter {
public:
    void begin_object() { open('{'); }
    void end_object() { close('}'); }
    void begin_array() { open('['); }
    void end_array() { close(']'); }
    void key(std::string_view name);

    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(std::int64_t number);
    void value(std::uint64_t number);
    void value(bool flag);
    // An array of texts; the same as begin_array, value for each, end_array, only faster, since
    // the long day lists of a progress file are made of these.
    void string_array(const std::vector<std::string>& texts);

    void reserve(std::size_t bytes) { ensure(bytes); }
    // Starts a new text in the same buffer. A writer kept for the next save then writes into
    // memory that is already mapped instead of faulting in fresh pages every time.
    void clear() {
        size_ = 0;
        counts_.clear();
        after_key_ = false;
    }

    // The text with its final line break; the view lives as long as the writer.
    std::string_view finish_view();
    std::string finish() { return std::string(finish_view()); }

private:
    void open(char bracket);
    void close(char bracket);
    void before_value();
    void indent(std::size_t depth);
    void write_string(std::string_view text);
    // Room for `bytes` more characters. The buffer is written through a plain pointer: a save is
    // mostly short strings, and per-character bookkeeping would double its cost.
    void ensure(std::size_t bytes) {
        if (size_ + bytes > capacity_) {
            grow(bytes);
        }
    }
    void grow(std::size_t bytes);
    void put(char c) { buffer_[size_++] = c; }
    void put(std::string_view text);

    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::vector<std::size_t> counts_;  // elements written so far, per open container
    bool after_key_ = false;
};

}  // namespace kelvara
