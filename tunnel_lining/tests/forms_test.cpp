// The tunnel lining forms driven in-process: every input box and every bar
// box refuses bad text with a message naming it and changes nothing; a
// calculation or a crack check that faults keeps none of its results; the
// results pages never end the program, also when the notes form and the
// basic-data form are gone; a results file that cannot be read, or a page's
// load that faults, is reported and the page not shown, the page before it
// staying as it was; after a faulted calculation the pages show nothing and
// the crack check asks for a calculation; a case without a negative moment
// shows no second
// section; the crack check's worked examples through the real page, and the
// heading of its sections as each page writes it.
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/grades.h"
#include "calc/lining_pages.h"
#include "core/messages.h"
#include "core/record.h"
#include "forms/pemdrak_form_classes.h"
#include "forms/pemdrak_forms.h"
#include "shell/look.h"
#include "testing/form_harness.h"
#include "worked_cases.h"

namespace {

using pemdrak::Globals;
using pemdrak::Module1;
using pemdrak::PageId;
using pemdrak::PageKind;
using suite::testing::Entry;
using suite::testing::FaultCase;

// Worked case 1: B 5, H 5.5, r' 2.5, d 0.5 m, q 96, e 32 kN/m2, k 0, mu 0.
const std::vector<Entry> kW1 = {{"Text1", "5"},  {"Text2", "5.5"}, {"Text3", "2.5"}, {"Text4", "0.5"},
                                {"Text5", "96"}, {"Text7", "32"},  {"Text6", "0"},   {"Text8", "0"}};

// The boxes the crack check fills in the crown's row and in the outer
// edge's: Mk, Nk, sigma_sk, sigma, [sigma], w.
const std::vector<QString> kCrownCrackBoxes = {"Text4", "Text21", "Text13", "Text14", "Text15", "Text22"};
const std::vector<QString> kOuterCrackBoxes = {"Text18", "Text26", "Text9", "Text10", "Text11", "Text12"};
// Both rows' boxes, the crown's first.
const std::vector<QString> kCrackResults = [] {
  std::vector<QString> boxes = kCrownCrackBoxes;
  boxes.insert(boxes.end(), kOuterCrackBoxes.begin(), kOuterCrackBoxes.end());
  return boxes;
}();
const std::vector<QString> kBarBoxes = {"Text2", "Text3", "Text16", "Text17"};

// What a calculation keeps program-wide.
auto Kept(const Module1& m) {
  return std::tuple(m.B, m.H, m.r, m.d, m.q, m.e, m.k, m.mu, m.CaseNo, m.AllowTensStress, m.AllowCompStress,
                    m.tables.X1, m.tables.MomentTable, m.CrownM, m.NegM);
}
auto Cracks(const Module1& m) { return std::tuple(m.BarArea, m.EdgeTensileStress, m.SteelStress, m.CrackWidth); }

class PemdrakForms : public suite::testing::FormTest {
 protected:
  PemdrakForms() : FormTest(pemdrak::kProgram, [] { Globals() = Module1{}; }) {}

  // Form2 with worked case 1 and C25, computed with the given material.
  suite::FormBase* ComputeW1(const char* material = "Option6") {
    suite::FormBase* f = Show("Form2");
    Fill(f, kW1);
    Click(f, "Option2");
    Click(f, material);
    Click(f, "Command2");
    EXPECT_FALSE(TakeMessage());
    return f;
  }
  // Follows a page button; the page it leads to.
  suite::FormBase* Follow(const QString& page, const QString& button, const QString& next) {
    Click(Open(page), button);
    suite::FormBase* f = Open(next);
    EXPECT_NE(f, nullptr) << next.toStdString();
    return f;
  }
  // The section results page of worked case 1, case 1.
  suite::FormBase* Form7() {
    ComputeW1();
    Follow("Form5", "Command1", "Form6");
    return Follow("Form6", "Command1", "Form7");
  }
  // Line `no` (from 1) of the results file replaced.
  void ReplaceLine(int no, const QByteArray& text) {
    QList<QByteArray> lines = ReadFile("pemdrak.dat2").split('\n');
    ASSERT_GT(lines.size(), no);
    lines[no - 1] = text + "\r";
    WriteFile("pemdrak.dat2", lines.join('\n'));
  }
  // The results file with every field after its first line a number too
  // large to round (a valid number, so only the rounding for a box faults).
  static QByteArray Overflowing(const QByteArray& file) {
    QList<QByteArray> lines = file.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
      if (lines[i].isEmpty()) continue;  // after the last line end
      QList<QByteArray> fields = lines[i].split(',');
      for (QByteArray& field : fields) field = "1.7e308";
      lines[i] = fields.join(',') + "\r";
    }
    return lines.join('\n');
  }
  // The text of every box of the form, by name.
  static std::map<QString, QString> AllTexts(suite::FormBase* f) {
    std::map<QString, QString> texts;
    for (const QLineEdit* b : f->findChildren<QLineEdit*>()) texts[b->objectName()] = b->text();
    return texts;
  }
  // Every box the page's load fills shows nothing.
  void ExpectEmpty(suite::FormBase* f, PageId page) {
    ASSERT_NE(f, nullptr);
    for (const QString& box : pemdrak::PageBoxes(page))
      EXPECT_EQ(Text(f, box), "") << pemdrak::PageName(page) << " " << box.toStdString();
  }
};

