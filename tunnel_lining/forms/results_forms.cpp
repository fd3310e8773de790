#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <array>
#include <iterator>
#include <optional>

#include "calc/lining_pages.h"
#include "calc/lining_results.h"
#include "page_table.h"
#include "pemdrak_form_classes.h"
#include "pemdrak_forms.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace pemdrak {
namespace {

using suite::LabelStyle;

QString Q(const char* s) { return QString::fromUtf8(s); }

// The column heading of a load row, in its lines; the case-4 page of the
// plain lining holds three of them broken otherwise.
QString ColumnHeading(int t, bool form10) {
  switch (t) {
    case 0: return Q(form10 ? "X1 及 X2\n作    用" : "X1 及 X2\n作  用");
    case 1: return Q("垂直均布围岩压力作用");
    case 2: return Q(form10 ? "衬砌自\n重作用" : "衬砌自重作用");
    case 3: return Q("水平均布围岩压力作用");
    case 5: return Q(form10 ? "洞内满\n水作用" : "洞内满水作用");
    case 6: return Q("弹性抗力作用");
    case 7: return Q("摩擦力\n作  用");
    default: return Q("各种荷载作用总和");
  }
}

// The heading of the sections' column.
const char* const kSectionHeading = "截 面\n编 号";

// The sections' rows of the tables, the crown's (section 0) first. In a
// table of a load row per column a section's row is a row array of its
// own, one box per column, indexed by its load row; in the stress pages'
// design table the columns are the row arrays, indexed by the section.
struct SectionRow {
  int section;
  const char* loadBoxes;
};
constexpr SectionRow kSectionRows[] = {{0, "Text1"}, {1, "Text2"}, {2, "Text3"}, {3, "Text4"},
                                       {4, "Text5"}, {5, "Text6"}, {6, "Text7"}, {7, "Text8"},
                                       {8, "Text9"}, {9, "Text10"}, {10, "Text15"}};
static_assert(std::size(kSectionRows) == kSections);

// The moment pages' redundants, on one line after its caption: each box
// after its symbol and before its unit, X1's a moment's, X2's a force's.
struct Redundant {
  const char* symbol;
  const char* box;
  double PageValues::*value;
  bool moment;
};
const Redundant kRedundants[] = {{"X1=", "Text11", &PageValues::X1, true}, {"X2=", "Text12", &PageValues::X2, false}};

// The columns of the stress pages' design table after the sections': a row
// array each, a box per section.
struct DesignColumn {
  const char* boxes;
  std::array<double, kSections> PageValues::*values;
};
const DesignColumn kDesignColumns[] = {{"Text16", &PageValues::designM},
                                       {"Text17", &PageValues::designN},
                                       {"Text18", &PageValues::innerStress},
                                       {"Text20", &PageValues::outerStress}};

// The stress pages' allowables under their design table, one under the
// other: the caption, the box and its unit (the one caption ends in a
// narrow colon, the other in a wide one).
struct Allowable {
  const char* caption;
  const char* box;
  float PageValues::*value;
  const char* unit;
};
const Allowable kAllowables[] = {{"衬砌截面拉应力允许值:", "Text19", &PageValues::AllowTensStress, "kN/m²；"},
                                 {"衬砌截面压应力允许值：", "Text21", &PageValues::AllowCompStress, "kN/m²"}};

// The rows of a table of a load row per column and a section per row.
std::vector<suite::BoxRow> LoadRows(std::span<const int> columns) {
  std::vector<suite::BoxRow> rows;
  for (const SectionRow& s : kSectionRows) {
    suite::BoxRow row{{QString::number(s.section)}, {}};
    for (int t : columns) row.boxes.push_back(suite::ArrayMember(Q(s.loadBoxes), t));
    rows.push_back(row);
  }
  return rows;
}

// The results file of the last calculation; one that is missing, short or
// damaged is reported, naming it, and gives none.
std::optional<LiningTables> ReadShownResults(suite::FormBase* from) {
  std::optional<LiningTables> file;
  from->shell().readFile([&] { file = ReadLiningResults(Globals().resultsFile); }, from);
  return file;
}

}  // namespace

