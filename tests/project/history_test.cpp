#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "editing_fixture.h"
#include "project/history.h"
#include "project/merge_extract.h"
#include "project/project_file.h"
#include "project/room_commands.h"
#include "project/sector_editing.h"

namespace vm {
namespace {

using test::Editing;

// Three rooms of 8 x 6, 31 x 31 and 5 x 5 sectors; room 2 is current, room 3 the neighbour.
struct Fixture : Editing {
    // Room 2 ends up at X 40, Y 32, Z 30, and later tests count on it: setting X to 41 is a
    // change, while setting Z back to 30 is a return to the start.
    Fixture() {
        GridRoom(1, 8, 6);
        GridRoom(2, 31, 31, 4);
        GridRoom(3, 5, 5);
        for (int n = 1; n <= 3; ++n) {
            p().room(n).name.set("R" + std::to_string(n));
            p().room(n).pos_x = 20 * n;
            p().room(n).pos_z = 30;
        }
        MakeCurrent(2);
    }
};

// Every byte of the project, past the counts too.
std::vector<uint8_t> Bytes(const EditorProject& p) {
    // Copies the object as it lies in memory, padding included, so a comparison with it is
    // stricter than one field by field.
    const auto* b = reinterpret_cast<const uint8_t*>(&p);
    return {b, b + sizeof p};
}

::testing::AssertionResult SameBytes(const EditorProject& a, const std::vector<uint8_t>& b) {
    // b must hold at least sizeof a bytes, as the vectors from Bytes do. The slow search for the
    // differing byte runs only after memcmp has found a difference.
    if (std::memcmp(&a, b.data(), sizeof a) == 0) return ::testing::AssertionSuccess();
    for (std::size_t i = 0; i < sizeof a; ++i)
        if (reinterpret_cast<const uint8_t*>(&a)[i] != b[i])
            return ::testing::AssertionFailure() << "first different byte at " << i;
    return ::testing::AssertionFailure();
}

// Clicks in whatever room is current. Sector numbers start at 1 and the sectors array at 0, so a
// click on sector 40 is checked in sectors[39].
CommandResult Click(Fixture& f, int sector, int shape = 2, int repeat = 1, ClickModifiers mods = {}) {
    ClickSettings s;
    s.selected_shape = shape;
    s.repeat_count = repeat;
    return SectorClick(f.p(), f.scene, f.b(), s, PortalViewSettings{}, mods, sector);
}

using Command = std::function<void(Fixture&)>;

// The runner calls Commit once after each command, so steps counts commands that left a change,
// not edits. Adding and then replacing a portal view in one command is one step, and a command
// that only selects a room is none: the three commands of the two clicks leave 2 steps.
struct Sequence {
    const char* name;
    std::vector<Command> commands;
    int steps;  // steps the sequence leaves
    bool merge_position = false;  // the commands are edits of the position fields
    Command setup = nullptr;      // run before the start is taken
};

std::vector<Sequence> Sequences() {
    auto image = [] {
        auto other = NewProject();
        for (int n = 1; n <= 2; ++n) {
            InitRoomGrid(*other, n, 31, 31, 20, 3);
            other->room(n).name.set("M" + std::to_string(n));
        }
        other->room_count = 2;
        return other;
    };
    return {
        {"sector click with a repeat run", {[](Fixture& f) { Click(f, 40, 3, 5); }}, 1},
        {"two clicks in two rooms",
         {[](Fixture& f) { Click(f, 40); },
          [](Fixture& f) { SelectRoom(f.p(), f.scene, f.b(), 0); },
          [](Fixture& f) { Click(f, 10, 6); }},
         2},
        {"ceiling click with a link to the room above",
         {[](Fixture& f) {
             ClickSettings s;
             s.selected_shape = 1;
             s.room_above = 3;
             ClickModifiers m;
             m.ctrl = true;
             SectorClick(f.p(), f.scene, f.b(), s, PortalViewSettings{}, m, 70);
         }},
         1},
        {"add room",
         {[](Fixture& f) {
             RoomDialogValues v;
             v.name = NextRoomName(f.p());
             v.num_x = 31;
             v.num_z = 31;
             AddRoom(f.p(), f.scene, f.b(), v);
         }},
         1},
        {"edit properties and rebuild",
         {[](Fixture& f) {
             RoomDialogValues shown = *RoomDialogFromCurrent(f.p());
             RoomDialogValues v = shown;
             v.ambient_light = 5;
             v.water = true;
             EditRoomProperties(f.p(), shown, v, [] { return true; });
         },
          [](Fixture& f) {
              RoomDialogValues shown = *RoomDialogFromCurrent(f.p());
              RoomDialogValues v = shown;
              v.num_x = 12;
              v.rebuild = true;
              EditRoomProperties(f.p(), shown, v, [] { return true; });
          }},
         2},
        {"delete the last room and clone",
         {[](Fixture& f) { DeleteLastRoom(f.p(), f.scene, f.b()); },
          [](Fixture& f) { CloneRoom(f.p()); }},
         2},
        {"position fields merge per field",
         {[](Fixture& f) { SetRoomPosition(f.p(), Axis::X, 41); },
          [](Fixture& f) { SetRoomPosition(f.p(), Axis::X, 42); },
          [](Fixture& f) { SetRoomPosition(f.p(), Axis::X, 45); },
          [](Fixture& f) { SetRoomPosition(f.p(), Axis::Y, 20); },
          [](Fixture& f) { SetRoomPosition(f.p(), Axis::Y, 21); },
          [](Fixture& f) { SetRoomPosition(f.p(), Axis::Z, 7); }},
         3,
         true},
        {"position fields of two rooms that move as one merge per field",
         {[](Fixture& f) { f.p().room(1).pos_x = f.p().room(3).pos_x = 41; },
          [](Fixture& f) { f.p().room(1).pos_x = f.p().room(3).pos_x = 45; },
          [](Fixture& f) { f.p().room(1).pos_y = f.p().room(3).pos_y = 20; },
          [](Fixture& f) { f.p().room(1).pos_y = f.p().room(3).pos_y = 21; },
          [](Fixture& f) { f.p().room(1).pos_y = 22; },
          [](Fixture& f) { f.p().room(1).pos_z = 7; f.p().room(3).pos_x = 7; }},
         4,
         true},
        {"the six room moves",
         {[](Fixture& f) { MoveRoom(f.p(), f.b(), 3, MoveDirection::Front); },
          [](Fixture& f) { MoveRoom(f.p(), f.b(), 3, MoveDirection::Back); },
          [](Fixture& f) { MoveRoom(f.p(), f.b(), 1, MoveDirection::Left); },
          [](Fixture& f) { MoveRoom(f.p(), f.b(), 1, MoveDirection::Right); },
          [](Fixture& f) { MoveRoom(f.p(), f.b(), 3, MoveDirection::Down); },
          [](Fixture& f) { MoveRoom(f.p(), f.b(), 3, MoveDirection::Up); }},
         6},
        {"portal views",
         {[](Fixture& f) {
             PortalViewSettings v;
             v.room = 3;
             v.width = 2;
             v.length = 3;
             AddPortalView(f.p(), v);
         },
          [](Fixture& f) {
              PortalViewSettings v;
              v.room = 1;
              v.side_index = 2;
              v.selected_line = 0;
              AddPortalView(f.p(), v);
              ReplacePortalView(f.p(), v);
          },
          [](Fixture& f) { PlacePortalView(f.p(), 0, 100); },
          [](Fixture& f) { DeleteLastPortalView(f.p()); }},
         4},
        {"merge",
         {[image](Fixture& f) { MergeRooms(f.p(), *image(), MergeDirection::Left); }},
         1},
        {"copy in one room, paste in another",
         {[](Fixture& f) { Paste(f.p(), f.b()); }},
         1,
         false,
         [](Fixture& f) {
             Copy(f.p(), f.b());
             SelectRoom(f.p(), f.scene, f.b(), 0);
         }},
        {"build texts", {[](Fixture& f) { f.p().level_description.set("Poziom pierwszy"); }}, 1},
    };
}

// Walks each sequence forward, all the way back and forward again. A fresh fixture for each
// sequence keeps their edits apart.
TEST(History, EveryKindOfStepIsUndoneToTheStartAndRedoneToTheEnd) {
    for (const Sequence& seq : Sequences()) {
        SCOPED_TRACE(seq.name);
        Fixture f;
        if (seq.setup) seq.setup(f);
        // Must come after the setup: the history takes the project as it is now for its start, and
        // a setup done later would become part of the first step.
        History h(f.p());
        const std::vector<uint8_t> start = Bytes(f.p());
        const std::vector<uint8_t> start_file = EncodeProject(f.p());
        for (const Command& c : seq.commands) {
            c(f);
            // Without a label the step gets a derived one. The flag is true only for the position
            // sequence, where X 41, 42, 45, then Y 20, 21, then Z 7 become three steps, one for
            // each field.
            h.Commit({}, seq.merge_position);
        }
        const std::vector<uint8_t> end = Bytes(f.p());
        // Guards the checks below: a sequence that changed nothing would pass them without testing
        // undo at all.
        EXPECT_NE(start, end);
        EXPECT_EQ(h.UndoCount(), std::size_t(seq.steps));
        while (h.CanUndo()) EXPECT_GE(h.Undo(), 0);
        EXPECT_TRUE(SameBytes(f.p(), start));
        EXPECT_EQ(EncodeProject(f.p()), start_file);
        // MarkSaved was never called, so the state in which the history was made counts as the
        // saved one.
        EXPECT_TRUE(h.AtSavedState());
        while (h.CanRedo()) EXPECT_GE(h.Redo(), 0);
        EXPECT_TRUE(SameBytes(f.p(), end));
        EXPECT_FALSE(h.AtSavedState());
    }
}

TEST(History, ASectorClickCostsLessThanTwoRoomRecords) {
    Fixture f;
    History h(f.p());
    Click(f, 500, 4, 1);
    // Asserted first, because a history without a step would meet both size limits without proving
    // anything.
    ASSERT_TRUE(h.Commit());
    EXPECT_LT(h.Bytes(), 2 * sizeof(EditorRoom));
    // The one changed sector, not the room: well under a kilobyte.
    EXPECT_LT(h.Bytes(), 1024u);
}

TEST(History, SelectingARoomIsNoStepButUndoShowsTheRoomOfTheStep) {
    Fixture f;
    History h(f.p());
    Click(f, 40);  // in room 2
    h.Commit();
    // SelectRoom takes a list index from 0, not a room number: 0 is room 1, and the 2 further down
    // is room 3. The selection changes current_room in the project, yet the Commit after it must
    // not count that as an edit.
    SelectRoom(f.p(), f.scene, f.b(), 0);
    EXPECT_FALSE(h.Commit());
    Click(f, 10);  // in room 1
    h.Commit();
    SelectRoom(f.p(), f.scene, f.b(), 2);
    EXPECT_FALSE(h.Commit());
    EXPECT_EQ(h.UndoCount(), 2u);

    // Room 3 is current at this point. Undo returns the number of the room its step belongs to and
    // makes that room current, so the user sees what was undone.
    EXPECT_EQ(h.Undo(), 1);
    EXPECT_EQ(f.p().current_room, 1);
    EXPECT_EQ(f.p().room(1).sectors[9].floor_shape, 0);
    EXPECT_EQ(h.Undo(), 2);
    EXPECT_EQ(f.p().current_room, 2);
    EXPECT_EQ(f.p().room(2).sectors[39].floor_shape, 0);
    EXPECT_EQ(h.Redo(), 2);
    EXPECT_EQ(f.p().room(2).sectors[39].floor_shape, 2);
    EXPECT_EQ(h.Redo(), 1);
    EXPECT_EQ(f.p().current_room, 1);
    // With no step left to redo the result is -1, which no room number can be.
    EXPECT_EQ(h.Redo(), -1);
}

TEST(History, ANewStepDropsTheRedoSteps) {
    Fixture f;
    History h(f.p());
    for (int s : {10, 20, 30}) {
        Click(f, s);
        h.Commit();
    }
    // Two of the three steps are undone, so the project holds only the click on sector 10 when the
    // next click branches off.
    h.Undo();
    h.Undo();
    EXPECT_TRUE(h.CanRedo());
    Click(f, 50, 5);
    h.Commit();
    EXPECT_FALSE(h.CanRedo());
    // What remains is the click on 10 and the new one on 50; the steps for 20 and 30 are gone.
    EXPECT_EQ(h.StepCount(), 2u);
    EXPECT_EQ(h.Redo(), -1);
    h.Undo();
    // Undoing the new click must lead to the state it was made in: sector 10 still has its shape,
    // and sector 20 has not come back from the dropped step.
    EXPECT_EQ(f.p().room(2).sectors[49].floor_shape, 0);
    EXPECT_EQ(f.p().room(2).sectors[9].floor_shape, 2);
    EXPECT_EQ(f.p().room(2).sectors[19].floor_shape, 0);
}

TEST(History, TheCapsDropTheOldestStepsFirst) {
    struct Case {
        HistoryLimits limits;
        int clicks;
        // Steps expected to remain. A 0 stands for some but not all, since under the byte cap the
        // exact number depends on how large a step turns out.
        std::size_t kept;
    };
    // One click step of one sector costs a few hundred bytes.
    const Case cases[] = {{{5, std::size_t(1) << 20}, 12, 5}, {{1000, 1500}, 12, 0}, {{1000, std::size_t(256) << 20}, 12, 12}};
    for (const Case& c : cases) {
        Fixture f;
        History h(f.p(), c.limits);
        // states[i] is the project after i clicks, so states[0] is the start.
        std::vector<std::vector<uint8_t>> states{Bytes(f.p())};
        for (int i = 0; i < c.clicks; ++i) {
            // Each click takes another sector, the last being 40 + 31 * 11 = 381 of 961. The
            // shapes run from 1 to 4 and a fresh sector has 0, so every click is a real change and
            // makes a step.
            Click(f, 40 + 31 * i, 1 + i % 4);
            h.Commit();
            states.push_back(Bytes(f.p()));
        }
        EXPECT_LE(h.StepCount(), c.limits.max_steps);
        EXPECT_LE(h.Bytes(), c.limits.max_bytes);
        if (c.kept > 0) {
            EXPECT_EQ(h.StepCount(), c.kept);
        } else {
            EXPECT_GT(h.StepCount(), 0u);
            EXPECT_LT(h.StepCount(), std::size_t(c.clicks));
        }
        // What is kept are the newest steps: undoing them all reaches the state before the oldest kept.
        const std::size_t kept = h.StepCount();
        while (h.CanUndo()) h.Undo();
        // With 12 clicks and 5 kept steps this is states[7], the project after the seventh click.
        EXPECT_TRUE(SameBytes(f.p(), states[c.clicks - kept]));
        // The start is gone with the dropped steps: no saved state can be reached any more.
        EXPECT_EQ(h.AtSavedState(), kept == std::size_t(c.clicks));
    }
}

TEST(History, AThousandClickStepsAreKeptWithinTheDefaultCap) {
    Fixture f;
    History h(f.p());
    for (int i = 0; i < 1001; ++i) {
        // 37 and 961 share no factor, so the first 961 clicks reach every sector once. The last 40
        // come back to sectors already set, but with another shape: sector 1 gets shape 1 at i = 0
        // and shape 2 at i = 961. So all 1001 commits have something to record.
        Click(f, 1 + (i * 37) % 961, 1 + i % 4);
        h.Commit();
    }
    // One step more than the default limit was committed, so exactly one has been dropped.
    EXPECT_EQ(h.StepCount(), 1000u);
    EXPECT_LE(h.Bytes(), h.Limits().max_bytes);
    EXPECT_EQ(h.Limits().max_bytes, std::size_t(256) << 20);
}

TEST(History, TheSavedMarkFollowsUndoAndRedo) {
    Fixture f;
    History h(f.p());
    Click(f, 10);
    h.Commit();
    h.MarkSaved();
    EXPECT_TRUE(h.AtSavedState());
    Click(f, 20);
    h.Commit();
    EXPECT_FALSE(h.AtSavedState());
    // The mark belongs to a place in the step list, so it is met again both when undo comes down
    // to it and when redo comes up to it.
    h.Undo();
    EXPECT_TRUE(h.AtSavedState());
    h.Undo();
    EXPECT_FALSE(h.AtSavedState());
    h.Redo();
    EXPECT_TRUE(h.AtSavedState());
    // Position changes after a save start a new step rather than merging into the saved one.
    SetRoomPosition(f.p(), Axis::X, 1);
    // This drops the undone click on sector 20, and the MarkSaved below moves the mark from the
    // first click to this step.
    h.Commit({}, true);
    h.MarkSaved();
    SetRoomPosition(f.p(), Axis::X, 2);
    h.Commit({}, true);
    EXPECT_FALSE(h.AtSavedState());
    h.Undo();
    EXPECT_TRUE(h.AtSavedState());
    EXPECT_EQ(f.p().room(2).pos_x, 1);
    // A new step after undoing past the save makes the saved state unreachable.
    h.Undo();
    Click(f, 33);
    h.Commit();
    // The list now holds the clicks on 10 and 33. The state after the click on 10 was saved once,
    // but the later MarkSaved took the mark away from it, so it must not count as saved either.
    while (h.CanUndo()) {
        EXPECT_FALSE(h.AtSavedState());
        h.Undo();
    }
    EXPECT_FALSE(h.AtSavedState());
}

TEST(History, APositionFieldBackToItsValueLeavesNoStep) {
    Fixture f;
    History h(f.p());
    SetRoomPosition(f.p(), Axis::Z, 31);
    h.Commit({}, true);
    // Merging turns 30 to 31 and 31 to 30 into one step from 30 to 30. Such a step would make an
    // undo that does nothing visible, so it is removed.
    SetRoomPosition(f.p(), Axis::Z, 30);
    h.Commit({}, true);
    EXPECT_EQ(h.StepCount(), 0u);
    EXPECT_FALSE(h.CanUndo());
}

TEST(History, LabelsSayWhatTheStepChanged) {
    Fixture f;
    History h(f.p());
    EXPECT_EQ(h.UndoLabel(), "");
    Click(f, 40);
    h.Commit();
    EXPECT_EQ(h.UndoLabel(), "zmiana pomieszczenia 2");
    // The copy goes behind the three existing rooms, so the label names room 4, while room 2 stays
    // current and is the one the next edit moves.
    CloneRoom(f.p());
    h.Commit();
    EXPECT_EQ(h.UndoLabel(), "dodanie pomieszczenia 4");
    SetRoomPosition(f.p(), Axis::Y, 9);
    h.Commit("");
    EXPECT_EQ(h.UndoLabel(), "Poz.Y pomieszczenia 2");
    DeleteLastRoom(f.p(), f.scene, f.b());
    // A text given to Commit is used instead of the derived label, and it stays with the step when
    // undo moves it to the redo side.
    h.Commit("Usuń");
    EXPECT_EQ(h.UndoLabel(), "Usuń");
    h.Undo();
    EXPECT_EQ(h.RedoLabel(), "Usuń");
    EXPECT_EQ(h.UndoLabel(), "Poz.Y pomieszczenia 2");
}

// Another part of the document: a list of numbers kept as whole snapshots.
struct Numbers : HistoryPart {
    // Tests change this list directly. The history learns of it only by asking for a snapshot, as
    // it does with the project's own bytes.
    std::vector<uint8_t> values;
    std::vector<uint8_t> Snapshot() const override { return values; }
    void Restore(const std::vector<uint8_t>& bytes) override { values = bytes; }
};

TEST(History, OtherPartsOfTheDocumentAreStepsToo) {
    Fixture f;
    History h(f.p());
    Numbers objects;
    objects.values = {1, 2};
    // The values are set before this call, so {1, 2} is what the first step is measured against.
    // The history goes on reading and restoring through the pointer, so the object must stay in
    // place while the history is used.
    h.AddPart(&objects);
    objects.values.push_back(3);
    EXPECT_TRUE(h.Commit());
    EXPECT_EQ(h.UndoLabel(), "zmiana obiektów");
    Click(f, 40);
    // The click and this change go into one Commit and form one step, so a single Undo must take
    // back both.
    objects.values[0] = 9;
    h.Commit();
    h.Undo();
    EXPECT_EQ(objects.values, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(f.p().room(2).sectors[39].floor_shape, 0);
    h.Undo();
    EXPECT_EQ(objects.values, (std::vector<uint8_t>{1, 2}));
    h.Redo();
    h.Redo();
    EXPECT_EQ(objects.values, (std::vector<uint8_t>{9, 2, 3}));
    EXPECT_EQ(f.p().room(2).sectors[39].floor_shape, 2);
}

// Random edits of random images (changes in place, insertions, removals, several at once): the
// change leads from either image to the other.
TEST(ImageChange, RandomEditsLeadBothWays) {
    // A fixed seed gives the same edits in each run, so the round printed on a failure can be
    // reached again.
    std::mt19937 random(33);
    // Gives a number from 0 to n - 1, or 0 for n = 0, where the remainder would be undefined.
    // Lengths below 200 include 0, so empty images are tried as well.
    auto below = [&](std::size_t n) { return n == 0 ? std::size_t(0) : std::size_t(random() % n); };
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> before(below(200));
        for (uint8_t& b : before) b = uint8_t(random() % 4);  // few values: many chance matches
        std::vector<uint8_t> after = before;
        for (int edit = 0, edits = 1 + int(below(3)); edit < edits; ++edit) {
            // The place may be one past the last byte: an insertion then appends, and the other
            // two edits do nothing.
            const std::size_t at = below(after.size() + 1), length = 1 + below(12);
            switch (random() % 3) {
                case 0:
                    for (std::size_t k = at; k < after.size() && k < at + length; ++k) after[k] = uint8_t(random());
                    break;
                case 1: after.insert(after.begin() + std::ptrdiff_t(at), length, uint8_t(random())); break;
                default:
                    // The end is cut to the size: with 10 bytes, place 8 and length 5, only bytes
                    // 8 and 9 go.
                    after.erase(after.begin() + std::ptrdiff_t(at),
                                after.begin() + std::ptrdiff_t(std::min(after.size(), at + length)));
            }
        }
        const ImageChange c = ImageChange::Between(before, after);
        ASSERT_EQ(c.After(before), after) << "round " << round;
        ASSERT_EQ(c.Before(after), before) << "round " << round;
        // An edit may write back the value that was there or remove nothing, so the images can be
        // equal after all, and the change must then be empty.
        EXPECT_EQ(c.empty(), before == after);
    }
}

// One record put in among many, with the count before them changed: the change keeps the record
// and the count, not the images.
TEST(ImageChange, AnInsertionKeepsWhatItTouched) {
    std::vector<uint8_t> before(200000);
    // i * 7 alone would repeat every 256 bytes. Adding i / 256 makes neighbouring blocks differ,
    // so a shifted part is harder to match in the wrong place.
    for (std::size_t i = 0; i < before.size(); ++i) before[i] = uint8_t(i * 7 + i / 256);
    std::vector<uint8_t> after = before;
    after[4] += 1;
    after.insert(after.begin() + 90000, 41, 0x5A);
    const ImageChange c = ImageChange::Between(before, after);
    // 41 bytes put in and one changed, out of 200000; the limit leaves room for the bookkeeping
    // but not for a copy of the shifted tail.
    EXPECT_LT(c.Bytes(), 400u);
    EXPECT_EQ(c.After(before), after);
    EXPECT_EQ(c.Before(after), before);
    // Both images are 200000 bytes long again, yet bytes 90000 to 149958 of before now lie 41
    // places later. Equal lengths must not be taken to mean that nothing has moved.
    after.erase(after.begin() + 150000, after.begin() + 150041);
    after[4] -= 1;
    const ImageChange moved = ImageChange::Between(before, after);
    EXPECT_EQ(moved.After(before), after);
    EXPECT_EQ(moved.Before(after), before);
}

// Random sequences of steps of the rooms and of another part, undone, redone and branched: every
// undo and redo brings back exactly the state recorded at that point.
TEST(History, RandomStepsUndoAndRedoToTheStatesRecorded) {
    std::mt19937 random(2033);
    for (int sequence = 0; sequence < 4; ++sequence) {
        Editing f;
        f.GridRoom(1, 4, 4);
        f.GridRoom(2, 5, 3);
        f.MakeCurrent(2);
        History h(f.p());
        Numbers part;
        part.values.assign(1000, 1);
        h.AddPart(&part);
        // Starts the history over with the part included, so its first state is the one recorded
        // as states[0].
        h.Reset();
        struct State {
            std::vector<uint8_t> values;
            int pos_x;
        };
        std::vector<State> states{{part.values, f.p().room(2).pos_x}};
        // Index in states of the state the project and the part are in now; it moves with each
        // undo, redo and new step.
        std::size_t at = 0;
        // 400 commands stay below the default limit of 1000 steps, so no old step is dropped and
        // every recorded state up to the current one can be reached.
        for (int command = 0; command < 400; ++command) {
            const int what = int(random() % 10);
            if (what < 2 && h.CanUndo()) {
                h.Undo();
                --at;
            } else if (what < 4 && h.CanRedo()) {
                h.Redo();
                ++at;
            } else {
                std::vector<uint8_t>& v = part.values;
                const std::size_t place = random() % (v.size() + 1), length = 1 + random() % 50;
                switch (random() % 4) {
                    case 0: v.insert(v.begin() + std::ptrdiff_t(place), length, uint8_t(random())); break;
                    case 1:
                        v.erase(v.begin() + std::ptrdiff_t(place), v.begin() + std::ptrdiff_t(std::min(place + length, v.size())));
                        break;
                    case 2:
                        // The mask is never 0, so the byte is sure to change.
                        if (place < v.size()) v[place] ^= uint8_t(1 + random() % 255);
                        break;
                    default: f.p().room(2).pos_x += 1;
                }
                // False when the edit did nothing, such as an erase at the very end; then there is
                // no state to record.
                if (h.Commit()) {
                    // Forgets the undone states, just as the history drops its redo steps when a
                    // new one is made after an undo.
                    states.resize(at + 1);
                    states.push_back({part.values, f.p().room(2).pos_x});
                    ++at;
                }
            }
            ASSERT_EQ(part.values, states[at].values) << "sequence " << sequence << " command " << command;
            ASSERT_EQ(f.p().room(2).pos_x, states[at].pos_x) << "sequence " << sequence << " command " << command;
        }
    }
}

TEST(ByteDelta, RunsPutBackBothSides) {
    std::vector<uint8_t> a(300, 0), b(300, 0);
    for (int i = 0; i < 300; ++i) a[i] = uint8_t(i * 7);
    b = a;
    // Covers both ends, two neighbours and a lone byte. All five are real changes, since a[i] is i
    // * 7 modulo 256: 0 becomes 1, 119 becomes 2, 126 becomes 3, 120 becomes 0 and 45 becomes 5.
    b[0] = 1;
    b[17] = 2;
    b[18] = 3;
    b[200] = 0;  // a zero on the after side
    b[299] = 5;
    const ByteDelta d = ByteDelta::Between(a.data(), b.data(), a.size());
    std::vector<uint8_t> x = a;
    d.PutAfter(x.data());
    EXPECT_EQ(x, b);
    d.PutBefore(x.data());
    EXPECT_EQ(x, a);
    EXPECT_TRUE(ByteDelta::Between(a.data(), a.data(), a.size()).empty());
    EXPECT_TRUE(d.Within(0, 300));
    // Byte 0 has changed and lies before this range, so the delta does not fit in it.
    EXPECT_FALSE(d.Within(1, 299));
}

}  // namespace
}  // namespace vm
