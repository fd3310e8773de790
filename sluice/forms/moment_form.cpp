/*
 * Builds the floor-slab moment tables page. It makes one titled grid per slab case from
 * kMomentTables: a header row of section labels, then a row of characteristic moments and a row of
 * design moments, with each box a member of the control array Text1. The constructor lays out the
 * grids and the buttons that lead to the sections sketch, to printing and to Form2. load() fills
 * the tables only when the opening count gives a last section and the shell reports the results
 * current. MomentBoxes pairs each box with a reader of SlabMomentK or SlabMomentD by case and
 * section.
 */
#include "ostrel_form_classes.h"
#include "ostrel_forms.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"
#include "table_boxes.h"

namespace ostrel {
namespace {

// The moments of sections 0 to `last` of every case, to 0.01.
std::vector<suite::ResultBox<ostrelmain>> MomentBoxes(int last) {
  std::vector<suite::ResultBox<ostrelmain>> boxes;
  for (const MomentTable& table : kMomentTables)
    for (const MomentCell& cell : table.cells) {
      // Sections past `last` get no entry, so their boxes stay blank; for example, last = 3 keeps
      // sections 0 to 3, which is 8 entries per table and 24 over the three tables.
      if (cell.section > last) continue;
      // Case and section are captured by value, so each reader keeps its own pair once the loop
      // moves on.
      const int t = table.slabCase, j = cell.section;
      boxes.push_back(
          {Member("Text1", cell.standard), [t, j](const ostrelmain& m) { return m.SlabMomentK[t][j]; }, 2});
      boxes.push_back({Member("Text1", cell.design), [t, j](const ostrelmain& m) { return m.SlabMomentD[t][j]; }, 2});
    }
  return boxes;
}

}  // namespace

MomentTablesForm::MomentTablesForm() : suite::FormBase(QStringLiteral("底板弯矩计算成果表")) {
  using suite::LabelStyle;
  for (const MomentTable& table : kMomentTables) {
    QLabel* title = suite::MakeLabel(this, QString::fromUtf8(table.titleText), LabelStyle::Notes, table.title);
    title->setFont(suite::Face(suite::face::Li, 15));
    body()->addWidget(title, 0, Qt::AlignHCenter);
    auto* grid = new suite::LinedTable(this, 1);
    grid->setBoxGround(suite::colour::Form);
    grid->label(0, 0, QString());
    // A column per section, after the rows' captions.
    int col = 1;
    // Header labels start as one blank and are named so load() can find them by name; columns
    // start at 1, after the row captions.
    for (const MomentCell& cell : table.cells) grid->label(0, col++, QStringLiteral(" "))->setObjectName(cell.header);
    // Each row caption takes two labels in column 0, its text over its unit, both named for a
    // script.
    const auto rowCaption = [&](int row, const char* name, const char* text, const char* unitName) {
      std::vector<QLabel*> l = grid->labels(row, 0, {QString::fromUtf8(text), QStringLiteral("(kN.m)")});
      l[0]->setObjectName(name);
      l[1]->setObjectName(unitName);
    };
    rowCaption(1, table.standard, "标准值", table.standardUnit);
    rowCaption(2, table.design, "设计值", table.designUnit);
    // col restarts at 1 so each section's boxes sit under its header.
    col = 1;
    for (const MomentCell& cell : table.cells) {
      grid->box(1, col, Member("Text1", cell.standard));
      grid->box(2, col, Member("Text1", cell.design));
      ++col;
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
  // Returning here leaves the headers blank and the boxes empty when the count gives no last
  // section or the results are not current.
  if (!last || !shell().resultsCurrent(this)) return;
  for (const MomentTable& table : kMomentTables)
    for (const MomentCell& cell : table.cells)
      if (cell.section <= *last)
        findChild<QLabel*>(cell.header)->setText(QStringLiteral("截面 %1").arg(cell.section));
  // ShowResults writes each reader's value to 2 decimals.
  suite::ShowResults(this, MomentBoxes(*last), g);
}

}  // namespace ostrel
