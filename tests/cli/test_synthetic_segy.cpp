// brimel-cli synthetic --segy: the SEG-Y file reads back through segyio with
// the traces, sample interval and angles the command printed.
#include <gtest/gtest.h>

#include <segyio/segy.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/commands.h"

namespace brimel::cli {
namespace {

namespace fs = std::filesystem;

// Deleter for the unique_ptr below, so segy_close runs on every way out of the test, including an
// ASSERT that returns early.
struct Closer {
    void operator()(segy_file* f) const { segy_close(f); }
};

TEST(SyntheticSegy, ReadsBackWithThePrintedTracesIntervalAndAngles) {
    // The process id in the name stops two test processes that run at the same time from writing
    // the same temporary file.
    const fs::path out = fs::temp_directory_path() / ("brimel-cli-synthetic-" + std::to_string(::getpid()) + ".sgy");
    // Capture starts before the command runs, so the JSON it prints can be parsed and compared
    // with what the file holds.
    testing::internal::CaptureStdout();
    // --dt 0.0005 s must appear in the file as a 500 µs interval. --angles 0:40:20 must yield the
    // angles 0, 20 and 40, one trace each.
    const int code = RunSynthetic({BRIMEL_TEST_DATA "/cli-small.las",
                                   "--vp",
                                   "1",
                                   "--vs",
                                   "2",
                                   "--den",
                                   "3",
                                   "--vp-unit",
                                   "us/ft:m/s",
                                   "--vs-unit",
                                   "us/ft:m/s",
                                   "--top",
                                   "1000",
                                   "--base",
                                   "1004",
                                   "--frequency",
                                   "30",
                                   "--dt",
                                   "0.0005",
                                   "--angles",
                                   "0:40:20",
                                   "--segy",
                                   out.string()});
    // The captured text is taken before the exit code is asserted, so capture ends even if the
    // command failed.
    const nlohmann::json printed = nlohmann::json::parse(testing::internal::GetCapturedStdout());
    ASSERT_EQ(code, 0);
    const std::vector<int> angles = printed.at("angles");
    const std::vector<std::vector<double>> traces = printed.at("traces");
    ASSERT_EQ(angles, (std::vector<int>{0, 20, 40}));
    ASSERT_EQ(traces.size(), 3u);
    // The number of samples each trace must hold is the length of the printed time axis.
    const int samples = static_cast<int>(printed.at("times").size());

    const std::unique_ptr<segy_file, Closer> file(segy_open(out.c_str(), "rb"));
    ASSERT_TRUE(file);
    char binary[SEGY_BINARY_HEADER_SIZE];
    ASSERT_EQ(segy_binheader(file.get(), binary), SEGY_OK);
    EXPECT_EQ(segy_samples(binary), samples);
    EXPECT_EQ(segy_format(binary), SEGY_IEEE_FLOAT_4_BYTE);
    float interval = 0;
    // -1.0F is the fallback segyio returns when the headers hold no interval, so such a file fails
    // the 500 check instead of passing by accident.
    ASSERT_EQ(segy_sample_interval(file.get(), -1.0F, &interval), SEGY_OK);
    EXPECT_EQ(interval, 500.0F);
    // The start of the first trace and the byte size of one trace are what segyio needs to find
    // trace k.
    const long trace0 = segy_trace0(binary);
    const int traceBytes = segy_trsize(SEGY_IEEE_FLOAT_4_BYTE, samples);
    int count = 0;
    ASSERT_EQ(segy_traces(file.get(), &count, trace0, traceBytes), SEGY_OK);
    ASSERT_EQ(count, 3);
    // segy_readtrace returns raw file bytes; the format set here and segy_to_native below turn
    // them into host floats before the exact comparison.
    ASSERT_EQ(segy_set_format(file.get(), SEGY_IEEE_FLOAT_4_BYTE), SEGY_OK);
    for (int k = 0; k < count; ++k) {
        char header[SEGY_TRACE_HEADER_SIZE];
        ASSERT_EQ(segy_traceheader(file.get(), k, header, trace0, traceBytes), SEGY_OK);
        int offset = -1;
        // The offset field of each trace header carries that trace's angle, in the same order as
        // the printed angles.
        segy_get_field(header, SEGY_TR_OFFSET, &offset);
        EXPECT_EQ(offset, angles[static_cast<size_t>(k)]);
        std::vector<float> values(static_cast<size_t>(samples));
        ASSERT_EQ(segy_readtrace(file.get(), k, values.data(), trace0, traceBytes), SEGY_OK);
        ASSERT_EQ(segy_to_native(SEGY_IEEE_FLOAT_4_BYTE, samples, values.data()), SEGY_OK);
        // Exact equality: the file must hold each printed value cast to float, with no further
        // rounding.
        for (int i = 0; i < samples; ++i)
            EXPECT_EQ(values[static_cast<size_t>(i)],
                      static_cast<float>(traces[static_cast<size_t>(k)][static_cast<size_t>(i)]))
                << "trace " << k << " sample " << i;
    }
    fs::remove(out);
}

} // namespace
} // namespace brimel::cli