// Every page, filled by a worked case, fits a laptop's screen less its
// taskbar and title bar (1366 x 700 with the window's frame) at its natural
// size, and stands as its layout gives it: the print button above the
// others; on the stress pages the axial forces on top, the design table
// under them with the notes at its right and the buttons under the notes;
// on the section results pages the crack check under the notes, print at
// the bottom left and the last button at the bottom right.
TEST_F(PemdrakForms, EveryPageFitsALaptopAsItsLayoutGivesIt) {
  const std::vector<Entry> kW2 = {{"Text1", "4"},  {"Text2", "4.5"}, {"Text3", "2"},       {"Text4", "0.4"},
                                  {"Text5", "80"}, {"Text7", "0"},   {"Text6", "1000000"}, {"Text8", "0.4"}};
  std::set<std::string> seen;
  for (const std::vector<Entry>* inputs : {&kW1, &kW2})
    for (const char* material : {"Option5", "Option6"}) {
      suite::FormBase* form2 = Open("Form2") ? Open("Form2") : Show("Form2");
      Fill(form2, *inputs);
      Click(form2, "Option3");
      Click(form2, material);
      Click(form2, "Command2");
      ASSERT_FALSE(TakeMessage());
      std::optional<PageId> id = pemdrak::FirstPage(Globals().UnitWeight, Globals().k);
      while (id) {
        const std::string name = pemdrak::PageName(*id);
        suite::FormBase* f = Open(QString::fromStdString(name));
        ASSERT_NE(f, nullptr) << name;
        std::optional<PageId> next;
        QString onward;  // the button that leads on
        std::vector<QWidget*> others;
        QWidget* print = nullptr;
        for (const pemdrak::ChainButton& b : pemdrak::ButtonsOf(*id)) {
          QWidget* button = f->button(b.button);
          (b.action == pemdrak::Action::Print ? print : others.emplace_back()) = button;
          if ((b.action == pemdrak::Action::Next || b.action == pemdrak::Action::Branch) && b.target != PageId::Notes)
            next = pemdrak::NextPage(b, Globals().CaseNo), onward = QString::fromUtf8(b.button);
        }
        if (seen.insert(name).second) {
          const QSize natural = f->page()->sizeHint();
          EXPECT_LE(natural.width(), 1366 - 8) << name;
          EXPECT_LE(natural.height(), 700 - 28) << name;
          auto at = [f](const QWidget* w) { return QRect(w->mapTo(f->page(), QPoint(0, 0)), w->size()); };
          auto label = [f](const char* text) {
            for (QLabel* l : f->findChildren<QLabel*>())
              if (l->text() == QString::fromUtf8(text)) return l;
            return static_cast<QLabel*>(nullptr);
          };
          ASSERT_NE(print, nullptr) << name;
          const pemdrak::PageLayout& page = pemdrak::FindPage(*id);
          const pemdrak::PageKind kind = page.kind;
          if (kind != PageKind::SectionResults) {
            for (QWidget* b : others) EXPECT_GE(at(b).top(), at(print).bottom()) << name << " print above";
            // The tables rule their headings off thin, as their inner
            // rules, one dark pixel above the first row's box cells, or as
            // thick as the frame, two, where the page keeps the shared look.
            // Their boxes are white, or on the form's light cyan where the
            // page sets them on it.
            std::vector<const char*> firsts = {"Text1(0)"};
            if (kind == PageKind::Stress) firsts.push_back("Text16(0)");
            for (const char* first : firsts) {
              QWidget* cell = f->box(QString::fromUtf8(first))->parentWidget();
              const QImage image = cell->parentWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
              int rule = 0;
              for (int y = cell->geometry().top(); y >= 0 && qGray(image.pixel(cell->geometry().left() + 3, y)) < 80; --y)
                ++rule;
              EXPECT_EQ(rule, page.thickHeaderRule ? 2 : 1) << name << " " << first;
            }
            for (const QString& box : pemdrak::PageBoxes(*id)) {
              if (box == "Text19" || box == "Text21" || !box.contains(QLatin1Char('('))) continue;
              EXPECT_EQ(f->box(box)->palette().color(QPalette::Base),
                        page.boxesOnGround ? suite::colour::Form : QColor(Qt::white))
                  << name << " " << box.toStdString();
            }
          }
          if (kind == PageKind::Stress) {
            auto table = [&](const char* box) { return at(f->box(QString::fromUtf8(box))->parentWidget()->parentWidget()); };
            const QRect axial = table("Text1(0)"), design = table("Text16(0)");
            QLabel* notes = label("[截面划分说明]  ");
            ASSERT_NE(notes, nullptr) << name;
            EXPECT_GT(design.top(), axial.bottom()) << name;
            EXPECT_GT(at(notes).left(), design.right()) << name;
            EXPECT_LT(at(notes).top(), design.center().y()) << name;
            for (QWidget* b : others) EXPECT_GT(at(b).left(), design.right()) << name;
            EXPECT_GT(at(print).top(), at(notes).bottom()) << name;
            EXPECT_EQ(notes->font().family(), suite::face::Li) << name;
            EXPECT_EQ(notes->font().pointSizeF(), 12.0) << name;
            // The two allowables' boxes, and their units, in one column.
            QLineEdit* tension = f->box("Text19");
            QLineEdit* compression = f->box("Text21");
            EXPECT_EQ(at(tension).left(), at(compression).left()) << name;
            EXPECT_EQ(at(tension).right(), at(compression).right()) << name;
            EXPECT_EQ(at(label("kN/m²；")).left(), at(label("kN/m²")).left()) << name;
          }
          if (kind == PageKind::SectionResults) {
            QLabel* notes = label("      2. 按抗裂控制时，要求截面边缘计算拉应力值小于混凝土拉应力限制值。");
            ASSERT_NE(notes, nullptr) << name;
            QWidget* crack = f->button("Command2");
            QWidget* last = others.back();
            EXPECT_GT(at(crack).top(), at(notes).bottom()) << name;
            EXPECT_GT(at(print).top(), at(crack).bottom()) << name;
            EXPECT_EQ(at(last).top(), at(print).top()) << name;
            EXPECT_LT(at(print).left(), f->page()->width() / 4) << name;
            EXPECT_GT(at(last).right(), f->page()->width() * 3 / 4) << name;
            for (QWidget* b : {print, crack, last}) {
              EXPECT_EQ(b->font().family(), suite::face::Li) << name;
              EXPECT_EQ(b->font().pointSizeF(), 12.0) << name;
            }
          }
        }
        if (!next) break;
        Click(f, onward);
        ASSERT_FALSE(TakeMessage()) << name;
        id = next;
      }
    }
  EXPECT_EQ(seen.size(), pemdrak::Pages().size());
}

