// The SEG-Y writer: what it writes reads back through segyio's own reader
// with the same traces, sample interval and angles; what cannot be written is
// refused before anything is.
#include <gtest/gtest.h>

#include <segyio/segy.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/base/error.h"
#include "core/segy/segy_writer.h"
#include "segy_read.h"

namespace brimel {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The running test's name, its "Suite/Case" slash made a dash, to name a folder.
std::string TestName() {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
        if (c == '/') c = '-';
    return name;
}

class SegyWriter : public testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("brimel-segy-test-" + std::to_string(::getpid()) + "-" + TestName());
    SegyWriter() { fs::create_directories(dir); }
    ~SegyWriter() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }

    static AngleGather ThreeAngles() {
        AngleGather gather;
        gather.sampleInterval = 0.002;
        gather.angles = {0, 15, 30};
        gather.traces = {{1.0, -0.5, 0.25, 1e-7, 0}, {0.1, 0.2, 0.3, 0.4, 0.5}, {-3e5, 2, 1.0 / 3, -0.0, 7}};
        return gather;
    }
};

TEST_F(SegyWriter, ReadsBackInSegyioWithTheSameTracesIntervalAndAngles) {
    const AngleGather gather = ThreeAngles();
    WriteSegyFile(path("g.sgy"), gather);
    const ReadGather read = ReadWithSegyio(path("g.sgy"));
    EXPECT_EQ(read.format, SEGY_IEEE_FLOAT_4_BYTE);
    EXPECT_EQ(read.samples, 5);
    EXPECT_EQ(read.interval, 2000.0F);
    EXPECT_EQ(read.offsets, (std::vector<int>{0, 15, 30}));
    EXPECT_EQ(read.traceNumbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(read.traces.size(), 3u);
    for (size_t k = 0; k < 3; ++k)
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(read.traces[k][i], static_cast<float>(gather.traces[k][i])) << "trace " << k << " sample " << i;
}

// The layout itself, not only what segyio makes of it: big-endian fields and
// samples at the standard's byte positions.
TEST_F(SegyWriter, PutsHeadersAndSamplesWhereTheStandardSays) {
    WriteSegyFile(path("g.sgy"), ThreeAngles());
    const std::string bytes = Bytes(path("g.sgy"));
    ASSERT_EQ(bytes.size(), 3600u + 3 * (240 + 5 * 4));
    auto byteAt = [&](size_t position) { return static_cast<unsigned char>(bytes[position - 1]); };
    EXPECT_EQ(byteAt(3217) * 256 + byteAt(3218), 2000); // interval, µs
    EXPECT_EQ(byteAt(3221) * 256 + byteAt(3222), 5);    // samples
    EXPECT_EQ(byteAt(3225) * 256 + byteAt(3226), 5);    // IEEE floats
    const size_t second = 3600 + 260;                   // trace 2's header, counted from 0
    EXPECT_EQ(byteAt(second + 40), 15);                 // offset field, bytes 37-40, low byte
    // Sample 1 of trace 1 is 1.0f: 3F 80 00 00.
    EXPECT_EQ(byteAt(3601 + 240), 0x3F);
    EXPECT_EQ(byteAt(3602 + 240), 0x80);
}

// Trace-header fields of the three-angle gather, read as big-endian bytes at
// the standard's positions (1-based, as the standard counts) and through
// segyio's field of the same position.
struct TraceHeaderField {
    int trace;     // 1-based
    int firstByte; // within the 240-byte header
    int width;     // 2 or 4 bytes
    int value;
};

class SegyTraceHeaders : public testing::TestWithParam<TraceHeaderField> {};

TEST_P(SegyTraceHeaders, HoldTheValueAtItsBytes) {
    const TraceHeaderField f = GetParam();
    const fs::path file = fs::temp_directory_path() / ("brimel-segy-headers-" + std::to_string(::getpid()) + ".sgy");
    AngleGather gather;
    gather.sampleInterval = 0.002;
    gather.angles = {0, 15, 30};
    gather.traces.assign(3, std::vector<double>(5, 0.5));
    gather.delayMs = 120;
    WriteSegyFile(file.string(), gather);
    const std::string bytes = Bytes(file);
    fs::remove(file);
    const size_t header = 3600 + static_cast<size_t>(f.trace - 1) * (240 + 5 * 4);
    ASSERT_GE(bytes.size(), header + 240);
    long raw = 0;
    for (int i = 0; i < f.width; ++i)
        raw = raw * 256 + static_cast<unsigned char>(bytes[header + static_cast<size_t>(f.firstByte - 1 + i)]);
    EXPECT_EQ(raw, f.value) << "bytes " << f.firstByte << "-" << f.firstByte + f.width - 1;
    int field = 0;
    ASSERT_EQ(segy_get_field(bytes.data() + header, f.firstByte, &field), SEGY_OK);
    EXPECT_EQ(field, f.value);
}

INSTANTIATE_TEST_SUITE_P(
    ThreeTraces, SegyTraceHeaders,
    testing::Values(
        // Sequence number in the line (1-4), in the file (5-8), within the ensemble (25-28).
        TraceHeaderField{1, 1, 4, 1}, TraceHeaderField{2, 1, 4, 2}, TraceHeaderField{3, 1, 4, 3},
        TraceHeaderField{1, 5, 4, 1}, TraceHeaderField{2, 5, 4, 2}, TraceHeaderField{3, 5, 4, 3},
        TraceHeaderField{1, 25, 4, 1}, TraceHeaderField{2, 25, 4, 2}, TraceHeaderField{3, 25, 4, 3},
        // The angle in the offset field (37-40).
        TraceHeaderField{1, 37, 4, 0}, TraceHeaderField{2, 37, 4, 15}, TraceHeaderField{3, 37, 4, 30},
        // Samples in this trace (115-116) and its interval in µs (117-118).
        TraceHeaderField{1, 115, 2, 5}, TraceHeaderField{3, 115, 2, 5}, TraceHeaderField{1, 117, 2, 2000},
        TraceHeaderField{3, 117, 2, 2000},
        // The delay recording time, the first sample's time in ms (109-110).
        TraceHeaderField{1, 109, 2, 120}, TraceHeaderField{3, 109, 2, 120}),
    [](const testing::TestParamInfo<TraceHeaderField>& field) {
        return "Trace" + std::to_string(field.param.trace) + "Byte" + std::to_string(field.param.firstByte);
    });

// The text header says what time 0 is: the delay, then the caller's notes,
// each on a line of its own; the most notes and the longest fit whole.
TEST_F(SegyWriter, TheTextHeaderStatesTheDelayAndTheNotes) {
    AngleGather gather = ThreeAngles();
    gather.delayMs = -32768;
    gather.notes.assign(kMostSegyNoteLines, std::string(kMostSegyNoteLength, 'x'));
    gather.notes.front() = "Time 0 is the window's top: depth 1950 M, time 0 ms";
    WriteSegyFile(path("g.sgy"), gather);
    const ReadGather read = ReadWithSegyio(path("g.sgy"));
    EXPECT_EQ(read.delays, std::vector<int>(3, -32768));
    auto line = [&](int k) { return read.text.substr(static_cast<size_t>(k - 1) * 80, 80); };
    auto trimmed = [](std::string text) { return text.erase(text.find_last_not_of(' ') + 1); };
    EXPECT_EQ(trimmed(line(4)), "C04 First sample at the delay (bytes 109-110): -32768 ms");
    EXPECT_EQ(trimmed(line(5)), "C05 Time 0 is the window's top: depth 1950 M, time 0 ms");
    EXPECT_EQ(line(4 + kMostSegyNoteLines), "C34 " + std::string(kMostSegyNoteLength, 'x'));
    EXPECT_EQ(trimmed(line(40)), "C40 END TEXTUAL HEADER");
}

TEST_F(SegyWriter, ReplacesAnExistingFileWhole) {
    std::ofstream(path("g.sgy")) << "old";
    WriteSegyFile(path("g.sgy"), ThreeAngles());
    EXPECT_EQ(ReadWithSegyio(path("g.sgy")).traces.size(), 3u);
}

TEST_F(SegyWriter, TakesTheMostSamplesTheHeadersHold) {
    AngleGather gather;
    gather.sampleInterval = 0.032767; // the longest interval too
    gather.angles = {45};
    gather.traces = {std::vector<double>(kMostSegySamples, 0.5)};
    WriteSegyFile(path("long.sgy"), gather);
    const ReadGather read = ReadWithSegyio(path("long.sgy"));
    EXPECT_EQ(read.samples, kMostSegySamples);
    EXPECT_EQ(read.interval, 32767.0F);
    EXPECT_EQ(read.traces.at(0).back(), 0.5F);
}

struct RefusalCase {
    const char* label;
    void (*change)(AngleGather&);
    const char* message; // after "\"<path>\": "
};

class SegyRefusal : public SegyWriter, public testing::WithParamInterface<RefusalCase> {};

TEST_P(SegyRefusal, SaysWhyAndKeepsTheOldFile) {
    std::ofstream(path("g.sgy")) << "old";
    AngleGather gather = ThreeAngles();
    GetParam().change(gather);
    try {
        WriteSegyFile(path("g.sgy"), gather);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "\"" + path("g.sgy") + "\": " + GetParam().message);
    }
    EXPECT_EQ(Bytes(path("g.sgy")), "old");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegyRefusal,
    testing::Values(
        RefusalCase{"NoTrace", [](AngleGather& g) { g.traces.clear(), g.angles.clear(); },
                    "there is no trace to write"},
        RefusalCase{"UnequalLengths", [](AngleGather& g) { g.traces[2].pop_back(); },
                    "trace 3 has 4 samples, trace 1 has 5"},
        RefusalCase{"NoSample", [](AngleGather& g) { g.traces.assign(3, {}); }, "the traces have no sample"},
        RefusalCase{"AnglesMissing", [](AngleGather& g) { g.angles.pop_back(); }, "3 traces but 2 angles"},
        RefusalCase{"FractionalAngle", [](AngleGather& g) { g.angles[1] = 2.5; },
                    "the angle of trace 2, 2.5, is not a whole number of degrees from -360 to 360 (the offset "
                    "field holds whole numbers)"},
        RefusalCase{"ZeroInterval", [](AngleGather& g) { g.sampleInterval = 0; },
                    "the sample interval must be above 0 s, not 0"},
        RefusalCase{"IntervalNotWholeMicroseconds", [](AngleGather& g) { g.sampleInterval = 0.0010005; },
                    "the sample interval 0.0010005 s is not a whole number of microseconds"},
        RefusalCase{"IntervalTooLong", [](AngleGather& g) { g.sampleInterval = 0.032768; },
                    "the sample interval 0.032768 s is above the 32767 µs a header holds"},
        RefusalCase{"TooManySamples",
                    [](AngleGather& g) { g.traces.assign(3, std::vector<double>(kMostSegySamples + 1, 0)); },
                    "32768 samples per trace, above the 32767 a header holds"},
        RefusalCase{"SampleBeyondFloat", [](AngleGather& g) { g.traces[1][3] = 1e39; },
                    "trace 2, sample 4: 1E39 does not fit a 4-byte float"},
        RefusalCase{"NotANumber", [](AngleGather& g) { g.traces[0][0] = std::numeric_limits<double>::quiet_NaN(); },
                    "trace 1, sample 1: NaN does not fit a 4-byte float"},
        RefusalCase{"DelayPastAHeader", [](AngleGather& g) { g.delayMs = 32768; },
                    "the delay 32768 ms is past what a trace header holds"},
        RefusalCase{"NoteTooLong",
                    [](AngleGather& g) {
                        g.notes = {"a", std::string(kMostSegyNoteLength + 1, 'x')};
                    },
                    "note 2 of the text header is not 76 or fewer printable ASCII characters"},
        RefusalCase{"NoteNotAscii", [](AngleGather& g) { g.notes = {"depth 1950 \xc2\xb5"}; },
                    "note 1 of the text header is not 76 or fewer printable ASCII characters"},
        RefusalCase{"OneNoteTooMany", [](AngleGather& g) { g.notes.assign(kMostSegyNoteLines + 1, "a"); },
                    "31 notes for the text header, above the 30 it holds"}),
    [](const testing::TestParamInfo<RefusalCase>& test) { return std::string(test.param.label); });

TEST_F(SegyWriter, RefusesAnEmptyPath) {
    try {
        WriteSegyFile("", ThreeAngles());
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "SEG-Y: no file name given");
    }
}

// A folder that is missing, or a file where the folder should be: refused
// for every user, root included, naming the file and leaving nothing behind.
TEST_F(SegyWriter, RefusesAFolderItCannotWriteIn) {
    std::ofstream(path("plain-file")) << "x";
    for (const std::string& target : {path("missing/g.sgy"), path("plain-file/g.sgy")}) {
        try {
            WriteSegyFile(target, ThreeAngles());
            ADD_FAILURE() << "no error for " << target;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(target), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

} // namespace
} // namespace brimel
