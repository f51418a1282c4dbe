// The meshes file applied to a real level of the kind the input's first byte picks.
#include "side_file_fuzz.h"
#include "compile/side_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    vm::fuzz::ApplySideFile(data, size, vm::ApplyMeshesFile, vm::kMeshesDone, "meshes file");
    return 0;
}