TEST(LiningRecord, TheBoxTableWritesAndReadsTheFieldsWithEBeforeK) {
  const auto& table = pemdrak::BasicDataInputs();
  EXPECT_EQ(suite::FormatRecord(suite::Record(table, pemdrak::worked::W1Inputs())), "5,5.5,2.5,0.5,96,32,0,0\r\n");
  EXPECT_EQ(suite::FormatRecord(suite::Record(table, pemdrak::worked::W2Inputs())), "4,4.5,2,0.4,80,0,1000000,0.4\r\n");
  Module1 back;
  suite::ReadRecord(table, back, suite::SplitFields("4,4.5,2,0.4,80,7,1000000,0.4\r\n"));
  EXPECT_EQ(back.e, 7.0f);
  EXPECT_EQ(back.k, 1000000.0f);
  EXPECT_EQ(back.mu, 0.4f);
  EXPECT_EQ(suite::FormatRecord(suite::Record(table, back)), "4,4.5,2,0.4,80,7,1000000,0.4\r\n");
}

TEST_F(PemdrakForms, EveryBasicDataBoxRefusesBadTextWritesNothingAndChangesNothing) {
  suite::FormBase* f = ComputeW1();
  const Module1 before = Globals();
  const QByteArray results = ReadFile("pemdrak.dat2");
  ExpectTableRefuses(f, "Command2", pemdrak::BasicDataInputs(), "pemdrak.dat", {}, [&](const std::string& where) {
    EXPECT_EQ(Kept(Globals()), Kept(before)) << where;
    EXPECT_EQ(ReadFile("pemdrak.dat2"), results) << where;
    // The page of the last good calculation stays as it was.
    EXPECT_EQ(Text(Open("Form5"), "Text11"), "432.81") << where;
  });
}

TEST_F(PemdrakForms, CalculationThatFaultsKeepsNothingAndOpensNoPage) {
  suite::FormBase* f = ComputeW1();
  Click(Open("Form5"), "Command1");
  const Module1 before = Globals();
  const QByteArray results = ReadFile("pemdrak.dat2");
  ExpectFaultsKeepNoResults(f, "Command2", kW1,
                            {{"no thickness", {{"Text4", "0"}}},
                             {"no arch", {{"Text3", "0"}, {"Text4", "0"}}},
                             {"a negative k", {{"Text6", "-1"}}}},
                            {}, [&](const std::string& what) {
                              EXPECT_EQ(Kept(Globals()), Kept(before)) << what;
                              EXPECT_EQ(ReadFile("pemdrak.dat2"), results) << what;
                              EXPECT_EQ(Open("Form5"), nullptr) << what;
                              EXPECT_EQ(Open("Form6"), nullptr) << what;
                            });
  // The negative k is named, and the data file holds it.
  EXPECT_TRUE(LastMessage().contains(QStringLiteral("围岩抗力系数 k"))) << LastMessage().toStdString();
  EXPECT_EQ(ReadFile("pemdrak.dat"), QByteArray("5,5.5,2.5,0.5,96,32,-1,0\r\n"));
}

