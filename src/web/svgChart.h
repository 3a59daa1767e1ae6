#pragma once
// A chart drawn as inline SVG from figures, with its text alternative (the
// drawing's title and description, for screen readers) and the same
// figures in a table below it. Bars for counts (one bar per series in each
// group), a line for a rate over the season; a point without a figure is
// left out of the line.

#include <optional>
#include <string>
#include <vector>

#include "web/htmlWriter.h"

struct chartSeries {
  std::string name;                           // program text: "Scored"
  std::string cssClass;                       // "s0", "s1": its colour in the style sheet
  std::vector<std::optional<double>> values;  // one per label
  std::vector<std::string> texts;             // the figures as the tables show them (UTF-8)
};

enum class chartForm { bars, line };

struct chartSpec {
  std::string id;                       // unique on its page; names the title and description
  std::string title;                    // program text
  std::string description;              // program text: what the chart shows, in words
  std::string labelHeading;             // program text: heading of the labels in the table
  std::vector<std::string> labels;      // program text, one per point (the table's rows)
  std::vector<std::string> axisLabels;  // shorter ones under the drawing; the labels when empty
  std::vector<chartSeries> series;
  chartForm form = chartForm::bars;
  bool rate = false;  // the values are rates below 1 (axis ".250"), else counts
};

// The chart as a <figure>: the SVG, a caption with the key to its colours,
// then the table of its figures (folded under "The figures").
void writeChart(htmlWriter& page, const chartSpec& chart);

// The top of the value axis: counts rise to an even number at least 2, rates
// to the next tenth at least .100.
double axisTop(const std::vector<chartSeries>& series, bool rate);
