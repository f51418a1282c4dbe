/*
 * Checks a level's boxes, overlaps and zones for consistency and describes each breach in words,
 * leaving the level unchanged. CheckBoxRules makes one Rules object and runs it: the overlap table
 * is indexed first, because the list lookups behind the self-listing, sector-pair and zone checks
 * all read that index. CheckBoxEdges is a separate pass that works from the overlap lists and the
 * geometry in boxes.cpp, with counters of its own. Both keep counting after the limit on texts is
 * reached, so the counts can exceed the number of texts.
 */
#include "level/box_rules.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include "level/boxes.h"

namespace vm {
namespace {

// The state of one check of one level. It holds references to the level and the problem list, so
// both must outlive it. Run is meant for a single call, since Index appends to `run_end_` and the
// counts add up.
class Rules {
public:
    // Both counts are clamped, so the loops over rooms and boxes stay below kMaxLevelRooms and
    // kMaxBoxes even when a damaged level states more.
    Rules(const TrLevel& level, std::vector<std::string>& problems, std::size_t keep)
        : lv_(level), problems_(problems), keep_(keep), rooms_(std::min<int>(level.num_rooms, kMaxLevelRooms)),
          boxes_(int(std::min<uint32_t>(level.num_boxes, kMaxBoxes))) {}

    BoxRuleCounts Run() {
        Index();
        counts_.lists = std::size_t(boxes_);
        for (int b = 0; b < boxes_; ++b) {
            const auto [start, end] = Range(b);
            // A list of one entry may name its own box: for box 5, the list 5 passes while 5, 7 is
            // reported.
            if (end - start > 1 && Lists(b, b)) Problem("box " + N(b) + " lists itself among its overlaps");
        }
        for (int r = 0; r < rooms_; ++r) Pairs(r);
        Zones();
        return counts_;
    }

private:
    template <class T>
    static std::string N(T v) { return std::to_string(v); }

    // The limit is compared with the whole size of the caller's vector, so texts already in it use
    // up part of `keep`.
    void Problem(std::string text) {
        if (problems_.size() < keep_) problems_.push_back(std::move(text));
        ++counts_.problems;
    }

    // Sectors are stored column by column, so with 5 rows k = 13 is column 2, row 3, shown as
    // column 3 row 4. The minimum of 1 prevents a division by zero for a room without rows.
    std::string SectorName(int r, int k) const {
        const int nz = std::max<int>(lv_.rooms[std::size_t(r)].num_z_sectors, 1);
        return "room " + N(r + 1) + ", sector column " + N(k / nz + 1) + " row " + N(k % nz + 1);
    }

    int Floor(int b) const {
        return lv_.kind >= kKindTr2 ? lv_.boxes8[std::size_t(b)].true_floor : lv_.boxes20[std::size_t(b)].true_floor;
    }

    // The overlap table is read as runs of entries, each ending with an end mark; a box's list is
    // the tail of a run from its start. Lists of damaged levels may share long runs, so they are
    // looked up through the last place of each box in each run rather than copied.
    void Index() {
        const uint32_t n = std::min<uint32_t>(lv_.num_overlaps, kMaxOverlaps);
        run_of_.assign(n, -1);
        int run = 0;
        for (uint32_t i = 0; i < n; ++i) {
            run_of_[i] = run;
            const int box = OverlapBox(lv_.kind, lv_.overlaps[i]);
            // A new key starts at 0, so the maximum is right for a first entry as well. The last
            // place is enough: if box 9 stands at places 4 and 6 of a run and box 3 at 5, a list
            // starting at 6 holds 9 but not 3.
            int& last = last_place_[Key(run, box)];
            last = std::max(last, int(i));
            if (lv_.overlaps[i] & 0x8000) {
                run_end_.push_back(int(i) + 1);
                ++run;
            }
        }
        // A run without an end mark holds no list.
        for (uint32_t i = 0; i < n; ++i)
            if (run_of_[i] >= int(run_end_.size())) run_of_[i] = -1;
    }
    // The box goes through uint32_t so that its bits stay in the low half and cannot spill into
    // the run number.
    static uint64_t Key(int run, int box) { return (uint64_t(uint32_t(run)) << 32) | uint32_t(box); }

    // Where box b's list lies in the table: [start, end), empty when it does not end inside it.
    std::pair<int, int> Range(int b) const {
        // Only the low 14 bits are the start. A start of 4 in a run whose end mark is at 6 gives
        // [4, 7); a start past the table or in an unended run gives the empty range.
        const int start =
            uint16_t(lv_.kind >= kKindTr2 ? lv_.boxes8[std::size_t(b)].overlap_index : lv_.boxes20[std::size_t(b)].overlap_index) &
            0x3FFF;
        if (start >= int(run_of_.size()) || run_of_[std::size_t(start)] < 0) return {0, 0};
        return {start, run_end_[std::size_t(run_of_[std::size_t(start)])]};
    }

    // Needs Index to have run. A single hash lookup answers, so long runs shared by many boxes are
    // not walked again for each question.
    bool Lists(int a, int b) const {
        const auto [start, end] = Range(a);
        if (start == end) return false;
        const auto it = last_place_.find(Key(run_of_[std::size_t(start)], b));
        return it != last_place_.end() && it->second >= start;
    }

