// Reading GraphML: pugixml parses, we walk the elements GraphML defines.
#include <pugixml.hpp>

#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>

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
    return name == "label" || name == VALUE_HEX_NAME || name == "x" || name == "y" || name == "weight" ||
           name == WEIGHTED_NAME;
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

ImportedVertex read_vertex(const Data& data) {
    ImportedVertex vertex;
    std::string bytes;
    const std::string* hex = find_data(data, VALUE_HEX_NAME);
    const std::string* label = find_data(data, "label");
    if (hex && bytes_from_hex(*hex, bytes) && !bytes.empty())
        vertex.Value = bytes;
    else if (label)
        vertex.Value = *label;
    const std::string* x = find_data(data, "x");
    const std::string* y = find_data(data, "y");
    if (x && y) {
        vertex.X = read_number(*x);
        vertex.Y = read_number(*y);
        vertex.Placed = std::isfinite(vertex.X) && std::isfinite(vertex.Y);
    }
    return vertex;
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
    std::unordered_map<std::string, int32_t> slots;
    for (pugi::xml_node node : graph.children()) {
        if (node.type() != pugi::node_element || local_name(node) != "node") continue;
        const std::string id = node.attribute("id").as_string();
        if (!slots.emplace(id, static_cast<int32_t>(imported.Vertices.size()) + 1).second)
            return "node id \"" + id + "\" given twice";
        imported.Vertices.push_back(read_vertex(read_data(node, "node", keys)));
    }
    const auto slot_of = [&](const char* id) {
        const auto found = slots.find(id);
        return found == slots.end() ? 0 : found->second;
    };
    for (pugi::xml_node edge : graph.children()) {
        if (edge.type() != pugi::node_element || local_name(edge) != "edge") continue;
        const Data data = read_data(edge, "edge", keys);
        const std::string* weight = find_data(data, "weight");
        imported.Arcs.push_back({slot_of(edge.attribute("source").as_string()), slot_of(edge.attribute("target").as_string()),
                                 weight && !weight->empty() ? read_integer(*weight) : 1});
    }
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
