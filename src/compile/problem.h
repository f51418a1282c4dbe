#pragma once
// One thing wrong with a project, where it lies: what the build refuses or warns of, and what the
// project check finds besides. Rooms, columns, rows and items count from 1; 0 is "not known".
#include <string>
#include <vector>

namespace vm {

enum class Severity {
    kError,    // the build refuses it, or a game crashes or misbehaves on it
    kWarning,  // it builds and plays, but not as meant
    kNote,
};
const char* SeverityName(Severity s);  // "error", "warning", "note"

struct Problem {
    Severity severity = Severity::kError;
    std::string code;  // a short fixed name of the check ("item-in-wall", ...)
    int room = 0;
    int column = 0, row = 0;
    int object = 0;  // 1-based item number
    std::string text;
    bool operator==(const Problem&) const = default;
};

// The problems list's short sentence for a problem's check, in the user's language (see
// project/translate.h); the problem's own text, English as the CLI prints it, is its detail.
// A check without a sentence of its own gets a general one.
std::string ProblemTitle(const Problem& p);
bool ProblemHasTitle(const std::string& code);

// The texts of the problems, in order.
std::vector<std::string> ProblemTexts(const std::vector<Problem>& problems);

}  // namespace vm
