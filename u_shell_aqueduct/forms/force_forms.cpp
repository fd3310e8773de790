#include <QHBoxLayout>
#include <QLabel>

#include "calc/tavolen_tables.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"
#include "tavolen_form_classes.h"
#include "tavolen_forms.h"

namespace tavolen {
namespace {

// What one force page shows.
struct Page {
  const char* caption;
  const char* title;    // Label1
  const char* heading;  // Label23
  int k;
  Level level;
  std::vector<QString> dots;  // middle-dot labels: the force table's, then the cross-bar table's two
  const char* next;           // the form Command2 shows
  const char* nextCaption;
  bool crossBar;  // Form3 shows the cross-bar results
};

// The unit "(kN  m)": the middle dot is a label of its own in the gap of
// two blanks, blank until the page loads.
QWidget* MomentUnit(QWidget* parent, const QString& dot) {
  auto* w = new QWidget(parent);
  auto* lay = new QHBoxLayout(w);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->addStretch();
  QLabel* kN = suite::MakeLabel(w, QStringLiteral("(kN"));
  lay->addWidget(kN);
  QLabel* middle = suite::MakeLabel(w, QString(), suite::LabelStyle::Plain, dot);
  middle->setAlignment(Qt::AlignCenter);
  middle->setFixedWidth(QFontMetrics(kN->font()).horizontalAdvance(QStringLiteral("  ")));
  lay->addWidget(middle);
  lay->addWidget(suite::MakeLabel(w, QStringLiteral("m)")));
  lay->addStretch();
  return w;
}

// A heading over its unit in one cell of a table.
QWidget* HeadingOverUnit(QWidget* parent, const QString& heading, QWidget* unit) {
  auto* w = new QWidget(parent);
  auto* lay = new QVBoxLayout(w);
  lay->setContentsMargins(6, 4, 6, 4);
  lay->setSpacing(0);
  lay->addStretch();
  QLabel* h = suite::MakeLabel(w, heading);
  h->setAlignment(Qt::AlignCenter);
  lay->addWidget(h);
  lay->addWidget(unit);
  lay->addStretch();
  return w;
}

void Place(suite::LinedTable* t, QWidget* w, int row, int col, int rowSpan = 1, int colSpan = 1) {
  static_cast<QGridLayout*>(t->layout())->addWidget(w, row, col, rowSpan, colSpan);
}

const char* kColumns[] = {"Y=0", " 0 度", "15 度", "30 度", "45 度", "60 度", "75 度", "90 度"};
const char* kRowCaptions[] = {nullptr,      "集中力作用", "槽顶弯矩作用", "自重作用",   "水压力作用",
                              "剪力作用",   "多余力作用", "弯 矩 总 和",  "集中力作用", "自重作用",
                              "水压力作用", "剪力作用",   "多余力作用",   "轴 力 总 和"};
// The box arrays that have a wall-top column.
bool HasTopColumn(int i) { return i == 2 || i == 7 || i == 8 || i == 13; }

suite::LinedTable* ForceTableOn(suite::FormBase* form, const QString& dot) {
  auto* t = new suite::LinedTable(form, 1);
  t->label(0, 0, QStringLiteral("内力种类"));
  t->label(0, 1, QStringLiteral("截    面"));
  for (int col = 0; col < 8; ++col) t->label(0, 2 + col, QString::fromUtf8(kColumns[col]));
  Place(t, HeadingOverUnit(t, QStringLiteral("弯    矩"), MomentUnit(t, dot)), 1, 0, 7);
  QLabel* kN = suite::MakeLabel(t, QStringLiteral("(kN)"));
  kN->setAlignment(Qt::AlignCenter);
  Place(t, HeadingOverUnit(t, QStringLiteral("轴    力"), kN), 8, 0, 6);
  for (int i = 1; i <= 13; ++i) {
    t->label(i, 1, QString::fromUtf8(kRowCaptions[i]));
    for (int col = HasTopColumn(i) ? 0 : 1; col < 8; ++col) t->box(i, 2 + col, suite::BoxName(i, col), "");
  }
  return t;
}

struct CrossBarColumn {
  const char* caption;
  const char* symbol;  // may be empty
  int dot;             // index of the page's dot label for "(kN  m)"; -1: the unit below
  const char* unit;
};
const CrossBarColumn kCrossBar[] = {
    {"杆端弯矩标准值", "", 1, nullptr},         {"杆端弯矩设计值", "", 2, nullptr},
    {"轴向力标准值", "", -1, "(kN)"},           {"轴向力设计值", "", -1, "(kN)"},
    {"受拉钢筋面积", "", -1, "(mm²)"},          {"截面边缘计算拉应力", "σ", -1, "(MPa)"},
    {"混凝土拉应力限制值", "[σ]", -1, "(MPa)"}, {"计算最大裂缝宽度", "ω", -1, "(mm)"},
};

suite::LinedTable* CrossBarTableOn(suite::FormBase* form, const std::vector<QString>& dots) {
  auto* t = new suite::LinedTable(form, 1);
  for (int c = 0; c < 8; ++c) {
    const CrossBarColumn& col = kCrossBar[c];
    const QString heading = QString::fromUtf8(col.caption);
    if (col.dot >= 0)
      Place(t, HeadingOverUnit(t, heading, MomentUnit(t, dots[col.dot])), 0, c);
    else if (*col.symbol)
      t->labels(0, c, {heading, QString::fromUtf8(col.symbol) + QLatin1Char(' ') + QString::fromUtf8(col.unit)});
    else
      t->labels(0, c, {heading, QString::fromUtf8(col.unit)});
    t->box(1, c, suite::BoxName(14 + c), "");
  }
  return t;
}

using suite::ResultBox;

std::vector<ResultBox<ForceTable>> ForceBoxes() {
  std::vector<ResultBox<ForceTable>> boxes;
  for (int i = 1; i <= 13; ++i)
    for (int col = HasTopColumn(i) ? 0 : 1; col < 8; ++col)
      boxes.push_back({suite::BoxName(i, col), [i, col](const ForceTable& t) { return ShownText(*t.cell[i][col]); }});
  return boxes;
}

std::vector<ResultBox<CrossBarTable>> CrossBarBoxes() {
  using C = CrossBarTable;
  std::vector<ResultBox<C>> boxes;
  int n = 14;
  for (Shown C::*v : {&C::endMomentK, &C::endMomentD, &C::axialK, &C::axialD, &C::As, &C::sigma, &C::limit, &C::w})
    boxes.push_back({suite::BoxName(n++), [v](const C& t) { return ShownText(t.*v); }});
  return boxes;
}

class ForceForm : public suite::FormBase {
 public:
  explicit ForceForm(const Page& page) : suite::FormBase(QString::fromUtf8(page.caption)), page_(page) {
    using suite::LabelStyle;
    // Title and table heading on one line, so that Form3's two tables fit
    // the screen with their notes and buttons.
    auto* head = new QHBoxLayout;
    head->addStretch();
    head->addWidget(suite::MakeLabel(this, QString::fromUtf8(page.title), LabelStyle::Title, "Label1"));
    head->addSpacing(24);
    head->addWidget(suite::MakeLabel(this, QString::fromUtf8(page.heading), LabelStyle::TableTitle, "Label23"), 0,
                    Qt::AlignBottom);
    head->addStretch();
    body()->addLayout(head);
    body()->addWidget(ForceTableOn(this, page.dots[0]));
    const QString forceNote = QStringLiteral("注：弯矩符号以使外侧受拉为正；轴力符号以压力为正。");
    QString lastNote = forceNote;
    if (page.crossBar) {
      body()->addWidget(suite::MakeLabel(this, forceNote));
      body()->addWidget(suite::MakeLabel(this, QStringLiteral("横杆内力及钢筋计算成果"), LabelStyle::TableTitle), 0,
                        Qt::AlignHCenter);
      body()->addWidget(CrossBarTableOn(this, page.dots));
      lastNote = QStringLiteral("注：弯矩符号以使上缘受拉为正；轴力符号以拉力为正。");
    }
    // The last note beside the buttons.
    auto* foot = new QHBoxLayout;
    foot->addWidget(suite::MakeLabel(this, lastNote));
    foot->addStretch();
    foot->addWidget(suite::MakeButtonRow(
        this, {{"Command1", "打印横向内力计算成果"}, {"Command2", QString::fromUtf8(page.nextCaption)}}));
    body()->addLayout(foot);
    onClick("Command1", [this] { shell().print(this); });
    onClick("Command2", [this] { shell().show(QString::fromUtf8(page_.next)); });
  }

