/*
 * Tests how HANDLEKEYBOARD switches graph flags. F5 switches Work_Graph.Oriented and F6 switches
 * Weighted. Once a key switches its flag, that key is locked for the next nine passes whether it
 * is held or released, with the lock kept in the Oriented and Weighted Key_Lock and Key_Counter
 * globals. Keys count only while the main window is active. The key and the matching button both
 * leave the same flag value, button title and image, and dirty flags.
 */
#include <vector>

#include "support/graph_builder.h"
#include "switches_fixture.h"
#include "ui/handlegui.h"
#include "ui/keyboard.h"

namespace {

class Keys : public Switches {
protected:
    // By the tests below, this graph starts unoriented and weighted, with arcs 1-2 of weight 5 and
    // 2-3 of weight 7.
    void SetUp() override {
        Switches::SetUp();
        auto graph = build_graph(3, {{1, 2, 5}, {2, 3, 7}}, 0, 1);
        Work_Graph = *graph;
    }
    // Releasing both keys here keeps a hold left by a failed assertion from reaching the next
    // test.
    void TearDown() override {
        headless_set_key_held(KEY_F5, false);
        headless_set_key_held(KEY_F6, false);
        Switches::TearDown();
    }

    // The passes (1-based) in which the flag changed while the key was held for `passes` passes.
    static std::vector<int> switching_passes(int32_t key, const int32_t& flag, int passes) {
        std::vector<int> found;
        headless_set_key_held(key, true);
        for (int pass = 1; pass <= passes; ++pass) {
            // flag refers to the global itself, so the value read after HANDLEKEYBOARD shows that
            // pass's switch.
            const int32_t before = flag;
            HANDLEKEYBOARD();
            if (flag != before) found.push_back(pass);
        }
        headless_set_key_held(key, false);
        return found;
    }
};

// The first pass switches, then the lock holds through passes 2 to 10. Three switches leave
// Oriented at 1 (from 0) and Weighted at 0 (from 1).
TEST_F(Keys, AHeldKeySwitchesEveryTenPasses) {
    EXPECT_EQ(switching_passes(KEY_F5, Work_Graph.Oriented, 25), (std::vector<int>{1, 11, 21}));
    EXPECT_EQ(Work_Graph.Oriented, 1);
    EXPECT_EQ(switching_passes(KEY_F6, Work_Graph.Weighted, 25), (std::vector<int>{1, 11, 21}));
    EXPECT_EQ(Work_Graph.Weighted, 0);
}

// The lock keeps counting after release: pressed at pass 1 and free for passes 2 to 8, the key is
// then held for passes 9, 10 and 11 and switches on the third of them.
TEST_F(Keys, AKeyPressedAgainWithinTenPassesIsIgnored) {
    headless_set_key_held(KEY_F5, true);
    HANDLEKEYBOARD();
    headless_set_key_held(KEY_F5, false);
    for (int pass = 2; pass <= 8; ++pass) HANDLEKEYBOARD();
    EXPECT_EQ(switching_passes(KEY_F5, Work_Graph.Oriented, 3), (std::vector<int>{3}));  // pass 11
}

// Each flag has its own lock, and a switch sets that lock to 1.
TEST_F(Keys, BothKeysInOnePassSwitchBothFlags) {
    headless_set_key_held(KEY_F5, true);
    headless_set_key_held(KEY_F6, true);
    HANDLEKEYBOARD();
    EXPECT_EQ(Work_Graph.Oriented, 1);
    EXPECT_EQ(Work_Graph.Weighted, 0);
    EXPECT_EQ(Oriented_Key_Lock, 1.0f);
    EXPECT_EQ(Weighted_Key_Lock, 1.0f);
}

// While the window is inactive nothing switches and the lock does not start, so the key works on
// the first pass once the window is active again.
TEST_F(Keys, KeysCountOnlyWhileTheMainWindowIsActive) {
    headless_set_active(false);
    EXPECT_TRUE(switching_passes(KEY_F5, Work_Graph.Oriented, 5).empty());
    EXPECT_EQ(Oriented_Key_Lock, 0.0f);
    headless_set_active(true);
    EXPECT_EQ(switching_passes(KEY_F5, Work_Graph.Oriented, 1), (std::vector<int>{1}));
}

// Once oriented, the weight of arc 1-2 appears only at [2][1]. The eleven held passes reach the
// end of the lock, switch back to unoriented, and restore [1][2].
TEST_F(Keys, TheWeightMatrixFollowsTheOrientation) {
    switching_passes(KEY_F5, Work_Graph.Oriented, 1);
    EXPECT_EQ(Work_Graph.Weights[2][1], 5);  // the arc from 1 to 2 only
    EXPECT_EQ(Work_Graph.Weights[1][2], 0);
    switching_passes(KEY_F5, Work_Graph.Oriented, 11);
    EXPECT_EQ(Work_Graph.Oriented, 0);
    EXPECT_EQ(Work_Graph.Weights[1][2], 5);
}

// The key and the button switch a flag the same way: 0 if it was 1, otherwise 1, with the buttons
// retitled, the graph unsaved and the panels to be rewritten.
TEST_F(Keys, KeyAndButtonSwitchAlike) {
    struct Case {
        int32_t before;
        int32_t after;
        const char* oriented_title;
        const char* oriented_image;
    };
    // Any value other than 1 switches to 1, titled and imaged as oriented.
    const Case cases[] = {
        {0, 1, "Oriented", "Oriented"},
        {1, 0, "Non Oriented", "NOriented"},
        {2, 1, "Oriented", "Oriented"},  // a coordinates file may hold other numbers
        {-1, 1, "Oriented", "Oriented"},
    };
    for (bool by_key : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(by_key ? "F5 " : "button ") + std::to_string(c.before));
            // Clearing the lock and counter lets the key switch on its first pass in every case.
            Oriented_Key_Lock = Oriented_Key_Counter = 0.0f;
            Work_Graph.Oriented = c.before;
            File_Unsaved = 0;
            Infos_Dirty = 0;
            Graph_Changed = 0;
            if (by_key) {
                switching_passes(KEY_F5, Work_Graph.Oriented, 1);
            } else {
                // The click only queues CMD_SWITCH_ORIENTED, and HANDLEGUI carries it out and
                // clears the queue.
                headless_click("Oriented_act");
                EXPECT_EQ(Pending_Command, CMD_SWITCH_ORIENTED);
                HANDLEGUI();
                EXPECT_EQ(Pending_Command, CMD_NONE);
            }
            EXPECT_EQ(Work_Graph.Oriented, c.after);
            EXPECT_EQ(attribute("Oriented_act", "TITLE"), c.oriented_title);
            EXPECT_EQ(attribute("Oriented_act", "IMAGE"), c.oriented_image);
            EXPECT_EQ(File_Unsaved, 1);
            EXPECT_EQ(Infos_Dirty, 1);
            // A flag switch marks the file unsaved and the panels dirty but leaves Graph_Changed
            // at 0.
            EXPECT_EQ(Graph_Changed, 0);
        }
    }
}

// F6 turns Weighted from 1 to 0, the button turns it back, and the Oriented button keeps its title
// throughout.
TEST_F(Keys, WeightedKeyAndButtonRetitleTheWeightedButton) {
    headless_set_key_held(KEY_F6, true);
    HANDLEKEYBOARD();
    headless_set_key_held(KEY_F6, false);
    EXPECT_EQ(Work_Graph.Weighted, 0);
    EXPECT_EQ(attribute("Weighted_act", "TITLE"), "Non Weighted");
    EXPECT_EQ(attribute("Weighted_act", "IMAGE"), "NWeighted");
    EXPECT_EQ(File_Unsaved, 1);

    headless_click("Weighted_act");
    HANDLEGUI();
    EXPECT_EQ(Work_Graph.Weighted, 1);
    EXPECT_EQ(attribute("Weighted_act", "TITLE"), "Weighted");
    EXPECT_EQ(attribute("Weighted_act", "IMAGE"), "Weighted");
    EXPECT_EQ(Work_Graph.Oriented, 0);
    EXPECT_EQ(attribute("Oriented_act", "TITLE"), "Non Oriented");
}

}  // namespace
