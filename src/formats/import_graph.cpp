#include "formats/import_graph.h"

#include <unistd.h>

#include <cmath>

#include "core/number.h"
#include "graphlib/graph.h"
#include "graphlib/random_position.h"
#include "graphlib/tgf_file.h"
#include "platform/regular_file.h"

int32_t line_of(const std::string& text, size_t offset) {
    int32_t line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n') ++line;
    return line;
}

int32_t refuse_import(ImportReport& report, const std::string& message, int32_t code) {
    report.Code = code;
    report.Message = message;
    report.Refused_Arcs = 0;
    report.Random_Positions = false;
    return code;
}

bool read_import_file(const std::string& path, std::string& bytes, ImportReport& report) {
    std::string reason;
    const int fd = open_regular_file(path, &reason);
    if (fd < 0) {
        refuse_import(report, reason, IMPORT_CANNOT_OPEN);
        return false;
    }
    const bool read = read_open_file(fd, bytes, IMPORT_FILE_LIMIT, &reason);
    ::close(fd);
    if (!read && reason == FILE_TOO_LARGE) {
        refuse_import(report, "file larger than " + decimal_text(IMPORT_FILE_LIMIT >> 10) + " KiB");
        return false;
    }
    if (!read) {
        refuse_import(report, reason, IMPORT_CANNOT_OPEN);
        return false;
    }
    const size_t nul = bytes.find('\0');
    if (nul != std::string::npos) {
        refuse_import(report, "NUL byte in line " + decimal_text(line_of(bytes, nul)));
        return false;
    }
    return true;
}

bool within_graph_limits(size_t vertices, size_t arcs, ImportReport& report) {
    if (vertices > static_cast<size_t>(MAX_VERTEX)) {
        refuse_import(report, decimal_text(static_cast<int64_t>(vertices)) + " vertices: at most " +
                                  decimal_text(MAX_VERTEX) + " (MAX_VERTEX)");
        return false;
    }
    if (arcs > static_cast<size_t>(MAX_ARC)) {
        refuse_import(report, decimal_text(static_cast<int64_t>(arcs)) + " arcs: at most " + decimal_text(MAX_ARC) +
                                  " (MAX_ARC)");
        return false;
    }
    return true;
}

int32_t FINISHIMPORT(Graph& graph, const ImportedGraph& imported, ImportReport& report) {
    if (!within_graph_limits(imported.Vertices.size(), imported.Arcs.size(), report)) return report.Code;
    auto built = make_graph();
    built->Nb_Vertices = static_cast<int32_t>(imported.Vertices.size());
    built->Oriented = imported.Oriented;
    bool random = false;
    for (int32_t i = 1; i <= built->Nb_Vertices; ++i) {
        const ImportedVertex& from = imported.Vertices[static_cast<size_t>(i - 1)];
        Vertex& vertex = built->Vertices[i];
        vertex.ID = i;
        vertex.Value = from.Value.substr(0, VALUE_LIMIT);
        if (from.Placed && std::isfinite(from.X) && std::isfinite(from.Y)) {
            vertex.X = round_nearest(from.X);
            vertex.Y = round_nearest(from.Y);
        } else {
            // Slot after slot, as the TGF reader draws them.
            place_at_random(vertex);
            random = true;
        }
    }
    int32_t refused = 0;
    for (const ImportedArc& arc : imported.Arcs) {
        const int32_t before = built->Nb_Arcs;
        // ADDARCTOGRAPH refuses ends beyond the vertices; an end that names no vertex is 0 here.
        if (arc.From >= 1 && arc.To >= 1) ADDARCTOGRAPH(*built, arc.From, arc.To, arc.Weight);
        if (built->Nb_Arcs == before) ++refused;
    }
    if (imported.Has_Weighted) built->Weighted = imported.Weighted;
    graph = *built;
    report.Code = random ? IMPORT_RANDOM_POSITIONS : IMPORT_LOADED;
    report.Message.clear();
    report.Refused_Arcs = refused;
    report.Random_Positions = random;
    return report.Code;
}
