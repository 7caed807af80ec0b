// The dialogs' forms in a project: each value written under its name, read
// back into the same field, and the widget texts older projects held read
// into the fields the widgets stood for.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "core/project/project_file.h"

namespace {

using namespace brimel;
using Json = nlohmann::ordered_json;

// Every value differs from every other and from the dialogs' start, so a
// field written under another's name, or not at all, fails the comparison.
DialogForms DistinctForms() {
    DialogForms forms;
    ProbabilisticForm& p = forms.probabilistic;
    p.upper = {2701.5, 61, 1351, 46.25, 2.31, 0.051, 0.81, 0.72, 0.63};
    p.lower = {3102.5, 82, 1703, 54.5, 2.21, 0.042, 0.84, 0.75, 0.66};
    p.realizations = 750;
    p.curvePrefix = "Gas_ü_";
    p.seed = 4294967295u;
    PdfForm& d = forms.pdf;
    d.type = PdfType::InterceptGradient;
    d.horizontalMin = -0.21;
    d.horizontalMax = 0.32;
    d.horizontalBins = 41;
    d.verticalMin = -0.45;
    d.verticalMax = 0.15;
    d.verticalBins = 36;
    d.selectedNames = {"Gas sand", "Prob_1"};
    PercentileForm& c = forms.percentiles;
    c.selectedNames = {"Wet sand", "Prob_2", "Prob_3"};
    c.level = 35.5;
    c.p10Ticked = true;
    c.p50Ticked = false;
    c.p90Ticked = true;
    c.curveName = "P35 — mine";
    c.lineWidth = 4;
    return forms;
}

Workspace WithForms(const DialogForms& forms) {
    Workspace ws;
    ws.Forms = forms;
    return ws;
}

TEST(ProjectForms, EveryValueComesBackInItsOwnField) {
    const DialogForms forms = DistinctForms();
    EXPECT_EQ(ParseProject(ProjectText(WithForms(forms)), "forms.brimel").Forms, forms);
}

TEST(ProjectForms, BlankFieldsComeBackBlank) {
    DialogForms forms;
    forms.probabilistic.upper.vpVsCorrelation.reset();
    forms.probabilistic.realizations.reset();
    forms.probabilistic.curvePrefix.clear();
    forms.pdf.horizontalMin.reset();
    forms.pdf.verticalBins.reset();
    forms.percentiles.level.reset();
    const DialogForms back = ParseProject(ProjectText(WithForms(forms)), "blank.brimel").Forms;
    EXPECT_EQ(back, forms);
    EXPECT_FALSE(back.probabilistic.realizations);
    EXPECT_FALSE(back.percentiles.level);
}

TEST(ProjectForms, AreWrittenByWhatEachValueIsAndNeverByAWidget) {
    const std::string text = ProjectText(WithForms(DistinctForms()));
    const Json forms = Json::parse(text)["forms"];
    EXPECT_EQ(forms["probabilistic"]["upper_vp_std"], 61);
    EXPECT_EQ(forms["probabilistic"]["lower_vs_density_correlation"], 0.66);
    EXPECT_EQ(forms["probabilistic"]["seed"], 4294967295u);
    EXPECT_EQ(forms["pdf"]["type"], "intercept-gradient");
    EXPECT_EQ(forms["pdf"]["vertical_bins"], 36);
    EXPECT_EQ(forms["percentiles"]["line_width"], 4);
    EXPECT_EQ(forms["percentiles"]["level"], 35.5);
    for (const char* widget : {"Edit", "StringGrid", "ListBox", "LabeledEdit", "CheckBox", "SpinEdit", "RadioGroup"})
        EXPECT_EQ(text.find(widget), std::string::npos) << widget;
}

// A project saved while the forms were kept by widget name (numbers as typed,
// one with a decimal comma) opens with each text in the field it stood for.
TEST(ProjectForms, AProjectOfWidgetTextsOpensWithTheSameValues) {
    const DialogForms forms = LoadProject(BRIMEL_TEST_DATA "/forms-by-widget.brimel").Forms;
    DialogForms expected;
    ProbabilisticForm& p = expected.probabilistic;
    p.upper = {2700.5, 60, 1350, 45.25, 2.31, 0.05, 0.81, 0.72, 0.63};
    p.lower = {3100, 80, 1700, 55, 2.21, 0.04, 0.84, 0.75, 0.66};
    p.realizations = 750;
    p.curvePrefix = "Gas_";
    p.seed = 12345u;
    PdfForm& d = expected.pdf;
    d.type = PdfType::InterceptGradient;
    d.horizontalMin = -0.2;
    d.horizontalMax = 0.3;
    d.horizontalBins = 40;
    d.verticalMin = -0.45;
    d.verticalMax = 0.15;
    d.verticalBins = 35;
    d.selectedNames = {"Gas sand", "Prob_1"};
    PercentileForm& c = expected.percentiles;
    c.selectedNames = {"Gas sand", "Prob_2", "Prob_3"};
    c.level = 35;
    c.p10Ticked = true;
    c.p90Ticked = true;
    c.curveName = "My P curve";
    c.lineWidth = 4;
    EXPECT_EQ(forms, expected);
}

// Widgets the old form did not name leave their fields as the dialog starts;
// a text that is no number is a blank field.
TEST(ProjectForms, AWidgetFormWithoutAFieldGivesTheDialogsStart) {
    Json project = Json::parse(ProjectText(Workspace()));
    const Json empty = Json{{"fields", Json::object()}, {"lists", Json::object()}};
    project["forms"] = Json{{"probabilistic", Json{{"fields", {{"Edit13", "many"}}}, {"lists", Json::object()}}},
                            {"pdf", empty},
                            {"percentiles", empty}};
    DialogForms expected;
    expected.probabilistic.realizations.reset();
    EXPECT_EQ(ParseProject(project.dump(), "old.brimel").Forms, expected);
}

} // namespace
