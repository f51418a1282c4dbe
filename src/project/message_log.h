#pragma once
// The status bar's messages kept for the "Komunikaty" window: the last 200 lines, oldest first,
// each with the time it was shown. A message of several lines is kept as one entry per line.
#include <cstddef>
#include <deque>
#include <string>

namespace vm {

class MessageLog {
public:
    static constexpr std::size_t kKept = 200;
    // Adds `text` (UTF-8) shown at `time` ("15:42:07"); empty lines are not kept.
    void Add(const std::string& time, const std::string& text);
    // "15:42:07  K4 R6: podłoga +1 blok", oldest first.
    const std::deque<std::string>& Lines() const { return lines_; }
    // The log as one text, a line each.
    std::string Text() const;

private:
    std::deque<std::string> lines_;
};

}  // namespace vm
