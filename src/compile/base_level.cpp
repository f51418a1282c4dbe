#include "compile/base_level.h"

#include "level/level_file.h"
#include "project/file_error.h"
#include "project/translate.h"

namespace vm {

BaseLevelRead ReadBaseLevel(const std::string& path, TrLevel& level, BuildSession& session) {
    BaseLevelRead r;
    bool missing = false;
    // Until the read succeeds the record does not hold this (or any) base level.
    session.last_base_level.clear();
    try {
        switch (LoadLevel(path, level)) {
            case kLevelDone: r.ok = true; break;
            case kLevelNotFound:
                r.message = BaseLevelNotFoundMessage(path);
                missing = true;
                break;
            default: r.message = BaseLevelNotLevelMessage(path); break;
        }
    } catch (const FileError& e) {
        r.message = e.what();
    }
    if (!r.ok) {
        r.window_message = Fill(missing ? Tr("base_level", "Nie ma pliku poziomu bazowego: %1\n\n%2")
                                        : Tr("base_level", "To nie jest poziom, który edytor umie czytać: %1\n\n%2"),
                                {path, r.message});
        // A read cut short leaves the tables read before the fault: none of it is a base level.
        ClearLevel(level);
        return r;
    }
    session.last_base_level = path;
    return r;
}

}  // namespace vm