  // Shows what the analysis left, where it is current; computes nothing.
  void load() override {
    for (const QString& dot : page_.dots)
      if (auto* l = findChild<QLabel*>(dot)) l->setText(QStringLiteral("·"));
    if (!shell().resultsCurrent(this)) return;
    const Module1& g = Globals();
    suite::ShowResults(this, ForceBoxes(), ForceTableOf(g, page_.k, page_.level));
    if (page_.crossBar) suite::ShowResults(this, CrossBarBoxes(), CrossBarTableOf(g));
  }

 private:
  Page page_;
};

const char* kNextPage = "继续显示横向内力计算成果";

}  // namespace

suite::FormBase* MakeForm3() {
  return new ForceForm({"横向内力标准值计算成果（校核水深）",
                        "槽身横向内力计算成果（校核水深）",
                        "各截面弯矩及轴力标准值计算成果表",
                        kCheckDepth,
                        Level::Characteristic,
                        {"Label90", "Label57", "Label34"},
                        "Form6",
                        kNextPage,
                        true});
}
suite::FormBase* MakeForm6() {
  return new ForceForm({"横向内力设计值计算成果（校核水深）",
                        "槽身横向内力计算成果（校核水深）",
                        "各截面弯矩及轴力设计值计算成果表",
                        kCheckDepth,
                        Level::Design,
                        {"Label17"},
                        "Form7",
                        kNextPage,
                        false});
}
suite::FormBase* MakeForm7() {
  return new ForceForm({"横向内力标准值计算成果（设计水深）",
                        "槽身横向内力计算成果（设计水深）",
                        "各截面弯矩及轴力标准值计算成果表",
                        kDesignDepth,
                        Level::Characteristic,
                        {"Label17"},
                        "Form8",
                        kNextPage,
                        false});
}
suite::FormBase* MakeForm8() {
  return new ForceForm({"横向内力设计值计算成果（设计水深）",
                        "槽身横向内力计算成果（设计水深）",
                        "各截面弯矩及轴力设计值计算成果表",
                        kDesignDepth,
                        Level::Design,
                        {"Label17"},
                        "Form9",
                        "显示横向钢筋混凝土计算成果",
                        false});
}

}  // namespace tavolen
