#pragma once
// SEG-Y files of angle gathers, written through segyio: one trace per angle,
// samples as 4-byte IEEE floats, the angle in each trace's offset field.
#include <string>
#include <vector>

namespace brimel {

struct AngleGather {
    double sampleInterval = 0;               // seconds
    std::vector<std::vector<double>> traces; // one per angle, all of one length
    std::vector<double> angles;              // degrees, one per trace
    // The time of the first sample, kept in each trace header's delay
    // recording time (bytes 109-110) in whole milliseconds.
    int delayMs = 0;
    // What time 0 is, and anything else a reader needs, for the text header:
    // at most kMostSegyNoteLines lines of printable ASCII, each at most
    // kMostSegyNoteLength characters.
    std::vector<std::string> notes;
};

constexpr int kMostSegyNoteLines = 30;
constexpr int kMostSegyNoteLength = 76;

// segyio reads the two-byte fields of the headers as signed numbers, so
// the sample count and the interval in microseconds stay under 2^15.
constexpr int kMostSegySamples = 32767;
constexpr int kMostSegyIntervalMicroseconds = 32767;

// The interval in whole microseconds, as the binary header holds it; throws
// Error for one that is not above 0, not a whole number of microseconds, or
// past kMostSegyIntervalMicroseconds. Callers check it before computing.
int SegyIntervalMicroseconds(double seconds);

// Writes `gather` to `path` atomically: a failed write keeps what was there.
// The binary header holds the interval in µs and the sample count; each
// trace header its angle (whole degrees, bytes 37-40) and its trace number
// (1, 2, ...) and the delay; the text header what the file holds, the delay
// and the notes. Throws Error saying what cannot be written: an empty path, no
// trace, traces of unequal length or none of a sample, an angle that is not
// a whole number of degrees, an interval that is not a whole number of
// microseconds, more samples than the headers hold, a sample no float holds,
// a delay a header cannot hold, a note too long, not ASCII, or one too many.
void WriteSegyFile(const std::string& path, const AngleGather& gather);

} // namespace brimel
