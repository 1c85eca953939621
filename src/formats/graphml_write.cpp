// Writing GraphML: the document is built with pugixml, which escapes what XML needs escaped.
#include <pugixml.hpp>

#include <sstream>
#include <string>

#include "core/number.h"
#include "formats/exchange_rules.h"
#include "formats/graphml_file.h"
#include "graphlib/graph.h"
#include "platform/safe_file.h"

namespace {

// Each key's attr.name equals its id, so a reader that matches data by either one finds it.
void declare_key(pugi::xml_node& root, const char* id, const char* domain, const char* type) {
    pugi::xml_node key = root.append_child("key");
    key.append_attribute("id") = id;
    key.append_attribute("for") = domain;
    key.append_attribute("attr.name") = id;
    key.append_attribute("attr.type") = type;
}

// yEd's graphics, under keys of its own: the other programs read our keys, yEd these.
constexpr const char* NODE_GRAPHICS = "ng";
constexpr const char* EDGE_GRAPHICS = "eg";
// The side of the circle yEd draws for a vertex, in pixels.
constexpr int64_t SHAPE_SIDE = 30;

// With no attr.name, the reader in graphml_read.cpp names these keys by their ids, ng and eg,
// which it does not take as data; it finds the yEd elements inside them by element name.
void declare_graphics_key(pugi::xml_node& root, const char* id, const char* domain, const char* type) {
    pugi::xml_node key = root.append_child("key");
    key.append_attribute("id") = id;
    key.append_attribute("for") = domain;
    key.append_attribute("yfiles.type") = type;
}

void add_data(pugi::xml_node& element, const char* key, const std::string& text) {
    pugi::xml_node data = element.append_child("data");
    data.append_attribute("key") = key;
    data.text().set(text.c_str());
}

// value_hex is declared only when some used vertex needs it, since add_node writes that datum just
// for values that are not plain.
bool needs_value_hex(const Graph& graph) {
    for (int32_t i = 1; i <= used_vertices(graph); ++i)
        if (!is_plain_value(graph.Vertices[i].Value)) return true;
    return false;
}

// Slot 3 becomes "n3"; the reader takes the digits after the n as the node's number.
std::string node_id(int32_t slot) { return "n" + decimal_text(slot); }

// A circle centred on the vertex with its value inside. NetworkX reads these too, as x, y and label
// of the shape's corner: our own data follow, so that NetworkX ends with ours.
void add_node_graphics(pugi::xml_node& node, const Vertex& vertex) {
    pugi::xml_node shape = node.append_child("data");
    shape.append_attribute("key") = NODE_GRAPHICS;
    shape = shape.append_child("y:ShapeNode");
    pugi::xml_node box = shape.append_child("y:Geometry");
    // y:Geometry holds the shape's top left corner: a vertex at (100, 40) gives x 85, y 25, width
    // and height 30, and the reader adds half the size back to find 100, 40.
    box.append_attribute("x") = decimal_text(int64_t{vertex.X} - SHAPE_SIDE / 2).c_str();
    box.append_attribute("y") = decimal_text(int64_t{vertex.Y} - SHAPE_SIDE / 2).c_str();
    box.append_attribute("width") = decimal_text(SHAPE_SIDE).c_str();
    box.append_attribute("height") = decimal_text(SHAPE_SIDE).c_str();
    pugi::xml_node fill = shape.append_child("y:Fill");
    fill.append_attribute("color") = "#FFFFFF";
    fill.append_attribute("transparent") = "false";
    pugi::xml_node border = shape.append_child("y:BorderStyle");
    border.append_attribute("color") = "#000000";
    border.append_attribute("type") = "line";
    border.append_attribute("width") = "1.0";
    // An empty value leaves out the NodeLabel; other values go through readable_value, so yEd gets
    // valid text even for bytes that are not UTF-8.
    if (!vertex.Value.empty()) shape.append_child("y:NodeLabel").text().set(readable_value(vertex.Value).c_str());
    shape.append_child("y:Shape").append_attribute("type") = "ellipse";
}

void add_edge_graphics(pugi::xml_node& edge, bool oriented, const std::string* weight) {
    pugi::xml_node line = edge.append_child("data");
    line.append_attribute("key") = EDGE_GRAPHICS;
    line = line.append_child("y:PolyLineEdge");
    pugi::xml_node arrows = line.append_child("y:Arrows");
    arrows.append_attribute("source") = "none";
    arrows.append_attribute("target") = oriented ? "standard" : "none";
    // weight is null for arcs whose weight is left out, so those edges get arrows but no label.
    if (weight) line.append_child("y:EdgeLabel").text().set(weight->c_str());
}

void add_node(pugi::xml_node& parent, const Vertex& vertex, int32_t slot) {
    pugi::xml_node node = parent.append_child("node");
    node.append_attribute("id") = node_id(slot).c_str();
    add_node_graphics(node, vertex);
    // An empty value is no label at all: an empty <data> reads as "None" in some libraries.
    if (is_plain_value(vertex.Value)) {
        if (!vertex.Value.empty()) add_data(node, "label", vertex.Value);
    } else {
        add_data(node, "label", readable_value(vertex.Value));
        add_data(node, VALUE_HEX_NAME, hex_text(vertex.Value));
    }
    // x and y are the vertex's own coordinates, not the shape's corner written above.
    add_data(node, "x", decimal_text(vertex.X));
    add_data(node, "y", decimal_text(vertex.Y));
}

std::string graphml_text(const Graph& graph) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = document.append_child("graphml");
    root.append_attribute("xmlns") = "http://graphml.graphdrawing.org/xmlns";
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:y") = "http://www.yworks.com/xml/graphml";
    root.append_attribute("xsi:schemaLocation") =
        "http://graphml.graphdrawing.org/xmlns http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd";
    // True when the arcs alone would give the wrong flag: a weighted graph whose written arcs all
    // weigh 1 gives weighted_by_arcs 0 against Weighted 1, so both the key and the graph's datum
    // are written.
    const bool weighted_stated = weighted_by_arcs(graph) != graph.Weighted;
    declare_key(root, "label", "node", "string");
    if (needs_value_hex(graph)) declare_key(root, VALUE_HEX_NAME, "node", "string");
    declare_key(root, "x", "node", "int");
    declare_key(root, "y", "node", "int");
    declare_key(root, "weight", "edge", "int");
    if (weighted_stated) declare_key(root, WEIGHTED_NAME, "graph", "int");
    declare_graphics_key(root, NODE_GRAPHICS, "node", "nodegraphics");
    declare_graphics_key(root, EDGE_GRAPHICS, "edge", "edgegraphics");

