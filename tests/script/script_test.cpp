/*
 * Checks the script front end in three stages: splitting text into lines, parsing a line into a
 * name and integer parameters, and finding that name in the command table. Parsing yields
 * upper-case names while the table holds mixed case, so lookup has to ignore case for the stages
 * to fit together.
 */
#include <gtest/gtest.h>

#include "script/script.h"

namespace vm::script {
namespace {

TEST(ScriptLines, BlankAndCommentLinesAreSkippedButCounted) {
    LineReader r("; a comment\r\n\r\n   \r\nPut_Item(1,2,3)\r\n  ;another\n\tEnd_Trigger()  \n");
    std::string line;
    ASSERT_TRUE(r.Next(line));
    EXPECT_EQ(line, "Put_Item(1,2,3)");
    EXPECT_EQ(r.line_counter(), 4);
    ASSERT_TRUE(r.Next(line));
    EXPECT_EQ(line, "End_Trigger()");
    EXPECT_EQ(r.line_counter(), 6);
    EXPECT_FALSE(r.Next(line));
}

TEST(ScriptLines, ParsingRemovesBlanksAndUpperCases) {
    struct Case {
        const char* line;
        const char* name;
        std::vector<int32_t> parameters;
    };
    // A missing parenthesis on either side gives an empty name instead of an exception, and a
    // trailing comma adds no value.
    const Case cases[] = {
        {"Put_Item (1, 5,6, 0,34, 2,0)", "PUT_ITEM", {1, 5, 6, 0, 34, 2, 0}},
        {"PUT_ITEM(1,5,6,0,34,2,0)", "PUT_ITEM", {1, 5, 6, 0, 34, 2, 0}},
        {"End()", "END", {}},
        {"Item(5) trailing text, ignored", "ITEM", {5}},
        {"Effects(-3,$1F,0x10)", "EFFECTS", {-3, 31, 16}},
        {"Item(7,)", "ITEM", {7}},
        {"End_Trigger", "", {}},
        {"Start_Trigger(1,2", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ParsedLine p = ParseLine(c.line);
        EXPECT_EQ(p.name, c.name);
        EXPECT_EQ(p.parameters, c.parameters);
        EXPECT_FALSE(p.too_many_parameters);
    }
}

TEST(ScriptLines, NonIntegersAreConversionErrorsNamingTheText) {
    // An empty value between commas throws, unlike the trailing comma accepted above.
    for (const char* line : {"Item(abc)", "Item(1,,2)", "Item(99999999999)", "Item(1.5)", "Item($)"}) {
        SCOPED_TRACE(line);
        EXPECT_THROW(ParseLine(line), ConversionError);
    }
    try {
        ParseLine("Item(abc)");
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'ABC' is not a valid integer value");
    }
    EXPECT_EQ(ToInteger("-2147483648"), INT32_MIN);
    // Hex may fill all 32 bits and wraps to negative, whereas an oversized decimal throws.
    EXPECT_EQ(ToInteger("$FFFFFFFF"), -1);
}

TEST(ScriptLines, ParameterListKeepsAtMostOneHundredValues) {
    std::string line = "Item(";
    for (int i = 0; i < 101; ++i) line += std::to_string(i) + ",";
    // Turns the last comma into the closing parenthesis, leaving 101 values, one over the limit.
    line.back() = ')';
    ParsedLine p = ParseLine(line);
    EXPECT_EQ(p.parameters.size(), std::size_t(kMaxParameters));
    EXPECT_TRUE(p.too_many_parameters);
}

TEST(ScriptCommands, TableOrderAndLookup) {
    EXPECT_STREQ(Tscp_command_table[0].name, "Start_Trigger");
    EXPECT_STREQ(Tscp_command_table[36].name, "Play_cutscene");
    for (int empty : {9, 10, 22, 23}) {
        EXPECT_STREQ(Tscp_command_table[empty].name, "");
        EXPECT_EQ(Tscp_command_table[empty].group, -1);
    }
    struct Case {
        const char* name;
        int index, code, group;
    };
    // Codes restart at 1 in each group: group 2 has ITEM at 24 with code 1, so END at 35 has code
    // 12. An empty name matches the first blank slot, 9, not -1.
    const Case cases[] = {
        {"PUT_SPOT_LIGHT", 8, 9, 0},   {"END_TRIGGER", 20, 10, 1}, {"IF_LARA_IN_COMBAT_DO_WITH_ACTIVATE", 21, 11, 1},
        {"end", 35, 12, 2},            {"ITEM", 24, 1, 2},         {"", 9, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int i = LookupCommand(c.name);
        // Must be an ASSERT: a failed lookup gives -1, which would index before the table below.
        ASSERT_EQ(i, c.index);
        EXPECT_EQ(Tscp_command_table[i].code, c.code);
        EXPECT_EQ(Tscp_command_table[i].group, c.group);
    }
    EXPECT_EQ(LookupCommand("NO_SUCH"), -1);
}

}  // namespace
}  // namespace vm::script
