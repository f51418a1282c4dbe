#pragma once
// The level of a project built in memory, as a build makes it, for the plan's boxes and zones and
// for "Can it reach?": the same build (rooms, floor data, the objects, boxes, the script), nothing
// written. In the editor it runs off the window thread, on a copy of the project and its objects,
// so that typing and clicking never wait for it.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "compile/build.h"
#include "compile/problems.h"
#include "objects/objects.h"
#include "plan/plan_boxes.h"

namespace vm::plan {

struct PlanLevelBuild {
    bool boxes = false;  // the level's boxes, overlaps and zones were made (the level's checks may still refuse it)
    bool built = false;  // it passed every check a build makes
    std::vector<std::string> messages;  // the build's messages, as its report gives them
};

// Builds the project into `level` from `files` (the output is not written, and may be blank).
// `objects`, when given, stand in for the items file (the editor's objects as they are now); the
// items file of `files` is read otherwise. program_dir holds "floor.dat".
PlanLevelBuild BuildPlanLevel(const EditorProject& project, BuildFiles files, const LevelObjects* objects,
                              const std::string& program_dir, TrLevel& level, BuildSession& session);

// The project check (CheckProject) on the level built as BuildPlanLevel builds it: one build in
// memory serves the plan and the problems list (refusals collected, so the plan has boxes to show
// while a refusal waits to be fixed).
ProjectCheck CheckPlanLevel(const EditorProject& project, BuildFiles files, const LevelObjects* objects,
                            const std::string& program_dir, TrLevel& level, BuildSession& session);

// The boxes of a level built from a project, their floors counted as the project's plan counts
// heights (clicks of the project's blocks).
PlanBoxes BoxesOfBuiltProject(const TrLevel& level);

// A copy of the project's settings and of its rooms in use (of their sector tables the sectors of
// their grids), in zeroed memory: what a build reads.
ProjectPtr CopyOfProject(const EditorProject& project);

// Builds and checks the project's level on a thread of its own (CheckPlanLevel), for the plan
// and the problems list alike: the newest request wins over any not yet started. Two levels take
// turns, so the one a result handed out stays as it was while the next is built.
class PlanLevelWorker {
public:
    struct Request {
        ProjectPtr project;                  // a copy (CopyOfProject)
        BuildFiles files;
        std::optional<LevelObjects> objects;  // none: the items file of `files`
        std::string program_dir;
        uint64_t generation = 0;             // the caller's count of the changes asked for
    };
    struct Result {
        uint64_t generation = 0;
        PlanLevelBuild build;
        ProjectCheck check;               // the problems of the project and its level
        PlanBoxes boxes;                  // empty unless build.boxes (BoxesOfBuiltProject)
        const TrLevel* level = nullptr;   // the built level, valid and unchanged until the next Take
        double milliseconds = 0;          // how long the build and the boxes took
    };

    // on_ready runs on the worker's thread whenever a result waits to be taken.
    explicit PlanLevelWorker(std::function<void()> on_ready = {});
    ~PlanLevelWorker();
    PlanLevelWorker(const PlanLevelWorker&) = delete;
    PlanLevelWorker& operator=(const PlanLevelWorker&) = delete;

    void Ask(Request request);
    // The result waiting, if any. The level of the result taken before becomes the worker's again.
    std::optional<Result> Take();
    // Waits up to `ms` milliseconds for a result and takes it (tests and the command line).
    std::optional<Result> WaitAndTake(int ms);
    // A request is waiting or being built.
    bool Busy() const;
    // A project to copy the next request's project into: one a finished build gave back (its
    // pages already in memory, so a whole copy costs the caller little), else a new one.
    ProjectPtr TakeProjectBuffer();

private:
    void Run();
    std::function<void()> on_ready_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> pending_;
    std::optional<Result> ready_;
    int ready_slot_ = -1;
    bool building_ = false;
    bool stop_ = false;
    int shown_ = -1;  // the slot whose level the caller holds
    ProjectPtr spare_;  // the project of the last request built
    LevelPtr levels_[2];
    BuildSession sessions_[2];
    std::thread thread_;
};

}  // namespace vm::plan