TEST_F(PemdrakForms, AReinforcedLiningNoThickerThanItsCoverIsADivisionByZero) {
  // a = a' = 4 cm: below 0.04 m h0 is negative; below 0.08 m h0 - a', by
  // which the design divides, is. No design, no results file.
  suite::FormBase* f = ComputeW1();
  const Module1 before = Globals();
  const QByteArray results = ReadFile("pemdrak.dat2");
  ExpectFaultsKeepNoResults(
      f, "Command2", kW1,
      {{"thinner than its cover", {{"Text4", "0.03"}}}, {"thinner than both covers", {{"Text4", "0.06"}}}}, {},
      [&](const std::string& what) {
        EXPECT_EQ(Kept(Globals()), Kept(before)) << what;
        EXPECT_EQ(ReadFile("pemdrak.dat2"), results) << what;
      },
      suite::FaultKind::DivisionByZero);
}

TEST_F(PemdrakForms, ResultsFileThatCannotBeWrittenIsReportedAndKeepsNothing) {
  suite::FormBase* f = Show("Form2");
  ASSERT_TRUE(QDir().mkdir("pemdrak.dat2"));
  Fill(f, kW1);
  Click(f, "Option2");
  Click(f, "Option6");
  Click(f, "Command2");
  EXPECT_TRUE(TakeMessage());
  EXPECT_TRUE(LastMessage().contains(QStringLiteral("“pemdrak.dat2”不是成果文件（它是文件夹）")))
      << LastMessage().toStdString();
  EXPECT_EQ(Globals().AllowCompStress, 0.0f);
  EXPECT_EQ(Open("Form5"), nullptr);
}

TEST_F(PemdrakForms, NoGradeOrNoMaterialReturnsSilentlyAfterTheDataFile) {
  suite::FormBase* f = Show("Form2");
  Fill(f, kW1);
  Click(f, "Option2");
  Click(f, "Command2");
  EXPECT_FALSE(TakeMessage());
  EXPECT_EQ(ReadFile("pemdrak.dat"), QByteArray("5,5.5,2.5,0.5,96,32,0,0\r\n"));
  EXPECT_FALSE(FileExists("pemdrak.dat2"));
  for (const char* page : {"Form3", "Form5", "Form11", "Form14"}) EXPECT_EQ(Open(page), nullptr) << page;
}

TEST_F(PemdrakForms, PagesNeverEndTheProgramWhenTheyAreTheLastWindow) {
  ComputeW1();
  Open("Form2")->close();
  if (suite::FormBase* notes = Open("Form1")) notes->close();
  QCoreApplication::processEvents();
  ASSERT_FALSE(shell->ended());
  Follow("Form5", "Command1", "Form6");
  Follow("Form6", "Command1", "Form7");
  suite::FormBase* f = Follow("Form7", "Command3", "Form5");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(shell->ended());
  EXPECT_EQ(Text(f, "Text16"), "2");
  EXPECT_EQ(Open("Form7"), nullptr);
}

TEST_F(PemdrakForms, ResultsFileThatCannotBeReadIsReportedAndItsPageNotShown) {
  // Missing, short or damaged (a field not a number, or numbers too large
  // for the page to show): a message naming the file and its fault, the
  // page is not shown, and the page that leads to it stays, also as the
  // last window (the notes form and the basic-data form closed); the case
  // stays. The message calls it the results file.
  struct Damage {
    const char* what;
    std::function<void()> damage;
    const char* says;
  };
  const Damage damages[] = {
      {"missing", [this] { RemoveFile("pemdrak.dat2"); }, "成果文件“pemdrak.dat2”不存在"},
      {"short", [this] { WriteFile("pemdrak.dat2", "0.2,1\r\n"); }, "成果文件“pemdrak.dat2”数据不全"},
      {"damaged", [this] { ReplaceLine(1, "0.2,abc"); }, "成果文件“pemdrak.dat2”第 2 项“abc”不是数字"},
      {"too large", [this] { WriteFile("pemdrak.dat2", Overflowing(ReadFile("pemdrak.dat2"))); },
       "成果文件“pemdrak.dat2”已损坏（其中的数值超出计算范围：数值溢出）"},
  };
  struct Road {
    const char* from;
    const char* button;
    const char* to;
  };
  for (const Damage& d : damages)
    for (const Road& r : {Road{"Form5", "Command1", "Form6"}, Road{"Form7", "Command3", "Form5"}}) {
      const std::string where = std::string(d.what) + " " + r.from;
      if (QString(r.from) == "Form7")
        Form7();
      else
        ComputeW1();
      for (const char* form : {"Form1", "Form2"})
        if (Open(form)) Close(form);
      d.damage();
      const float caseNo = Globals().CaseNo;
      Click(Open(r.from), r.button);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(TakeMessage()) << where;
      EXPECT_TRUE(LastMessage().contains(QString::fromUtf8(d.says))) << where << ": " << LastMessage().toStdString();
      EXPECT_EQ(Open(r.to), nullptr) << where;
      EXPECT_NE(Open(r.from), nullptr) << where;
      EXPECT_FALSE(shell->ended()) << where;
      EXPECT_EQ(Globals().CaseNo, caseNo) << where;
    }
}