    // A sector a creature walks on: open, flat, with a box, neither an opening nor a passage.
    bool WalkableFlat(const TrSector& s) const {
        if (s.floor == s.ceiling || s.floor == -127 || s.room_below != kNoRoom) return false;
        const int b = SectorBoxNumber(lv_, s);
        // A box number at or above `boxes_` is refused here, so the callers can pass the sector's
        // box straight to Lists, which indexes the box table.
        if (b < 0 || b >= boxes_) return false;
        const SectorFloorFacts f = ReadSectorFloorFacts(lv_, s);
        return f.portal_room < 0 && !f.sloped;
    }

    void Pairs(int r) {
        const TrRoom& room = lv_.rooms[std::size_t(r)];
        const int nz = room.num_z_sectors, nx = room.num_x_sectors;
        if (nz * nx > kMaxRoomSectors) return;
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < nz; ++j) {
                const int k = i * nz + j;
                const TrSector& s = room.sectors[std::size_t(k)];
                if (!WalkableFlat(s)) continue;
                // Directions 0 and 1 lead to the next column and row, 2 and 3 back. The backward
                // ones matter only for passages, where the neighbour belongs to another room and
                // this room's own scan would not start from it.
                const int di[4] = {1, 0, -1, 0}, dj[4] = {0, 1, 0, -1};
                for (int d = 0; d < 4; ++d) {
                    const int ni = i + di[d], nj = j + dj[d];
                    if (ni < 0 || nj < 0 || ni >= nx || nj >= nz) continue;
                    int r2 = r, k2 = ni * nz + nj;
                    const bool through = ReadSectorFloorFacts(lv_, room.sectors[std::size_t(k2)]).portal_room >= 0;
                    // Pairs inside the room are seen once, from their first sector.
                    if (!through && d >= 2) continue;
                    if (through) {
                        // The walk takes world sectors, since rooms have different origins. Floor
                        // openings are not followed: the pair must be joined by wall passages
                        // alone.
                        const SectorPlace p = FollowPassages(lv_, r, room.x / 1024 + ni, room.z / 1024 + nj, false);
                        if (p.room < 0) continue;
                        r2 = p.room;
                        k2 = p.sector;
                    }
                    const TrSector& n = lv_.rooms[std::size_t(r2)].sectors[std::size_t(k2)];
                    // Sector floors count in clicks: -4 and -5 make a pair, -4 and -6 do not.
                    if (!WalkableFlat(n) || std::abs(int(s.floor) - int(n.floor)) > 1) continue;
                    // Through a passage, only a pair a creature can cross both ways counts: the
                    // room beyond leads back to this sector.
                    if (through) {
                        const SectorPlace back = FollowPassages(lv_, r2, room.x / 1024 + i, room.z / 1024 + j, false);
                        if (back.room != r || back.sector != k) continue;
                    }
                    ++counts_.sector_pairs;
                    const int a = SectorBoxNumber(lv_, s), b = SectorBoxNumber(lv_, n);
                    // Both directions are required, so a link listed by only one of the two boxes
                    // is still a problem. Sectors sharing a box need no list.
                    if (a != b && !(Lists(a, b) && Lists(b, a)))
                        Problem(SectorName(r, k) + " (box " + N(a) + ") and " + SectorName(r2, k2) + " (box " + N(b) +
                                "): neighbouring floors within a click whose boxes do not list each other");
                }
            }
    }

    // Union-find root of a box over the overlaps within `step` (-1: any height).
    std::vector<int> Parts(int step) const {
        // Joining has no direction, so an entry in either box's list is enough to put both in one
        // part. With floors -512 and -1024 the boxes join for step 512 but not for 256.
        BoxParts parts(boxes_);
        for (int b = 0; b < boxes_; ++b)
            for (auto [i, end] = Range(b); i < end; ++i) {
                const int m = OverlapBox(lv_.kind, lv_.overlaps[std::size_t(i)]);
                // The bound must be tested first, because Floor would index the box table with
                // `m`.
                if (m >= boxes_ || (step >= 0 && std::abs(Floor(b) - Floor(m)) > step)) continue;
                parts.Join(b, m);
            }
        auto up = std::vector<int>(std::size_t(boxes_));
        for (int b = 0; b < boxes_; ++b) up[std::size_t(b)] = parts.Find(b);
        return up;
    }

