#include <QHBoxLayout>
#include <QLabel>

#include "calc/grades.h"
#include "calc/lining_pages.h"
#include "calc/lining_results.h"
#include "core/record.h"
#include "page_table.h"
#include "pemdrak_form_classes.h"
#include "pemdrak_forms.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace pemdrak {
namespace {

// In conversion and record order: e (Text7) comes before k (Text6).
const suite::BoxTable<Module1> kInputs = {
    {.box = "Text1", .target = &Module1::B, .quantity = "洞身净宽 ", .symbol = "B (m)", .field = 0, .initial = "  "},
    {.box = "Text2", .target = &Module1::H, .quantity = "洞身净高", .symbol = "H (m)", .field = 1, .initial = "  "},
    {.box = "Text3", .target = &Module1::r, .quantity = "顶拱内半径 ", .symbol = "r′ (m)", .field = 2},
    {.box = "Text4", .target = &Module1::d, .quantity = "衬砌厚度", .symbol = "d (m)", .field = 3, .initial = "  "},
    {.box = "Text5", .target = &Module1::q, .quantity = "垂直均布围岩压力", .symbol = "q (kN/m²)",
     .field = 4, .initial = "  "},
    {.box = "Text7", .target = &Module1::e, .quantity = "水平均布围岩压力 ", .symbol = "e (kN/m²)", .field = 5},
    {.box = "Text6", .target = &Module1::k, .quantity = "围岩抗力系数", .symbol = "k (kN/m³)",
     .field = 6, .initial = " 0"},
    {.box = "Text8", .target = &Module1::mu, .quantity = "围岩与衬砌材料的摩擦系数", .field = 7, .initial = "0"},
};

// What a completed press hands on: nothing is shown on Form2 itself.
struct Computed {};

// The calculation of one press, on the press's copy of the values. It
// names the results file it leaves to the press to write: the pages read
// this file until the next calculation, whatever the project is called
// meanwhile.
Computed Calculate(Module1& m, const std::string& projectName) {
  PrepareInputs(m);
  StoreLiningCalculation(m, ComputeLining(m));
  m.resultsFile = suite::DataFileName(projectName, kResultsDataStem);
  // Every calculation starts a fresh series at case 1.
  m.CaseNo = 0;
  return {};
}

}  // namespace

const suite::BoxTable<Module1>& BasicDataInputs() { return kInputs; }

BasicDataForm::BasicDataForm() : suite::FormBase(QStringLiteral("基本资料表")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基本资料数据表"), LabelStyle::TableTitle,
                                     QStringLiteral("Label18")));
  body()->addWidget(suite::MakeInputGrid(this, kInputs, 4));

  auto* options = new QHBoxLayout;
  options->addWidget(suite::MakeLabel(this, QStringLiteral("混凝土强度等级"), LabelStyle::Plain, QStringLiteral("Label9")));
  options->addWidget(suite::MakeOptionRow(
      this, {}, {{"Option1", "C20"}, {"Option2", "C25"}, {"Option3", "C30"}, {"Option4", "C35"}}));
  options->addSpacing(24);
  options->addWidget(suite::MakeLabel(this, QStringLiteral("洞身衬砌材料"), LabelStyle::Plain, QStringLiteral("Label10")));
  options->addWidget(
      suite::MakeOptionFrame(this, "Frame1", {}, {{"Option5", "  素混凝土"}, {"Option6", "  钢筋混凝土"}}));
  options->addStretch();
  body()->addLayout(options);

  const std::pair<const char*, const char*> notes[] = {
      {"Label11", "【提示】 1. 考虑围岩抗力作用时，“水平均布围岩压力”填入 0 值；"},
      {"Label37", "         2. 不考虑围岩抗力作用时，“围岩抗力系数”及“围岩与衬砌材料的摩擦系数”填入0 值；"},
      {"Label38", "【说明】 1. 素混凝土的受拉承载力安全系数采用 K=2.0，受压承载力安全系数 K=1.3；"},
      {"Label12", "         2. 钢筋混凝土的承载力安全系数采用 K=1.2；"},
      {"Label19", "         3. 素混凝土的重度采用 24kN/m³，钢筋混凝土的重度采用 25kN/m³；"},
      {"Label28", "         4. 钢筋采用 HRB335级，受拉钢筋中心至截面近边距离采用 a=4cm 。"},
  };
  for (const auto& [name, text] : notes)
    body()->addWidget(
        suite::MakeLabel(this, QString::fromUtf8(text), LabelStyle::Hint, QString::fromUtf8(name)));

  body()->addWidget(suite::MakeButtonRow(
      this, {{"Command2", "显示计算成果"}, {"Command1", "打印基本资料"}, {"Command4", "查看尺寸符号图"}}));

  Module1& g = Globals();
  onGradeOptions({"Option1", "Option2", "Option3", "Option4"},
                 [&g](const suite::Grade& row) { suite::StoreGrade(g, row); });
  onClick("Option5", [&g] { g.UnitWeight = 24; });
  onClick("Option6", [&g] { g.UnitWeight = 25; });
  onClick("Command2", [this] { compute(); });
  onClick("Command1", [this] { shell().print(this); });
  onClick("Command4", [this] { shell().show("Form9"); });
}

void BasicDataForm::load() { suite::LoadRecord(this, Globals(), kInputs, kDataStem); }

// After a good calculation: no page of an earlier one stays beside the new
// series, whose first page opens (none for a material without pages).
void BasicDataForm::openFirstPage() {
  shell().closePagesOf(objectName());
  const Module1& g = Globals();
  if (const std::optional<PageId> first = FirstPage(g.UnitWeight, g.k))
    shell().show(QString::fromStdString(PageName(*first)));
}

void BasicDataForm::compute() {
  suite::Press(this, Globals(),
               suite::ComputePress<Module1, Computed>{
                   .inputs = &kInputs,
                   .stem = kDataStem,
                   .guard = ReadyToCompute,
                   .compute = [this](Module1& m) { return Calculate(m, shell().projectName); },
                   .results = {},
                   .then = [this](suite::FormBase*) { openFirstPage(); },
                   // Written once the calculation has run without fault: one
                   // that faults leaves the earlier file as it was.
                   .writeResults = [](const Module1& m) { WriteLiningResults(m.resultsFile, m.tables); },
               });
}

}  // namespace pemdrak
