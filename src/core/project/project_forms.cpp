// The dialogs' forms in a project, each value by its name; null for a field
// left blank.
#include "core/project/internal/project_forms.h"

#include <array>
#include <limits>

#include "core/project/internal/project_records.h"

namespace brimel {

namespace {

using Json = nlohmann::ordered_json;

// Writes the three dialog forms as JSON objects keyed by what each value is, and reads them back
// from that format or from the older widget-text one. The probabilistic form's eighteen layer
// numbers come from a table of names paired with LayerForm member pointers. Both writer and reader
// walk that table once per layer, so the two cannot disagree on keys. Optional numbers travel as
// null when blank and as named strings when not finite, matching what JsonField::number accepts.
// LayerNumber is one row of that table: the file key and the member it fills.
struct LayerNumber {
    const char* key;
    std::optional<double> LayerForm::*field;
};

// Nine numbers per layer, which makes eighteen keys once the layer prefix is added; a row added
// here is both written and read.
const std::array<LayerNumber, 9> kLayerNumbers{{
    {"vp_mean", &LayerForm::vpMean},
    {"vp_std", &LayerForm::vpStd},
    {"vs_mean", &LayerForm::vsMean},
    {"vs_std", &LayerForm::vsStd},
    {"density_mean", &LayerForm::densityMean},
    {"density_std", &LayerForm::densityStd},
    {"vp_vs_correlation", &LayerForm::vpVsCorrelation},
    {"vp_density_correlation", &LayerForm::vpDensityCorrelation},
    {"vs_density_correlation", &LayerForm::vsDensityCorrelation},
}};

// Prefix for index 0 (upper) and 1 (lower): "upper_" + "vp_mean" gives the key "upper_vp_mean".
constexpr const char* kLayerNames[] = {"upper_", "lower_"};

// A blank value becomes null, and NaN or an infinity becomes the string NonFiniteName gives
// ("nan", "-inf" and so on). This lets a value JSON numbers cannot hold still come back through
// number() as the same kind of value.
Json OptionalNumber(const std::optional<double>& value) {
    if (!value) return nullptr;
    if (const char* name = NonFiniteName(*value)) return name;
    return *value;
}

template <class T>
Json OptionalWhole(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// Null gives an empty optional; otherwise the field must be a whole number within [min, max] and
// is refused outside it.
std::optional<int> OptionalWholeOf(const JsonField& field, int min, int max) {
    if (field.isNull()) return std::nullopt;
    return field.integer(min, max);
}

const char* PdfTypeKey(PdfType type) {
    return type == PdfType::InterceptGradient ? "intercept-gradient" : "rpp-angle";
}

// Tries each type's key in turn; fail never returns, so reaching the end without a match throws.
PdfType PdfTypeOf(const JsonField& field) {
    const std::string key = field.text();
    for (PdfType type : {PdfType::RppAngle, PdfType::InterceptGradient})
        if (key == PdfTypeKey(type)) return type;
    field.fail("\"" + key + "\" is not a 2D PDF type (rpp-angle or intercept-gradient)");
}

Json ProbabilisticJson(const ProbabilisticForm& form) {
    Json json = Json::object();
    const LayerForm* layers[] = {&form.upper, &form.lower};
    for (int layer = 0; layer < 2; ++layer)
        for (const LayerNumber& number : kLayerNumbers)
            json[std::string(kLayerNames[layer]) + number.key] = OptionalNumber(layers[layer]->*number.field);
    json["realizations"] = OptionalWhole(form.realizations);
    json["curve_prefix"] = form.curvePrefix;
    json["seed"] = OptionalWhole(form.seed);
    return json;
}

// Reads back the same eighteen layer keys ProbabilisticJson writes, each of which may be null for
// a blank entry.
ProbabilisticForm ProbabilisticOf(const JsonField& field) {
    ProbabilisticForm form;
    LayerForm* layers[] = {&form.upper, &form.lower};
    for (int layer = 0; layer < 2; ++layer)
        for (const LayerNumber& number : kLayerNumbers) {
            const std::string key = std::string(kLayerNames[layer]) + number.key;
            layers[layer]->*number.field = field[key.c_str()].numberOrNull();
        }
    // Any value an int can hold is accepted; no narrower range is checked at this step.
    form.realizations =
        OptionalWholeOf(field["realizations"], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    form.curvePrefix = field["curve_prefix"].text();
    // The seed is read within 0..0xffffffff, so the cast to uint32 keeps every accepted value; a
    // null leaves the seed empty.
    if (const JsonField seed = field["seed"]; !seed.isNull())
        form.seed = static_cast<std::uint32_t>(seed.integer(0LL, 0xffffffffLL));
    return form;
}

Json PdfJson(const PdfForm& form) {
    return Json{{"type", PdfTypeKey(form.type)},
                {"horizontal_min", OptionalNumber(form.horizontalMin)},
                {"horizontal_max", OptionalNumber(form.horizontalMax)},
                {"horizontal_bins", OptionalWhole(form.horizontalBins)},
                {"vertical_min", OptionalNumber(form.verticalMin)},
                {"vertical_max", OptionalNumber(form.verticalMax)},
                {"vertical_bins", OptionalWhole(form.verticalBins)},
                {"selected", form.selectedNames}};
}

PdfForm PdfOf(const JsonField& field) {
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    PdfForm form;
    form.type = PdfTypeOf(field["type"]);
    form.horizontalMin = field["horizontal_min"].numberOrNull();
    form.horizontalMax = field["horizontal_max"].numberOrNull();
    form.horizontalBins = OptionalWholeOf(field["horizontal_bins"], kMin, kMax);
    form.verticalMin = field["vertical_min"].numberOrNull();
    form.verticalMax = field["vertical_max"].numberOrNull();
    form.verticalBins = OptionalWholeOf(field["vertical_bins"], kMin, kMax);
    form.selectedNames = field["selected"].texts();
    return form;
}

Json PercentilesJson(const PercentileForm& form) {
    return Json{{"selected", form.selectedNames}, {"level", OptionalNumber(form.level)}, {"p10_ticked", form.p10Ticked},
                {"p50_ticked", form.p50Ticked},   {"p90_ticked", form.p90Ticked},        {"curve_name", form.curveName},
                {"line_width", form.lineWidth}};
}

PercentileForm PercentilesOf(const JsonField& field) {
    PercentileForm form;
    form.selectedNames = field["selected"].texts();
    form.level = field["level"].numberOrNull();
    form.p10Ticked = field["p10_ticked"].boolean();
    form.p50Ticked = field["p50_ticked"].boolean();
    form.p90Ticked = field["p90_ticked"].boolean();
    form.curveName = field["curve_name"].text();
    // The width is refused outside the bounds kPercentileLineWidths gives.
    form.lineWidth = field["line_width"].integer(kPercentileLineWidths.first, kPercentileLineWidths.second);
    return form;
}

} // namespace

Json DialogFormsJson(const DialogForms& forms) {
    return Json{{"probabilistic", ProbabilisticJson(forms.probabilistic)},
                {"pdf", PdfJson(forms.pdf)},
                {"percentiles", PercentilesJson(forms.percentiles)}};
}

// IsWidgetForm tests each of the three forms on its own, so one project may hold a widget-text
// form beside named ones, and each one is read in its own format.
DialogForms DialogFormsOf(const JsonField& field) {
    const JsonField probabilistic = field["probabilistic"], pdf = field["pdf"], percentiles = field["percentiles"];
    DialogForms forms;
    forms.probabilistic =
        IsWidgetForm(probabilistic) ? ProbabilisticFormOfWidgets(probabilistic) : ProbabilisticOf(probabilistic);
    forms.pdf = IsWidgetForm(pdf) ? PdfFormOfWidgets(pdf) : PdfOf(pdf);
    forms.percentiles = IsWidgetForm(percentiles) ? PercentileFormOfWidgets(percentiles) : PercentilesOf(percentiles);
    return forms;
}

} // namespace brimel
