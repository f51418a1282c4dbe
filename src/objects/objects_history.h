#pragma once
// The objects beside the project as a part of the undo history: every step that changes them
// keeps their state before and after, so object edits are undone with the rooms they belong to.
#include <cstdint>
#include <vector>

#include "objects/objects.h"
#include "project/history.h"

namespace vm {

// The objects as bytes and back (a private image for the history, not a file format).
std::vector<uint8_t> EncodeObjects(const LevelObjects& objects);
LevelObjects DecodeObjects(const std::vector<uint8_t>& bytes);

class ObjectsHistoryPart : public HistoryPart {
public:
    explicit ObjectsHistoryPart(LevelObjects& objects) : objects_(objects) {}
    std::vector<uint8_t> Snapshot() const override { return EncodeObjects(objects_); }
    void Restore(const std::vector<uint8_t>& bytes) override { objects_ = DecodeObjects(bytes); }

private:
    LevelObjects& objects_;
};

}  // namespace vm
