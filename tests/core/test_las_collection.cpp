// Real files from many vendors and decades (../shared/data/las-collection):
// each one loads with the numbers a careful reader takes, or is refused
// with a clear message.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/base/error.h"
#include "core/wells/log_file.h"

namespace {

const std::string kCollection = std::string(BRIMEL_SHARED_DATA) + "/las-collection";

struct Expected {
    int samples;
    size_t curves;
    const char* firstName; // the start of the first curve's name
    size_t curve;          // a curve and row whose value is checked
    size_t row;
    double value;
    const char* note;    // a part of the notes, "" for none
    const char* refusal; // a part of the message when the file is refused
};

// What a careful reader takes from each file.
const std::map<std::string, Expected>& ExpectedFiles() {
    static const std::map<std::string, Expected> files = {
        {"autodepthindex_FT.las", {101, 2, " DEPT.FT", 1, 1, 0.460370664201, "", nullptr}},
        {"comma_decimal_mark.las",
         {0, 0, "", 0, 0, 0, "", "line 45, field 5 (curve \"SFLU.OHMM"}}, // one comma among points
        {"data_characters.las",
         {0, 0, "", 0, 0, 0, "", "line 41, field 1 (curve \"TIME"}}, // a time as the first column: no depth
        {"encodings_cp1252.las", {3, 8, " DEPT.M", 2, 0, 2550, "", nullptr}},
        {"encodings_utf16lebom.las", {3, 8, " DEPT.M                      :  1  \xC2\xBA", 7, 2, 105.6, "", nullptr}},
        {"las12-sample-wrapped.las", {5, 36, " DEPT.M", 2, 0, 2692.7075, "", nullptr}},
        {"las20-sample-tab-dlm.las", {3, 8, " DEPT   .M", 7, 2, 105.6, "", nullptr}},
        {"las3-good-file-ss.las", {161, 6, "Index", 1, 0, -999.25, "", nullptr}}, // NULL -9999
        {"las3-sample.las", {3, 14, " DEPT .M", 8, 2, 2.85e12, "\"CDES\"", nullptr}},
        {"mnemonic_duplicate.las", {3, 8, " DEPT.M", 5, 0, 125.45, "", nullptr}},
        {"null_policy_9999.las", {3, 8, " DEPT.M", 1, 1, 9999, "", nullptr}},
        {"null_policy_ERR.las", {3, 8, " DEPT.M", 2, 2, -999.25, "", nullptr}},
        {"sample_rev.las", {11, 8, " DEPT.M", 0, 10, 1660, "", nullptr}},
    };
    return files;
}

class LasCollection : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::is_directory(kCollection))
            GTEST_SKIP() << "the LAS collection is not at " << kCollection << "; nothing to check";
    }
};

void CheckLoaded(const std::string& file, const Expected& expected, const brimel::LogData& data) {
    EXPECT_EQ(data.sampleCount(), expected.samples) << file;
    ASSERT_EQ(data.names.size(), expected.curves) << file;
    EXPECT_EQ(data.names[0].rfind(expected.firstName, 0), 0u) << file << ": " << data.names[0];
    for (const auto& curve : data.curves) EXPECT_EQ(curve.size(), data.curves[0].size()) << file;
    EXPECT_DOUBLE_EQ(data.curves[expected.curve][expected.row], expected.value) << file;
    std::string notes;
    for (const std::string& note : data.notes) notes += note + "\n";
    if (*expected.note)
        EXPECT_NE(notes.find(expected.note), std::string::npos) << file << ": " << notes;
    else
        EXPECT_TRUE(notes.empty()) << file << ": " << notes;
}

TEST_F(LasCollection, EveryFileLoadsOrIsRefusedClearly) {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kCollection)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".las") continue;
        const auto known = ExpectedFiles().find(file);
        try {
            const brimel::LogData data = brimel::LoadLasFile(entry.path().string());
            if (known == ExpectedFiles().end()) {
                // A file this table does not know yet must still be whole.
                for (const auto& curve : data.curves) EXPECT_EQ(curve.size(), data.curves[0].size()) << file;
                continue;
            }
            EXPECT_EQ(known->second.refusal, nullptr) << file << " loaded but should be refused";
            if (!known->second.refusal) CheckLoaded(file, known->second, data);
        } catch (const brimel::Error& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind(entry.path().string(), 0), 0u) << "the message names the file: " << message;
            ASSERT_NE(known, ExpectedFiles().end()) << file << " refused: " << message;
            ASSERT_NE(known->second.refusal, nullptr) << file << " refused: " << message;
            EXPECT_NE(message.find(known->second.refusal), std::string::npos) << message;
        }
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(ExpectedFiles().size())) << "files of the table missing from the folder";
}

} // namespace
