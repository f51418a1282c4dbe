#include "history.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "translate.h"

namespace vm {

namespace {

// Equal bytes shorter than this between two changes stay inside one run: a run costs more.
constexpr std::size_t kRunGap = 16;
// The head is the part of the project in front of the room array. Only the head and the rooms are
// compared, so a field placed after the rooms would escape undo.
constexpr std::size_t kHeadSize = offsetof(EditorProject, rooms);

bool AllZero(const uint8_t* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] != 0) return false;
    return true;
}

uint8_t* Block(EditorProject& p, int block) {
    return block == History::kHeadBlock ? reinterpret_cast<uint8_t*>(&p) : reinterpret_cast<uint8_t*>(&p.rooms[block]);
}

std::size_t BlockSize(int block) { return block == History::kHeadBlock ? kHeadSize : sizeof(EditorRoom); }

std::size_t StepBytes(const History::Step& s) {
    // Counts capacities rather than sizes, because the limit is about memory held.
    std::size_t n = sizeof s + s.label.capacity() + s.merge_key.capacity();
    for (const auto& [block, delta] : s.blocks) n += sizeof block + delta.Bytes();
    for (const auto& [index, change] : s.parts) n += sizeof index + change.Bytes();
    return n;
}

std::string RoomList(const std::vector<int>& rooms) {
    std::string s;
    for (std::size_t i = 0; i < rooms.size() && i < 4; ++i) s += (i ? ", " : "") + std::to_string(rooms[i]);
    if (rooms.size() > 4) s += ", …";
    return s;
}

// Poz.X, Poz.Y or Poz.Z of one room, or the same field of rooms that move as one (a room and its
// alternate), and nothing else: the key under which such steps merge, "Poz.X:" and the rooms.
std::string PositionKey(const History::Step& s) {
    if (!s.parts.empty() || s.blocks.empty() || s.room_before != s.room_after) return {};
    std::string field, rooms;
    for (const auto& [block, d] : s.blocks) {
        if (block == History::kHeadBlock) return {};
        const char* f = d.Within(offsetof(EditorRoom, pos_x), sizeof(int32_t))   ? "Poz.X"
                        : d.Within(offsetof(EditorRoom, pos_y), sizeof(uint8_t))  ? "Poz.Y"
                        : d.Within(offsetof(EditorRoom, pos_z), sizeof(int32_t))  ? "Poz.Z"
                                                                                  : nullptr;
        if (!f || (!field.empty() && field != f)) return {};
        field = f;
        rooms += (rooms.empty() ? "" : ", ") + std::to_string(block + 1);
    }
    return field + ":" + rooms;
}

}  // namespace

// ---- ByteDelta ----

ByteDelta ByteDelta::Between(const void* before, const void* after, std::size_t size) {
    const auto* a = static_cast<const uint8_t*>(before);
    const auto* b = static_cast<const uint8_t*>(after);
    ByteDelta d;
    std::size_t i = 0;
    while (i < size) {
        // Skips equal stretches eight bytes at a time; memcpy avoids reading a misaligned 64-bit
        // value. On a mismatch the byte loop finds the exact start.
        if (i + 8 <= size) {
            uint64_t x, y;
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            if (x == y) {
                i += 8;
                continue;
            }
        }
        if (a[i] == b[i]) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::size_t last = i;
        // Extends the run while the next difference is near enough. Differences at 10 and 25 share
        // one run of 16 bytes; at 10 and 26 they make two.
        for (std::size_t j = i + 1; j < size && j - last < kRunGap; ++j)
            if (a[j] != b[j]) last = j;
        const std::size_t len = last - start + 1;
        Run r{uint32_t(start), uint32_t(len), AllZero(a + start, len), AllZero(b + start, len)};
        // A side that is all zero is kept as a flag without bytes, so filling or clearing an empty
        // room does not store its zeros.
        if (!r.before_zero) d.before_.insert(d.before_.end(), a + start, a + start + len);
        if (!r.after_zero) d.after_.insert(d.after_.end(), b + start, b + start + len);
        d.runs_.push_back(r);
        i = last + 1;
    }
    d.runs_.shrink_to_fit();
    d.before_.shrink_to_fit();
    d.after_.shrink_to_fit();
    return d;
}

