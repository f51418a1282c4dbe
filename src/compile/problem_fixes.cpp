#include "compile/problem_fixes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "objects/trigger_editing.h"
#include "project/doorway.h"
#include "project/text.h"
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

// The sector's actions naming the missing item (item and look-at actions) or any camera the
// objects do not hold (camera and current actions) removed; a trigger left with no action goes too
// (it would do nothing, and the editor makes none).
ObjectCommandResult RemoveMissingActions(const EditorProject& project, LevelObjects& objects, const Problem& problem) {
    const bool camera = problem.code == "missing-camera";
    if (problem.room < 1 || problem.room > project.room_count)
        return Refused(Tr("problem_fixes", "Nie ma takiego pomieszczenia."));
    const SectorTriggers* s = FindSectorTriggers(objects, problem.room, problem.column, problem.row);
    if (!s) return Refused(Tr("problem_fixes", "Ten sektor nie ma już wyzwalaczy."));
    const int item = problem.object - 1;
    if (!camera && (item < 0 || ObjectOfItem(objects, item) >= 0))
        return Refused(Fill(Tr("problem_fixes", "Obiekt %1 istnieje: akcja nic nie psuje."), {std::to_string(problem.object)}));
    const int cameras = int(std::count_if(objects.objects.begin(), objects.objects.end(),
                                          [](const LevelObject& o) { return o.kind == ObjectKind::Camera; }));
    auto missing = [&](const TriggerAction& a) {
        if (camera) return (a.action == kActionCamera || a.action == kActionFlow) && a.operand >= cameras;
        return (a.action == kActionItem || a.action == kActionLookAt) && a.operand == item;
    };
    std::vector<Trigger> kept;
    int removed = 0;
    for (Trigger t : s->triggers) {
        const std::size_t before = t.actions.size();
        t.actions.erase(std::remove_if(t.actions.begin(), t.actions.end(), missing), t.actions.end());
        removed += int(before - t.actions.size());
        if (!t.actions.empty()) kept.push_back(std::move(t));
    }
    if (removed == 0) return Refused(Tr("problem_fixes", "Wyzwalacze tego sektora nie mają już takiej akcji."));
    const int sector = SectorIndex(project.room(problem.room).num_z_sectors, problem.column, problem.row);
    ObjectCommandResult r = kept.empty() ? DeleteSectorTriggers(project, objects, problem.room, {sector})
                                         : SetSectorTriggers(project, objects, problem.room, sector, kept);
    if (r.changed)
        r.result.notice = Fill(PolishPlural(removed, Tr("problem_fixes", "Usunięto %1 akcję, która wskazywała brakujący obiekt."),
                                            Tr("problem_fixes", "Usunięto %1 akcje, które wskazywały brakujące obiekty."),
                                            Tr("problem_fixes", "Usunięto %1 akcji, które wskazywały brakujące obiekty.")),
                               {std::to_string(removed)});
    return r;
}

// The room a side link in a wall of the room leads to (0-based), or -1.
int SideLinkInWall(const EditorRoom& room, int column, int row) {
    if (column < 1 || column > room.num_x_sectors || row < 1 || row > room.num_z_sectors) return -1;
    if (WallSideOf(room, column, row) == 0) return -1;
    const int k = SectorIndex(room.num_z_sectors, column, row) - 1;
    if (k >= kMaxSectors || room.sectors[k].portal_mark != 2 || room.tr_sectors[k].room_above == kNoRoom) return -1;
    return int(room.tr_sectors[k].room_above);
}

CommandResult RefusedRooms(const std::string& utf8) {
    CommandResult r;
    r.message = Utf8ToCp1250(utf8);
    return r;
}

}  // namespace

bool ProblemHasFix(const Problem& problem) {
    return problem.code == "item-in-wall" || problem.code == "several-triggers" || problem.code == "missing-item" ||
           problem.code == "missing-camera" || ProblemFixChangesRooms(problem);
}

bool ProblemFixChangesRooms(const Problem& problem) { return problem.code == "link-without-view"; }

bool ProblemFixApplies(const EditorProject& project, const Problem& problem) {
    if (!ProblemHasFix(problem)) return false;
    if (!ProblemFixChangesRooms(problem)) return true;
    return problem.room >= 1 && problem.room <= project.room_count &&
           SideLinkInWall(project.room(problem.room), problem.column, problem.row) >= 0;
}

ObjectCommandResult FixProblem(const EditorProject& project, LevelObjects& objects, const Problem& problem) {
    if (problem.code == "item-in-wall") return MoveOutOfWall(project, objects, problem);
    if (problem.code == "several-triggers") return KeepFirstTrigger(project, objects, problem);
    if (problem.code == "missing-item" || problem.code == "missing-camera")
        return RemoveMissingActions(project, objects, problem);
    return Refused(Tr("problem_fixes", "Tego problemu nie da się naprawić jednym poleceniem."));
}

CommandResult FixRoomsProblem(EditorProject& project, const Problem& problem) {
    if (!ProblemFixChangesRooms(problem))
        return RefusedRooms(Tr("problem_fixes", "Tego problemu nie da się naprawić jednym poleceniem."));
    if (problem.room < 1 || problem.room > project.room_count)
        return RefusedRooms(Tr("problem_fixes", "Nie ma takiego pomieszczenia."));
    const EditorRoom& room = project.room(problem.room);
    const int nz = room.num_z_sectors;
    const int side = WallSideOf(room, problem.column, problem.row);
    const int to = SideLinkInWall(room, problem.column, problem.row);
    if (to < 0)
        return RefusedRooms(Tr("problem_fixes",
                               "Przejście naprawia tylko połączenie w ścianie: widok portalu podłogi lub sufitu dodaj "
                               "w oknie narzędzi."));
    // The run of the wall's sectors linked to the same room, from the first one the problem names
    // towards higher columns (front and back walls) or rows (left and right), as a doorway runs.
    const bool along_columns = side <= 2;
    int width = 1;
    while (true) {
        const int column = problem.column + (along_columns ? width : 0), row = problem.row + (along_columns ? 0 : width);
        if (WallSideOf(room, column, row) != side || SideLinkInWall(room, column, row) != to) break;
        ++width;
    }
    const uint8_t current = project.current_room;
    project.current_room = uint8_t(problem.room);
    CommandResult r = MakeDoorway(project, {SectorIndex(nz, problem.column, problem.row), width, to + 1});
    if (!r.redraw) project.current_room = current;  // refused: nothing changed
    return r;
}

}  // namespace vm
