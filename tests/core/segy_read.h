/*
 * Opens a SEG-Y file with segyio and collects what another reader would see: sample count,
 * interval, format, the text header and, for each trace, its offset, delay, sequence number and
 * samples. All checks use EXPECT, so a failed step is reported while the rest is still read. A
 * file that will not open yields an empty ReadGather.
 */
#pragma once
// Reads a SEG-Y file back through segyio's C API, as another program would,
// for the tests of what Brimel writes.
#include <gtest/gtest.h>

#include <segyio/segy.h>

#include <memory>
#include <string>
#include <vector>

namespace brimel {

// What segyio finds in a file.
struct ReadGather {
    int samples = 0;
    float interval = 0; // µs
    int format = 0;
    // One entry per trace, in file order, parallel to traces.
    std::vector<int> offsets, traceNumbers, delays;
    std::string text; // the text header, in ASCII
    std::vector<std::vector<float>> traces;
};

inline ReadGather ReadWithSegyio(const std::string& path) {
    struct Closer {
        void operator()(segy_file* f) const { segy_close(f); }
    };
    const std::unique_ptr<segy_file, Closer> file(segy_open(path.c_str(), "rb"));
    EXPECT_TRUE(file) << path;
    if (!file) return {};
    // segyio's text header size leaves room for the terminating NUL that the std::string
    // construction below stops at.
    std::vector<char> text(static_cast<size_t>(segy_textheader_size()));
    EXPECT_EQ(segy_read_textheader(file.get(), text.data()), SEGY_OK);
    char binary[SEGY_BINARY_HEADER_SIZE];
    EXPECT_EQ(segy_binheader(file.get(), binary), SEGY_OK);
    ReadGather read;
    read.text = std::string(text.data());
    read.samples = segy_samples(binary);
    read.format = segy_format(binary);
    EXPECT_EQ(segy_sample_interval(file.get(), -1.0F, &read.interval), SEGY_OK);
    const long trace0 = segy_trace0(binary);
    // The format comes from the binary header, so trace size and sample conversion follow what the
    // file says rather than assuming 4-byte floats.
    const int traceBytes = segy_trsize(read.format, read.samples);
    int count = 0;
    EXPECT_EQ(segy_traces(file.get(), &count, trace0, traceBytes), SEGY_OK);
    EXPECT_EQ(segy_set_format(file.get(), read.format), SEGY_OK);
    for (int k = 0; k < count; ++k) {
        char header[SEGY_TRACE_HEADER_SIZE];
        EXPECT_EQ(segy_traceheader(file.get(), k, header, trace0, traceBytes), SEGY_OK);
        int offset = 0, number = 0, delay = 0;
        segy_get_field(header, SEGY_TR_OFFSET, &offset);
        segy_get_field(header, SEGY_TR_DELAY_REC_TIME, &delay);
        read.delays.push_back(delay);
        // SEGY_TR_SEQ_LINE is the trace sequence number within the line.
        segy_get_field(header, SEGY_TR_SEQ_LINE, &number);
        read.offsets.push_back(offset);
        read.traceNumbers.push_back(number);
        std::vector<float> trace(static_cast<size_t>(read.samples));
        EXPECT_EQ(segy_readtrace(file.get(), k, trace.data(), trace0, traceBytes), SEGY_OK);
        EXPECT_EQ(segy_to_native(read.format, read.samples, trace.data()), SEGY_OK);
        read.traces.push_back(trace);
    }
    return read;
}

} // namespace brimel
