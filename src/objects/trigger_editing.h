#pragma once
// The trigger commands of the editor's windows, over the objects held beside the project: add a
// trigger to sectors, replace or delete a sector's triggers, copy and paste them, and "trigger the
// selected object". Each returns an ObjectCommandResult like the object commands (changed: the
// objects changed, so the step goes into the undo history with them); a refused command changes
// nothing. Sectors are 1-based sector numbers of room `room`.
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "objects/object_editing.h"
#include "objects/objects.h"
#include "objects/triggers.h"
#include "project/model.h"

namespace vm {

// The sector's list in the objects, or nullptr (the last one when a file linked it twice).
SectorTriggers* FindSectorTriggers(LevelObjects& objects, int room, int column, int row);
const SectorTriggers* FindSectorTriggers(const LevelObjects& objects, int room, int column, int row);

// Adds `trigger` behind each sector's triggers. Refused for a trigger without actions.
ObjectCommandResult AddTriggerToSectors(const EditorProject& p, LevelObjects& objects, int room,
                                        const std::vector<int>& sectors, const Trigger& trigger);
// Replaces the sector's triggers (its other floor-data entries stay).
ObjectCommandResult SetSectorTriggers(const EditorProject& p, LevelObjects& objects, int room, int sector,
                                      const std::vector<Trigger>& triggers);
// Removes the triggers of the sectors (their other floor-data entries stay).
ObjectCommandResult DeleteSectorTriggers(const EditorProject& p, LevelObjects& objects, int room,
                                         const std::vector<int>& sectors);
// The sector's triggers for PasteSectorTriggers, kept with the numbering of their items and
// cameras; refused (clipboard unchanged) when it has none.
ObjectCommandResult CopySectorTriggers(const EditorProject& p, const LevelObjects& objects, int room, int sector,
                                       KeptTriggers& clipboard);
// Each sector's triggers become the clipboard's, whose numbers follow their objects: actions naming
// an object that is gone since the copy are left out (the message lists them); refused when
// nothing is left.
ObjectCommandResult PasteSectorTriggers(const EditorProject& p, LevelObjects& objects, int room,
                                        const std::vector<int>& sectors, const KeptTriggers& clipboard);
// Removes the lists kept whole (floor data the editor cannot read) of the sectors, their triggers
// and other entries with them; the message names them. Refused when none of the sectors has one.
ObjectCommandResult DeleteUnreadLists(const EditorProject& p, LevelObjects& objects, int room,
                                      const std::vector<int>& sectors);
// The sectors of room `room` in the rectangle whose opposite corners are sectors `from` and `to`
// (1-based numbers), column by column; empty when either is not a sector of the room.
std::vector<int> SectorRectangle(const EditorProject& p, int room, int from, int to);
// The sectors marked for the trigger commands: one room's, the first one marked as the anchor
// whose triggers the editor shows.
struct SectorArea {
    int room = 0;
    int anchor = 0;            // 1-based sector number, 0 for none
    std::vector<int> sectors;  // 1-based sector numbers, anchor first
    bool operator==(const SectorArea&) const = default;
};
enum class MarkMode { kOnly, kRectangle, kToggle };
// A click on sector `sector` of room `room`: kOnly marks it alone (the new anchor), kRectangle the
// rectangle from the anchor to it (Shift), kToggle adds or removes it (Ctrl; the anchor stays
// while marked). A click in another room, or with no anchor, marks the sector alone; a sector
// that is not one of the room's clears the area.
void MarkSector(const EditorProject& p, SectorArea& area, int room, int sector, MarkMode mode);
// The marking of a click on the objects page: alone (no key, or SHIFT and CTRL together: the
// sector alone under an object, which these keys never pick), SHIFT the rectangle, CTRL toggles.
MarkMode MarkModeOfClick(bool shift, bool ctrl);
// The area's sectors when it is room `room`'s and holds `sector`, else just `sector` (none for 0).
std::vector<int> SectorsToEdit(const SectorArea& area, int room, int sector);
// Trigger number `index` (from 0) of each sector whose trigger of that number is `before` becomes
// `after`: an area given the same trigger is edited as one. Refused when no sector has it, or
// `after` has no actions or an operand beyond what a word holds.
ObjectCommandResult ReplaceTriggerInSectors(const EditorProject& p, LevelObjects& objects, int room,
                                            const std::vector<int>& sectors, int index, const Trigger& before,
                                            const Trigger& after);
// Removes trigger number `index` from each sector whose trigger of that number is `before`.
ObjectCommandResult DeleteTriggerInSectors(const EditorProject& p, LevelObjects& objects, int room,
                                           const std::vector<int>& sectors, int index, const Trigger& before);
// One line per sector of room `room` (0: every room) with more than one trigger: the games run only
// a sector's first trigger.
std::vector<std::string> SeveralTriggerWarnings(const LevelObjects& objects, int room = 0);
// The action that wakes the selected object: activate item for an item, camera for a camera;
// none, with the reason in *refusal, for a light or nothing selected.
std::optional<TriggerAction> ActionOfSelected(const LevelObjects& objects, const ObjectEditState& state,
                                              std::string* refusal = nullptr);
// A switch, keyhole or puzzle hole standing on sector `sector` of room `room` other than object
// `except`: the trigger type that waits on it and its 0-based item number.
std::optional<std::pair<int, int>> ItemWordOnSector(const EditorProject& p, const LevelObjects& objects, int room,
                                                    int sector, int except = -1);
// The selected object acts from the sectors: an item gets an activate-item action, a camera a
// camera action, in each sector's first trigger, or in a new plain trigger (all five activation
// bits) where the sector has none; on a sector where a switch (keyhole, puzzle hole) stands that
// new trigger is a switch (key) trigger waiting on it. A sector whose trigger already does it is
// left as it is. The notice says what the first sector's trigger is now.
ObjectCommandResult TriggerSelectedObject(const EditorProject& p, LevelObjects& objects,
                                          const ObjectEditState& state, int room, const std::vector<int>& sectors);
// The sectors (room, column, row) whose triggers act on object `index` (item or camera).
std::vector<SectorTriggers> TriggersOfObject(const LevelObjects& objects, int index);

// The text of the objects page's "Wyzwalacze" part: the triggers of sector `sector` (1-based
// number, 0 none) of room `room`, one a line, then the sectors that trigger the selected object.
// Item names come from `item_name` (0-based item number to name).
std::string TriggerPageText(const EditorProject& p, const LevelObjects& objects, const ObjectEditState& state, int room,
                            int sector, const std::function<std::string(int)>& item_name);

}  // namespace vm