    pugi::xml_node element = root.append_child("graph");
    element.append_attribute("id") = "G";
    element.append_attribute("edgedefault") = graph.Oriented != 0 ? "directed" : "undirected";
    if (weighted_stated) add_data(element, WEIGHTED_NAME, decimal_text(graph.Weighted));
    // Vertices go out in slot order 1..used_vertices, so the ids n1, n2... follow the slots with
    // no gaps.
    for (int32_t i = 1; i <= used_vertices(graph); ++i) add_node(element, graph.Vertices[i], i);
    for (int32_t i = 1; i <= used_arcs(graph); ++i) {
        const Arc& arc = graph.Arcs[i];
        if (!has_used_ends(graph, arc)) continue;  // a reader would make up the missing vertex
        pugi::xml_node edge = element.append_child("edge");
        // Ends are written as node ids of the same n form, so they name the nodes written above.
        edge.append_attribute("source") = node_id(arc.From).c_str();
        edge.append_attribute("target") = node_id(arc.To).c_str();
        // An unweighted graph's weight-1 arcs need none: 1 is what a missing weight reads as.
        const bool weighted = graph.Weighted != 0 || arc.Weight != 1;
        // In a weighted graph every arc gets a weight, even 1; in an unweighted one an arc of
        // weight 5 still gets weight 5, and the graph's datum then states the flag as 0.
        const std::string weight = decimal_text(arc.Weight);
        add_edge_graphics(edge, graph.Oriented != 0, weighted ? &weight : nullptr);
        if (weighted) add_data(edge, "weight", weight);
    }
    std::ostringstream out;
    // Two-space indentation and UTF-8, matching the declaration added at the top.
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace

bool SAVEGRAPHMLFILE(const Graph& graph, const std::string& path, std::string* error) {
    // The whole text is built before write_file_safely replaces the file.
    return write_file_safely(path, graphml_text(graph), error);
}