void ByteDelta::Put(void* block, bool after) const {
    auto* dst = static_cast<uint8_t*>(block);
    const std::vector<uint8_t>& bytes = after ? after_ : before_;
    // `at` moves only past runs that stored bytes on this side, so the runs must be read in the
    // order Between added them.
    std::size_t at = 0;
    for (const Run& r : runs_) {
        if (after ? r.after_zero : r.before_zero) {
            std::memset(dst + r.offset, 0, r.length);
        } else {
            std::memcpy(dst + r.offset, bytes.data() + at, r.length);
            at += r.length;
        }
    }
}

void ByteDelta::PutBefore(void* block) const { Put(block, false); }
void ByteDelta::PutAfter(void* block) const { Put(block, true); }

std::size_t ByteDelta::Bytes() const {
    return sizeof *this + runs_.capacity() * sizeof(Run) + before_.capacity() + after_.capacity();
}

bool ByteDelta::Within(std::size_t offset, std::size_t size) const {
    // A run counts only if it lies wholly inside the range; a delta without runs passes for any
    // range.
    return std::all_of(runs_.begin(), runs_.end(),
                       [&](const Run& r) { return r.offset >= offset && r.offset + r.length <= offset + size; });
}

// ---- ImageChange ----

ImageChange ImageChange::Between(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
    // Describes the change as one block inserted or removed at split_, plus byte edits in front of
    // it and behind it. From ABCD to ABXCD, m is 4 and da is 1; the scans meet at 2, so X is the
    // inserted block and both deltas stay empty.
    const uint8_t* b = before.data();
    const uint8_t* a = after.data();
    const std::size_t m = std::min(before.size(), after.size());
    const std::size_t db = before.size() - m, da = after.size() - m;  // one of them is 0
    // Bytes k < split compare at k on both sides, bytes past it at k + db and k + da. The split
    // with the fewest differing bytes is sought between the first difference from the front and
    // the last from the back.
    std::size_t front = 0;
    while (front < m && b[front] == a[front]) ++front;
    std::size_t back = m;
    while (back > 0 && b[back - 1 + db] == a[back - 1 + da]) --back;
    std::size_t split = front;
    if (front < back) {
        // Starts with the whole stretch counted as tail and moves one byte at a time to the head,
        // so one pass yields the cost of each split. On a tie the earlier split stays.
        std::size_t right = 0;
        for (std::size_t k = front; k < back; ++k) right += b[k + db] != a[k + da];
        std::size_t left = 0, best = right;
        for (std::size_t k = front; k < back; ++k) {
            left += b[k] != a[k];
            right -= b[k + db] != a[k + da];
            if (left + right < best) {
                best = left + right;
                split = k + 1;
            }
        }
    }
    ImageChange c;
    c.split_ = split;
    c.removed_.assign(b + split, b + split + db);
    c.inserted_.assign(a + split, a + split + da);
    c.head_ = ByteDelta::Between(b, a, split);
    c.tail_ = ByteDelta::Between(b + split + db, a + split + da, m - split);
    return c;
}

std::vector<uint8_t> ImageChange::Other(const std::vector<uint8_t>& image, bool after) const {
    const std::vector<uint8_t>& out_run = after ? removed_ : inserted_;  // in `image`
    const std::vector<uint8_t>& in_run = after ? inserted_ : removed_;   // in the result
    std::vector<uint8_t> other;
    // `image` must be exactly the state on the other side of the change, since the split and the
    // block length are applied to it unchecked.
    other.reserve(image.size() - out_run.size() + in_run.size());
    other.assign(image.begin(), image.begin() + std::ptrdiff_t(split_));
    if (after) head_.PutAfter(other.data());
    else head_.PutBefore(other.data());
    other.insert(other.end(), in_run.begin(), in_run.end());
    const std::size_t tail_at = other.size();
    other.insert(other.end(), image.begin() + std::ptrdiff_t(split_ + out_run.size()), image.end());
    if (after) tail_.PutAfter(other.data() + tail_at);
    else tail_.PutBefore(other.data() + tail_at);
    return other;
}

std::size_t ImageChange::Bytes() const {
    // Each delta's Bytes() includes the object itself, which sizeof *this has already counted,
    // hence the subtraction.
    return sizeof *this + removed_.capacity() + inserted_.capacity() + head_.Bytes() + tail_.Bytes() -
           2 * sizeof(ByteDelta);
}

// ---- History ----

