#include "room_placement.h"

#include "editing.h"
#include "translate.h"

namespace vm {

BesidePlace PlaceBesideCurrent(const EditorProject& p) {
    BesidePlace place;
    if (!HasCurrentRoom(p)) return place;
    const EditorRoom& room = p.current();
    const int64_t x = ClampPosition(int64_t(room.pos_x) + room.num_x_sectors - 2);
    if (x > kMaxDialogPosition) {
        place.message = Fill(Tr("room_placement", "Brak miejsca obok aktualnego pomieszczenia: jego X wyniosłoby %1, "
                                                  "więcej niż %2"),
                             {std::to_string(x), std::to_string(kMaxDialogPosition)});
        return place;
    }
    place.ok = true;
    place.pos_x = int(x);
    place.pos_y = room.pos_y;
    place.pos_z = room.pos_z;
    return place;
}

}  // namespace vm
