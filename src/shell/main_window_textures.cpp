// The main window's texture refresh after a base level was read.
#include "main_window.h"

namespace vm::shell {

void TForm1::AfterBaseLevelRead() {}

}  // namespace vm::shell