History::History(EditorProject& project, HistoryLimits limits) : project_(project), copy_(NewProject()), limits_(limits) {
    Reset();
}

History::~History() = default;

void History::AddPart(HistoryPart* part) {
    // The pointer is kept and called on at later commits, so the part must outlive its use here.
    // Steps refer to parts by their index in this list, so the order must stay fixed. The snapshot
    // makes the present state the base for the first comparison.
    parts_.push_back(part);
    part_copies_.push_back(part->Snapshot());
}

void History::Reset() {
    // After this the present state has number 0 and counts as saved, and the next step cannot
    // merge with anything older.
    steps_.clear();
    cursor_ = 0;
    bytes_ = 0;
    dropped_ = 0;
    saved_ = 0;
    sealed_ = true;
    // Rooms past the count keep their bytes in the project; the copy follows them too, so that a
    // later Add or Merge into such a slot is taken back to exactly those bytes. Cleared first,
    // the copy takes storage only for the rooms that hold something.
    ClearProject(*copy_);
    std::memcpy(copy_.get(), &project_, kHeadSize);
    for (int i = 0; i < kMaxRooms; ++i)
        if (std::memcmp(&copy_->rooms[i], &project_.rooms[i], sizeof(EditorRoom)) != 0)
            CopyRoom(copy_->rooms[i], project_.rooms[i]);
    for (std::size_t i = 0; i < parts_.size(); ++i) part_copies_[i] = parts_[i]->Snapshot();
}

void History::SetLimits(HistoryLimits limits) {
    limits_ = limits;
    Trim();
}

bool History::Diff(Step& step) {
    EditorProject& was = *copy_;
    // Takes the larger of the two counts, so that the slots of rooms just added or just removed
    // are compared too.
    const int rooms = std::max(was.room_count, project_.room_count);
    ByteDelta head = ByteDelta::Between(&was, &project_, kHeadSize);
    if (!head.empty()) step.blocks.emplace_back(kHeadBlock, std::move(head));
    for (int i = 0; i < rooms; ++i) {
        if (std::memcmp(&was.rooms[i], &project_.rooms[i], sizeof(EditorRoom)) == 0) continue;
        step.blocks.emplace_back(i, ByteDelta::Between(&was.rooms[i], &project_.rooms[i], sizeof(EditorRoom)));
    }
    std::vector<std::vector<uint8_t>> snapshots(parts_.size());
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        snapshots[i] = parts_[i]->Snapshot();
        if (snapshots[i] != part_copies_[i])
            step.parts.emplace_back(i, ImageChange::Between(part_copies_[i], snapshots[i]));
    }
    // Must be read before the copy is overwritten below, which would lose the earlier room.
    step.room_before = was.current_room;
    step.room_after = project_.current_room;

    // Choosing another room alone makes no step, yet the copy still takes it over, so the next
    // real step starts from the room then shown.
    const bool only_current_room = step.parts.empty() && step.blocks.size() == 1 &&
                                   step.blocks[0].first == kHeadBlock &&
                                   step.blocks[0].second.Within(offsetof(EditorProject, current_room), 1);
    if (step.blocks.empty() && step.parts.empty()) return false;
    if (!only_current_room) step.label = MakeLabel(step);
    // The copy follows the project.
    std::memcpy(copy_.get(), &project_, kHeadSize);
    for (const auto& [block, delta] : step.blocks)
        if (block != kHeadBlock) CopyRoom(was.rooms[block], project_.rooms[block]);
    for (std::size_t i = 0; i < parts_.size(); ++i) part_copies_[i] = std::move(snapshots[i]);
    return !only_current_room;
}

