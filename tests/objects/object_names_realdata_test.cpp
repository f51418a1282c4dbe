// The type names against the real base levels: Lara is type 0, and the creatures each level
// carries are named.
#include <gtest/gtest.h>

#include <filesystem>

#include "level/level_file.h"
#include "objects/object_names.h"

namespace vm {
namespace {

// Loads real level files from VM_LEVELS_DIR and compares the type numbers their items use with the
// names and categories of the object tables. Each parameter gives the first test one file to load
// and scan, and labels are then asked for by the kind stored in the loaded level. The second test
// reads the tables alone and needs no level file.
std::string RealLevel(const std::string& name) { return std::string(VM_LEVELS_DIR) + "/" + name; }

struct Named {
    const char* file;
    int creature;           // a creature type the level's items use
    const char* name;
};

class RealLevelNames : public testing::TestWithParam<Named> {};
INSTANTIATE_TEST_SUITE_P(Shared, RealLevelNames,
                         testing::Values(Named{"TR1_TEST1.PHD", 7, "Wolf"}, Named{"DEMO2.TUB", 9, "Bat"},
                                         Named{"TR2_TEST1.TR2", 39, "Tiger"}, Named{"TR3_TEST1.TR2", 71, "Monkey"}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's name, so "DEMO2.TUB" becomes "DEMO2_TUB".
                             std::string n = info.param.file;
                             for (char& c : n)
                                 if (c == '.') c = '_';
                             return n;
                         });

TEST_P(RealLevelNames, LaraIsTypeZeroAndCreaturesAreNamed) {
    const Named& w = GetParam();
    const std::string path = RealLevel(w.file);
    // A missing file skips the case instead of failing it, and GTEST_SKIP leaves the test body
    // here, before anything is loaded.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "real level file " << path << " is not present";
    auto lv = NewLevel();
    ASSERT_EQ(LoadLevel(path, *lv), kLevelDone);
    // The kind decides which array holds the entities: entities24 from kKindTr2 up, entities22
    // below it.
    const bool wide = lv->kind >= kKindTr2;
    bool has_lara = false, has_creature = false;
    for (uint32_t i = 0; i < lv->num_entities; ++i) {
        const int type = wide ? lv->entities24[i].type : lv->entities22[i].type;
        has_lara |= CategoryOfType(lv->kind, type) == ObjectCategory::Lara;
        has_creature |= type == w.creature;
    }
    EXPECT_TRUE(has_lara) << "the level places Lara, type 0";
    EXPECT_TRUE(has_creature) << "the level places type " << w.creature;
    EXPECT_EQ(ObjectTypeLabel(lv->kind, 0), "Lara");
    EXPECT_EQ(ObjectTypeLabel(lv->kind, w.creature), w.name);
    EXPECT_EQ(CategoryOfType(lv->kind, w.creature), ObjectCategory::Creature);

    // Every model and sprite of the level is offered, named or "Obiekt #N".
    const auto offered = PlaceableTypes(*lv);
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front().type, 0);
    EXPECT_EQ(offered.front().name, "Lara");
    for (const PlaceableType& t : offered) {
        // Only types the table lacks must carry the numbered label.
        if (!FindObjectType(lv->kind, t.type)) {
            EXPECT_EQ(t.name, "Obiekt #" + std::to_string(t.type));
        }
    }
}

TEST(ObjectNames, TablesAreSortedAndTellGamesApart) {
    for (int kind : {kKindTr1, kKindTub, kKindTr2, kKindTr3}) {
        const auto table = ObjectTypeTable(kind);
        ASSERT_FALSE(table.empty());
        // Strictly rising numbers also rule out duplicates, so entry 0 holds the lowest type.
        for (std::size_t i = 1; i < table.size(); ++i) EXPECT_LT(table[i - 1].type, table[i].type);
        EXPECT_EQ(table[0].category, ObjectCategory::Lara);
    }
    // One label sits at a different number in each game, so a type means nothing without its kind.
    EXPECT_EQ(ObjectTypeLabel(kKindTub, 93), "Small medipack");
    EXPECT_EQ(ObjectTypeLabel(kKindTr2, 149), "Small medipack");
    EXPECT_EQ(ObjectTypeLabel(kKindTr3, 176), "Small medipack");
    EXPECT_EQ(CategoryOfType(kKindTr2, 104), ObjectCategory::SwitchDoor);
    EXPECT_EQ(CategoryOfType(kKindTr1, 38), ObjectCategory::Trap);
    EXPECT_EQ(ObjectTypeLabel(kKindTr1, 5), "Obiekt #5");
    EXPECT_EQ(CategoryOfType(kKindTr3, 5000), ObjectCategory::Other);
}

}  // namespace
}  // namespace vm