std::vector<suite::ResultBox<PageValues>> PageRows(const PageLayout& page) {
  std::vector<suite::ResultBox<PageValues>> rows;
  for (const CaseBox& b : CaseBoxesOf(page))
    rows.push_back({Q(b.box), [b](const PageValues& v) { return b.shown(v.CaseNo); }, suite::kAsStored});
  if (page.kind == PageKind::Moment) {
    for (const Redundant& r : kRedundants)
      rows.push_back({Q(r.box), [x = r.value](const PageValues& v) { return v.*x; }, 2});
    if (page.resistanceBox)
      rows.push_back({Q(page.resistanceBox), [](const PageValues& v) { return v.resistance; }, 2});
  }
  for (const SectionRow& s : kSectionRows)
    for (int t : page.columns)
      rows.push_back({suite::ArrayMember(Q(s.loadBoxes), t),
                      [j = s.section, t](const PageValues& v) { return v.table[j][t]; }, 2});
  if (page.kind == PageKind::Stress) {
    for (const SectionRow& s : kSectionRows)
      for (const DesignColumn& c : kDesignColumns)
        rows.push_back({suite::ArrayMember(Q(c.boxes), s.section),
                        [j = s.section, x = c.values](const PageValues& v) { return (v.*x)[j]; }, 2});
    for (const Allowable& a : kAllowables)
      rows.push_back({Q(a.box), [x = a.value](const PageValues& v) { return v.*x; }, 2});
  }
  return rows;
}

std::vector<QString> PageBoxes(PageId id) {
  const PageLayout& page = FindPage(id);
  std::vector<QString> boxes;
  if (page.kind == PageKind::SectionResults)
    for (const auto& r : SectionRows(page)) boxes.push_back(r.box);
  else
    for (const auto& r : PageRows(page)) boxes.push_back(r.box);
  return boxes;
}

ResultsPage::ResultsPage(const PageLayout& pageLayout)
    : suite::FormBase(Q(pageLayout.caption)), pageLayout_(pageLayout), results_(PageRows(pageLayout)) {
  if (pageLayout.kind == PageKind::Moment)
    buildMoments();
  else if (pageLayout.kind == PageKind::Axial)
    buildAxial();
  else
    buildStresses();
}

void ResultsPage::buildMoments() {
  QLabel* heading = suite::MakeLabel(this, Q("第 \u2007 种情况计算成果"), LabelStyle::Title);
  heading->setFont(suite::Face(suite::face::Li, 15));
  heading->setMinimumWidth(240);
  body()->addWidget(heading, 0, Qt::AlignHCenter);
  heading_ = heading;

  // The redundants and the resistance show their values from the left, on
  // the ground of the page's boxes.
  auto leftBox = [this](const QString& name) {
    QLineEdit* b = suite::MakeBox(this, name);
    b->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (pageLayout_.boxesOnGround) suite::SetBoxGround(b, suite::colour::Form);
    return b;
  };
  auto* line = new QHBoxLayout;
  QLabel* unknowns = suite::MakeLabel(this, Q("多余未知力："));
  unknowns->setFont(suite::Face(suite::face::Li, 12));
  line->addWidget(unknowns);
  for (const Redundant& r : kRedundants) {
    line->addWidget(suite::MakeLabel(this, Q(r.symbol)));
    line->addWidget(leftBox(Q(r.box)));
    if (r.moment) {
      QWidget* kNm = suite::MakeMomentUnit(this, "Label41", {}, Q(" ；"));
      kNm->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
      line->addWidget(kNm);
    } else {
      line->addWidget(suite::MakeLabel(this, Q("kN ；")));
    }
  }
  if (pageLayout_.resistanceBox) {
    QLabel* most = suite::MakeLabel(this, Q("最大弹性力："));
    most->setFont(suite::Face(suite::face::Li, 12));
    line->addSpacing(16);
    line->addWidget(most);
    line->addWidget(leftBox(Q(pageLayout_.resistanceBox)));
    line->addWidget(suite::MakeLabel(this, Q("kN/m²")));
  }
  line->addStretch();
  body()->addLayout(line);

  title_ = suite::MakeLabel(this, Q("第  种情况弯矩标准值计算成果表"), LabelStyle::ResultsTitle);
  body()->addWidget(suite::MakeTitleWithUnit(this, title_, {Q("单位："), "Label40"}));
  body()->addWidget(loadTable(false), 0, Qt::AlignHCenter);
  if (pageLayout_.id == PageId::Form5)
    body()->addWidget(suite::MakeLabel(this, Q("说明：  弯矩符号以使衬砌内沿受拉为正，外沿受拉为负。"), LabelStyle::Hint));
  body()->addWidget(buildButtons(), 0, Qt::AlignHCenter);
  layCaseBoxes();
}

