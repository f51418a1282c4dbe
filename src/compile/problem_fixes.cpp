#include "compile/problem_fixes.h"

#include <string>
#include <vector>

#include "objects/trigger_editing.h"
#include "project/translate.h"

namespace vm {
namespace {

ObjectCommandResult Refused(const std::string& message) {
    ObjectCommandResult r;
    r.result.message = message;
    return r;
}

ObjectCommandResult Done(const std::string& notice) {
    ObjectCommandResult r;
    r.changed = true;
    r.result.redraw = true;
    r.result.notice = notice;
    return r;
}

// The item to the open sector of its room nearest to where it stands (the first of equals, column
// by column).
ObjectCommandResult MoveOutOfWall(const EditorProject& project, LevelObjects& objects, const Problem& problem) {
    const int index = ObjectOfItem(objects, problem.object - 1);
    if (index < 0) return Refused(Fill(Tr("problem_fixes", "Obiekt %1 już nie istnieje."), {std::to_string(problem.object)}));
    const LevelObject& o = objects.objects[std::size_t(index)];
    if (o.room < 1 || o.room > project.room_count) return Refused(Tr("problem_fixes", "Obiekt leży poza pomieszczeniami projektu."));
    const EditorRoom& room = project.room(o.room);
    const int nz = room.num_z_sectors;
    const int sectors = std::min(room.sector_count(), kMaxSectors);
    int best = -1;
    long best_distance = 0;
    for (int k = 0; k < sectors; ++k) {
        if (IsWallSector(room, k)) continue;
        const ColumnRow cr = SectorColumnRow(nz, k + 1);
        const long dx = cr.column - problem.column, dz = cr.row - problem.row;
        if (best < 0 || dx * dx + dz * dz < best_distance) {
            best = k;
            best_distance = dx * dx + dz * dz;
        }
    }
    if (best < 0)
        return Refused(Fill(Tr("problem_fixes", "Pomieszczenie %1 nie ma otwartego sektora."), {std::to_string(o.room)}));
    const ColumnRow to = SectorColumnRow(nz, best + 1);
    const ObjectResult moved = MoveObjectToSector(objects, project, index, to.column, to.row);
    if (!moved.done) return Refused(moved.message);
    return Done(Fill(Tr("problem_fixes", "Obiekt %1 przeniesiony na sektor K%2 R%3."),
                     {std::to_string(problem.object), std::to_string(to.column), std::to_string(to.row)}));
}

ObjectCommandResult KeepFirstTrigger(const EditorProject& project, LevelObjects& objects, const Problem& problem) {
    const SectorTriggers* s = FindSectorTriggers(objects, problem.room, problem.column, problem.row);
    if (!s || s->triggers.size() < 2) return Refused(Tr("problem_fixes", "Ten sektor nie ma już kilku wyzwalaczy."));
    if (problem.room < 1 || problem.room > project.room_count) return Refused(Tr("problem_fixes", "Nie ma takiego pomieszczenia."));
    const int sector = SectorIndex(project.room(problem.room).num_z_sectors, problem.column, problem.row);
    const std::vector<Trigger> first{s->triggers.front()};
    ObjectCommandResult r = SetSectorTriggers(project, objects, problem.room, sector, first);
    if (r.changed) r.result.notice = Tr("problem_fixes", "Sektor zachował pierwszy wyzwalacz, jedyny, który gra wykonuje.");
    return r;
}

}  // namespace

bool ProblemHasFix(const Problem& problem) { return problem.code == "item-in-wall" || problem.code == "several-triggers"; }

ObjectCommandResult FixProblem(const EditorProject& project, LevelObjects& objects, const Problem& problem) {
    if (problem.code == "item-in-wall") return MoveOutOfWall(project, objects, problem);
    if (problem.code == "several-triggers") return KeepFirstTrigger(project, objects, problem);
    return Refused(Tr("problem_fixes", "Tego problemu nie da się naprawić jednym poleceniem."));
}

}  // namespace vm
