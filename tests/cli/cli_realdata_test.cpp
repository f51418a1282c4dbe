// The command-line front end on the real level files of the shared levels folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/commands.h"
#include "project/binio.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

std::string RealLevel(const std::string& name) { return std::string(VM_LEVELS_DIR) + "/" + name; }

// Checks a readable level and a damaged one; both have to be present or the whole test is skipped.
TEST(CliRealLevel, InfoAndConvert) {
    const std::string cut = RealLevel("CUT1.PHD"), damaged = RealLevel("DAMAGED1.PHD");
    if (!std::filesystem::exists(cut) || !std::filesystem::exists(damaged))
        GTEST_SKIP() << "real level files are not present in " << VM_LEVELS_DIR;
    test::TempDir dir;
    {
        // Each block has its own streams, so text from an earlier command cannot satisfy a later
        // check.
        std::ostringstream out, err;
        EXPECT_EQ(cli::Run({"info", cut}, out, err), 0) << err.str();
        EXPECT_NE(out.str().find("kind: 1 (Tomb Raider 1)\nversion: 0x00000020\n"), std::string::npos) << out.str();
        EXPECT_NE(out.str().find("rooms: 15 / 200\n"), std::string::npos) << out.str();
        EXPECT_NE(out.str().find("object_textures: 324 / 3100\n"), std::string::npos) << out.str();
    }
    {
        // Input and output are the same kind, so loading and saving must give back every byte,
        // including data that info does not print.
        std::ostringstream out, err;
        EXPECT_EQ(cli::Run({"convert", cut, dir.file("CUT1.PHD")}, out, err), 0) << err.str();
        EXPECT_TRUE(ReadWholeFile(dir.file("CUT1.PHD")) == ReadWholeFile(cut));
    }
    // Both commands have to load the level first, so both stop at the same table with the same
    // message and code 1.
    for (const char* command : {"info", "convert"}) {
        std::ostringstream out, err;
        cli::Args args = {command, damaged};
        if (std::string(command) == "convert") args.push_back(dir.file("D.PHD"));
        EXPECT_EQ(cli::Run(args, out, err), 1);
        EXPECT_NE(err.str().find("DAMAGED1.PHD: table 'moveables' holds"), std::string::npos) << err.str();
    }
    // The refused convert must not leave an output file behind.
    EXPECT_FALSE(FileExists(dir.file("D.PHD")));
}

}  // namespace
}  // namespace vm
