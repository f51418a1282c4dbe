#include "objects/objects_history.h"

#include <cstring>
#include <map>
#include <memory>

namespace vm {
namespace {

class Writer {
public:
    // Appends the value's raw bytes in host byte order, as many as T has. Where the call names T,
    // that fixes the width; otherwise the field's declared type sets it.
    template <typename T>
    void Put(T v) {
        uint8_t b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        out.insert(out.end(), b, b + sizeof(T));
    }
    template <std::size_t N>
    void Put(const std::array<uint8_t, N>& a) { out.insert(out.end(), a.begin(), a.end()); }
    std::vector<uint8_t> out;
};

// Keeps a reference to the input, so the vector must outlive the reader.
class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& b) : bytes(b) {}
    template <typename T>
    T Get() {
        T v{};
        if (pos + sizeof(T) <= bytes.size()) std::memcpy(&v, bytes.data() + pos, sizeof(T));
        // The position advances even when the read failed, so once one read runs past the end all
        // later ones give zero too. With 10 bytes and pos at 8, a 4-byte read returns 0 and leaves
        // pos at 12.
        pos += sizeof(T);
        return v;
    }
    template <std::size_t N>
    void Get(std::array<uint8_t, N>& a) {
        // Going byte by byte keeps what is there: a 4-byte array with 2 bytes left gets those two,
        // then two zeros.
        for (auto& b : a) b = Get<uint8_t>();
    }
    const std::vector<uint8_t>& bytes;
    std::size_t pos = 0;
};

}  // namespace

std::vector<uint8_t> EncodeObjects(const LevelObjects& o) {
    Writer w;
    w.Put<int32_t>(o.kind);
    w.Put<int32_t>(o.file_version);
    w.Put<uint32_t>(uint32_t(o.objects.size()));
    for (const LevelObject& x : o.objects) {
        w.Put<uint8_t>(uint8_t(x.kind));
        w.Put<int32_t>(x.room);
        w.Put(x.x), w.Put(x.y), w.Put(x.z);
        w.Put(x.type), w.Put(x.angle), w.Put(x.intensity), w.Put(x.intensity2), w.Put(x.flags);
        w.Put(x.light);
        w.Put<uint8_t>(x.own_room);
        w.Put(x.id);
    }
    w.Put<uint32_t>(uint32_t(o.floor_data.size()));
    for (uint16_t word : o.floor_data) w.Put(word);
    w.Put<uint32_t>(uint32_t(o.rooms.size()));
    for (const auto& room : o.rooms) {
        w.Put<uint8_t>(room.has_value());
        if (!room) continue;
        w.Put<uint32_t>(uint32_t(room->sprites.size()));
        for (const auto& s : room->sprites) w.Put(s);
        w.Put(room->alternate_room), w.Put(room->flags), w.Put<uint8_t>(room->flags_from_project);
    }
    w.Put<uint32_t>(uint32_t(o.links.size()));
    for (const SectorLink& l : o.links) w.Put<int32_t>(l.room), w.Put<int32_t>(l.sector), w.Put(l.offset);
    // The words of lists kept whole, each buffer once (every list read from a file shares one).
    std::map<const std::vector<uint16_t>*, uint32_t> buffers;
    for (const SectorTriggers& s : o.triggers)
        if (!s.verbatim.empty()) buffers.try_emplace(s.verbatim.buffer().get(), uint32_t(buffers.size()));
    std::vector<const std::vector<uint16_t>*> in_order(buffers.size());
    for (const auto& [buffer, index] : buffers) in_order[index] = buffer;
    w.Put<uint32_t>(uint32_t(in_order.size()));
    for (const std::vector<uint16_t>* buffer : in_order) {
        w.Put<uint32_t>(uint32_t(buffer->size()));
        for (uint16_t word : *buffer) w.Put(word);
    }
    w.Put<uint32_t>(uint32_t(o.triggers.size()));
    for (const SectorTriggers& s : o.triggers) {
        w.Put<int32_t>(s.room), w.Put<int32_t>(s.column), w.Put<int32_t>(s.row);
        w.Put<uint32_t>(uint32_t(s.kept.size()));
        for (const auto& e : s.kept) {
            w.Put<uint32_t>(uint32_t(e.size()));
            for (uint16_t word : e) w.Put(word);
        }
        w.Put<uint32_t>(s.verbatim.empty() ? UINT32_MAX : buffers.at(s.verbatim.buffer().get()));
        w.Put<uint32_t>(uint32_t(s.verbatim.at())), w.Put<uint32_t>(uint32_t(s.verbatim.size()));
        w.Put<uint32_t>(uint32_t(s.triggers.size()));
        for (const Trigger& t : s.triggers) {
            w.Put(t.type), w.Put(t.timer), w.Put<uint8_t>(t.once), w.Put(t.mask), w.Put(t.setup_high), w.Put(t.item);
            w.Put<uint32_t>(uint32_t(t.actions.size()));
            for (const TriggerAction& a : t.actions) w.Put(a.action), w.Put(a.operand), w.Put(a.camera_word);
        }
    }
    return std::move(w.out);
}

