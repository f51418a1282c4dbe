// triggers: the triggers of a project's items file, one a line.
#include <ostream>

#include "commands.h"
#include "level/level.h"
#include "objects/object_names.h"
#include "objects/triggers.h"

namespace vm::cli {
namespace {

constexpr char kTriggersUsage[] = "usage: vaultmason-cli triggers PROJECT.vlt [FILE.itm] [--base LEVEL]\n";

}  // namespace

int CmdTriggers(const Args& args, std::ostream& out, std::ostream& err) {
    CliObjects loaded;
    if (int rc = LoadCliObjects(args, kTriggersUsage, err, loaded); rc != 0) return rc;
    const LevelObjects& objects = loaded.objects;
    auto item_name = [&](int n) {
        const int index = ObjectOfItem(objects, n);
        if (index < 0) return std::string("no such item");
        return ObjectTypeLabel(loaded.kind, objects.objects[std::size_t(index)].type);
    };
    int triggers = 0;
    for (const SectorTriggers& s : objects.triggers) {
        triggers += int(s.triggers.size());
    }
    out << loaded.path << " (" << LevelKindName(loaded.kind) << "): " << triggers << " triggers on "
        << objects.triggers.size() << " sectors\n";
    for (const SectorTriggers& s : objects.triggers) {
        const std::string at = "room " + std::to_string(s.room) + "  column " + std::to_string(s.column) + " row " +
                               std::to_string(s.row) + "  ";
        for (const Trigger& t : s.triggers) out << at << TriggerText(t, item_name) << "\n";
        if (!s.kept.empty()) out << at << "kept: " << s.kept.size() << " other floor-data entries\n";
        switch (KeptWholeBecause(s)) {
            case KeptWhole::kNo: break;
            case KeptWhole::kUnreadable:
                out << at << "kept as read: " << s.verbatim.size() << " words the editor cannot read\n";
                break;
            case KeptWhole::kEntryOrder:
                out << at << "kept as read: " << s.verbatim.size()
                    << " words, entries in an order the editor does not write (a trigger before other entries)\n";
                break;
        }
    }
    return 0;
}

}  // namespace vm::cli
