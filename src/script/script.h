#pragma once
// The level script's text side: reading command lines, splitting them into a name and integer
// parameters, and the table of command names.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vm::script {

constexpr int kMaxParameters = 100;

// A parameter that is not an integer; ends the whole build.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Converts as the text-to-integer conversion of the scripts always has: optional sign, decimal,
// or hexadecimal after "$" or "0x". Throws ConversionError "'abc' is not a valid integer value".
int32_t ToInteger(std::string_view text);

// Removes control characters and blanks at both ends.
std::string_view Trim(std::string_view s);

// Reads command lines from a script's text, skipping blank and comment lines but counting every
// physical line.
class LineReader {
public:
    explicit LineReader(std::string text) : text_(std::move(text)) {}
    // The next command line, trimmed; false at the end of the text.
    bool Next(std::string& line);
    int line_counter() const { return line_counter_; }

private:
    std::string text_;
    std::size_t pos_ = 0;
    int line_counter_ = 0;
};

struct ParsedLine {
    std::string name;                 // upper-cased, blanks removed; empty without "(...)"
    std::vector<int32_t> parameters;  // at most kMaxParameters
    bool too_many_parameters = false;
};

// Splits a command line: blanks removed, upper-cased, the name before "(", the comma-separated
// integers up to ")". Throws ConversionError for a parameter that is not an integer.
ParsedLine ParseLine(std::string_view line);

struct Tscp_tabla {
    const char* name;
    int code;
    int group;  // 0 top level, 1 trigger types, 2 trigger actions, -1 never matches a valid line
};

extern const Tscp_tabla Tscp_command_table[37];

// Index of the first table entry whose name equals `name` ignoring case, or -1.
int LookupCommand(std::string_view name);

}  // namespace vm::script
