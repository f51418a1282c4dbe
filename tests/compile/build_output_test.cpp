// Before a build writes its level: the output name's extension against the base level's kind, and
// the record of which project's build wrote each level file last.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "compile/build_output.h"
#include "level/level.h"
#include "project/binio.h"
#include "support/build_fixture.h"
#include "support/temp_dir.h"

namespace vm {
namespace {

TEST(BuildOutput, TheExtensionMustBeOneOfTheBaseLevelsKind) {
    struct Case {
        const char* output;
        int kind;
        bool fits;
    };
    const Case cases[] = {
        {"/l/a.phd", kKindTr1, true},   {"/l/a.TUB", kKindTr1, true},  {"/l/a.tub", kKindTub, true},
        {"/l/a.PHD", kKindTub, true},   {"/l/a.tr2", kKindTr1, false}, {"/l/a.tr2", kKindTr2, true},
        {"/l/a.TR2", kKindTr3, true},   {"/l/a.phd", kKindTr2, false}, {"/l/a.tub", kKindTr3, false},
        {"/l/a", kKindTr1, false},      {"/l.phd/a", kKindTr1, false}, {"/l/.phd", kKindTr1, false},
        {"a.phd.bak", kKindTr1, false}, {"a.phd", kKindNone, false},
    };
    for (const Case& c : cases) EXPECT_EQ(OutputExtensionFits(c.output, c.kind), c.fits) << c.output << " " << c.kind;
}

struct BuiltLevels : ::testing::Test {
    test::TempDir dir;
    std::string record = dir.file("data/vaultmason/built-levels.cnf");
    std::string base1 = dir.file("base.phd"), base2 = dir.file("base.tr2");
    std::string out = dir.file("out.phd"), p = dir.file("p.vlt"), q = dir.file("q.vlt");
    void SetUp() override {
        test::WriteBaseLevel(kKindTr1, base1);
        test::WriteBaseLevel(kKindTr2, base2);
    }
};

TEST_F(BuiltLevels, TheRecordKeepsTheLastProjectOfEachLevel) {
    EXPECT_EQ(LastBuildOf(record, out), std::nullopt);  // no record yet
    // Names with the record's separators in them come back whole.
    const std::string odd_out = dir.file("tab\there\nnew\\line.tr2"), odd_project = dir.file("x\ty.vlt");
    EXPECT_EQ(RecordBuild(record, out, p), "");
    EXPECT_EQ(RecordBuild(record, odd_out, odd_project), "");
    EXPECT_EQ(RecordBuild(record, dir.file("unnamed.phd"), ""), "");
    EXPECT_EQ(LastBuildOf(record, out), p);
    EXPECT_EQ(LastBuildOf(record, odd_out), odd_project);
    EXPECT_EQ(LastBuildOf(record, dir.file("unnamed.phd")), "");
    // Another name of the same file finds it.
    EXPECT_EQ(LastBuildOf(record, (dir.path() / "." / "out.phd").string()), p);
    // The next build of out.phd replaces its entry.
    EXPECT_EQ(RecordBuild(record, out, q), "");
    EXPECT_EQ(LastBuildOf(record, out), q);
    const std::vector<uint8_t> bytes = ReadWholeFile(record);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.find(dir.file("out.phd") + "\t" + p), std::string::npos);
    EXPECT_NE(text.find(dir.file("out.phd") + "\t" + q + "\n"), std::string::npos);
}

TEST_F(BuiltLevels, BrokenLinesAreSkippedAndTheOldestEntriesGo) {
    std::filesystem::create_directories(std::filesystem::path(record).parent_path());
    std::string text = "no tab here\n" + out + "\t" + p + "\textra field\n" + dir.file("bad.phd") + "\tbad \\x escape\n";
    for (int i = 0; i < 1000; ++i) text += dir.file("old" + std::to_string(i) + ".phd") + "\t" + p + "\n";
    text += dir.file("cut.phd") + "\t" + p;  // no line end: cut short
    WriteFileReplacing(record, text.data(), text.size());
    EXPECT_EQ(LastBuildOf(record, out), std::nullopt);
    EXPECT_EQ(LastBuildOf(record, dir.file("bad.phd")), std::nullopt);
    EXPECT_EQ(LastBuildOf(record, dir.file("cut.phd")), std::nullopt);
    EXPECT_EQ(LastBuildOf(record, dir.file("old999.phd")), p);
    EXPECT_EQ(RecordBuild(record, dir.file("new.phd"), q), "");
    EXPECT_EQ(LastBuildOf(record, dir.file("new.phd")), q);
    EXPECT_EQ(LastBuildOf(record, dir.file("old998.phd")), p);
    EXPECT_EQ(LastBuildOf(record, dir.file("old999.phd")), std::nullopt) << "the oldest of 1001 went";
}

// A pipe in the record's place is not read (which would wait for a writer) nor replaced.
TEST_F(BuiltLevels, APipeInPlaceOfTheRecordIsLeftAlone) {
    std::filesystem::create_directories(std::filesystem::path(record).parent_path());
    ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0);
    EXPECT_EQ(LastBuildOf(record, out), std::nullopt);
    EXPECT_NE(RecordBuild(record, out, p).find("not a regular file"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_fifo(record));
    EXPECT_EQ(RecordBuild("", out, p), "no data folder to keep the record of builds in");
}

TEST_F(BuiltLevels, TheCheckAsksAboutAnotherKindOrAnotherProjectsLevel) {
    WriteFileReplacing(out, std::vector<uint8_t>{1});
    ASSERT_EQ(RecordBuild(record, out, p), "");
    ASSERT_EQ(RecordBuild(record, dir.file("unnamed.tr2"), ""), "");
    WriteFileReplacing(dir.file("unnamed.tr2"), std::vector<uint8_t>{1});
    struct Case {
        std::string output, base, project;
        bool extension_fits, other_project;
        std::string last;
    };
    const Case cases[] = {
        {out, base1, p, true, false, ""},                               // p's own level
        {out, base1, q, true, true, p},                                 // p's level, built by q
        {out, base1, "", true, true, p},                                // ... by a project without a name
        {out, base2, p, false, false, ""},                              // a .phd from a TR2 base
        {dir.file("gone.tr2"), base1, q, false, false, ""},             // not there: nobody's
        {dir.file("unnamed.tr2"), base2, "", true, false, ""},          // the unnamed project's own
        {dir.file("unnamed.tr2"), base2, q, true, true, ""},            // ... built by q
        {out, dir.file("none.phd"), p, true, false, ""},                // no base level: the build refuses
        {"  ", base2, q, true, false, ""},                              // no output: the build refuses
    };
    for (const Case& c : cases) {
        const BuildOutputCheck check = CheckBuildOutput(c.output, c.base, c.project, record);
        EXPECT_EQ(check.extension_fits, c.extension_fits) << c.output << " " << c.base << " " << c.project;
        EXPECT_EQ(check.other_project, c.other_project) << c.output << " " << c.project;
        EXPECT_EQ(check.last_project, c.last) << c.output << " " << c.project;
        EXPECT_EQ(check.Fits(), c.extension_fits && !c.other_project);
        EXPECT_EQ(BuildOutputConcerns(check, c.output).size(), size_t(!c.extension_fits) + size_t(c.other_project));
    }
    // Without a record no writer is known.
    EXPECT_FALSE(CheckBuildOutput(out, base1, q, "").other_project);
    EXPECT_EQ(BuildOutputConcerns(CheckBuildOutput(dir.file("unnamed.tr2"), base2, q, record), dir.file("unnamed.tr2")),
              std::vector<std::string>{dir.file("unnamed.tr2") +
                                       " was last written by a build of another project (one without a name)"});
}

}  // namespace
}  // namespace vm