TEST_F(PemdrakForms, EmptyEdgeStressesOfTheAxialPassShowZero) {
  // Line 122 holds the axial pass's pair of case 1, section 0; the moments
  // pass wrote one before it, which an empty field replaces with nothing.
  ComputeW1("Option5");
  ASSERT_NE(Open("Form3"), nullptr);
  ReplaceLine(122, ",");
  Click(Open("Form3"), "Command1");
  EXPECT_FALSE(TakeMessage());
  suite::FormBase* f = Open("Form4");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Text(f, "Text18(0)"), "0");
  EXPECT_EQ(Text(f, "Text20(0)"), "0");
  EXPECT_NE(Text(f, "Text18(1)"), "0");
}

TEST_F(PemdrakForms, PageWhoseLoadFaultsIsNotShownAndThePageBeforeStays) {
  // Every field after the results file's first line too large to round
  // (valid in the file): the page that would show them reports the overflow
  // and is not shown; the page that leads to it stays as it was, a section
  // results page with its bars and crack check too, also as the last window,
  // and the case stays. Its button gives the message again, never an empty
  // page; the results stay current (the crack check still checks), and once
  // the file is whole again the series goes on from where it stood.
  struct Road {
    const char* material;
    std::vector<std::pair<const char*, const char*>> before;  // page, button: to the page that leads on
    const char* from;
    const char* button;
    const char* to;
    const char* caseBox;  // a box of `to` that shows its case, and the case
    const char* caseShown;
  };
  const Road roads[] = {
      {"Option6", {}, "Form5", "Command1", "Form6", "Text22", "1"},
      {"Option6", {{"Form5", "Command1"}, {"Form6", "Command1"}}, "Form7", "Command3", "Form5", "Text16", "2"},
      {"Option5", {}, "Form3", "Command1", "Form4", "Text22", "1"},
      {"Option5", {{"Form3", "Command1"}}, "Form4", "Command1", "Form3", "Text16", "2"},
  };
  // The file's fault, named as the file's, not as the inputs'.
  const QString overflow = QString::fromStdString(suite::msg::FileValuesFault(
      "pemdrak.dat2", suite::msg::Fault(suite::FaultKind::Overflow), suite::msg::FileRole::Results));
  for (const Road& r : roads) {
    const std::string where = std::string(r.from) + " to " + r.to;
    ComputeW1(r.material);
    for (const auto& [page, button] : r.before) Click(Open(page), button);
    suite::FormBase* from = Open(r.from);
    ASSERT_NE(from, nullptr) << where;
    const bool sectionResults = QString(r.from) == "Form7";
    if (sectionResults) {
      Fill(from, {{"Text2", "1.6"}, {"Text3", "5"}, {"Text16", "1.6"}, {"Text17", "5"}});
      Click(from, "Command2");
    }
    for (const char* form : {"Form1", "Form2"})
      if (Open(form)) Close(form);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(TakeMessage()) << where << ": " << LastMessage().toStdString();
    const QByteArray whole = ReadFile("pemdrak.dat2");
    WriteFile("pemdrak.dat2", Overflowing(whole));
    const std::map<QString, QString> shown = AllTexts(from);
    const float caseNo = Globals().CaseNo;
    for (int press = 1; press <= 2; ++press) {
      const std::string at = where + ", press " + std::to_string(press);
      Click(from, r.button);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(TakeMessage()) << at;
      EXPECT_EQ(LastMessage(), overflow) << at;
      EXPECT_EQ(Open(r.to), nullptr) << at;
      ASSERT_EQ(Open(r.from), from) << at;
      EXPECT_EQ(AllTexts(from), shown) << at;
      ExpectNoInfNan(from);
      EXPECT_EQ(Globals().CaseNo, caseNo) << at;
      EXPECT_FALSE(shell->ended()) << at;
    }
    if (sectionResults) {
      Click(from, "Command2");
      EXPECT_FALSE(TakeMessage()) << where << ": " << LastMessage().toStdString();
      EXPECT_EQ(Text(from, "Text13"), "121.2") << where;
    }
    WriteFile("pemdrak.dat2", whole);
    Click(from, r.button);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(TakeMessage()) << where << ": " << LastMessage().toStdString();
    EXPECT_EQ(Open(r.from), nullptr) << where;
    suite::FormBase* to = Open(r.to);
    ASSERT_NE(to, nullptr) << where;
    EXPECT_EQ(Text(to, r.caseBox), r.caseShown) << where;
    EXPECT_FALSE(shell->ended()) << where;
  }
  // A section results page with no case to show (outside its chain) says
  // so, as every other page does, and is not shown either.
  ComputeW1();
  Globals().CaseNo = 0;
  EXPECT_EQ(shell->show("Form7"), nullptr);
  EXPECT_TRUE(TakeMessage());
  EXPECT_TRUE(LastMessage().contains(QStringLiteral("没有第 0 种情况"))) << LastMessage().toStdString();
  EXPECT_EQ(Open("Form7"), nullptr);
}

