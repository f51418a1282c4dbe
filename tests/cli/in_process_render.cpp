// The render tests draw in the test process: `render` calls the drawing directly instead of
// looking for the helper program beside the test.
#include "cli/render_room.h"

namespace {
const bool kInProcess = (vm::cli::SetInProcessRenderer(&vm::cli::RenderRoomCommand), true);
}  // namespace
