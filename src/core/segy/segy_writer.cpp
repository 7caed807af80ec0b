/*
 * Writes a synthetic angle gather as a SEG-Y file of 4-byte IEEE floats, one trace per angle, with
 * the angle in the offset field. WriteSegyFile checks the whole gather first, so a refused call
 * writes nothing. segyio then writes the text header, the binary header and each trace's header
 * and samples into a temporary file. Once the segyio handle is closed, the temporary file's bytes
 * go to the target in one WriteFileAtomically call, and the temporary file is removed when it
 * leaves scope, on return or throw.
 */
#include "core/segy/segy_writer.h"

#include <segyio/segy.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

#include <unistd.h>

#include "core/base/atomic_write.h"
#include "core/base/error.h"
#include "core/base/format.h"

namespace brimel {

namespace {

// Format code of 4-byte IEEE floats, which SEG-Y revision 1 (0x0100) allows.
constexpr int kRevisionOne = 0x0100;
// 40 lines of 80 characters each make up the 3200-byte text header.
constexpr int kTextLineLength = 80;
constexpr int kTextLineCount = 40;

std::string Number(double value) {
    return FormatGeneral(value, 10);
}

// Prefixes the file name to SegyIntervalMicroseconds's error; used both to check the interval and
// to get its value.
int IntervalMicroseconds(const std::string& file, double seconds) {
    try {
        return SegyIntervalMicroseconds(seconds);
    } catch (const Error& e) {
        throw Error(file + ": " + e.what());
    }
}

void CheckTrace(const std::string& file, const std::vector<double>& trace, size_t index, size_t samples) {
    const std::string name = file + ": trace " + std::to_string(index + 1);
    if (trace.size() != samples)
        throw Error(name + " has " + std::to_string(trace.size()) + " samples, trace 1 has " + std::to_string(samples));
    for (size_t i = 0; i < trace.size(); ++i) {
        // Rejects NaN, infinities and magnitudes past float's largest value, such as 1e39, which
        // the later narrowing to float could not hold.
        if (!std::isfinite(trace[i]) || std::abs(trace[i]) > std::numeric_limits<float>::max())
            throw Error(name + ", sample " + std::to_string(i + 1) + ": " + Number(trace[i]) +
                        " does not fit a 4-byte float");
    }
}

void CheckAngle(const std::string& file, double angle, size_t index) {
    // The angle goes into an integer offset field, so 12.5 or 400 degrees is refused.
    if (!std::isfinite(angle) || angle != std::round(angle) || std::abs(angle) > 360)
        throw Error(file + ": the angle of trace " + std::to_string(index + 1) + ", " + Number(angle) +
                    ", is not a whole number of degrees from -360 to 360 (the offset field holds whole numbers)");
}

void CheckNotes(const std::string& file, const AngleGather& gather) {
    if (gather.notes.size() > static_cast<size_t>(kMostSegyNoteLines))
        throw Error(file + ": " + std::to_string(gather.notes.size()) + " notes for the text header, above the " +
                    std::to_string(kMostSegyNoteLines) + " it holds");
    for (size_t k = 0; k < gather.notes.size(); ++k) {
        const std::string& note = gather.notes[k];
        // Any byte outside 0x20 to 0x7E fails this test, whether char is signed or not.
        const bool printable = std::all_of(note.begin(), note.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
        if (note.size() > static_cast<size_t>(kMostSegyNoteLength) || !printable)
            throw Error(file + ": note " + std::to_string(k + 1) + " of the text header is not " +
                        std::to_string(kMostSegyNoteLength) + " or fewer printable ASCII characters");
    }
    // The delay goes into a 16-bit trace header field.
    if (gather.delayMs < std::numeric_limits<std::int16_t>::min() ||
        gather.delayMs > std::numeric_limits<std::int16_t>::max())
        throw Error(file + ": the delay " + std::to_string(gather.delayMs) + " ms is past what a trace header holds");
}

// Everything is checked before any byte is written.
void CheckGather(const std::string& path, const AngleGather& gather) {
    if (path.empty()) throw Error("SEG-Y: no file name given");
    const std::string file = "\"" + path + "\"";
    if (gather.traces.empty()) throw Error(file + ": there is no trace to write");
    if (gather.angles.size() != gather.traces.size())
        throw Error(file + ": " + std::to_string(gather.traces.size()) + " traces but " +
                    std::to_string(gather.angles.size()) + " angles");
    // Trace 1 sets the sample count that every other trace must match.
    const size_t samples = gather.traces[0].size();
    if (samples == 0) throw Error(file + ": the traces have no sample");
    if (samples > static_cast<size_t>(kMostSegySamples))
        throw Error(file + ": " + std::to_string(samples) + " samples per trace, above the " +
                    std::to_string(kMostSegySamples) + " a header holds");
    // Called only for its throw; WriteSegyFile takes the value again.
    IntervalMicroseconds(file, gather.sampleInterval);
    for (size_t k = 0; k < gather.traces.size(); ++k) {
        CheckTrace(file, gather.traces[k], k, samples);
        CheckAngle(file, gather.angles[k], k);
    }
    CheckNotes(file, gather);
}

// segyio writes to a named file; it writes into a private temporary file,
// whose bytes then go to the target through the one atomic write.
class TemporaryFile {
public:
    TemporaryFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brimel-segy-XXXXXX").string();
        // mkstemp replaces the XXXXXX in place through data() and creates the file; the descriptor
        // is closed because segyio reopens the file by name.
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) throw Error("SEG-Y: no temporary file could be made in " + pattern);
        ::close(fd);
        path_ = pattern;
    }
    // Runs on return or throw once construction has finished; an error from std::remove is
    // ignored.
    ~TemporaryFile() { std::remove(path_.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& path() const { return path_; }
    // Reads the whole file in binary mode; called only after the segyio handle is closed.
    std::string bytes() const {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string path_;
};

// Closes the segyio handle when SegyHandle leaves scope, including on a throw.
struct SegyCloser {
    void operator()(segy_file* file) const { segy_close(file); }
};
using SegyHandle = std::unique_ptr<segy_file, SegyCloser>;

// Any status other than SEGY_OK becomes an Error naming the step.
void Check(int status, const char* step) {
    if (status != SEGY_OK) throw Error(std::string("SEG-Y: segyio failed to write ") + step);
}

std::string TextHeader(const AngleGather& gather, int samples, int microseconds) {
    const int traces = static_cast<int>(gather.traces.size());
    std::vector<std::string> lines = {
        "Brimel synthetic angle gather",
        "One trace per angle; the angle in degrees is the offset (bytes 37-40)",
        std::to_string(traces) + " traces of " + std::to_string(samples) + " samples every " +
            std::to_string(microseconds) + " us, 4-byte IEEE floats",
        "First sample at the delay (bytes 109-110): " + std::to_string(gather.delayMs) + " ms",
    };
    lines.insert(lines.end(), gather.notes.begin(), gather.notes.end());
    std::string text;
    for (int k = 0; k < kTextLineCount; ++k) {
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "C%02d ", k + 1);
        std::string line = prefix;
        if (k < static_cast<int>(lines.size())) line += lines[static_cast<size_t>(k)];
        if (k == kTextLineCount - 1) line += "END TEXTUAL HEADER";
        line.resize(kTextLineLength, ' ');
        text += line;
    }
    return text;
}

void WriteHeaders(segy_file* file, const AngleGather& gather, int samples, int microseconds) {
    const int traces = static_cast<int>(gather.traces.size());
    Check(segy_write_textheader(file, 0, TextHeader(gather, samples, microseconds).c_str()), "the text header");
    // Zeroed, so every binary field not set below stays 0.
    char binary[SEGY_BINARY_HEADER_SIZE] = {};
    Check(segy_set_bfield(binary, SEGY_BIN_TRACES, traces), "the binary header");
    Check(segy_set_bfield(binary, SEGY_BIN_INTERVAL, microseconds), "the binary header");
    Check(segy_set_bfield(binary, SEGY_BIN_SAMPLES, samples), "the binary header");
    Check(segy_set_bfield(binary, SEGY_BIN_FORMAT, SEGY_IEEE_FLOAT_4_BYTE), "the binary header");
    Check(segy_set_bfield(binary, SEGY_BIN_SEGY_REVISION, kRevisionOne), "the binary header");
    Check(segy_set_bfield(binary, SEGY_BIN_TRACE_FLAG, 1), "the binary header"); // every trace is as long
    Check(segy_write_binheader(file, binary), "the binary header");
    // Sets the handle's sample format to match the binary header before any trace is written.
    Check(segy_set_format(file, SEGY_IEEE_FLOAT_4_BYTE), "the sample format");
}

void WriteTrace(segy_file* file, const AngleGather& gather, int index, int samples, int microseconds) {
    // Traces start after the 3200-byte text header and the 400-byte binary header; no extended
    // text header is written.
    const long trace0 = SEGY_TEXT_HEADER_SIZE + SEGY_BINARY_HEADER_SIZE;
    const int traceBytes = segy_trsize(SEGY_IEEE_FLOAT_4_BYTE, samples);
    char header[SEGY_TRACE_HEADER_SIZE] = {};
    // Sequence numbers are 1-based: trace index 0 is numbered 1.
    Check(segy_set_field(header, SEGY_TR_SEQ_LINE, index + 1), "a trace header");
    Check(segy_set_field(header, SEGY_TR_SEQ_FILE, index + 1), "a trace header");
    Check(segy_set_field(header, SEGY_TR_NUM_IN_ENSEMBLE, index + 1), "a trace header");
    Check(segy_set_field(header, SEGY_TR_TRACE_ID, 1), "a trace header"); // seismic data
    // The cast is exact, because CheckAngle allowed only whole degrees within ±360.
    Check(segy_set_field(header, SEGY_TR_OFFSET, static_cast<std::int32_t>(gather.angles[index])), "a trace header");
    Check(segy_set_field(header, SEGY_TR_SAMPLE_COUNT, samples), "a trace header");
    Check(segy_set_field(header, SEGY_TR_SAMPLE_INTER, microseconds), "a trace header");
    Check(segy_set_field(header, SEGY_TR_DELAY_REC_TIME, gather.delayMs), "a trace header");
    Check(segy_write_traceheader(file, index, header, trace0, traceBytes), "a trace header");

    const std::vector<double>& trace = gather.traces[index];
    // Narrowing to float stays in range after CheckTrace; precision beyond float's is rounded
    // away.
    std::vector<float> values(trace.begin(), trace.end());
    // Converts the floats in place from native byte order to the file's byte order before writing.
    Check(segy_from_native(SEGY_IEEE_FLOAT_4_BYTE, samples, values.data()), "the samples");
    Check(segy_writetrace(file, index, values.data(), trace0, traceBytes), "the samples");
}

} // namespace

int SegyIntervalMicroseconds(double seconds) {
    // 0.004 s gives 4000 µs, while 1.5e-6 s gives 1.5 and is refused; the 1e-6 relative tolerance
    // absorbs floating-point error in the product.
    const double micro = seconds * 1e6;
    // Negated so that NaN is refused; micro is not used until these checks pass.
    if (!(seconds > 0) || !std::isfinite(seconds))
        throw Error("the sample interval must be above 0 s, not " + Number(seconds));
    if (std::abs(micro - std::round(micro)) > 1e-6 * micro)
        throw Error("the sample interval " + Number(seconds) + " s is not a whole number of microseconds");
    if (std::round(micro) > kMostSegyIntervalMicroseconds)
        throw Error("the sample interval " + Number(seconds) + " s is above the " +
                    std::to_string(kMostSegyIntervalMicroseconds) + " µs a header holds");
    return static_cast<int>(std::round(micro));
}

void WriteSegyFile(const std::string& path, const AngleGather& gather) {
    CheckGather(path, gather);
    const int samples = static_cast<int>(gather.traces[0].size());
    // Cannot throw here, since CheckGather ran the same conversion.
    const int microseconds = IntervalMicroseconds(path, gather.sampleInterval); // checked above
    // Declared outside the handle's scope, so it outlives the handle and is removed only after its
    // bytes are read.
    const TemporaryFile temporary;
    {
        // Opened in an inner scope so that segy_close runs before the bytes are read back.
        const SegyHandle file(segy_open(temporary.path().c_str(), "w+b"));
        if (!file) throw Error("SEG-Y: segyio could not open the temporary file " + temporary.path());
        WriteHeaders(file.get(), gather, samples, microseconds);
        for (int k = 0; k < static_cast<int>(gather.traces.size()); ++k)
            WriteTrace(file.get(), gather, k, samples, microseconds);
        // Flushed explicitly so a failure is reported as an Error; the close done by the deleter
        // returns no status that is checked.
        Check(segy_flush(file.get(), false), "the file");
    }
    // The target is touched only here, after every check and write has succeeded.
    WriteFileAtomically(path, temporary.bytes());
}

} // namespace brimel