// After a step that faults, the pages opened afresh show nothing and give no
// message, and the crack check asks for a calculation and shows nothing,
// until a calculation succeeds.
class PemdrakFaultedStep : public PemdrakForms {
 protected:
  void ExpectLaterPagesEmpty(const std::string& what, const std::vector<PageId>& pages) {
    const suite::testing::Entry bars[] = {{"Text2", "1.6"}, {"Text3", "5"}, {"Text16", "1.6"}, {"Text17", "5"}};
    for (PageId id : pages) {
      const std::string where = what + " " + pemdrak::PageName(id);
      const QString name = QString::fromStdString(pemdrak::PageName(id));
      shell->close(name);
      suite::FormBase* f = Show(name);
      EXPECT_FALSE(TakeMessage()) << where << ": " << LastMessage().toStdString();
      ExpectEmpty(f, id);
      if (pemdrak::FindPage(id).kind != PageKind::SectionResults) continue;
      Fill(f, {std::begin(bars), std::end(bars)});
      Click(f, "Command2");
      EXPECT_TRUE(TakeMessage()) << where;
      EXPECT_EQ(LastMessage(), QString::fromStdString(suite::msg::ComputeFirst())) << where;
      for (const QString& box : kCrackResults)
        EXPECT_EQ(Text(f, box).trimmed(), "") << where << " " << box.toStdString();
    }
    // A good calculation shows its results again, and checks its cracks.
    suite::FormBase* form2 = Open("Form2");
    Fill(form2, kW1);
    Click(form2, "Option6");
    Click(form2, "Command2");
    EXPECT_FALSE(TakeMessage()) << what;
    EXPECT_EQ(Text(Open("Form5"), "Text11"), "432.81") << what;
    Follow("Form5", "Command1", "Form6");
    suite::FormBase* f = Follow("Form6", "Command1", "Form7");
    Fill(f, {{"Text2", "1.6"}, {"Text3", "5"}, {"Text16", "1.6"}, {"Text17", "5"}});
    Click(f, "Command2");
    EXPECT_FALSE(TakeMessage()) << what;
    EXPECT_EQ(Text(f, "Text13"), "121.2") << what;
  }
};

TEST_F(PemdrakFaultedStep, CalculationEmptiesEveryPage) {
  ComputeW1();
  Follow("Form5", "Command1", "Form6");
  Follow("Form6", "Command1", "Form7");
  Type(Open("Form2"), "Text4", "0");
  Click(Open("Form2"), "Command2");
  EXPECT_TRUE(TakeMessage());
  // The page open before it, which showed the results that ended, is
  // closed: no page of the series leads on through blank pages.
  EXPECT_EQ(Open("Form7"), nullptr);
  std::vector<PageId> every;
  for (const pemdrak::PageLayout& page : pemdrak::Pages()) every.push_back(page.id);
  ExpectLaterPagesEmpty("calculation", every);
}

// Every page reads the results of the calculation, through the shell: none
// before the first compute and none after a calculation that faulted. A
// page load that faults is refused alone: the calculation's results stay
// current for every page of the chain.
TEST_F(PemdrakFaultedStep, EveryPageThroughTheShell) {
  ExpectPagesWithoutResults({});
  suite::FormBase* form2 = ComputeW1();
  Type(form2, "Text4", "0");
  Click(form2, "Command2");
  ASSERT_TRUE(TakeMessage());
  ExpectPagesWithoutResults("Form2");
  for (const char* material : {"Option6", "Option5"}) {
    ComputeW1(material);
    ReplaceLine(113, "1.7e308");
    Click(Open(material == std::string("Option6") ? "Form5" : "Form3"), "Command1");
    ASSERT_TRUE(TakeMessage()) << material;
    for (const pemdrak::PageLayout& page : pemdrak::Pages())
      EXPECT_TRUE(shell->resultsCurrent(QString::fromStdString(pemdrak::PageName(page.id))))
          << material << " " << pemdrak::PageName(page.id);
  }
}

TEST_F(PemdrakForms, EveryBarBoxRefusesBadTextAndChangesNothing) {
  suite::FormBase* f = Form7();
  Fill(f, {{"Text2", "1.6"}, {"Text3", "5"}, {"Text16", "1.6"}, {"Text17", "5"}});
  Click(f, "Command2");
  ASSERT_FALSE(TakeMessage());
  const std::vector<QString> shown = Texts(f, kCrackResults);
  const Module1 before = Globals();
  ExpectBoxesRefuse(f, "Command2", kBarBoxes, suite::testing::kBadTextsFor8ByteBoxes, [&](const std::string& where) {
    EXPECT_TRUE(LastMessage().contains(QString::fromStdString(where.substr(0, where.find(' ')))))
        << where << ": " << LastMessage().toStdString();
    EXPECT_EQ(Texts(f, kCrackResults), shown) << where;
    EXPECT_EQ(Cracks(Globals()), Cracks(before)) << where;
  });
}

