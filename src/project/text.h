#pragma once
// Project texts are Windows code page 1250 bytes; these convert them at the program's edges.
#include <string>
#include <string_view>

namespace vm {

std::string Cp1250ToUtf8(std::string_view cp1250);
// Characters code page 1250 cannot hold become '?'.
std::string Utf8ToCp1250(std::string_view utf8);

// What keeping a UTF-8 text in `capacity` bytes of code page 1250 would lose: the characters the
// code page lacks (each would become '?'), and the end beyond the capacity (as UTF-8).
struct Cp1250Loss {
    std::string unmapped;
    std::string cut;
    bool none() const { return unmapped.empty() && cut.empty(); }
};
Cp1250Loss Cp1250FitLoss(std::string_view utf8, std::size_t capacity);

// True when the text holds nothing but blanks and control characters (a file field left empty).
bool Blank(std::string_view text);

}  // namespace vm
