// The build commands of the main window: "Build Level" (F10) with its build-file dialog and
// "Open Base" (Ctrl+B).
#include "main_window.h"

namespace vm::shell {

void TForm1::BuildLevel1Click() {}
void TForm1::OpenBase1Click() {}
void TForm1::StoreBuildTexts() {}
void TForm1::ShowBuildTexts() {}

}  // namespace vm::shell
