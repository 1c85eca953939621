// File > Import, Export and Export Picture on the headless toolkit: what they ask, what they write,
// and what they leave of the graph's file and unsaved mark.
#include "app/pass.h"
#include "commands_fixture.h"
#include "formats/graph_file.h"
#include "graphlib/tgf_file.h"
#include "ui/window_title.h"

namespace {

FileChoice chosen_with(const std::string& path, int32_t filter) { return {true, path, filter}; }

size_t count_of(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(Commands, ImportReplacesTheGraphLikeALoadButLeavesItWithoutAFile) {
    // A GraphML file with a repeated edge, written by our own writer from the example.
    auto roads = make_graph();
    ASSERT_EQ(LOADTGFFILE(*roads, saved("Roads.tgf"), 1), TGF_LOADED);
    const std::string graphml = file("Roads.graphml");
    ASSERT_TRUE(SAVEGRAPHFILE(*roads, graphml));
    std::string text = read(graphml);
    const size_t edge = text.find("<edge ");
    text.insert(edge, text.substr(edge, text.find("</edge>", edge) + 7 - edge));
    write("Roads.graphml", text);

    Current_File = saved("House.tgf");
    File_Unsaved = 1;
    headless_answer_questions({2});
    headless_answer_file_dialogs({chosen(graphml)});
    headless_click("Import_act");
    ASSERT_EQ(records("question").size(), 1u);  // the unsaved question first, as Load asks it
    EXPECT_EQ(records("file_dialog")[0].Name, "Import");
    run_pass();
    EXPECT_EQ(Work_Graph.Nb_Vertices, roads->Nb_Vertices);
    EXPECT_EQ(Work_Graph.Nb_Arcs, roads->Nb_Arcs);
    EXPECT_EQ(Work_Graph.Vertices[1].Value, roads->Vertices[1].Value);
    EXPECT_EQ(Current_File, "");  // Save asks for a name
    EXPECT_EQ(File_Unsaved, 1);
    EXPECT_EQ(tk_get_attribute(Main_Dialog, "TITLE"), "Orvane *");
    const auto messages = records("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Name, "Import");
    EXPECT_EQ(messages[0].Value, "1 arc refused: 1 repeated.");

    // A file the reader refuses leaves the graph and says why.
    write("Broken.dot", "graph { a -- }");
    headless_clear_log();
    headless_answer_questions({2});
    headless_answer_file_dialogs({chosen(file("Broken.dot"))});
    headless_click("Import_act");
    run_pass();
    EXPECT_EQ(Work_Graph.Nb_Vertices, roads->Nb_Vertices);
    ASSERT_EQ(records("message").size(), 1u);
    EXPECT_EQ(records("message")[0].Name, "Import Error");
}

TEST_F(Commands, ExportWritesACopyInTheChosenFormatAndLeavesTheGraphsFile) {
    auto graph = build_graph(3, {{1, 2, 4}, {2, 3}});
    use_graph(*graph);
    Current_File = saved("Mine.tgf");
    File_Unsaved = 1;
    struct Case {
        FileChoice choice;
        const char* written;
        const char* mark;
    };
    const Case cases[] = {
        {chosen_with(file("Out"), 0), "Out.dot", "graph"},
        {chosen_with(file("Out"), 1), "Out.graphml", "<graphml"},
        {chosen_with(file("Named.gv"), 1), "Named.gv", "graph"},  // a name of the format is kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        headless_answer_file_dialogs({c.choice});
        headless_click("Export_act");
        run_pass();
        EXPECT_NE(read(file(c.written)).find(c.mark), std::string::npos);
        auto back = make_graph();
        ImportReport report;
        EXPECT_EQ(LOADGRAPHFILE(*back, file(c.written), report), IMPORT_LOADED);
        EXPECT_EQ(back->Nb_Arcs, 2);
    }
    EXPECT_EQ(Current_File, saved("Mine.tgf"));
    EXPECT_EQ(File_Unsaved, 1);
}

TEST_F(Commands, ExportPictureWritesTheCanvasAsSvgAndChoosesThePngSize) {
    auto graph = build_graph(3, {{1, 2}, {2, 3}}, 1, 0);
    graph->Vertices[2].Value = "a<&>\"b";
    use_graph(*graph);
    Show_Vertices_Value = 1.0f;
    Selected_Vertex = 1;  // the selection is not part of the picture
    headless_answer_file_dialogs({chosen_with(file("Picture"), 2)});
    headless_click("ExportPicture_act");
    run_pass();
    const std::string svg = read(file("Picture.svg"));
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_EQ(count_of(svg, "<rect"), 4u);  // the page and three vertices
    EXPECT_NE(svg.find("a&lt;&amp;&gt;&quot;b"), std::string::npos);
    EXPECT_EQ(Selected_Vertex, 1);

    // The second PNG kind is the picture at twice the size.
    headless_answer_file_dialogs({chosen_with(file("Big"), 1)});
    headless_click("ExportPicture_act");
    EXPECT_EQ(Chosen_Export, file("Big.png"));
    EXPECT_EQ(Picture_Scale, 2);
    EXPECT_EQ(Pending_Command, CMD_EXPORT_PICTURE);
}

}  // namespace
