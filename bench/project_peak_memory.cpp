// Peak memory of opening hostile projects, one file per process so that the
// peak (getrusage) is that file's alone. Not a benchmark of speed: run by
// hand, as bench/project_peak_memory.sh does, and compare the peak with the
// file's size.
//
//   project_peak_memory write KIND PATH   (the kinds are below)
//   project_peak_memory open PATH
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "core/base/error.h"
#include "core/project/project_file.h"
#include "core/text/log_text.h"

namespace {

using namespace brimel;

std::string Example() {
    return ReadWholeFile(std::string(BRIMEL_EXAMPLES) + "/synthetic-well.brimel");
}

// The example with the text between `from` (kept) and `to` (kept) replaced
// by what `middle` writes.
template <class Middle>
void WriteAround(const std::string& path, const std::string& from, const std::string& to, Middle middle) {
    const std::string text = Example();
    const std::size_t begin = text.find(from) + from.size();
    const std::size_t end = text.find(to, begin);
    std::ofstream out(path, std::ios::binary);
    out << text.substr(0, begin);
    middle(out);
    out << text.substr(end);
}

// 10 million realizations of six short means: 310 MB, 200 times the store's
// capacity, within the size of a full project.
void Realizations(const std::string& path) {
    WriteAround(path, "\"interfaces\":[", "],\"results\":", [](std::ostream& out) {
        for (int k = 0; k < 10000000; ++k) out << (k ? "," : "") << "[2500,1200,2.2,2600,1300,2.3]";
    });
}

// A depth unit of `megabytes` MB.
void LongUnit(const std::string& path, int megabytes) {
    WriteAround(path, "\"depthUnit\":\"", "\",\"notes\"", [megabytes](std::ostream& out) {
        const std::string block(1 << 20, 'm');
        for (int i = 0; i < megabytes; ++i) out << block;
    });
}

// 10 curves of 500,000 full-precision samples: the most a project holds.
void WriteCurves(std::ostream& out) {
    char number[32];
    for (int c = 0; c < 10; ++c) {
        out << (c ? ",[" : "[");
        for (int i = 0; i < 500000; ++i) {
            std::snprintf(number, sizeof number, "%.17g", 1000 + i * 0.1 + c / 3.0);
            out << (i ? "," : "") << number;
        }
        out << "]";
    }
}

// A well that opens: 5 curves of 1,000,000 samples (five million values, the
// most a project holds), written at full precision as a real log's values
// are. Depth from 1000 m at 0.1 m; Vp, Vs, density and gamma ray vary a
// little around sound values so that the picks' update runs.
void WellValues(const std::string& path) {
    WriteAround(path, "\"curves\":[", "]},\"chosen\"", [](std::ostream& out) {
        const double base[] = {1000, 2500, 1200, 2.3, 75};
        const double spread[] = {0, 100, 50, 0.1, 20};
        char number[32];
        for (int c = 0; c < 5; ++c) {
            out << (c ? ",[" : "[");
            for (int i = 0; i < 1000000; ++i) {
                const double wiggle = std::fmod(i * 0.6180339887498949, 1.0);
                const double value = c == 0 ? base[0] + i * 0.1 : base[c] + spread[c] * wiggle;
                std::snprintf(number, sizeof number, "%.17g", value);
                out << (i ? "," : "") << number;
            }
            out << "]";
        }
    });
}

// The text from `from` up to the `}` that closes the object it begins.
std::string ObjectAt(const std::string& text, const std::string& from) {
    const std::size_t begin = text.find(from);
    int open = 0;
    for (std::size_t i = begin; i < text.size(); ++i) {
        open += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0;
        if (open == 0) return text.substr(begin, i + 1 - begin);
    }
    return {};
}

// A well at the most a project holds, within every limit, refused only
// after it is read whole: its names list 5 curves.
void LateFault(const std::string& path) {
    WriteAround(path, "\"curves\":[", "]},\"chosen\"", WriteCurves);
}

// The same well with 50,000 runs and 50,000 interfaces kept whole, each named
// with the longest name: every part a project holds at once, read whole
// before the well is refused.
void FullLateFault(const std::string& path) {
    const std::string text = Example();
    const std::string name(256, 'n');
    std::string run = ObjectAt(text, "{\"input\":");
    const std::size_t prefix = run.find("\"prefix\":\"") + 10;
    run.replace(prefix, run.find('"', prefix) - prefix, name);
    std::string record = ObjectAt(text, "{\"name\":\"Gas sand\"");
    record.replace(9, 8, name);
    const std::size_t curves = text.find("\"curves\":[") + 10, wellEnd = text.find("]},\"chosen\"");
    const std::size_t runs = text.find("\"runs\":[") + 8, results = text.find("],\"results\":");
    std::ofstream out(path, std::ios::binary);
    out << text.substr(0, curves);
    WriteCurves(out);
    out << text.substr(wellEnd, runs - wellEnd);
    for (int k = 0; k < 50000; ++k) out << (k ? "," : "") << run;
    out << "],\"interfaces\":[";
    for (int k = 0; k < 50000; ++k) out << (k ? "," : "") << record;
    out << text.substr(results);
}

int Open(const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    std::string outcome = "opened";
    try {
        const Workspace ws = LoadProject(path);
        double values = 0;
        for (const TVector& curve : ws.LogCurves) values += static_cast<double>(curve.size());
        outcome += ": well values " + std::to_string(static_cast<long long>(values)) + " (" +
                   std::to_string(static_cast<long long>(values * sizeof(double) / 1e6)) + " MB)";
    } catch (const Error& e) {
        outcome = std::string(e.what()).substr(0, 240);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double fileMb = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::printf("%s\n  file %.0f MB, peak %.0f MB, %.1f s\n", outcome.c_str(), fileMb,
                static_cast<double>(usage.ru_maxrss) / 1e3, seconds);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "open" && argc == 3) return Open(argv[2]);
    if (mode == "write" && argc == 4) {
        const std::string kind = argv[2];
        if (kind == "realizations") return Realizations(argv[3]), 0;
        if (kind == "long-unit") return LongUnit(argv[3], 500), 0;
        if (kind == "long-unit-within-bound") return LongUnit(argv[3], 340), 0;
        if (kind == "late-fault") return LateFault(argv[3]), 0;
        if (kind == "full-late-fault") return FullLateFault(argv[3]), 0;
        if (kind == "well-values") return WellValues(argv[3]), 0;
    }
    std::cerr << "usage: project_peak_memory write KIND PATH\n"
                 "       KIND: realizations, long-unit, long-unit-within-bound, late-fault, full-late-fault,\n"
                 "             well-values\n"
                 "       project_peak_memory open PATH\n";
    return 2;
}
