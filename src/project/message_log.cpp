#include "message_log.h"

namespace vm {

void MessageLog::Add(const std::string& time, const std::string& text) {
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(from, end - from);
        if (!line.empty()) {
            lines_.push_back(time.empty() ? line : time + "  " + line);
            if (lines_.size() > kKept) lines_.pop_front();
        }
        from = end + 1;
    }
}

std::string MessageLog::Text() const {
    std::string out;
    for (const std::string& line : lines_) out += line + "\n";
    return out;
}

}  // namespace vm
