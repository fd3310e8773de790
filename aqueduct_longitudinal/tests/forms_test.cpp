// The longitudinal aqueduct forms driven in-process: every box refuses every
// kind of bad text with a message and changes nothing; each missing choice
// stops the press after the file was written; faults keep no results and no
// box ever shows inf or nan.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "forms/zembrol_forms.h"
#include "shell/form.h"
#include "shell/program.h"
#include "shell/shell.h"

namespace {

// The worked trough, box by box.
const std::pair<const char*, const char*> kWorked[17] = {
    {"Text1", "2"},   {"Text2", "2"},    {"Text3", "1.5"},  {"Text4", "0.25"},  {"Text5", "0.25"},  {"Text6", "0.15"},
    {"Text27", "0"},  {"Text28", "0"},   {"Text29", "0"},   {"Text7", "0"},     {"Text9", "0"},     {"Text10", "0"},
    {"Text12", "10"}, {"Text13", "5"},   {"Text14", "0.2"}, {"Text8", "1.35"},  {"Text11", "1.15"}};
const char* const kBad[] = {"", " ", "abc", "1e39", "nan", "1,5", "inf", "0x10"};

class ZembrolForms : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work.isValid());
    QDir::setCurrent(work.path());
    zembrol::Globals() = zembrol::Module1{};
    shell = std::make_unique<suite::Shell>(suite::Shell::Mode::Scripted);
    suite::StartProgram(*shell, zembrol::kProgram);
    shell->projectFlag = 1.0f;
    form2 = shell->show("Form2");
    FillWorked();
  }
  void TearDown() override { shell.reset(); }

  void FillWorked() {
    for (auto [box, text] : kWorked) form2->box(box)->setText(text);
  }
  void Click(suite::FormBase* f, const char* name) {
    f->button(name)->click();
    QCoreApplication::processEvents();
  }
  QString Text(suite::FormBase* f, const char* box) { return f->box(box)->text(); }
  QByteArray DataFile() {
    QFile file("zembrol.dat");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void ExpectNoInfNan(suite::FormBase* f) {
    for (QLineEdit* e : f->findChildren<QLineEdit*>()) {
      QString t = e->text().toLower();
      EXPECT_FALSE(t.contains("inf") || t.contains("nan")) << e->objectName().toStdString() << ": " << t.toStdString();
    }
  }
  // Grade C20 and the inverted T, then the worked compute.
  void ComputeWorked() {
    Click(form2, "Option1");
    Click(form2, "Option4");
    Click(form2, "Command1");
    ASSERT_FALSE(shell->takeMessageFlag());
    ASSERT_EQ(Text(form2, "Text15"), "957.8");
  }

  QTemporaryDir work;
  std::unique_ptr<suite::Shell> shell;
  suite::FormBase* form2 = nullptr;
};

TEST_F(ZembrolForms, EveryForm2BoxRefusesBadTextAndChangesNothing) {
  ComputeWorked();
  const QByteArray file = DataFile();
  ASSERT_FALSE(file.isEmpty());
  const zembrol::Module1 before = zembrol::Globals();
  for (auto [box, good] : kWorked) {
    for (const char* bad : kBad) {
      form2->box(box)->setText(bad);
      Click(form2, "Command1");
      EXPECT_TRUE(shell->takeMessageFlag()) << box << " \"" << bad << "\"";
      EXPECT_EQ(DataFile(), file) << box;
      EXPECT_EQ(Text(form2, "Text17"), "1030.7");
      EXPECT_EQ(zembrol::Globals().H, before.H);
      EXPECT_EQ(zembrol::Globals().L, before.L);
      EXPECT_EQ(zembrol::Globals().As, before.As);
    }
    form2->box(box)->setText(good);
  }
  ExpectNoInfNan(form2);
}