    void Zones() {
        // Boxes beyond the stored zone entries are left unchecked.
        const int zoned = int(std::min<uint32_t>(lv_.num_zone_boxes, uint32_t(boxes_)));
        struct Array {
            int array;
            int step;
            const char* name;
        };
        std::vector<Array> arrays;
        static const char* const kGroundNames[] = {"ground zone 1", "ground zone 2", "ground zone 3", "ground zone 4"};
        // The names are indexed by the array number itself, so the ground arrays have to be
        // numbered 0 to 3.
        for (const ZoneStep& z : GroundZoneSteps(lv_.kind)) arrays.push_back({z.array, z.step, kGroundNames[z.array]});
        arrays.push_back({kFlyZone, -1, "fly zone"});
        // Parts depend on the step alone, so they are computed once per step and shared by the
        // normal and the flipped array.
        std::map<int, std::vector<int>> parts_of_step;
        for (const Array& a : arrays) {
            if (!parts_of_step.count(a.step)) parts_of_step[a.step] = Parts(a.step);
            const std::vector<int>& parts = parts_of_step[a.step];
            for (int flipped = 0; flipped < 2; ++flipped) {
                // The same offset serves ground and fly arrays, so the flipped arrays must keep
                // the order of the normal ones.
                const int array = a.array + (flipped ? kAltGroundZone1 - kGroundZone1 : 0);
                ++counts_.zone_arrays;
                std::map<int, int> first;  // zone -> its first box
                for (int b = 0; b < zoned; ++b) {
                    const int zone = lv_.zones[std::size_t(array)][std::size_t(b)];
                    // Comparing with the zone's first box is enough, since sharing a part is
                    // transitive: for a zone of boxes 2, 5 and 9, both 5 and 9 are held against 2.
                    // The converse is not tested, so one part split over two zones passes.
                    const auto [it, fresh] = first.emplace(zone, b);
                    if (!fresh && parts[std::size_t(it->second)] != parts[std::size_t(b)])
                        Problem(std::string(flipped ? "flipped " : "") + a.name + " " + N(zone) + " joins box " +
                                N(it->second) + " and box " + N(b) + ", which no overlaps" +
                                (a.step >= 0 ? " within " + N(a.step) : std::string()) + " join");
                }
            }
        }
    }

    const TrLevel& lv_;
    std::vector<std::string>& problems_;
    const std::size_t keep_;
    const int rooms_, boxes_;
    std::vector<int> run_of_;   // per overlap entry: its run, -1 for none
    std::vector<int> run_end_;  // per run: one past its end mark
    std::unordered_map<uint64_t, int> last_place_;  // (run, box) -> its last place in the run
    BoxRuleCounts counts_;
};

}  // namespace

BoxRuleCounts CheckBoxRules(const TrLevel& level, std::vector<std::string>& problems, std::size_t keep) {
    return Rules(level, problems, keep).Run();
}

// Resets only its own two counters, so it can fill in the counts CheckBoxRules returned without
// losing the others.
void CheckBoxEdges(const TrLevel& level, BoxRuleCounts& counts, std::vector<std::string>& texts, std::size_t keep) {
    counts.edge_pairs = counts.closed_edges = 0;
    const int boxes = int(std::min<uint32_t>(level.num_boxes, kMaxBoxes));
    std::vector<std::pair<int, int>> pairs;
    // Each pair is stored lower box first, so 3 listing 7 and 7 listing 3 both give (3, 7) and the
    // duplicate is removed below. A link listed one way only is still examined.
    for (int b = 0; b < boxes; ++b)
        for (int m : OverlapList(level, b))
            if (m != b && m < boxes) pairs.push_back({std::min(b, m), std::max(b, m)});
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    const SectorsByPlace index(level);
    const FlipRooms flips = ReadFlipRooms(level);
    auto n = [](auto v) { return std::to_string(v); };
    for (const auto& [a, b] : pairs) {
        const BoxMeeting m = MeetBoxes(level, index, flips, a, b);
        if (m.kind != BoxMeeting::kEdge) continue;
        ++counts.edge_pairs;
        if (m.WhollyOpen()) continue;
        ++counts.closed_edges;
        // Comes after the count, so `closed_edges` is complete even when no more texts are wanted.
        if (texts.size() >= keep) continue;
        // The closed sectors, named in the room of the box before the edge.
        std::string where;
        std::size_t closed = 0;
        // The box before the edge is the one whose exclusive upper side equals `line`.
        const int lo = (m.along_z ? BoxRectOf(level, a).x1 : BoxRectOf(level, a).z1) == m.line ? a : b;
        for (int64_t p = m.from; p < m.to; ++p) {
            if (m.open[std::size_t(p - m.from)]) continue;
            // At most four sectors are named, but the loop goes on so that the text gives the full
            // number.
            if (++closed > 4) continue;
            const int64_t sx = m.along_z ? m.line - 1 : p, sz = m.along_z ? p : m.line - 1;
            const int r = index.RoomCarrying(sx, sz, lo);
            if (!where.empty()) where += "; ";
            if (r < 0) {
                where += "world sector " + n(sx) + ", " + n(sz);
            } else {
                // Turns world sectors into the room's own, counted from 1: with room.x = 20480 the
                // room begins at column 20, so world column 23 is shown as 4.
                const TrRoom& room = level.rooms[std::size_t(r)];
                where += "room " + n(r + 1) + ", sector column " + n(sx - room.x / 1024 + 1) + " row " + n(sz - room.z / 1024 + 1);
            }
        }
        texts.push_back("box " + n(a) + " and box " + n(b) + " are linked, but " + n(closed) + " of the " +
                        n(m.to - m.from) + " sectors of their shared edge cannot be crossed: beside " + where +
                        (closed > 4 ? " and more" : ""));
    }
}

}  // namespace vm
