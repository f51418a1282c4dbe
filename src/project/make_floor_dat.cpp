// Writes the fixed floor-data table as raw little-endian 16-bit words: make-floor-dat OUT
#include <cstdio>
#include <exception>

#include "binio.h"
#include "floor_table.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-floor-dat OUT\n");
        return 2;
    }
    try {
        vm::ByteWriter w;
        for (uint16_t word : vm::MakeFloorTable()) w.u16(word);
        vm::WriteFileReplacing(argv[1], w.data());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