std::string History::MakeLabel(const Step& s) {
    std::vector<int> rooms;
    bool texts = false;
    for (const auto& [block, delta] : s.blocks) {
        if (block != kHeadBlock) rooms.push_back(block + 1);
        // The head: the build texts come before current_room and room_count.
        else if (!delta.Within(offsetof(EditorProject, current_room), kHeadSize - offsetof(EditorProject, current_room)))
            texts = true;
    }
    const std::string key = PositionKey(s);
    if (!key.empty()) {
        // "Poz.X:3": the field, then the room ("Poz.X:1, 3": a room and its alternate).
        const std::string room = key.substr(6);
        if (room.find(',') != std::string::npos) {
            if (key[4] == 'X') return Fill(Tr("history", "Poz.X pomieszczeń %1"), {room});
            if (key[4] == 'Y') return Fill(Tr("history", "Poz.Y pomieszczeń %1"), {room});
            return Fill(Tr("history", "Poz.Z pomieszczeń %1"), {room});
        }
        if (key[4] == 'X') return Fill(Tr("history", "Poz.X pomieszczenia %1"), {room});
        if (key[4] == 'Y') return Fill(Tr("history", "Poz.Y pomieszczenia %1"), {room});
        return Fill(Tr("history", "Poz.Z pomieszczenia %1"), {room});
    }
    if (texts && rooms.empty() && s.parts.empty()) return Tr("history", "teksty budowania");
    if (rooms.empty() && !s.parts.empty()) return Tr("history", "zmiana obiektów");
    if (rooms.empty()) return Tr("history", "zmiana projektu");
    if (rooms.size() == 1) return Fill(Tr("history", "zmiana pomieszczenia %1"), {RoomList(rooms)});
    return Fill(Tr("history", "zmiana pomieszczeń %1"), {RoomList(rooms)});
}

bool History::Commit(const std::string& label, bool merge_position) {
    auto step = std::make_unique<Step>();
    const int count_before = copy_->room_count;
    if (!Diff(*step)) return false;
    const int count_after = project_.room_count;
    if (!label.empty()) {
        step->label = label;
    } else if (count_after > count_before) {
        step->label = count_after - count_before == 1
                          ? Fill(Tr("history", "dodanie pomieszczenia %1"), {std::to_string(count_after)})
                          : Fill(Tr("history", "dodanie pomieszczeń %1–%2"),
                                 {std::to_string(count_before + 1), std::to_string(count_after)});
    } else if (count_after < count_before) {
        step->label = Fill(Tr("history", "usunięcie pomieszczenia %1"), {std::to_string(count_before)});
    }
    if (merge_position) step->merge_key = PositionKey(*step);

    // A new step drops the steps that could have been redone.
    if (cursor_ < steps_.size()) {
        for (std::size_t i = cursor_; i < steps_.size(); ++i) bytes_ -= steps_[i]->bytes;
        steps_.resize(cursor_);
        if (saved_ > dropped_ + (long long)cursor_) saved_ = -1;
    }
    const bool merge = !sealed_ && cursor_ > 0 && !step->merge_key.empty() &&
                       steps_.back()->merge_key == step->merge_key && saved_ != dropped_ + (long long)cursor_;
    if (merge) {
        MergeInto(*steps_.back(), std::move(*step));
    } else {
        step->bytes = StepBytes(*step);
        bytes_ += step->bytes;
        steps_.push_back(std::move(step));
        ++cursor_;
    }
    sealed_ = false;
    Trim();
    return true;
}

void History::MergeInto(Step& top, Step&& next) {
    // The state before top, block by block: the project now, with next and then top taken back.
    std::vector<int> blocks;
    for (const auto& b : top.blocks) blocks.push_back(b.first);
    for (const auto& b : next.blocks) blocks.push_back(b.first);
    std::sort(blocks.begin(), blocks.end());
    blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
    auto find = [](const Step& s, int block) -> const ByteDelta* {
        for (const auto& b : s.blocks)
            if (b.first == block) return &b.second;
        return nullptr;
    };
    std::vector<std::pair<int, ByteDelta>> merged;
    std::vector<uint8_t> scratch;
    for (int block : blocks) {
        const std::size_t size = BlockSize(block);
        const uint8_t* now = Block(project_, block);
        scratch.assign(now, now + size);
        // The newer step is taken back first, then the older. With top moving a value from 10 to
        // 11 and next from 11 to 12, the scratch goes 12, 11, 10 and the merged step holds 10 to
        // 12.
        if (const ByteDelta* d = find(next, block)) d->PutBefore(scratch.data());
        if (const ByteDelta* d = find(top, block)) d->PutBefore(scratch.data());
        ByteDelta delta = ByteDelta::Between(scratch.data(), now, size);
        if (!delta.empty()) merged.emplace_back(block, std::move(delta));
    }
    top.blocks = std::move(merged);
    // A part changed by both: the change from its state before top to its state now.
    for (auto& p : next.parts) {
        auto it = std::find_if(top.parts.begin(), top.parts.end(), [&](const auto& q) { return q.first == p.first; });
        if (it == top.parts.end()) {
            top.parts.push_back(std::move(p));
            continue;
        }
        // Diff has already moved the new snapshot into part_copies_, so this is the state after
        // `next`.
        const std::vector<uint8_t>& now = part_copies_[p.first];
        it->second = ImageChange::Between(it->second.Before(p.second.Before(now)), now);
    }
    top.parts.erase(std::remove_if(top.parts.begin(), top.parts.end(), [](const auto& q) { return q.second.empty(); }),
                    top.parts.end());
    top.room_after = next.room_after;
    // The old size is taken off here, before the step is either removed or measured again, so that
    // bytes_ stays the sum over the kept steps.
    bytes_ -= top.bytes;
    if (top.blocks.empty() && top.parts.empty() && top.room_before == top.room_after) {
        // The field came back to where it was: nothing is left to take back.
        steps_.pop_back();
        --cursor_;
        return;
    }
    top.bytes = StepBytes(top);
    bytes_ += top.bytes;
}

