#include "web/svgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kWidth = 640, kHeight = 260;
constexpr double kLeft = 48, kRight = 12, kTop = 14, kBottom = 44;

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The axis text of a value: ".250" for a rate, "12" for a count.
std::string axisText(double value, bool rate) {
  char text[32];
  if (!rate) {
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
  }
  std::snprintf(text, sizeof text, "%.3f", value);
  return value < 1 ? std::string(text + 1) : std::string(text);
}

class chartDrawer {
 public:
  chartDrawer(htmlWriter& svg, const chartSpec& spec) : out(svg), chart(spec) {
    points = chart.labels.size();
    top = axisTop(chart.series, chart.rate);
    plotWidth = kWidth - kLeft - kRight;
    plotHeight = kHeight - kTop - kBottom;
  }

  void draw() {
    axes();
    if (chart.form == chartForm::bars) bars();
    else lines();
  }

 private:
  double y(double value) const { return kTop + plotHeight * (1 - value / top); }
  double slot() const { return points == 0 ? plotWidth : plotWidth / static_cast<double>(points); }
  double centre(std::size_t i) const { return kLeft + slot() * (static_cast<double>(i) + 0.5); }

  void axes() {
    out.open("g", {{"class", "axis"}});
    for (double value : {0.0, top / 2, top}) {
      out.empty("line", {{"x1", number(kLeft)},
                         {"y1", number(y(value))},
                         {"x2", number(kWidth - kRight)},
                         {"y2", number(y(value))},
                         {"class", value == 0 ? "base" : "grid"}});
      out.open("text", {{"x", number(kLeft - 6)}, {"y", number(y(value) + 4)}, {"text-anchor", "end"}});
      out.text(axisText(value, chart.rate));
      out.close();
    }
    // Every label while they fit, else every second, third, ...
    const std::size_t step = std::max<std::size_t>(1, (points + 11) / 12);
    for (std::size_t i = 0; i < points; i += step) {
      out.open("text", {{"x", number(centre(i))}, {"y", number(kHeight - kBottom + 16)}, {"text-anchor", "middle"}});
      out.text(i < chart.axisLabels.size() ? chart.axisLabels[i] : chart.labels[i]);
      out.close();
    }
    out.close();
  }

  void bars() {
    const std::size_t count = std::max<std::size_t>(1, chart.series.size());
    const double width = slot() * 0.8 / static_cast<double>(count);
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
      const chartSeries& series = chart.series[s];
      out.open("g", {{"class", "bars " + series.cssClass}});
      for (std::size_t i = 0; i < points && i < series.values.size(); ++i) {
        if (!series.values[i]) continue;
        const double value = *series.values[i];
        const double x = kLeft + slot() * static_cast<double>(i) + slot() * 0.1 + width * static_cast<double>(s);
        out.empty(
            "rect",
            {{"x", number(x)}, {"y", number(y(value))}, {"width", number(width)}, {"height", number(y(0) - y(value))}});
      }
      out.close();
    }
  }

  void lines() {
    for (const chartSeries& series : chart.series) {
      out.open("g", {{"class", "line " + series.cssClass}});
      std::string path;
      for (std::size_t i = 0; i < points && i < series.values.size(); ++i) {
        if (!series.values[i]) {
          flush(path);
          continue;
        }
        path += (path.empty() ? "" : " ") + number(centre(i)) + "," + number(y(*series.values[i]));
      }
      flush(path);
      for (std::size_t i = 0; i < points && i < series.values.size(); ++i)
        if (series.values[i])
          out.empty("circle", {{"cx", number(centre(i))}, {"cy", number(y(*series.values[i]))}, {"r", "3"}});
      out.close();
    }
  }

  // A run of points with figures as one polyline.
  void flush(std::string& path) {
    if (path.find(' ') != std::string::npos) out.empty("polyline", {{"points", path}});
    path.clear();
  }

  htmlWriter& out;
  const chartSpec& chart;
  std::size_t points = 0;
  double top = 1;
  double plotWidth = 0, plotHeight = 0;
};

}  // namespace

double axisTop(const std::vector<chartSeries>& series, bool rate) {
  double most = 0;
  for (const chartSeries& s : series)
    for (const std::optional<double>& value : s.values)
      if (value) most = std::max(most, *value);
  if (rate) return std::max(0.1, std::ceil(most * 10 - 1e-9) / 10);
  const double even = std::ceil(most / 2) * 2;
  return std::max(2.0, even);
}

void writeChart(htmlWriter& page, const chartSpec& chart) {
  page.open("figure", {{"class", "chart"}});
  const std::string titleId = chart.id + "-title", descId = chart.id + "-desc";
  page.open(
      "svg",
      {{"viewBox", "0 0 640 260"}, {"role", "img"}, {"aria-labelledby", titleId + " " + descId}, {"class", "chart"}});
  page.element("title", chart.title, {{"id", titleId}});
  page.element("desc", chart.description, {{"id", descId}});
  chartDrawer(page, chart).draw();
  page.close();
  page.open("figcaption");
  page.element("span", chart.title, {{"class", "chart-title"}});
  for (const chartSeries& series : chart.series) {
    page.text(" ");
    page.element("span", "", {{"class", "key " + series.cssClass}, {"aria-hidden", "true"}});
    page.text(" " + series.name);
  }
  page.close();
  page.open("details");
  page.element("summary", "The figures");
  page.open("div", {{"class", "scroll"}});
  page.open("table", {{"class", "figures"}});
  page.element("caption", chart.title);
  page.open("thead");
  page.open("tr");
  page.element("th", chart.labelHeading, {{"scope", "col"}});
  for (const chartSeries& series : chart.series) page.element("th", series.name, {{"scope", "col"}});
  page.close();
  page.close();
  page.open("tbody");
  for (std::size_t i = 0; i < chart.labels.size(); ++i) {
    page.open("tr");
    page.element("th", chart.labels[i], {{"scope", "row"}});
    for (const chartSeries& series : chart.series) {
      page.open("td");
      page.utf8Text(i < series.texts.size() ? series.texts[i] : std::string());
      page.close();
    }
    page.close();
  }
  page.close();
  page.close();
  page.close();
  page.close();
  page.close();
}
