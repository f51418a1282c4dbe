// The status bar's message log: the last 200 lines, each with its time, a message of several
// lines kept line by line, empty lines left out.
#include <gtest/gtest.h>

#include <string>

#include "project/message_log.h"

namespace vm {
namespace {

TEST(MessageLog, KeepsTheLast200LinesOldestFirst) {
    MessageLog log;
    for (int i = 1; i <= 250; ++i) log.Add("12:00:00", "komunikat " + std::to_string(i));
    ASSERT_EQ(log.Lines().size(), MessageLog::kKept);
    EXPECT_EQ(log.Lines().front(), "12:00:00  komunikat 51");
    EXPECT_EQ(log.Lines().back(), "12:00:00  komunikat 250");
}

TEST(MessageLog, AMessageOfSeveralLinesIsKeptLineByLine) {
    MessageLog log;
    log.Add("09:15:02", "To nie jest poziom, który edytor umie czytać: x.phd\n\nBase Level file x.phd is not a Tomb Raider level file");
    log.Add("09:15:03", "");
    log.Add("", "bez czasu");
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[1], "09:15:02  Base Level file x.phd is not a Tomb Raider level file");
    EXPECT_EQ(log.Lines()[2], "bez czasu");
    EXPECT_EQ(log.Text(), "09:15:02  To nie jest poziom, który edytor umie czytać: x.phd\n"
                          "09:15:02  Base Level file x.phd is not a Tomb Raider level file\nbez czasu\n");
}

}  // namespace
}  // namespace vm