void ResultsPage::buildAxial() {
  title_ = suite::MakeLabel(this, Q("第  种情况轴向力标准值计算成果表"), LabelStyle::ResultsTitle);
  body()->addWidget(suite::MakeTitleWithUnit(this, title_, {Q("单位：kN")}));
  body()->addWidget(loadTable(false), 0, Qt::AlignHCenter);
  body()->addWidget(
      suite::MakeNotes(this,
                       {Q("截面划分说明: 半衬砌截面划分为 10 个截面。"),
                        Q("              圆拱段截面按 15 度倾角划分，截面 0 为拱顶截面，截面 6 为拱脚截面；"),
                        Q("              直墙段截面按 4 等分划分，截面 10 为墙底截面。"),
                        Q("轴向符号说明: 轴向力以压力为正，拉力为负。")},
                       {.style = LabelStyle::Hint}));
  body()->addWidget(buildButtons(), 0, Qt::AlignHCenter);
  layCaseBoxes();
}

// The axial-force table across the top; under it the design table at the
// left with the allowables below it, and at its right the notes with the
// buttons under them. The tables are dense, so that the page fits a
// laptop's screen.
void ResultsPage::buildStresses() {
  const bool form10 = pageLayout_.id == PageId::Form10;
  title_ = suite::MakeLabel(this, Q(form10 ? "第 4 种情况轴向力标准值计算成果表" : "第  种情况轴向力标准值计算成果表"),
                            LabelStyle::ResultsTitle);
  auto* upper = new QVBoxLayout;
  upper->setSpacing(0);
  upper->addWidget(suite::MakeTitleWithUnit(this, title_, {Q("单位：kN")}));
  upper->addWidget(loadTable(true));
  body()->addLayout(upper);

  auto* design = new QVBoxLayout;
  design->setSpacing(0);
  title2_ = suite::MakeLabel(this, Q(form10 ? "第4种情况衬砌边沿应力计算成果表" : "第  种情况衬砌边沿应力计算成果表"),
                             LabelStyle::ResultsTitle);
  design->addWidget(title2_);
  auto* t = new suite::LinedTable(this, 2);
  t->setDense(true);
  t->label(0, 0, Q(kSectionHeading), {.rows = 2});
  t->headingOver(0, 1, Q("弯矩设计值 "), suite::MakeMomentUnit(this, "Label56", Q("("), Q("）")), {.rows = 2});
  t->headingOver(0, 2, Q("轴向力设计值"), Q("(kN)"), {.rows = 2});
  t->label(0, 3, Q("截面应力(kN/m²)"), {.cols = 2});
  t->label(1, 3, Q("内   缘"));
  t->label(1, 4, Q("外  缘"));
  for (const SectionRow& s : kSectionRows) {
    const int row = s.section + 2;
    t->label(row, 0, QString::number(s.section));
    int column = 1;
    for (const DesignColumn& c : kDesignColumns) {
      QLineEdit* b = t->box(row, column++, suite::ArrayMember(Q(c.boxes), s.section));
      if (form10) b->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
  }
  lineTable(t);
  design->addWidget(t);
  design->addSpacing(6);
  // The allowables' boxes and units in one column whatever the width of
  // their captions.
  auto* allowables = new QGridLayout;
  int row = 0;
  for (const Allowable& a : kAllowables) {
    allowables->addWidget(suite::MakeLabel(this, Q(a.caption)), row, 0);
    allowables->addWidget(suite::MakeBox(this, Q(a.box)), row, 1);
    allowables->addWidget(suite::MakeLabel(this, Q(a.unit)), row, 2);
    ++row;
  }
  allowables->setColumnStretch(3, 1);
  design->addLayout(allowables);
  design->addStretch();

  auto* right = new QVBoxLayout;
  right->setSpacing(0);
  const QFont li12 = suite::Face(suite::face::Li, 12);
  right->addWidget(
      suite::MakeNotes(this,
                       {Q("[截面划分说明]  "), Q("半衬砌截面划分为10个截面。"),
                        Q("圆拱段各截面按15度倾角均分；          "), Q("截面0为拱顶截面；"), Q("截面6为拱脚截面；"),
                        Q("直墙段各截面按4等分划分；"), Q("墙顶截面即拱脚截面6; "), Q("截面10为墙底截面。")},
                       {.style = LabelStyle::Hint, .face = li12}));
  right->addWidget(suite::MakeNotes(this,
                                    {Q("[内力及应力符号说明]"), Q("弯矩以使衬砌内缘受拉为正，外缘受拉为负；"),
                                     Q("轴向力及边缘应力以压力位正，拉力为负。")},
                                    {.face = li12}));
  right->addStretch();
  right->addWidget(buildButtons(), 0, Qt::AlignRight);

  auto* lower = new QHBoxLayout;
  lower->addLayout(design);
  lower->addSpacing(12);
  lower->addLayout(right);
  lower->addStretch();
  body()->addLayout(lower);
  layCaseBoxes();
}

// A thick rule sets off the loads after the water (the rock's resistance and
// friction, or the total).
suite::LinedTable* ResultsPage::loadTable(bool dense) {
  const bool form10 = pageLayout_.id == PageId::Form10;
  std::vector<suite::TableHeading> headings;
  for (int t : pageLayout_.columns) headings.push_back({ColumnHeading(t, form10)});
  suite::LinedTable* table = suite::MakeBoxTable(this, {headings}, LoadRows(pageLayout_.columns), QStringLiteral(" "),
                                                 Q(kSectionHeading), dense);
  for (size_t c = 0; c < pageLayout_.columns.size(); ++c)
    if (pageLayout_.columns[c] > 5 && (c == 0 || pageLayout_.columns[c - 1] <= 5))
      table->setThickRuleBefore(static_cast<int>(c) + 1);
  // The case-4 page shows its values from the left.
  if (form10)
    for (const suite::BoxRow& row : LoadRows(pageLayout_.columns))
      for (const QString& b : row.boxes) box(b)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lineTable(table);
  return table;
}

// Most pages' tables rule their headings off thin, as their other inner
// rules: only the frame (and a rule that sets off columns) is thick. Their
// boxes stand on the page's ground where the page says so.
void ResultsPage::lineTable(suite::LinedTable* table) const {
  table->setThickHeaderRule(pageLayout_.thickHeaderRule);
  if (pageLayout_.boxesOnGround) table->setBoxGround(suite::colour::Form);
}

QWidget* ResultsPage::buildButtons() {
  // The print button above, the others in a row under it.
  auto* w = new QWidget(this);
  auto* grid = new QVBoxLayout(w);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(6);
  auto* others = new QHBoxLayout;
  const double points = pageLayout_.kind == PageKind::Moment ? 14.25 : 13;
  for (const ChainButton& b : ButtonsOf(pageLayout_.id)) {
    QPushButton* button =
        suite::MakeButton(w, Q(b.button), Q(b.caption), suite::Face(suite::face::Li, b.points > 0 ? b.points : points));
    buttons_.emplace_back(button, b.caseBox);
    onClick(Q(b.button), [this, b] { follow(b); });
    if (b.action == Action::Print)
      grid->addWidget(button, 0, Qt::AlignHCenter);
    else
      others->addWidget(button);
  }
  grid->addLayout(others);
  return w;
}

void ResultsPage::layCaseBoxes() {
  // The case boxes over their captions, in the order the captions were
  // made; the heading's box on a lighter yellow than the heading. The
  // stress pages grey their buttons' boxes darker.
  suite::LayBoxOver(heading_, pageLayout_.heading.over(), suite::colour::TableTitle);
  suite::LayBoxOver(title_, pageLayout_.title.over(), suite::colour::ResultsTitle);
  suite::LayBoxOver(title2_, pageLayout_.title2.over(), suite::colour::ResultsTitle);
  const QColor ground =
      pageLayout_.kind == PageKind::Stress ? suite::colour::ButtonFaceDark : suite::colour::ButtonFace;
  for (const auto& [button, box] : buttons_) suite::LayBoxOver(button, box.over(), ground);
}

void ResultsPage::load() {
  for (const char* name : pageLayout_.dotLabels)
    suite::ShowMomentDot(this, Q(name));
  Module1& g = Globals();
  // Without current results the page opens empty and changes nothing.
  if (!shell().resultsCurrent(this)) {
    suite::EmptyResults(this, results_);
    return;
  }
  const std::optional<LiningTables> file = ReadShownResults(this);
  // The file cannot be read: the message, and the page is not shown; the
  // page that leads to it stays.
  if (!file) {
    shell().refuseShow(this);
    return;
  }
  // A load that faults (a value of the file too large to show) keeps
  // nothing, the case count included, and the page is not shown either;
  // the message names the file, whose damage it is.
  suite::ComputeAndShow<Module1, PageValues>(
      this, g,
      {.compute = [&](Module1& m) { return LoadPage(pageLayout_.kind, pageLayout_.fixedCase, m, *file); },
       .results = results_,
       .fromFile = g.resultsFile});
}

void ResultsPage::follow(const ChainButton& b) {
  if (b.action == Action::Print) {
    shell().print(this);
  } else if (b.action == Action::End) {
    shell().end();
  } else {
    const PageId next = NextPage(b, Globals().CaseNo);
    shell().showInstead(this, QString::fromStdString(next == PageId::Notes ? "Form1" : PageName(next)));
  }
}

}  // namespace pemdrak
