#include "plan/plan_build.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <exception>

#include "compile/side_files.h"
#include "objects/items_file.h"
#include "project/text.h"
#include "script/commands.h"

namespace vm::plan {

namespace {

// The hooks of a build in memory: the script with a state of its own, and the objects, when
// given, as the items file they would be saved as, in the built level's kind.
BuildHooks PlanHooks(const EditorProject& project, BuildFiles& files, const LevelObjects* objects,
                     script::ScriptState& script_state) {
    BuildHooks hooks;
    hooks.run_script = script::ScriptBuildStep(script_state);
    hooks.write_level = false;
    if (objects) {
        if (Blank(files.items)) files.items = "the editor's objects";
        hooks.items_in_memory = true;
        hooks.load_items = [&project, objects](TrLevel& lv, const std::string& name) {
            return ApplyItemsFile(WriteItemsFile(*objects, project, lv.kind, name), name, lv);
        };
    }
    return hooks;
}

}  // namespace

ProjectCheck CheckPlanLevel(const EditorProject& project, BuildFiles files, const LevelObjects* objects,
                            const std::string& program_dir, TrLevel& level, BuildSession& session) {
    script::ScriptState script_state;
    const BuildHooks hooks = PlanHooks(project, files, objects, script_state);
    return CheckProject(project, level, session, files, program_dir, hooks);
}

PlanLevelBuild BuildPlanLevel(const EditorProject& project, BuildFiles files, const LevelObjects* objects,
                              const std::string& program_dir, TrLevel& level, BuildSession& session) {
    script::ScriptState script_state;
    const BuildHooks hooks = PlanHooks(project, files, objects, script_state);
    const BuildResult r = BuildLevel(project, level, session, files, program_dir, hooks);
    PlanLevelBuild out;
    out.boxes = r.boxes_made;
    out.built = r.built;
    out.messages = r.messages;
    return out;
}

PlanBoxes BoxesOfBuiltProject(const TrLevel& level) { return BoxesOfLevel(level, kLevelOriginBlock * 4); }

ProjectPtr CopyOfProject(const EditorProject& project) {
    ProjectPtr copy = NewProject();
    // The settings before the rooms, then the rooms in use: the rest stays zero, as read.
    std::memcpy(static_cast<void*>(copy.get()), &project, offsetof(EditorProject, rooms));
    const int rooms = std::min<int>(project.room_count, kMaxRooms);
    for (int n = 1; n <= rooms; ++n) {
        // Of the sector tables, the sectors of the room's grid: what a build reads.
        const EditorRoom& src = project.room(n);
        EditorRoom& dst = copy->room(n);
        const std::size_t used = std::size_t(std::clamp(src.sector_count(), 0, kMaxSectors));
        auto part = [&](std::size_t from, std::size_t to) {
            std::memcpy(reinterpret_cast<char*>(&dst) + from, reinterpret_cast<const char*>(&src) + from, to - from);
        };
        part(0, offsetof(EditorRoom, sectors) + used * sizeof(EditorSector));
        part(offsetof(EditorRoom, num_z_sectors), offsetof(EditorRoom, tr_sectors) + used * sizeof(TrSector));
        part(offsetof(EditorRoom, num_portal_views), sizeof(EditorRoom));
    }
    return copy;
}

PlanLevelWorker::PlanLevelWorker(std::function<void()> on_ready) : on_ready_(std::move(on_ready)) {
    levels_[0] = NewLevel();
    levels_[1] = NewLevel();
    thread_ = std::thread([this] { Run(); });
}

PlanLevelWorker::~PlanLevelWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void PlanLevelWorker::Ask(Request request) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = std::move(request);
    }
    wake_.notify_all();
}

std::optional<PlanLevelWorker::Result> PlanLevelWorker::Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!ready_) return std::nullopt;
    std::optional<Result> r = std::move(ready_);
    ready_.reset();
    shown_ = ready_slot_;
    return r;
}

std::optional<PlanLevelWorker::Result> PlanLevelWorker::WaitAndTake(int ms) {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return ready_.has_value() && !pending_ && !building_; });
    if (!ready_) return std::nullopt;
    std::optional<Result> r = std::move(ready_);
    ready_.reset();
    shown_ = ready_slot_;
    return r;
}

ProjectPtr PlanLevelWorker::TakeProjectBuffer() {
    std::lock_guard<std::mutex> lock(mutex_);
    return spare_ ? std::move(spare_) : NewProject();
}

bool PlanLevelWorker::Busy() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.has_value() || building_;
}

void PlanLevelWorker::Run() {
    for (;;) {
        Request request;
        int slot;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || pending_.has_value(); });
            if (stop_) return;
            request = std::move(*pending_);
            pending_.reset();
            // Never the level the caller holds; a result not taken yet in that slot is dropped.
            slot = shown_ == 0 ? 1 : 0;
            if (ready_ && ready_slot_ == slot) ready_.reset();
            building_ = true;
        }
        const auto start = std::chrono::steady_clock::now();
        Result result;
        result.generation = request.generation;
        TrLevel& level = *levels_[slot];
        try {
            result.check = CheckPlanLevel(*request.project, request.files, request.objects ? &*request.objects : nullptr,
                                          request.program_dir, level, sessions_[slot]);
        } catch (const std::exception& e) {
            result.check = {};
            result.check.problems.push_back({Severity::kError, "check", 0, 0, 0, 0, e.what()});
            result.check.messages.push_back(e.what());
        }
        result.build = {result.check.boxes_made, result.check.built, result.check.messages};
        if (result.build.boxes) result.boxes = BoxesOfBuiltProject(level);
        result.level = &level;
        result.milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            building_ = false;
            ready_ = std::move(result);
            ready_slot_ = slot;
            spare_ = std::move(request.project);
        }
        wake_.notify_all();
        if (on_ready_) on_ready_();
    }
}

}  // namespace vm::plan
