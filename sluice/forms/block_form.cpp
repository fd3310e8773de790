#include "calc/messages.h"
#include "calc/record.h"
#include "ostrel_form_classes.h"
#include "ostrel_forms.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace ostrel {
namespace {

// Each table has a column per block; the tables hold seven (a count above
// is refused before any of them is used), the form shows nine as it always
// has.
constexpr int kColumns = 9;

// The three tables, top to bottom: title, caption of the number row and
// the control arrays of the number labels and the P and S boxes.
struct BlockGrid {
  ElementKind kind;
  const char* title;  // its label's name
  const char* titleText;
  const char* numberCaption;  // its label's name
  const char* numberText;
  const char *numbers, *P, *S;
};
const BlockGrid kTables[] = {
    {kSlab, "Label21", "闸底板分块自重力标准值基本资料表", "Label4", "作用力编号", "Label3", "Text5", "Text6"},
    {kWall, "Label14", "闸墙(单个)分块自重力及上部荷载标准值基本资料表", "Label8", "自重力编号", "Label1", "Text1",
     "Text2"},
    {kPier, "Label15", "", "Label11", "自重力编号", "Label2", "Text3", "Text4"},
};
const char* const kPierTitle = "闸墩(单个)分块自重力及上部荷载标准值基本资料表";

const char* KindName(ElementKind kind) { return kind == kPier ? "闸墩" : kind == kWall ? "闸墙" : "底板"; }

}  // namespace

BlockLoadForm::BlockLoadForm() : suite::FormBase(QStringLiteral("自重力及上部荷载基本资料输入")) {
  using suite::LabelStyle;
  for (const BlockGrid& t : kTables) {
    QLabel* title = suite::MakeLabel(this, QString::fromUtf8(t.titleText), LabelStyle::Notes, t.title);
    title->setFont(suite::Face(suite::face::Song, 12, true));
    title->setMinimumHeight(title->sizeHint().height() + 4);
    body()->addWidget(title, 0, Qt::AlignHCenter);
    auto* grid = new suite::LinedTable(this, 1);
    grid->label(0, 0, QString::fromUtf8(t.numberText))->setObjectName(t.numberCaption);
    grid->label(1, 0, QStringLiteral("作用力 P (kN)"));
    grid->label(2, 0, QStringLiteral("力臂   S (m)"));
    for (int i = 1; i <= kColumns; ++i) {
      grid->label(0, i, QStringLiteral(" "))->setObjectName(Member(t.numbers, i));
      grid->box(1, i, Member(t.P, i));
      grid->box(2, i, Member(t.S, i));
      const QString block = QStringLiteral("%1分块 %2").arg(QString::fromUtf8(KindName(t.kind))).arg(i);
      describeBox(Member(t.P, i), block + QStringLiteral(" 的作用力 P"));
      describeBox(Member(t.S, i), block + QStringLiteral(" 的力臂 S"));
    }
    body()->addWidget(grid, 0, Qt::AlignHCenter);
  }
  body()->addWidget(suite::MakeLabel(
      this, QStringLiteral("说明： 作用力的力臂 S 为作用力距底板中心的垂直距离，作用力在原点以右为正。"),
      LabelStyle::Hint, "Label5"));
  body()->addWidget(
      suite::MakeButtonRow(this, {{"Command4", "打印基本资料"}, {"Command3", "显示闸身稳定及底板作用荷载计算成果"}}));
  onClick("Command4", [this] { shell().print(this); });
  onClick("Command3", [this] { compute(); });
}

bool BlockLoadForm::countRows(int rows[]) {
  const ostrelmain& g = Globals();
  return shell().run(
             [&] {
               for (const BlockGrid& t : kTables) rows[t.kind] = BlockRows(g, t.kind);
             },
             this) == suite::Shell::Outcome::Done;
}

void BlockLoadForm::load() {
  ostrelmain& g = Globals();
  // A count the tables cannot hold leaves the form blank.
  int rows[kKinds] = {};
  if (!countRows(rows)) return;
  for (const BlockGrid& t : kTables)
    for (int i = 1; i <= rows[t.kind]; ++i) findChild<QLabel*>(Member(t.numbers, i))->setText(QString::number(i));
  if (rows[kPier] > 0) findChild<QLabel*>("Label15")->setText(QString::fromUtf8(kPierTitle));

  if (shell().projectFlag == 1.0f) return;
  ostrelmain read = g;
  try {
    ReadBlockLoadFile(suite::DataFileName(shell().projectName, kBlockStem), read);
  } catch (const suite::RecordError& e) {
    shell().message(QString::fromStdString(suite::msg::BadFile(e.what())), this);
    return;
  }
  g.BlockForce = read.BlockForce;
  g.BlockArm = read.BlockArm;
  for (const BlockGrid& t : kTables)
    for (int i = 1; i <= rows[t.kind]; ++i) {
      box(Member(t.P, i))->setText(QString::fromStdString(suite::NumToText(g.BlockForce[t.kind][i])));
      box(Member(t.S, i))->setText(QString::fromStdString(suite::NumToText(g.BlockArm[t.kind][i])));
    }
}

BlockBoxes BlockLoadForm::typed() const {
  BlockBoxes boxes;
  for (const BlockGrid& t : kTables) {
    BlockTexts& texts = t.kind == kPier ? boxes.pier : t.kind == kWall ? boxes.wall : boxes.slab;
    for (int i = 1; i <= kColumns; ++i) {
      texts.P.push_back(box(Member(t.P, i))->text().toStdString());
      texts.S.push_back(box(Member(t.S, i))->text().toStdString());
    }
  }
  return boxes;
}

// The blocks converted and summed, the block-load file written, then the
// stability: a bad box or a fault keeps nothing; the file, once written,
// keeps the typed blocks. Nothing of it before the basic data's compute
// has given current loads.
void BlockLoadForm::compute() {
  if (!shell().requireResults(this)) return;
  ostrelmain& g = Globals();
  ostrelmain work = g;
  // The counted blocks' boxes, each refused with a message naming it.
  int rows[kKinds] = {};
  if (!countRows(rows)) return;
  for (const BlockGrid& t : kTables)
    for (int i = 1; i <= rows[t.kind]; ++i)
      for (const char* array : {t.P, t.S})
        if (!suite::StrictToFloat(box(Member(array, i))->text().toStdString())) {
          reportBadBox(Member(array, i));
          return;
        }
  const BlockBoxes boxes = typed();
  if (shell().run([&] { StoreBlockLoads(work, boxes); }, this) != suite::Shell::Outcome::Done) return;
  try {
    WriteBlockLoadFile(suite::DataFileName(shell().projectName, kBlockStem), work);
  } catch (const suite::RecordError& e) {
    shell().message(QString::fromStdString(suite::msg::UnwritableFile(e.what())), this);
    return;
  }
  struct Done {};
  suite::ComputeAndShow<ostrelmain, Done>(
      this, g, work, {},
      [](ostrelmain& m) {
        SluiceStability(m);
        return Done{};
      },
      {},
      [this] { shell().showInstead(this, "ostrelform6"); });
}

}  // namespace ostrel