// (Bars of no size are refused by name: ExpectCrackFormRefuses.) The
// area of a row's bars is kept in 4 bytes (mm²): bars whose area lies past
// that range or is 0 there are refused by the diameter's box where one bar
// has no such area, else by the box whose value carries the area further
// out (here the number's), and the check shown stays.
TEST_F(PemdrakForms, CrackCheckOfBarsWithoutAFourByteAreaKeepsTheCheckBefore) {
  suite::FormBase* f = Form7();
  const std::vector<Entry> good = {{"Text2", "1.6"}, {"Text3", "5"}, {"Text16", "1.6"}, {"Text17", "5"}};
  Fill(f, good);
  Click(f, "Command2");
  ASSERT_FALSE(TakeMessage()) << LastMessage().toStdString();
  const Module1 before = Globals();
  const std::vector<QString> shown = Texts(f, kCrackResults);
  for (auto [box, text] : {std::pair{"Text3", "1e200"}, {"Text16", "1e200"}, {"Text17", "1e-300"}, {"Text3", "1e-48"},
                           {"Text16", "1e-30"}}) {
    Fill(f, good);
    Type(f, box, text);
    Click(f, "Command2");
    const std::string where = std::string(box) + " " + text;
    EXPECT_TRUE(TakeMessage()) << where;
    EXPECT_EQ(LastMessage().toStdString(),
              suite::msg::BadBox(f->boxLabel(box).toStdString(), text, suite::msg::WithBarArea()))
        << where;
    EXPECT_EQ(Texts(f, kCrackResults), shown) << where;
    EXPECT_EQ(Cracks(Globals()), Cracks(before)) << where;
  }
}

// A section results page with the design values of an example, for case c.
struct CrackExample {
  const char* grade;
  float d;  // cm
  int c;
  float crownM, crownN, negM, negN, AsC;
  std::vector<Entry> bars;
  std::vector<const char*> row1, row2;
};

TEST_F(PemdrakForms, CrackCheckExamplesThroughTheSectionResultsPage) {
  const CrackExample examples[] = {
      {"C20", 50, 1, 6e7f, 300000, 8e7f, 500000, 920,
       {{"Text2", "2"}, {"Text3", "5"}, {"Text16", "2.2"}, {"Text17", "6"}},
       {"50", "250", "38.2", "0.363", "1.309", "0.043"},
       {"66.67", "416.67", "32", "0.369", "1.309", "0.037"}},
      {"C30", 100, 3, -2.4e8f, 600000, 3e8f, 900000, 1920,
       {{"Text2", "2.8"}, {"Text3", "12"}, {"Text16", "2.5"}, {"Text17", "10"}},
       {"-200", "500", "16.5", "0.346", "1.708", "0.013"},
       {"250", "750", "29.1", "0.39", "1.708", "0.026"}},
  };
  for (const CrackExample& x : examples) {
    Module1& m = Globals();
    m = Module1{};
    shell->keepResults("Form2");  // as a calculation leaves them
    suite::StoreGrade(m, *suite::FindGrade(x.grade));
    m.Es = 200000;
    m.d = x.d;
    m.CaseNo = static_cast<float>(x.c);
    m.CrownM[x.c] = x.crownM, m.CrownN[x.c] = x.crownN, m.NegM[x.c] = x.negM, m.NegN[x.c] = x.negN;
    m.CrownSteel[x.c].AsC = m.NegSteel[x.c].AsC = x.AsC;
    m.CrownSteel[x.c].designed = m.NegSteel[x.c].designed = true;
    shell->close("Form7");
    suite::FormBase* f = Show("Form7");
    Fill(f, x.bars);
    Click(f, "Command2");
    EXPECT_FALSE(TakeMessage()) << x.grade;
    for (const auto& [boxes, texts] : {std::pair{&kCrownCrackBoxes, &x.row1}, {&kOuterCrackBoxes, &x.row2}}) {
      ASSERT_EQ(boxes->size(), texts->size());
      for (size_t i = 0; i < boxes->size(); ++i)
        EXPECT_EQ(Text(f, (*boxes)[i]), (*texts)[i]) << x.grade << " " << (*boxes)[i].toStdString();
    }
  }
}

TEST_F(PemdrakForms, CaseWithoutNegativeMomentShowsNoSecondSection) {
  suite::FormBase* f = Form7();
  // Case 1 as a case whose total moment is nowhere negative.
  Module1& m = Globals();
  m.NegM[1] = m.NegN[1] = 0;
  m.NegSteel[1] = {};
  shell->close("Form7");
  f = Show("Form7");
  for (const char* box : {"Text7", "Text20", "Text6", "Text5", "Text27", "Text28"}) EXPECT_EQ(Text(f, box), "") << box;
  EXPECT_EQ(Text(f, "Text23"), "85.22");
  // The crack check fills row 1 and leaves row 2, whose bars it does not read.
  Fill(f, {{"Text2", "1.6"}, {"Text3", "5"}});
  Click(f, "Command2");
  EXPECT_FALSE(TakeMessage()) << LastMessage().toStdString();
  EXPECT_EQ(Text(f, "Text13"), "121.2");
  for (const QString& box : kOuterCrackBoxes) EXPECT_EQ(Text(f, box), "") << box.toStdString();
  ExpectNoInfNan(f);
}

TEST_F(PemdrakForms, SectionResultsPageWithoutACaseShowsNoneAndChecksNone) {
  // Loaded with no calculation behind it (CaseNo 0): nothing is shown, and
  // a crack check is refused with a message.
  suite::FormBase* f = Show("Form8");
  EXPECT_EQ(Text(f, "Text23"), "");
  EXPECT_EQ(Text(f, "Text29"), "");
  Fill(f, {{"Text2", "1.6"}, {"Text3", "5"}, {"Text16", "1.6"}, {"Text17", "5"}});
  Click(f, "Command2");
  EXPECT_TRUE(TakeMessage());
  for (const QString& box : kCrackResults) EXPECT_TRUE(Text(f, box).trimmed().isEmpty()) << box.toStdString();
  EXPECT_FALSE(shell->ended());
}