TEST_F(ZembrolForms, EachMissingChoiceStopsAfterTheFile) {
  // Grade, section and both safety factors; leaving out any one of them
  // writes the file and shows nothing.
  struct Case {
    const char* what;
    bool grade, section;
    const char* Kbas;
    const char* Kacc;
  };
  for (const Case& c : {Case{"no grade", false, true, "1.35", "1.15"}, Case{"no section", true, false, "1.35", "1.15"},
                        Case{"Kbas 0", true, true, "0", "1.15"}, Case{"Kacc 0", true, true, "1.35", "0"}}) {
    TearDown();
    SetUp();
    if (c.grade) Click(form2, "Option2");
    if (c.section) Click(form2, "Option5");
    form2->box("Text8")->setText(c.Kbas);
    form2->box("Text11")->setText(c.Kacc);
    Click(form2, "Command1");
    EXPECT_FALSE(shell->takeMessageFlag()) << c.what;
    EXPECT_FALSE(DataFile().isEmpty()) << c.what;
    EXPECT_EQ(Text(form2, "Text15"), "") << c.what;
    EXPECT_EQ(zembrol::Globals().Mk[0], 0) << c.what;
    EXPECT_EQ(zembrol::Globals().Es, 0) << c.what;
  }
}

TEST_F(ZembrolForms, ZeroDivisorsAreReportedAndKeepNoResults) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> boxes;
  };
  const Case cases[] = {
      {"L = 0", {{"Text12", "0"}}},
      {"L = 0 with cross-bars", {{"Text12", "0"}, {"Text7", "4"}, {"Text9", "0.2"}, {"Text10", "0.3"}}},
      {"walls of no width", {{"Text4", "0"}, {"Text6", "0"}}},
      {"moments past the 4-byte range", {{"Text12", "1e30"}}},
  };
  ComputeWorked();
  for (const Case& c : cases) {
    FillWorked();
    const zembrol::Module1 before = zembrol::Globals();
    for (auto [box, text] : c.boxes) form2->box(box)->setText(text);
    Click(form2, "Command1");
    EXPECT_TRUE(shell->takeMessageFlag()) << c.what;
    EXPECT_EQ(Text(form2, "Text15"), "957.8") << c.what;
    EXPECT_EQ(zembrol::Globals().Mk, before.Mk) << c.what;
    EXPECT_EQ(zembrol::Globals().As, before.As) << c.what;
    ExpectNoInfNan(form2);
  }
}

TEST_F(ZembrolForms, BarBoxesOfBothResultsForms) {
  ComputeWorked();
  for (const char* name : {"Form3", "Form5"}) {
    Click(form2, name == std::string("Form3") ? "Option4" : "Option5");
    Click(form2, "Command5");
    suite::FormBase* f = shell->openForm(name);
    ASSERT_NE(f, nullptr) << name;
    const char* bars[] = {"Text2", "Text3", "Text16", "Text17"};
    for (const char* b : bars) f->box(b)->setText(b == std::string("Text2") || b == std::string("Text16") ? "2.5" : "10");
    for (const char* b : bars) {
      const QString good = f->box(b)->text();
      for (const char* bad : {"", " ", "abc", "1e39", "nan", "1,5", "0"}) {
        f->box(b)->setText(bad);
        Click(f, "Command2");
        EXPECT_TRUE(shell->takeMessageFlag()) << name << " " << b << " \"" << bad << "\"";
        EXPECT_EQ(Text(f, "Text13"), "") << name << " " << b;
        EXPECT_EQ(Text(f, "Text9"), "") << name << " " << b;
      }
      f->box(b)->setText(good);
      ExpectNoInfNan(f);
    }
    Click(f, "Command2");
    EXPECT_FALSE(shell->takeMessageFlag()) << name;
    EXPECT_EQ(Text(f, "Text13"), "101.9") << name;
    EXPECT_EQ(Text(f, "Text14"), name == std::string("Form3") ? "0.827" : "1.898");
    // The typed bars leave the designed steel alone.
    EXPECT_EQ(Text(f, "Text24"), "18.58") << name;
    EXPECT_FLOAT_EQ(zembrol::Globals().As[0], 18.58f);
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