LevelObjects DecodeObjects(const std::vector<uint8_t>& bytes) {
    Reader r(bytes);
    LevelObjects o;
    // Counts are bounded by what is left, so a short image can never make a huge vector.
    auto count = [&] { return std::min<std::size_t>(r.Get<uint32_t>(), bytes.size()); };
    o.kind = r.Get<int32_t>();
    o.file_version = r.Get<int32_t>();
    o.objects.resize(count());
    for (LevelObject& x : o.objects) {
        x.kind = ObjectKind(r.Get<uint8_t>());
        x.room = r.Get<int32_t>();
        x.x = r.Get<int32_t>(), x.y = r.Get<int32_t>(), x.z = r.Get<int32_t>();
        x.type = r.Get<int16_t>(), x.angle = r.Get<int16_t>();
        x.intensity = r.Get<int16_t>(), x.intensity2 = r.Get<int16_t>(), x.flags = r.Get<uint16_t>();
        r.Get(x.light);
        x.own_room = r.Get<uint8_t>() != 0;
        x.id = r.Get<uint64_t>();
    }
    o.floor_data.resize(count());
    for (uint16_t& word : o.floor_data) word = r.Get<uint16_t>();
    o.rooms.resize(count());
    for (auto& room : o.rooms) {
        if (!r.Get<uint8_t>()) continue;
        room.emplace();
        room->sprites.resize(count());
        for (auto& s : room->sprites) r.Get(s);
        room->alternate_room = r.Get<int16_t>(), room->flags = r.Get<uint16_t>();
        room->flags_from_project = r.Get<uint8_t>() != 0;
    }
    o.links.resize(count());
    for (SectorLink& l : o.links) {
        l.room = r.Get<int32_t>(), l.sector = r.Get<int32_t>(), l.offset = r.Get<uint16_t>();
    }
    std::vector<std::shared_ptr<const std::vector<uint16_t>>> buffers(count());
    for (auto& buffer : buffers) {
        std::vector<uint16_t> words(count());
        for (uint16_t& word : words) word = r.Get<uint16_t>();
        buffer = std::make_shared<const std::vector<uint16_t>>(std::move(words));
    }
    o.triggers.resize(count());
    for (SectorTriggers& s : o.triggers) {
        s.room = r.Get<int32_t>(), s.column = r.Get<int32_t>(), s.row = r.Get<int32_t>();
        s.kept.resize(count());
        for (auto& e : s.kept) {
            e.resize(count());
            for (uint16_t& word : e) word = r.Get<uint16_t>();
        }
        const uint32_t buffer = r.Get<uint32_t>();
        const uint32_t at = r.Get<uint32_t>(), size = r.Get<uint32_t>();
        if (buffer < buffers.size()) s.verbatim = KeptWords(buffers[buffer], at, size);
        s.triggers.resize(count());
        for (Trigger& t : s.triggers) {
            t.type = r.Get<uint8_t>(), t.timer = r.Get<uint8_t>(), t.once = r.Get<uint8_t>() != 0;
            t.mask = r.Get<uint8_t>(), t.setup_high = r.Get<uint8_t>(), t.item = r.Get<uint16_t>();
            t.actions.resize(count());
            for (TriggerAction& a : t.actions) {
                a.action = r.Get<uint8_t>(), a.operand = r.Get<uint16_t>(), a.camera_word = r.Get<uint16_t>();
            }
        }
    }
    return o;
}

}  // namespace vm
