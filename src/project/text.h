#pragma once
// Project texts are Windows code page 1250 bytes; these convert them at the program's edges.
#include <string>
#include <string_view>

namespace vm {

std::string Cp1250ToUtf8(std::string_view cp1250);
// Characters code page 1250 cannot hold become '?'.
std::string Utf8ToCp1250(std::string_view utf8);

}  // namespace vm
