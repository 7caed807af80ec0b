#pragma once
// What the six range-and-bins fields of the generation dialog show for each
// 2D PDF type: their labels, their texts and whether the horizontal three
// can be edited.
#include <QString>
#include <array>
#include <vector>

#include "core/stochastic/pdf2d.h"
#include "ui/pdf/pdf_sources.h"

namespace brimel::ui {

constexpr int kPdfFieldCount = 6; // x min, x max, x bins, y min, y max, y bins

struct PdfFieldSetUp {
    std::array<QString, kPdfFieldCount> labels;
    std::array<QString, kPdfFieldCount> hints; // what a short label stands for, "" when it says it
    std::array<QString, kPdfFieldCount> texts;
    bool horizontalEditable = false;
};

// The dialog as created: type-0 labels, the angle grid in the horizontal
// fields (locked), "0" in the others.
PdfFieldSetUp initialPdfFields(const std::vector<double>& angles);

// Type 0: the angle grid (locked), the Rpp chart's vertical range and 50 bins.
// Type 1: the intercept-gradient chart's ranges and 50 bins on both axes.
PdfFieldSetUp pdfFieldsForType(PdfType type, const std::vector<double>& angles, const ChartRange& rppChart,
                               const ChartRange& interceptGradientChart);

} // namespace brimel::ui
