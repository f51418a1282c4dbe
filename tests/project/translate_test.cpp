#include "project/translate.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(Translate, WithoutATranslatorTheSourceStaysAndNStandsForTheCount) {
    SetTranslateFunction(nullptr);
    EXPECT_EQ(Tr("Ctx", "Za dużo świateł!"), "Za dużo świateł!");
    EXPECT_EQ(Tr("Ctx", "%n sektorów, %n razem", nullptr, 12), "12 sektorów, 12 razem");
    EXPECT_EQ(Tr("Ctx", "%n bez liczby"), "%n bez liczby");
}

std::string Shout(const char* context, const char* source, const char*, int n) {
    return std::string(context) + ":" + source + ":" + std::to_string(n);
}

TEST(Translate, AnInstalledTranslatorGetsEveryArgument) {
    SetTranslateFunction(&Shout);
    EXPECT_EQ(Tr("Objects", "Światło", "kind", 3), "Objects:Światło:3");
    SetTranslateFunction(nullptr);
    EXPECT_EQ(Tr("Objects", "Światło"), "Światło");
}

TEST(Translate, FillReplacesEachMarkerOnceInOnePass) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> args;
        const char* want;
    };
    const Case cases[] = {
        {"Pomieszczenie %1 ma %2 sektorów", {"3", "20"}, "Pomieszczenie 3 ma 20 sektorów"},
        {"%2 przed %1", {"a", "b"}, "b przed a"},
        {"%1 i %1", {"x"}, "x i x"},
        {"%1", {"%2"}, "%2"},                   // an argument's own marker is not read again
        {"100% i %3", {"a"}, "100% i %3"},     // no argument for %3; a lone % stays
        {"koniec %", {"a"}, "koniec %"},
    };
    for (const Case& c : cases) EXPECT_EQ(Fill(c.text, c.args), c.want) << c.text;
}

TEST(Translate, PolishPluralPicksTheFormOfTheCount) {
    const std::string one = "klik", few = "kliki", many = "klików";
    const std::pair<int, const std::string*> cases[] = {{1, &one},   {2, &few},    {4, &few},   {5, &many},
                                                        {0, &many},  {11, &many},  {12, &many}, {14, &many},
                                                        {22, &few},  {24, &few},   {25, &many}, {112, &many},
                                                        {102, &few}, {-3, &few},   {21, &many}};
    for (auto [n, want] : cases) EXPECT_EQ(PolishPlural(n, one, few, many), *want) << n;
}

}  // namespace
}  // namespace vm
