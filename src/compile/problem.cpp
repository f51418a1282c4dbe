#include "compile/problem.h"

namespace vm {

const char* SeverityName(Severity s) {
    switch (s) {
        case Severity::kError: return "error";
        case Severity::kWarning: return "warning";
        case Severity::kNote: return "note";
    }
    return "note";
}

std::vector<std::string> ProblemTexts(const std::vector<Problem>& problems) {
    std::vector<std::string> texts;
    texts.reserve(problems.size());
    for (const Problem& p : problems) texts.push_back(p.text);
    return texts;
}

}  // namespace vm
