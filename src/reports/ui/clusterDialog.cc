#include "reports/ui/clusterDialog.h"

#include "kit/button.h"
#include "kit/checkBoxes.h"
#include "kit/commands.h"
#include "kit/dataRecord.h"
#include "kit/deskTop.h"
#include "kit/label.h"
#include "kit/radioButtons.h"
#include "kit/staticText.h"

clusterDialog buildClusterDialog(const clusterDialogSpec& spec) {
  clusterDialog built;
  built.dialog = std::make_unique<TDialog>(spec.bounds, spec.title);
  TDialog& d = *built.dialog;
  d.helpCtx = spec.helpCtx;
  for (const staticTextSpec& text : spec.texts) d.insert(new TStaticText(text.bounds, text.text));
  for (const clusterSpec& c : spec.clusters) {
    TCluster* cluster = c.radio ? static_cast<TCluster*>(new TRadioButtons(c.bounds, c.items))
                                : static_cast<TCluster*>(new TCheckBoxes(c.bounds, c.items));
    TLabel* label = c.label.empty() ? nullptr : new TLabel(c.labelBounds, c.label, cluster);
    if (label && c.labelFirst) d.insert(label);
    d.insert(cluster);
    if (label && !c.labelFirst) d.insert(label);
    built.clusters.push_back(cluster);
  }
  d.insert(new TButton(spec.ok, "~O~K", cmOK, bfNormal));
  d.insert(new TButton(spec.cancel, "~C~ancel", cmCancel, bfNormal));
  return built;
}

std::uint16_t runClusterDialog(TDeskTop& desktop, clusterDialog& built, optionData& record, std::size_t focus) {
  TDataRecord data;
  for (std::uint16_t word : record) data.addWord(word);
  built.dialog->setRecord(data);
  if (focus < built.clusters.size()) built.clusters[focus]->select();
  std::uint16_t command = desktop.execView(built.dialog.get());
  if (command == cmOK) {
    TDataRecord chosen = built.dialog->record();
    record.assign(chosen.size(), 0);
    for (std::size_t i = 0; i < chosen.size(); ++i) record[i] = chosen.word(i);
  }
  return command;
}
