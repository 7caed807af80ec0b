// The forms as the first projects kept them: every widget's text under the
// widget's name. Each name is read into the field it stood for; a name the
// form does not have leaves that field as the dialog starts. The texts are
// as typed, with the user's decimal separator: a point, else a comma.
#include <map>
#include <vector>

#include "core/forms/form_text.h"
#include "core/project/internal/project_forms.h"

namespace brimel {

namespace {

using Fields = std::map<std::string, std::string>;
using Lists = std::map<std::string, std::vector<std::string>>;

struct WidgetTexts {
    Fields fields;
    Lists lists;

    const std::string* field(const std::string& name) const {
        const auto found = fields.find(name);
        return found == fields.end() ? nullptr : &found->second;
    }
    const std::vector<std::string>* list(const std::string& name) const {
        const auto found = lists.find(name);
        return found == lists.end() ? nullptr : &found->second;
    }
};

WidgetTexts WidgetTextsOf(const JsonField& form) {
    WidgetTexts texts;
    const JsonField fields = form["fields"], lists = form["lists"];
    if (!fields.json().is_object()) fields.fail(std::string("expected an object, found ") + fields.json().type_name());
    if (!lists.json().is_object()) lists.fail(std::string("expected an object, found ") + lists.json().type_name());
    for (const auto& [name, value] : fields.json().items()) texts.fields[name] = fields[name.c_str()].text();
    for (const auto& [name, value] : lists.json().items()) texts.lists[name] = lists[name.c_str()].texts();
    return texts;
}

std::optional<double> TypedNumber(const std::string& text) {
    if (auto value = FormNumber(text, '.')) return value;
    return FormNumber(text, ',');
}

void ReadNumber(const WidgetTexts& texts, const std::string& name, std::optional<double>& value) {
    if (const std::string* text = texts.field(name)) value = TypedNumber(*text);
}

void ReadWhole(const WidgetTexts& texts, const std::string& name, std::optional<int>& value) {
    if (const std::string* text = texts.field(name)) value = FormWholeNumber(*text);
}

void ReadText(const WidgetTexts& texts, const std::string& name, std::string& value) {
    if (const std::string* text = texts.field(name)) value = *text;
}

// A check box or radio button: "1" when it was checked.
void ReadChecked(const WidgetTexts& texts, const std::string& name, bool& value) {
    if (const std::string* text = texts.field(name)) value = *text == "1";
}

void ReadNames(const WidgetTexts& texts, const std::string& name, std::vector<std::string>& value) {
    if (const std::vector<std::string>* list = texts.list(name)) value = *list;
}

// Edit1 .. Edit6 (upper) or Edit7 .. Edit12 (lower): the means and deviations
// row by row; the grid's cells [row,column] below its diagonal: the correlations.
void ReadLayer(const WidgetTexts& texts, int firstEdit, const std::string& grid, LayerForm& layer) {
    std::optional<double>* values[] = {&layer.vpMean, &layer.vpStd,       &layer.vsMean,
                                       &layer.vsStd,  &layer.densityMean, &layer.densityStd};
    for (int i = 0; i < 6; ++i) ReadNumber(texts, "Edit" + std::to_string(firstEdit + i), *values[i]);
    ReadNumber(texts, grid + "[2,1]", layer.vpVsCorrelation);
    ReadNumber(texts, grid + "[3,1]", layer.vpDensityCorrelation);
    ReadNumber(texts, grid + "[3,2]", layer.vsDensityCorrelation);
}

} // namespace

bool IsWidgetForm(const JsonField& form) {
    return form.json().is_object() && (form.json().contains("fields") || form.json().contains("lists"));
}

ProbabilisticForm ProbabilisticFormOfWidgets(const JsonField& form) {
    const WidgetTexts texts = WidgetTextsOf(form);
    ProbabilisticForm value;
    ReadLayer(texts, 1, "StringGrid1", value.upper);
    ReadLayer(texts, 7, "StringGrid2", value.lower);
    ReadWhole(texts, "Edit13", value.realizations);
    ReadText(texts, "Edit14", value.curvePrefix);
    if (const std::string* seed = texts.field("SeedEdit")) value.seed = FormSeed(*seed);
    return value;
}

PdfForm PdfFormOfWidgets(const JsonField& form) {
    const WidgetTexts texts = WidgetTextsOf(form);
    PdfForm value;
    bool interceptGradient = false;
    ReadChecked(texts, "RadioGroup1Item1", interceptGradient);
    value.type = interceptGradient ? PdfType::InterceptGradient : PdfType::RppAngle;
    ReadNumber(texts, "LabeledEdit1", value.horizontalMin);
    ReadNumber(texts, "LabeledEdit2", value.horizontalMax);
    ReadWhole(texts, "LabeledEdit3", value.horizontalBins);
    ReadNumber(texts, "LabeledEdit4", value.verticalMin);
    ReadNumber(texts, "LabeledEdit5", value.verticalMax);
    ReadWhole(texts, "LabeledEdit6", value.verticalBins);
    ReadNames(texts, "ListBox2", value.selectedNames); // ListBox1 held every other interface
    return value;
}

PercentileForm PercentileFormOfWidgets(const JsonField& form) {
    const WidgetTexts texts = WidgetTextsOf(form);
    PercentileForm value;
    ReadNames(texts, "ListBox2", value.selectedNames); // ListBox1 held every other interface
    ReadNumber(texts, "LabeledEdit2", value.level);
    ReadChecked(texts, "CheckBoxP10", value.p10Ticked);
    ReadChecked(texts, "CheckBoxP50", value.p50Ticked);
    ReadChecked(texts, "CheckBoxP90", value.p90Ticked);
    ReadText(texts, "LabeledEdit1", value.curveName);
    if (const std::string* width = texts.field("SpinEdit1")) {
        const std::optional<int> typed = FormWholeNumber(*width);
        if (typed && *typed >= kPercentileLineWidths.first && *typed <= kPercentileLineWidths.second)
            value.lineWidth = *typed;
    }
    return value;
}

} // namespace brimel
