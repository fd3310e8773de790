#include "ostrel_form_classes.h"
#include "ostrel_forms.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"
#include "table_boxes.h"

namespace ostrel {
namespace {

// The three tables, one per case: title, the header labels of sections 0 to
// 5, and the labels of the two rows with their units.
struct MomentTable {
  const char* title;
  const char* titleText;
  const char* headers[kSections];
  const char *standard, *standardUnit, *design, *designUnit;
};
const MomentTable kTables[kSlabCases] = {
    {.title = "Label3", .titleText = "无水底板弯矩计算成果表",
     .headers = {"Label7", "Label1", "Label2", "Label4", "Label5", "Label6"},
     .standard = "Label8", .standardUnit = "Label10", .design = "Label9", .designUnit = "Label11"},
    {.title = "Label12", .titleText = "有水底板门槛上截面弯矩计算成果表",
     .headers = {"Label18", "Label13", "Label14", "Label15", "Label16", "Label17"},
     .standard = "Label19", .standardUnit = "Label21", .design = "Label20", .designUnit = "Label22"},
    {.title = "Label23", .titleText = "有水底板门槛下截面弯矩计算成果表",
     .headers = {"Label29", "Label24", "Label25", "Label26", "Label27", "Label28"},
     .standard = "Label30", .standardUnit = "Label32", .design = "Label31", .designUnit = "Label33"},
};

// The moments of sections 0 to `last` of every case, to 0.01.
std::vector<suite::ResultBox<ostrelmain>> MomentBoxes(int last) {
  std::vector<suite::ResultBox<ostrelmain>> boxes;
  for (int t = 0; t < kSlabCases; ++t)
    for (int j = 0; j <= last; ++j) {
      const MomentCell& box = kMomentBoxes[t][j];
      boxes.push_back({Member("Text1", box.standard), [t, j](const ostrelmain& m) { return m.SlabMomentK[t][j]; }, 2});
      boxes.push_back({Member("Text1", box.design), [t, j](const ostrelmain& m) { return m.SlabMomentD[t][j]; }, 2});
    }
  return boxes;
}

}  // namespace

MomentTablesForm::MomentTablesForm() : suite::FormBase(QStringLiteral("底板弯矩计算成果表")) {
  using suite::LabelStyle;
  for (int t = 0; t < kSlabCases; ++t) {
    const MomentTable& table = kTables[t];
    QLabel* title = suite::MakeLabel(this, QString::fromUtf8(table.titleText), LabelStyle::Notes, table.title);
    title->setFont(suite::Face(suite::face::Li, 15));
    body()->addWidget(title, 0, Qt::AlignHCenter);
    auto* grid = new suite::LinedTable(this, 1);
    grid->setBoxGround(suite::colour::Form);
    grid->label(0, 0, QString());
    for (int j = 0; j < kSections; ++j) grid->label(0, j + 1, QStringLiteral(" "))->setObjectName(table.headers[j]);
    const auto rowCaption = [&](int row, const char* name, const char* text, const char* unitName) {
      std::vector<QLabel*> l = grid->labels(row, 0, {QString::fromUtf8(text), QStringLiteral("(kN.m)")});
      l[0]->setObjectName(name);
      l[1]->setObjectName(unitName);
    };
    rowCaption(1, table.standard, "标准值", table.standardUnit);
    rowCaption(2, table.design, "设计值", table.designUnit);
    for (int j = 0; j < kSections; ++j) {
      grid->box(1, j + 1, Member("Text1", kMomentBoxes[t][j].standard));
      grid->box(2, j + 1, Member("Text1", kMomentBoxes[t][j].design));
    }
    body()->addWidget(grid, 0, Qt::AlignHCenter);
  }
  body()->addWidget(
      suite::MakeLabel(this, QStringLiteral("说明： 弯矩符号以使底板下缘受拉为正。 "), LabelStyle::Hint, "Label34"));
  body()->addWidget(suite::MakeButtonRow(
      this,
      {{"Command3", "查看截面位置示意图"}, {"Command2", "打印计算成果"}, {"Command1", "显示底板混凝土结构计算成果"}},
      suite::Face(suite::face::Li, 12)));
  onClick("Command3", [this] { shell().show("ostrelform3"); });
  onClick("Command2", [this] { shell().print(this); });
  onClick("Command1", [this] { shell().show("Form2"); });
}

// Sections 0 to n of each case, when n is a number of openings the tables
// hold and the moments are current; otherwise the tables stay blank.
void MomentTablesForm::load() {
  const ostrelmain& g = Globals();
  const std::optional<int> last = MomentTableLastSection(g.n);
  if (!last || !shell().resultsCurrent(this)) return;
  for (int t = 0; t < kSlabCases; ++t)
    for (int j = 0; j <= *last; ++j)
      findChild<QLabel*>(kTables[t].headers[j])->setText(QStringLiteral("截面 %1").arg(j));
  suite::ShowResults(this, MomentBoxes(*last), g);
}

}  // namespace ostrel
