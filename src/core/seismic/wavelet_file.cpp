/*
 * Turns wavelet text into a Wavelet. ReadWaveletFile checks the file's size, reads the file whole
 * and passes the text to ParseWaveletText. That function splits each line into fields, skips blank
 * and '#' lines, and parses each remaining line as one time–amplitude sample. It then checks that
 * the times step evenly and rebuilds them from the first time and the mean step before the shared
 * shape check. Every refusal is an Error naming the file, and the line where one sample is at
 * fault; Shown keeps any quoted field printable and short.
 */
#include "core/seismic/wavelet_file.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/base/numbers.h"
#include "core/seismic/seismic_limits.h"

namespace brimel {

namespace {

// Steps of printed times carry rounding of the last printed digit.
constexpr double kStepTolerance = 1e-3;
// A file of kMaxWaveletSamples lines of two numbers is under a megabyte; this
// leaves room for comments and is still read whole at once.
constexpr std::uintmax_t kMaxWaveletFileBytes = 16u * 1024 * 1024;

// Each sample keeps the line it came from, so the step checks can name the offending line rather
// than a sample index.
struct Sample {
    int line = 0;
    double time = 0, amplitude = 0;
};

std::string Where(const std::string& name, int line) {
    return name + ", line " + std::to_string(line);
}

// A field as a message can show it: a control or non-ASCII byte as \xNN (a
// NUL would end the message where it stands), and no more than 40 bytes.
std::string Shown(const std::string& field) {
    constexpr std::size_t kLongest = 40;
    static const char kDigits[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t i = 0; i < field.size() && i < kLongest; ++i) {
        // Each byte is escaped from its two hex digits, high then low; for example, byte 0xE9
        // gives 'e' (14) and '9', so it shows as \xe9.
        const auto c = static_cast<unsigned char>(field[i]);
        if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
        } else {
            shown += "\\x";
            shown += kDigits[c >> 4];
            shown += kDigits[c & 15];
        }
    }
    // The ellipsis is added only when bytes were dropped, so a field of exactly 40 bytes shows
    // whole.
    if (field.size() > kLongest) shown += "…";
    return shown;
}

// Runs of separators give no empty fields, so "0.1,,2" yields two fields, and the trailing \r of a
// CRLF line is dropped.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == ',' || c == '\r') {
            if (!field.empty()) fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty()) fields.push_back(field);
    return fields;
}

bool Skipped(const std::vector<std::string>& fields) {
    // front().front() cannot hit an empty string because Fields never keeps one. Only a '#' that
    // starts the first field skips the line; "0.1 2 #c" is three fields and is refused.
    return fields.empty() || fields.front().front() == '#';
}

Sample ParseSample(const std::vector<std::string>& fields, const std::string& name, int line) {
    if (fields.size() != 2)
        throw Error(Where(name, line) + ": 2 numeric columns expected (time in s, amplitude), found " +
                    std::to_string(fields.size()));
    Sample sample{line, 0, 0};
    // Writing through pointers lets one loop fill both members and name the field as 1 or 2.
    double* values[2] = {&sample.time, &sample.amplitude};
    for (int i = 0; i < 2; ++i) {
        const std::string& field = fields[static_cast<std::size_t>(i)];
        // The decimal separator is fixed to '.', since a comma already separates the columns.
        if (!ParseFloatField(field.data(), field.data() + field.size(), '.', *values[i]))
            throw Error(Where(name, line) + ", field " + std::to_string(i + 1) + ": \"" + Shown(field) +
                        "\" is an invalid float"); // a binary byte is shown, not left to cut the message
    }
    return sample;
}

// Each step against the first, so that the line named is the one that breaks the rhythm.
void CheckEvenSteps(const std::vector<Sample>& samples, const std::string& name) {
    const double first = samples[1].time - samples[0].time;
    // An infinite first step would pass both checks below: inf > 0 holds, and inf - inf is NaN,
    // which is never above the tolerance. So it is refused here.
    if (!std::isfinite(first))
        throw Error(Where(name, samples[1].line) + ": the time step " + FormatGeneral(first, 8) + " s from " +
                    FormatGeneral(samples[0].time, 8) + " s to " + FormatGeneral(samples[1].time, 8) +
                    " s is not a finite number");
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double step = samples[i].time - samples[i - 1].time;
        // The negated test also refuses a NaN step and two equal times.
        if (!(step > 0))
            throw Error(Where(name, samples[i].line) + ": the time " + FormatGeneral(samples[i].time, 8) +
                        " s does not follow " + FormatGeneral(samples[i - 1].time, 8) + " s (times must increase)");
        // The tolerance is relative to the first step. With a first step of 0.004 s, steps within
        // 4e-6 s pass: 0.004003 is kept and 0.0041 is refused. Comparing each step with the first
        // rather than the previous one stops a slow drift from creeping through.
        if (std::fabs(step - first) > kStepTolerance * first)
            throw Error(Where(name, samples[i].line) + ": the time step " + FormatGeneral(step, 8) +
                        " s differs from the first step " + FormatGeneral(first, 8) + " s (the steps must be even)");
    }
}

} // namespace

Wavelet ParseWaveletText(const std::string& text, const std::string& name) {
    std::vector<Sample> samples;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::vector<std::string> fields = Fields(line);
        if (Skipped(fields)) continue;
        // Refused at the first sample past the cap: the text is never held twice over.
        if (static_cast<double>(samples.size()) + 1 > kMaxWaveletSamples)
            throw Error(Where(name, number) + ": more than the " + CountText(kMaxWaveletSamples) +
                        " samples a wavelet file may have");
        samples.push_back(ParseSample(fields, name, number));
    }
    // Text holding only blank or comment lines gives 0 samples here.
    if (samples.size() < 2)
        throw Error(name + ": a wavelet needs at least 2 samples (time in s, amplitude), found " +
                    std::to_string(samples.size()));
    CheckEvenSteps(samples, name);
    // dt is the mean step over the whole span, not the first step, so the rounding of single
    // printed times is spread out. For example, times 0, 0.001, 0.002, 0.0030001 give dt =
    // 0.0030001 / 3.
    const double dt = (samples.back().time - samples.front().time) / static_cast<double>(samples.size() - 1);

    Wavelet wavelet;
    wavelet.dt = dt;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        // The times are rebuilt as first + k dt rather than kept as read, so times[k] = times[0] +
        // k dt holds exactly. The amplitudes stay as read.
        wavelet.times.push_back(samples.front().time + static_cast<double>(k) * dt);
        wavelet.amplitudes.push_back(samples[k].amplitude);
    }
    try {
        CheckWaveletShape(wavelet);
    } catch (const Error& e) {
        // The shape check's message is prefixed with the file name, like the parse errors above.
        throw Error(name + ": " + e.what());
    }
    return wavelet;
}

Wavelet ReadWaveletFile(const std::string& path) {
    std::error_code error;
    // The error_code overload does not throw. When the size is unknown, the limit is skipped and
    // the open below reports a file that cannot be read.
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (!error && bytes > kMaxWaveletFileBytes)
        throw Error(path + ": the wavelet file has " + CountText(static_cast<double>(bytes)) +
                    " bytes, more than the " + CountText(static_cast<double>(kMaxWaveletFileBytes)) +
                    " a wavelet file may have");
    // Binary mode keeps bytes as stored; a '\r' ending a line is dropped by Fields instead.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error(path + ": the wavelet file cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) throw Error(path + ": the wavelet file cannot be read");
    return ParseWaveletText(text.str(), path);
}

} // namespace brimel
