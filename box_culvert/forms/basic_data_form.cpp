/*
 * The culvert's basic data form reads its inputs into the global Module1 and, on Command2, runs
 * the guarded compute and fills two tables with the thirteen section forces, each characteristic
 * and design. kInputs maps each box to a Module1 field in the order the boxes are converted.
 * kPress joins that table to ReadyToCompute, Compute and the result boxes built from the force
 * columns. The grade and vehicle options write the globals directly when clicked, so they must be
 * chosen before a compute passes the guard. load fills the same globals from a stored record
 * through kInputs.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>
#include <span>

#include "calc/grades.h"
#include "calc/vehicle.h"
#include "morrick_form_classes.h"
#include "morrick_forms.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace morrick {
namespace {

// In conversion order (the head H0 before K, phi and c); the grid shows the
// haunch size after the three thicknesses.
const suite::BoxTable<Module1> kInputs = {
    {.box = "Text1", .target = &Module1::B, .quantity = "洞身净宽", .symbol = "B (m)", .field = 0, .cell = 0},
    {.box = "Text2", .target = &Module1::H, .quantity = "洞身净高 ", .symbol = "H  (m)", .field = 1, .cell = 1},
    {.box = "Text3", .target = &Module1::d1, .quantity = "底板厚度", .symbol = "d{_1}  (m)", .field = 2, .cell = 2},
    {.box = "Text4", .target = &Module1::d2, .quantity = "顶板厚度", .symbol = "d{_2}  (m)", .field = 3, .cell = 3},
    {.box = "Text5", .target = &Module1::d3, .quantity = "侧墙厚度", .symbol = "d{_3}  (m)", .field = 4, .cell = 4},
    {.box = "Text6", .target = &Module1::Hd, .quantity = "洞顶填土厚度", .symbol = "H{_d}  (m)", .field = 5, .cell = 6},
    {.box = "Text7", .target = &Module1::gamma, .quantity = "回填土湿重度", .symbol = "(kN/m³)", .field = 6, .cell = 7},
    {.box = "Text8", .target = &Module1::Ks, .quantity = "垂直土压系数", .symbol = "K{_s} ", .field = 7, .cell = 8},
    {.box = "Text38", .target = &Module1::H0, .quantity = "内水压力水头", .symbol = "H{_o}  (m)",
     .field = 11, .inGrid = false, .initial = " 0"},
    {.box = "Text9", .target = &Module1::K, .quantity = "砼承载力安全系数", .symbol = "K", .field = 8, .inGrid = false},
    {.box = "Text20", .target = &Module1::phi, .quantity = "土的内摩擦角", .symbol = "φ",
     .field = 9, .cell = 9, .symbolLabel = "Label20"},
    {.box = "Text37", .target = &Module1::c, .quantity = "加腋尺寸", .symbol = "c (m)", .field = 10, .cell = 5},
};

using suite::Rounding;

// What a column shows of its force: the force as computed, its magnitude
// (a node moment), or the axial force as the tables show it (TableAxial).
using ShownForce = double (*)(const Module1& m, double force);
// The default display: span and haunch moments keep the sign of the frame analysis, inner face in
// tension positive.
double AsComputed(const Module1&, double force) { return force; }
// Node moments are shown as absolute values, so a table cell never carries their computed sign.
double ByMagnitude(const Module1&, double force) { return std::fabs(force); }

// The thirteen forces of one load set: heading, symbol, the boxes of the
// characteristic and the design value, the force, the value shown of it and
// how that value is rounded to 0.01 (the top slab's span moment with its sign
// turned, an axial force by its magnitude with the table's sign).
struct ForceColumn {
  const char* heading;
  const char* symbol;
  const char *boxK, *boxD;
  // A pointer to a member, applied to forcesK or forcesD of the values, so one column serves both
  // load sets.
  float SectionForces::*force;
  ShownForce shown = AsComputed;
  Rounding rounding = Rounding::HalvesUp;
};
// Eight columns, the bottom slab's four before the top slab's four. This order fixes both the
// table's column order and the order of the result boxes.
const ForceColumn kSlabColumns[] = {
    {.heading = "底板结点弯矩", .symbol = "M{_B}   (kN.m)", .boxK = "Text11", .boxD = "Text10",
     .force = &SectionForces::MB, .shown = ByMagnitude},
    {.heading = "底板加腋起点弯矩", .symbol = "M{_1}   (kN.m)", .boxK = "Text12", .boxD = "Text21",
     .force = &SectionForces::M1},
    {.heading = "底板跨中弯矩", .symbol = "M{_o1}    (kN.m)", .boxK = "Text13", .boxD = "Text22",
     .force = &SectionForces::Mo1},
    {.heading = "底板轴向力", .symbol = "N{_BD}     (kN)", .boxK = "Text14", .boxD = "Text23",
     .force = &SectionForces::NBD, .shown = TableAxial, .rounding = Rounding::Magnitude},
    {.heading = "顶板结点弯矩", .symbol = "M{_A}   (kN.m)", .boxK = "Text15", .boxD = "Text24",
     .force = &SectionForces::MA, .shown = ByMagnitude},
    {.heading = "顶板加腋起点弯矩", .symbol = "M{_2}   (kN.m)", .boxK = "Text16", .boxD = "Text29",
     .force = &SectionForces::M2},
    {.heading = "顶板跨中弯矩", .symbol = "M{_o2}    (kN.m)", .boxK = "Text17", .boxD = "Text30",
     .force = &SectionForces::Mo2, .rounding = Rounding::Turned},
    {.heading = "顶板轴向力", .symbol = "N{_AC}     (kN)", .boxK = "Text18", .boxD = "Text31",
     .force = &SectionForces::NAC, .shown = TableAxial, .rounding = Rounding::Magnitude},
};
// Five wall columns: the two haunch moments, the largest span moment, then the axial forces at the
// bottom and at the top.
const ForceColumn kWallColumns[] = {
    {.heading = "侧墙上加腋起点弯矩", .symbol = "M{_3}   (kN.m)", .boxK = "Text19", .boxD = "Text32",
     .force = &SectionForces::M3},
    {.heading = "侧墙下加腋起点弯矩", .symbol = "M{_4}   (kN.m)", .boxK = "Text25", .boxD = "Text33",
     .force = &SectionForces::M4},
    {.heading = "侧墙跨间最大弯矩", .symbol = "M{_o3}    (kN.m)", .boxK = "Text26", .boxD = "Text34",
     .force = &SectionForces::Mo3},
    {.heading = "侧墙下轴向力", .symbol = "N{_BA}     (kN)", .boxK = "Text27", .boxD = "Text35",
     .force = &SectionForces::NBA, .shown = TableAxial, .rounding = Rounding::Magnitude},
    {.heading = "侧墙上轴向力", .symbol = "N{_AB}     (kN)", .boxK = "Text28", .boxD = "Text36",
     .force = &SectionForces::NAB, .shown = TableAxial, .rounding = Rounding::Magnitude},
};

// Each column yields two result boxes, the characteristic one and then the design one, so thirteen
// columns give 26 boxes. Each box reads its force from the computed values, passes it through the
// column's display function and rounds it to two digits by the column's rounding.
std::vector<suite::ResultBox<Module1>> ForceResults() {
  std::vector<suite::ResultBox<Module1>> boxes;
  auto add = [&boxes](const ForceColumn& c) {
    for (auto [box, set] : {std::pair{c.boxK, &Module1::forcesK}, std::pair{c.boxD, &Module1::forcesD}}) {
      // The member pointer and the display function are copied into the capture, so each box's
      // reader carries its own set, force and display.
      const auto force = c.force;
      const ShownForce shown = c.shown;
      boxes.push_back(
          {box, [set, force, shown](const Module1& m) { return shown(m, (m.*set).*force); }, 2, c.rounding});
    }
  };
  // Slab columns come before wall columns; ForceBoxes reports the boxes in this same order.
  for (const ForceColumn& c : kSlabColumns) add(c);
  for (const ForceColumn& c : kWallColumns) add(c);
  return boxes;
}

// Built once at static initialization. The compute returns the updated values themselves, and the
// result boxes read them.
const suite::ComputePress<Module1, Module1> kPress{.inputs = &kInputs,
                                                   .stem = kDataStem,
                                                   .guard = ReadyToCompute,
                                                   .compute =
                                                       [](Module1& m) {
                                                         // Compute stores loads, section forces and section
                                                         // designs into m. It also sets B to the strip width
                                                         // 100 and Es to 200000, so after a compute B no
                                                         // longer holds the width that was typed.
                                                         Compute(m);
                                                         return m;
                                                       },
                                                   .results = ForceResults()};

// A table of columns with the rows 标准值 and 设计值 under them.
suite::LinedTable* ForceTable(QWidget* parent, std::span<const ForceColumn> columns) {
  // Two heading rows, the quantity and its symbol, then the 标准值 and 设计值 rows. Each of those rows
  // lists the boxes in column order, so every cell sits under its heading.
  std::vector<suite::TableHeading> headings, symbols;
  suite::BoxRow k{{QStringLiteral("标准值")}, {}}, d{{QStringLiteral("设计值")}, {}};
  for (const ForceColumn& c : columns) {
    headings.push_back({QString::fromUtf8(c.heading)});
    symbols.push_back({QString::fromUtf8(c.symbol)});
    k.boxes.push_back(c.boxK);
    d.boxes.push_back(c.boxD);
  }
  return suite::MakeBoxTable(parent, {headings, symbols}, {k, d}, QString());
}

}  // namespace

const suite::BoxTable<Module1>& BasicDataInputs() { return kInputs; }

// The names of all 26 force boxes in kPress.results order: per column, characteristic then design.
std::vector<QString> ForceBoxes() {
  std::vector<QString> boxes;
  for (const auto& r : kPress.results) boxes.push_back(r.box);
  return boxes;
}

BasicDataForm::BasicDataForm() : suite::FormBase(QStringLiteral("内力计算成果")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  // The entries marked not in the grid, Text38 and Text9, are left out here and placed beside the
  // options below.
  body()->addWidget(suite::MakeInputGrid(this, kInputs, 10));

  auto* gradeRow = new QHBoxLayout;
  gradeRow->addWidget(
      suite::MakeOptionRow(this, QStringLiteral("混凝土强度等级"),
                           {{"Option1", "C15"}, {"Option2", "C20"}, {"Option3", "C25"}, {"Option4", "C30"}}));
  gradeRow->addSpacing(16);
  // K sits next to the grade options; the guard returns silently while K is 0.
  suite::MakeCaptionedBox(this, gradeRow, suite::BoxOf(kInputs, "Text9"), QStringLiteral("砼承载力安全系数 K"));
  gradeRow->addStretch();
  body()->addLayout(gradeRow);

  auto* loadRow = new QHBoxLayout;
  loadRow->addWidget(
      suite::MakeOptionFrame(this, "Frame1", {}, {{"Option6", " 有汽车荷载"}, {"Option5", " 无汽车荷载"}}));
  loadRow->addSpacing(16);
  suite::MakeCaptionedBox(this, loadRow, suite::BoxOf(kInputs, "Text38"), QStringLiteral("内水压力水头 H{_o}  (m)"));
  loadRow->addStretch();
  body()->addLayout(loadRow);
  body()->addWidget(suite::MakeLabel(
      this, QStringLiteral("说明：  内水压力水头为顶板底面以上的内水压力，无压涵洞其值填入 0 "), LabelStyle::Hint));

  body()->addWidget(suite::MakeButtonRow(this, {{"Command4", "查看结构尺寸符号示意图"},
                                                {"Command2", "显示计算成果"},
                                                {"Command3", "顶板钢筋混凝土结构计算"},
                                                {"Command1", "打印基本资料及计算成果"}}));
  // Called after the button row, so the result tables appear below the buttons.
  buildForceTables();

  // The handlers keep a reference to the program-wide values and not a copy, so a click changes
  // what the next compute reads.
  Module1& g = Globals();
  // The grade values change only on a click, and ReadyToCompute refuses to compute until a grade
  // is chosen.
  onGradeOptions({"Option1", "Option2", "Option3", "Option4"},
                 [&g](const suite::Grade& row) { suite::StoreGrade(g, row); });
  // VehicleFlag stays 0 until one of the two options is clicked. It is never written to a file, so
  // after a load it still needs a click before the compute runs.
  onClick("Option5", [&g] { g.VehicleFlag = suite::kNoVehicle; });
  onClick("Option6", [&g] { g.VehicleFlag = suite::kWithVehicle; });
  // Reads the boxes, checks the guard, computes and shows the 26 rounded forces.
  onClick("Command2", [this] { suite::Press(this, Globals(), kPress); });
  onClick("Command1", [this] { shell().print(this); });
  onClick("Command3", [this] { shell().show("Form3"); });
  onClick("Command4", [this] { shell().show("Form6"); });
}

void BasicDataForm::buildForceTables() {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("计 算 成 果 表"), LabelStyle::TableTitle));
  // The slab table is left-aligned on its own. The wall table shares a row with the
  // sign-convention notes.
  body()->addWidget(ForceTable(this, kSlabColumns), 0, Qt::AlignLeft);
  auto* wallRow = new QHBoxLayout;
  wallRow->addWidget(ForceTable(this, kWallColumns));
  // The note beside the wall table, a line for each of its parts (the runs
  // of blanks that part them in one text would wrap anywhere).
  wallRow->addWidget(suite::MakeNotes(
      this,
      {QStringLiteral("[说明]"), QStringLiteral("1. 加腋起点及垮间弯矩符号以使洞壁内侧受拉为正，外侧受拉为负；"),
       QStringLiteral("2.结点弯矩取绝对值，符号均为正；"), QStringLiteral("3. 轴向力以压力为正，拉力为负。")},
      {.style = LabelStyle::Hint}));
  wallRow->addStretch();
  body()->addLayout(wallRow);
}

// Loads the record for kDataStem into the globals through the same box table. VehicleFlag is not
// part of the record.
void BasicDataForm::load() { suite::LoadRecord(this, Globals(), kInputs, kDataStem); }

}  // namespace morrick
