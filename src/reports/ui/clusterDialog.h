#pragma once
// A dialog made of check-box and radio-button clusters, each with an
// optional label, a few static texts and the OK and Cancel buttons (neither
// of them the default, so Enter alone does not close it). The report
// options dialogs and the column dialogs are all described by such a
// table and built here.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/dialog.h"
#include "kit/rect.h"
#include "reports/optionData.h"

class TCluster;
class TDeskTop;

// Every member has a default, so that a table names only what it sets:
//   {.radio = true, .bounds = {2, 8, 20, 11}, .items = {...}, .label = "Players:", .labelBounds = {2, 7, 11, 8}}
// A label's rectangle holds a marker column before its text, and a cluster
// item five columns of box before its own.
struct clusterSpec {
  bool radio = false;  // radio buttons; check boxes when false
  TRect bounds{};
  std::vector<std::string> items{};
  std::string label{};  // none when empty
  TRect labelBounds{};
  bool labelFirst = false;  // the label is inserted before its cluster
};

struct staticTextSpec {
  TRect bounds{};
  std::string text{};
};

struct clusterDialogSpec {
  std::string title{};
  TRect bounds{};
  std::uint16_t helpCtx = 0;
  std::vector<staticTextSpec> texts{};  // inserted first
  std::vector<clusterSpec> clusters{};  // in insertion (and record) order
  TRect ok{};
  TRect cancel{};
};

// The built dialog and its clusters, in the order `clusters` lists them.
struct clusterDialog {
  std::unique_ptr<TDialog> dialog;
  std::vector<TCluster*> clusters;  // owned by the dialog
};

clusterDialog buildClusterDialog(const clusterDialogSpec& spec);

// Loads `record` (one word per cluster) into the dialog, focuses cluster
// `focus` and runs it modally on `desktop`. Returns the closing command;
// on OK `record` holds what the user chose.
std::uint16_t runClusterDialog(TDeskTop& desktop, clusterDialog& built, optionData& record, std::size_t focus = 0);
