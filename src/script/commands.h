#pragma once
// src/script: the level script — line reader, parser, command table and the commands run on a built
// level.
//
// The level script's commands: triggers on sectors, items, cameras, alternate rooms, room static
// meshes, spot lights and deadly sectors, compiled straight into the built level. Triggers become
// floor-data entries appended to the level's floor_data.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "compile/build.h"
#include "level/level.h"
#include "objects/triggers.h"
#include "script/script.h"

namespace vm::script {

constexpr int kTriggerBufferWords = 128;

// Error texts; the failing line (as read, trimmed) follows those ending in "->", except
// kNotEnoughParameters, which stands alone.
inline constexpr const char* kInvalidCommand = "Invalid Command:->";
inline constexpr const char* kMissingStartTrigger = "Missing Start_trigger commando:->";
inline constexpr const char* kMissingEnd = "Missing End() command:->";
inline constexpr const char* kNotEnoughParameters = "Not enough parameters:->";

// What a script run reports and what lives from one build to the next. The program keeps one
// for its lifetime: the trigger clipboard must survive between builds.
struct ScriptState {
    uint16_t trigger_clipboard = 0;  // floor-data index taken by Copy_Trigger
    int line_counter = 0;            // the last physical line read, from 1; blank and comment lines count
    std::string error_text;          // set by the command that failed
};

// A build runs the script last, after the items and meshes files and before writing the level;
// after -1 it shows ScriptErrorMessage and still writes the level.
//
// Runs the script file on the built level: 0 when it ran to its end, -1 when a command failed;
// then state.line_counter and state.error_text describe the failure, and everything the lines
// before it did stays in the level. The line counter starts again from 0 on every run; the
// trigger clipboard keeps its value.
//
// Throws ConversionError when a parameter is not an integer (state.line_counter names its line):
// that ends the whole build, and the caller must not write the level. Throws FileError when the
// file cannot be read.
int RunScript(const std::string& file_name, TrLevel& level, ScriptState& state);

// The same on a script's text already in memory.
int RunScriptText(std::string text, TrLevel& level, ScriptState& state);

// The message the build shows after RunScript returned -1:
// "Error at Line " + line counter + ":" + error text.
std::string ScriptErrorMessage(const ScriptState& state);

// The script step of a level build, running scripts with `state` (which must outlive the step).
std::function<ScriptOutcome(TrLevel&, const EditorProject&, const std::string&)> ScriptBuildStep(ScriptState& state);

// The floor-data attach and the sector lookup are the objects' (one trigger encoder for the
// script, the items file and the build).
using vm::AttachResult;
using vm::AttachTriggerList;
using vm::FindLevelSector;

}  // namespace vm::script
