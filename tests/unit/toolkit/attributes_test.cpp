/*
 * Tests parse_attributes, which turns one comma-separated text of NAME=VALUE entries into a list
 * of Attribute pairs in the order written. Names are upper-cased and blanks around names, '=' and
 * commas are dropped, while blanks inside a bare value stay. A quoted value may hold commas and
 * '=', and an unclosed quote runs to the end of the text. Entries lacking a name or an '=' produce
 * nothing.
 */
#include <gtest/gtest.h>

#include "toolkit/attributes.h"

// Lets gtest print an Attribute in failure messages; the brackets make empty values and edge
// blanks visible.
void PrintTo(const Attribute& a, std::ostream* out) { *out << a.Name << "=[" << a.Value << "]"; }

namespace {

struct Case {
    const char* name;
    const char* text;
    std::vector<Attribute> expected;
};

TEST(AttributeString, ParsesEveryFormTheProgramSends) {
    const Case cases[] = {
        {"quoted and bare", R"(TITLE="Non Weighted", IMAGE=NWeighted)", {{"TITLE", "Non Weighted"}, {"IMAGE", "NWeighted"}}},
        {"list items",
         R"(EXPAND=YES, READONLY=YES,1="Nb Vertices :",2="Nb Arcs :",3="Is Eulerian :")",
         {{"EXPAND", "YES"}, {"READONLY", "YES"}, {"1", "Nb Vertices :"}, {"2", "Nb Arcs :"}, {"3", "Is Eulerian :"}}},
        {"blanks around equals and commas",
         R"(DIALOGTYPE = "LOAD", TITLE = "Open",FILTER = "*.tgf" , DIRECTORY= /w/Saved )",
         {{"DIALOGTYPE", "LOAD"}, {"TITLE", "Open"}, {"FILTER", "*.tgf"}, {"DIRECTORY", "/w/Saved"}}},
        {"quoted value after a blank", R"(BGCOLOR= "254 254 254")", {{"BGCOLOR", "254 254 254"}}},
        {"comma inside quotes", R"(1="a, b=c",2=d)", {{"1", "a, b=c"}, {"2", "d"}}},
        {"blanks inside a bare value", "DIRECTORY=/my dir/Saved", {{"DIRECTORY", "/my dir/Saved"}}},
        {"names are upper-cased", "title=Show,Active=NO", {{"TITLE", "Show"}, {"ACTIVE", "NO"}}},
        {"empty values", R"(VALUE=,TITLE="")", {{"VALUE", ""}, {"TITLE", ""}}},
        {"unclosed quote runs to the end", R"(TITLE="Hide, IMAGE=X)", {{"TITLE", "Hide, IMAGE=X"}}},
        {"entries without a name or value are skipped", " , =x, NAME, ,SIZE=20", {{"SIZE", "20"}}},
        {"nothing at all", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_attributes(c.text), c.expected) << c.name;
}

}  // namespace
