// Reading GraphML: pugixml parses, we walk the elements GraphML defines.
#include <pugixml.hpp>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/number.h"
#include "formats/exchange_rules.h"
#include "formats/graphml_file.h"
#include "formats/import_graph.h"

namespace {

// The element's name without a namespace prefix.
std::string_view local_name(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node first_child(const pugi::xml_node& parent, std::string_view name) {
    for (pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element && local_name(child) == name) return child;
    return {};
}

size_t count_children(const pugi::xml_node& parent, std::string_view name) {
    size_t count = 0;
    for (pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element && local_name(child) == name) ++count;
    return count;
}

// All the text directly inside an element, CDATA sections included.
std::string inner_text(const pugi::xml_node& element) {
    std::string text;
    for (pugi::xml_node child : element.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    return text;
}

struct KeyInfo {
    std::string domain;  // node, edge, graph or all
    std::string name;
    std::optional<std::string> fallback;  // the key's <default>
};

using Keys = std::unordered_map<std::string, KeyInfo>;

Keys read_keys(const pugi::xml_node& root) {
    Keys keys;
    for (pugi::xml_node key : root.children()) {
        if (key.type() != pugi::node_element || local_name(key) != "key") continue;
        KeyInfo info;
        info.domain = key.attribute("for").as_string("all");
        info.name = key.attribute("attr.name").as_string(key.attribute("id").as_string());
        const pugi::xml_node fallback = first_child(key, "default");
        if (fallback) info.fallback = inner_text(fallback);
        keys[key.attribute("id").as_string()] = std::move(info);
    }
    return keys;
}

// Only these data play a part; the others are not kept.
bool is_read_name(std::string_view name) {
    return name == "label" || name == "name" || name == VALUE_HEX_NAME || name == "x" || name == "y" ||
           name == "weight" || name == WEIGHTED_NAME;
}

// The data of one element (node, edge or graph) by attribute name: the keys' defaults first, then
// the element's own <data>.
using Data = std::unordered_map<std::string, std::string>;

Data read_data(const pugi::xml_node& element, const char* domain, const Keys& keys) {
    Data data;
    const auto applies = [&](const KeyInfo& key) {
        return (key.domain == domain || key.domain == "all") && is_read_name(key.name);
    };
    for (const auto& [id, key] : keys)
        if (key.fallback && applies(key)) data[key.name] = *key.fallback;
    for (pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element || local_name(child) != "data") continue;
        const std::string id = child.attribute("key").as_string();
        const auto key = keys.find(id);
        if (key == keys.end()) {
            if (is_read_name(id)) data[id] = inner_text(child);  // undeclared: the id is its name
        } else if (applies(key->second)) {
            data[key->second.name] = inner_text(child);
        }
    }
    return data;
}

const std::string* find_data(const Data& data, const char* name) {
    const auto found = data.find(name);
    return found == data.end() ? nullptr : &found->second;
}

// yEd's graphics of a node or an edge: the first element of that name inside one of its <data>.
pugi::xml_node graphics(const pugi::xml_node& element, std::string_view name) {
    for (pugi::xml_node data : element.children()) {
        if (data.type() != pugi::node_element || local_name(data) != "data") continue;
        const pugi::xml_node found =
            data.find_node([&](const pugi::xml_node& n) { return n.type() == pugi::node_element && local_name(n) == name; });
        if (found) return found;
    }
    return {};
}

// The non-empty text of the first datum found under these names.
const std::string* first_text(const Data& data, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const std::string* text = find_data(data, name);
        if (text && !text->empty()) return text;
    }
    return nullptr;
}

// GraphML's own way of numbering nodes, as its primer, yEd, igraph and our writer do: n0, n1...
bool is_numbered_id(std::string_view id) {
    return id.size() > 1 && id[0] == 'n' && id.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

int32_t number_of_id(std::string_view id) { return number_of_name(is_numbered_id(id) ? id.substr(1) : id); }

// Where a node's position comes from, the first of these that some node of the file has.
enum class PositionSource { none, data, yed, gephi };

struct Point {
    bool Given = false;
    double X = 0;
    double Y = 0;
};

Point point(std::string_view x, std::string_view y) {
    Point p{true, read_number(x), read_number(y)};
    p.Given = std::isfinite(p.X) && std::isfinite(p.Y);
    return p;
}

Point position_from(PositionSource source, const pugi::xml_node& node, const Data& data) {
    if (source == PositionSource::data) {
        const std::string* x = find_data(data, "x");
        const std::string* y = find_data(data, "y");
        return x && y ? point(*x, *y) : Point{};
    }
    if (source == PositionSource::yed) {
        // y:Geometry gives the shape's top left corner and its size; the vertex is its centre.
        const pugi::xml_node box = graphics(node, "Geometry");
        if (!box) return {};
        Point p = point(box.attribute("x").as_string(), box.attribute("y").as_string());
        p.X += box.attribute("width").as_double() / 2;
        p.Y += box.attribute("height").as_double() / 2;
        p.Given = p.Given && std::isfinite(p.X) && std::isfinite(p.Y);
        return p;
    }
    if (source == PositionSource::gephi) {
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element && local_name(child) == "position")
                return point(child.attribute("x").as_string(), child.attribute("y").as_string());
    }
    return {};
}

PositionSource position_source(const std::vector<pugi::xml_node>& nodes, const std::vector<Data>& data) {
    for (const PositionSource source : {PositionSource::data, PositionSource::yed, PositionSource::gephi})
        for (size_t i = 0; i < nodes.size(); ++i) {
            const bool has = source == PositionSource::data
                                 ? find_data(data[i], "x") && find_data(data[i], "y")
                                 : position_from(source, nodes[i], data[i]).Given;
            if (has) return source;
        }
    return PositionSource::none;
}

// The value: the exact bytes, else the label, the name, yEd's label, else the node's id unless it is
// a number GraphML tools give (n0, n1...) or the number of the node's slot.
std::string node_value(const pugi::xml_node& node, const Data& data, int32_t slot) {
    std::string bytes;
    const std::string* hex = find_data(data, VALUE_HEX_NAME);
    if (hex && bytes_from_hex(*hex, bytes) && !bytes.empty()) return bytes;
    if (const std::string* label = first_text(data, {"label", "name"})) return *label;
    const pugi::xml_node shown = graphics(node, "NodeLabel");
    if (shown && !inner_text(shown).empty()) return inner_text(shown);
    const std::string_view id = node.attribute("id").as_string();
    if (is_numbered_id(id) || number_of_name(id) == slot) return {};
    return std::string(id);
}

// The weight datum when it is a number, else yEd's edge label when that is one; else 1.
int32_t edge_weight(const pugi::xml_node& edge, const Data& data, ImportedGraph& imported) {
    int32_t weight = 1;
    const std::string* datum = first_text(data, {"weight"});
    const pugi::xml_node shown = graphics(edge, "EdgeLabel");
    const std::string label = datum ? *datum : shown ? inner_text(shown) : std::string();
    if (label.empty()) return 1;
    if (weight_of_text(label, weight, imported.Weights_Rounded)) return weight;
    ++imported.Labels_Ignored;
    return 1;
}

// What lies inside a graph's nodes (nested graphs) and beside its edges (hyperedges): dropped, and
// counted. The walk is pugixml's own, which does not recurse.
struct DroppedParts : pugi::xml_tree_walker {
    int32_t nodes = 0;
    int32_t edges = 0;
    int32_t hyperedges = 0;
    bool for_each(pugi::xml_node& node) override {
        if (node.type() != pugi::node_element) return true;
        const std::string_view name = local_name(node);
        if (name == "node" && depth() > 0) ++nodes;
        if (name == "edge" && depth() > 0) ++edges;
        if (name == "hyperedge") ++hyperedges;
        return true;
    }
};

void count_dropped(const pugi::xml_node& graph, ImportedGraph& imported) {
    DroppedParts dropped;
    for (pugi::xml_node child : graph.children()) {
        if (child.type() != pugi::node_element) continue;
        if (local_name(child) == "hyperedge") ++imported.Hyperedges_Dropped;
        if (local_name(child) != "node" && local_name(child) != "hyperedge") continue;
        child.traverse(dropped);
    }
    imported.Nested_Nodes_Dropped = dropped.nodes;
    imported.Nested_Edges_Dropped = dropped.edges;
    imported.Hyperedges_Dropped += dropped.hyperedges;
}

// Fills imported from the document, or returns why the document is not a graph we can read.
std::string read_document(const pugi::xml_document& document, ImportedGraph& imported, ImportReport& report) {
    const pugi::xml_node root = document.document_element();
    if (local_name(root) != "graphml") return "not a GraphML file: the root element is not <graphml>";
    const pugi::xml_node graph = first_child(root, "graph");
    if (!graph) return "no <graph> element in the file";
    if (!within_graph_limits(count_children(graph, "node"), count_children(graph, "edge"), report))
        return report.Message;
    const Keys keys = read_keys(root);
    imported.Oriented = std::strcmp(graph.attribute("edgedefault").as_string(), "directed") == 0 ? 1 : 0;
    const Data graph_data = read_data(graph, "graph", keys);
    if (const std::string* weighted = find_data(graph_data, WEIGHTED_NAME)) {
        imported.Has_Weighted = true;
        imported.Weighted = read_integer(*weighted);
    }
    std::vector<pugi::xml_node> nodes;
    std::vector<Data> node_data;
    std::vector<int32_t> numbers;
    std::unordered_map<std::string, size_t> index;
    for (pugi::xml_node node : graph.children()) {
        if (node.type() != pugi::node_element || local_name(node) != "node") continue;
        const std::string id = node.attribute("id").as_string();
        if (!index.emplace(id, nodes.size()).second) return "node id \"" + id + "\" given twice";
        nodes.push_back(node);
        node_data.push_back(read_data(node, "node", keys));
        numbers.push_back(number_of_id(id));
    }
    // Nodes numbered 1..n (n1, n2... as we write them) keep those numbers; others take them in order.
    const std::vector<int32_t> slots = slots_of_numbers(numbers);
    const PositionSource source = position_source(nodes, node_data);
    imported.Own_Units = imported.Y_Up = source == PositionSource::gephi;
    imported.Vertices.resize(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        ImportedVertex& vertex = imported.Vertices[static_cast<size_t>(slots[i] - 1)];
        vertex.Value = node_value(nodes[i], node_data[i], slots[i]);
        const Point p = position_from(source, nodes[i], node_data[i]);
        vertex.Placed = p.Given;
        vertex.X = p.X;
        vertex.Y = p.Y;
    }
    const auto slot_of = [&](const char* id) {
        const auto found = index.find(id);
        return found == index.end() ? 0 : slots[found->second];
    };
    for (pugi::xml_node edge : graph.children()) {
        if (edge.type() != pugi::node_element || local_name(edge) != "edge") continue;
        const Data data = read_data(edge, "edge", keys);
        imported.Arcs.push_back({slot_of(edge.attribute("source").as_string()), slot_of(edge.attribute("target").as_string()),
                                 edge_weight(edge, data, imported)});
    }
    count_dropped(graph, imported);
    return "";
}

}  // namespace

int32_t LOADGRAPHMLFILE(Graph& graph, const std::string& path, ImportReport& report) {
    std::string text;
    if (!read_import_file(path, text, report)) return report.Code;
    pugi::xml_document document;
    // Whitespace-only text is kept: a value may be a single blank.
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_auto);
    if (!parsed)
        return refuse_import(report, "XML error in line " + decimal_text(line_of(text, static_cast<size_t>(parsed.offset))) + ": " +
                                         parsed.description());
    ImportedGraph imported;
    const std::string problem = read_document(document, imported, report);
    if (!problem.empty()) return refuse_import(report, problem);
    return FINISHIMPORT(graph, imported, report);
}