void History::Trim() {
    while (!steps_.empty() && (steps_.size() > limits_.max_steps || bytes_ > limits_.max_bytes)) {
        if (cursor_ == 0) {
            // Only steps to redo are left: the farthest goes first.
            bytes_ -= steps_.back()->bytes;
            if (saved_ >= dropped_ + (long long)steps_.size()) saved_ = -1;
            steps_.pop_back();
            continue;
        }
        // Dropping the oldest step lowers cursor_ and raises dropped_, so the number of the
        // present state stays the same. The state before the oldest kept step has number dropped_;
        // a saved state below that is lost.
        bytes_ -= steps_.front()->bytes;
        steps_.erase(steps_.begin());
        --cursor_;
        ++dropped_;
        if (saved_ < dropped_) saved_ = -1;
    }
}

void History::Apply(const Step& step, bool after) {
    for (const auto& [block, delta] : step.blocks) {
        if (after) {
            // Both the project and the copy are written; otherwise the next Commit would record
            // the undo itself as a new change.
            delta.PutAfter(Block(project_, block));
            delta.PutAfter(Block(*copy_, block));
        } else {
            delta.PutBefore(Block(project_, block));
            delta.PutBefore(Block(*copy_, block));
        }
    }
    for (const auto& [index, change] : step.parts) {
        // The image is rebuilt from the stored copy, so the part must match that copy, which the
        // Commit in Undo and Redo ensures. After Restore, the part's Snapshot has to return the
        // same bytes, or a further step would appear.
        std::vector<uint8_t> image = after ? change.After(part_copies_[index]) : change.Before(part_copies_[index]);
        parts_[index]->Restore(image);
        part_copies_[index] = std::move(image);
    }
    // Set apart from the deltas because choosing a room leaves no step: after an edit in room 3
    // and a switch to room 5, undo returns to room 3.
    const int room = after ? step.room_after : step.room_before;
    project_.current_room = copy_->current_room = uint8_t(room);
}

void History::Absorb() {
    // Brings the copy up to date and throws the step away, so the changes made since the last
    // comparison get no undo step of their own.
    Step ignored;
    Diff(ignored);
}

std::string History::UndoLabel() const { return CanUndo() ? steps_[cursor_ - 1]->label : std::string(); }
std::string History::RedoLabel() const { return CanRedo() ? steps_[cursor_]->label : std::string(); }

int History::Undo() {
    // Turns pending edits into a step first, so they are what gets undone, and brings the copy
    // level with the project, as Apply needs.
    Commit();
    if (!CanUndo()) return -1;
    const Step& s = *steps_[--cursor_];
    Apply(s, false);
    // Sealed, so a position change after an undo starts its own step instead of merging into an
    // older one.
    sealed_ = true;
    return s.room_before;
}

int History::Redo() {
    // Pending edits become a new step here, which discards the steps to redo; the call then
    // returns -1.
    Commit();
    if (!CanRedo()) return -1;
    const Step& s = *steps_[cursor_++];
    Apply(s, true);
    sealed_ = true;
    return s.room_after;
}

void History::MarkSaved() {
    // Pending edits are committed first, so that the stored number stands for the project as it is
    // now.
    Commit();
    saved_ = dropped_ + (long long)cursor_;
    sealed_ = true;
}

bool History::AtSavedState() const { return saved_ == dropped_ + (long long)cursor_; }

}  // namespace vm
