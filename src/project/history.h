#pragma once
// The undo history of the editor. It keeps a copy of the project as the last step left it and,
// when a command has run, records what differs from that copy as one step: the changed bytes of
// the project's head (build texts, current_room, room_count) and of every room touched, before
// and after. Commands need not know about it: whatever a command changed is found by comparing.
//
// Other parts of the document (the objects beside the rooms) join as HistoryPart: the history
// takes their snapshot after every step and, when it changed, records the change between the
// two images (ImageChange), not the images themselves.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model.h"

namespace vm {

// The bytes that differ between two versions of a fixed-size block, as runs of offsets with the
// bytes before and after. A run whose bytes are all zero on one side keeps no bytes for it.
class ByteDelta {
public:
    static ByteDelta Between(const void* before, const void* after, std::size_t size);
    bool empty() const { return runs_.empty(); }
    void PutBefore(void* block) const;
    void PutAfter(void* block) const;
    // Memory the delta holds.
    std::size_t Bytes() const;
    // True when every changed byte lies inside [offset, offset + size).
    bool Within(std::size_t offset, std::size_t size) const;

private:
    struct Run {
        uint32_t offset;
        uint32_t length;
        bool before_zero;
        bool after_zero;
    };
    void Put(void* block, bool after) const;
    std::vector<Run> runs_;
    std::vector<uint8_t> before_, after_;
};

// The change between two byte images of any lengths, as one run of bytes taken out and put in at
// one place and the bytes that differ before and after that place. One edit, one insertion or
// one removal (with the counts that changed with it) keeps only what it touched.
class ImageChange {
public:
    static ImageChange Between(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after);
    bool empty() const { return removed_.empty() && inserted_.empty() && head_.empty() && tail_.empty(); }
    // The other image, from the image after the change (Before) or before it (After).
    std::vector<uint8_t> Before(const std::vector<uint8_t>& after) const { return Other(after, false); }
    std::vector<uint8_t> After(const std::vector<uint8_t>& before) const { return Other(before, true); }
    // Memory the change holds.
    std::size_t Bytes() const;

private:
    std::vector<uint8_t> Other(const std::vector<uint8_t>& image, bool after) const;
    std::size_t split_ = 0;                   // where the run taken out and put in lies
    std::vector<uint8_t> removed_, inserted_;  // the run before and after
    ByteDelta head_, tail_;                   // the bytes before the run and after it
};

// A part of the document beside the project, kept by the history as changes between snapshots.
class HistoryPart {
public:
    virtual ~HistoryPart() = default;
    // The part's state as bytes (e.g. its file image).
    virtual std::vector<uint8_t> Snapshot() const = 0;
    // Puts a state taken by Snapshot back.
    virtual void Restore(const std::vector<uint8_t>& bytes) = 0;
};

struct HistoryLimits {
    std::size_t max_steps = 1000;
    std::size_t max_bytes = std::size_t(256) << 20;
};

class History {
public:
    // Block numbers of a step: kHeadBlock is everything before the rooms, room n is block n - 1.
    static constexpr int kHeadBlock = -1;

    struct Step {
        std::string label;
        int room_before = 0;  // current_room before and after the step
        int room_after = 0;
        std::vector<std::pair<int, ByteDelta>> blocks;
        std::vector<std::pair<std::size_t, ImageChange>> parts;
        std::string merge_key;  // consecutive steps with the same key become one
        std::size_t bytes = 0;
    };

    explicit History(EditorProject& project, HistoryLimits limits = {});
    ~History();
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // Registers another part of the document; its current state is the starting point.
    void AddPart(HistoryPart* part);
    // Forgets every step and takes the project and the parts as they are now as the start
    // (after New and Open). The saved mark is set here.
    void Reset();

    // Records whatever changed since the last step as one step and drops the redo steps. A
    // change of current_room alone is no step: it is taken as the starting point of the next.
    // Without a label one is made from what changed. With merge_position, a change of one room's
    // Poz.X, Poz.Y or Poz.Z alone merges into the step before when that was a change of the same
    // field made the same way. Returns true when a step was recorded or merged.
    bool Commit(const std::string& label = {}, bool merge_position = false);

    // Takes the project as it is now as the starting point of the next step without recording
    // a step (what the windows' refresh after undo or redo brings into range).
    void Absorb();

    bool CanUndo() const { return cursor_ > 0; }
    bool CanRedo() const { return cursor_ < steps_.size(); }
    // The label of the step the next Undo / Redo would take back or do again; empty for none.
    std::string UndoLabel() const;
    std::string RedoLabel() const;
    // Takes back the last step (after recording what was not yet recorded); the project's
    // current_room becomes the room the step was made in. Returns that room, or -1 when there
    // was nothing to undo.
    int Undo();
    // Does the next step again; current_room becomes the room the step left current. Returns
    // that room, or -1 when there was nothing to redo.
    int Redo();

    // The project as it is now is what the file holds.
    void MarkSaved();
    // True when undo and redo led back to the state last marked as saved.
    bool AtSavedState() const;

    std::size_t StepCount() const { return steps_.size(); }
    std::size_t UndoCount() const { return cursor_; }
    // Memory held by the steps.
    std::size_t Bytes() const { return bytes_; }
    const HistoryLimits& Limits() const { return limits_; }
    void SetLimits(HistoryLimits limits);

private:
    // The step from the copy to the project, or nothing when they are equal.
    bool Diff(Step& step);
    void Apply(const Step& step, bool after);
    void Trim();
    void MergeInto(Step& top, Step&& next);
    static std::string MakeLabel(const Step& step);

    EditorProject& project_;
    ProjectPtr copy_;  // the project as the last step left it
    std::vector<HistoryPart*> parts_;
    std::vector<std::vector<uint8_t>> part_copies_;
    HistoryLimits limits_;
    std::vector<std::unique_ptr<Step>> steps_;
    std::size_t cursor_ = 0;  // steps before it are done; from it on they can be redone
    std::size_t bytes_ = 0;
    // Positions count steps from the first ever recorded; saved_ is -1 when that state is gone.
    long long dropped_ = 0;
    long long saved_ = 0;
    bool sealed_ = true;  // the top step takes no merge (after undo, redo, save, reset)
};

}  // namespace vm