// The crack table heads its sections' names as each page writes it, Form8
// with a leading blank: the heading over the names' column, on one line,
// whole, its blanks kept.
TEST_F(PemdrakForms, CrackTableHeadsTheSectionsAsEachPageWritesIt) {
  const std::map<PageId, QString> headings = {{PageId::Form7, QStringLiteral("截     面")},
                                              {PageId::Form8, QStringLiteral(" 截     面")},
                                              {PageId::Form16, QStringLiteral("截     面")},
                                              {PageId::Form17, QStringLiteral("截     面")}};
  for (const pemdrak::PageLayout& page : pemdrak::Pages()) {
    if (page.kind != PageKind::SectionResults) continue;
    const std::string name = pemdrak::PageName(page.id);
    ASSERT_TRUE(headings.count(page.id)) << name;
    suite::FormBase* f = Show(QString::fromStdString(name));
    ASSERT_NE(f, nullptr) << name;
    QCoreApplication::processEvents();
    const QList<QLabel*> labels = f->findChildren<QLabel*>();
    auto named = std::find_if(labels.begin(), labels.end(),
                              [](const QLabel* l) { return l->text() == QStringLiteral("内缘最大弯矩截面"); });
    ASSERT_NE(named, labels.end()) << name;
    const QLabel* row = *named;
    // The label of the row's table that stands over the row in its column.
    auto over = std::find_if(labels.begin(), labels.end(), [row](const QLabel* l) {
      return l != row && l->parentWidget() == row->parentWidget() && l->x() == row->x() &&
             l->width() == row->width() && l->geometry().bottom() < row->y();
    });
    ASSERT_NE(over, labels.end()) << name;
    const QLabel* heading = *over;
    EXPECT_EQ(heading->text(), headings.at(page.id)) << name;
    EXPECT_FALSE(heading->wordWrap()) << name;
    EXPECT_GE(heading->contentsRect().width(), QFontMetrics(heading->font()).horizontalAdvance(heading->text()))
        << name;
  }
}

// The rule under the column captions: as thick as the frame on the plain
// lining's moment and stress pages (Form3, Form4) and on the stress pages
// with rock resistance (Form12, Form13), thin as the other inner rules on
// every other page, the section results pages' tables included.
// The moment pages of the reinforced lining and of the plain lining with
// rock resistance show every box of their table and their redundants' boxes
// on the form's light cyan; the plain lining's without resistance, white.
TEST_F(PemdrakForms, EachPageRulesItsHeadingsAndGroundsItsBoxesAsItsLayoutGivesIt) {
  const std::set<PageId> thick = {PageId::Form3, PageId::Form4, PageId::Form12, PageId::Form13};
  const std::set<PageId> cyan = {PageId::Form5, PageId::Form11, PageId::Form14};
  for (const pemdrak::PageLayout& page : pemdrak::Pages()) {
    const std::string name = pemdrak::PageName(page.id);
    suite::FormBase* f = Show(QString::fromStdString(name));
    ASSERT_NE(f, nullptr) << name;
    std::vector<const suite::LinedTable*> tables;
    for (const QWidget* w : f->findChildren<QWidget*>())
      if (const auto* t = dynamic_cast<const suite::LinedTable*>(w)) tables.push_back(t);
    ASSERT_FALSE(tables.empty()) << name;
    for (const suite::LinedTable* t : tables) EXPECT_EQ(t->thickHeaderRule(), thick.count(page.id) > 0) << name;
    if (page.kind != PageKind::Moment) continue;
    const QColor ground = cyan.count(page.id) ? suite::colour::Form : f->box("Text11")->palette().color(QPalette::Base);
    if (!cyan.count(page.id)) {
      EXPECT_NE(ground, suite::colour::Form) << name;
    }
    std::vector<const QLineEdit*> boxes = {f->box("Text11"), f->box("Text12")};
    if (page.resistanceBox) boxes.push_back(f->box(QString::fromUtf8(page.resistanceBox)));
    for (const suite::LinedTable* t : tables)
      for (const QLineEdit* b : t->findChildren<QLineEdit*>()) boxes.push_back(b);
    for (const QLineEdit* b : boxes) {
      ASSERT_NE(b, nullptr) << name;
      EXPECT_EQ(b->palette().color(QPalette::Base), ground) << name << " " << b->objectName().toStdString();
    }
    Close(QString::fromStdString(name));
  }
}

TEST_F(PemdrakForms, EveryCrackFormBoxRefusesBadText) {
  // The bars as typed: the crack form's table, the results file unchanged.
  suite::FormBase* f = Form7();
  Fill(f, {{"Text2", "1.6"}, {"Text3", "5"}, {"Text16", "1.6"}, {"Text17", "5"}});
  const Module1 before = Globals();
  ExpectCrackFormRefuses(f, {"pemdrak.dat", "pemdrak.dat2"}, [&](const std::string& where) {
    EXPECT_EQ(Cracks(Globals()), Cracks(before)) << where;
  });
}

}  // namespace
