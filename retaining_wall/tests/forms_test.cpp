// The retaining-wall forms driven in-process: every box refuses every kind
// of bad text with a message and changes nothing; zero divisors are
// reported and keep no results; no box ever shows inf or nan.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "forms/drelmar_forms.h"
#include "shell/form.h"
#include "shell/program.h"
#include "shell/shell.h"

namespace {

const char* const kWorked[17] = {"4.5", "0.3", "0.5", "2.5", "0.5", "0.3", "1.0", "0.5", "4.0",
                                 "5.0", "2.0", "18", "20", "10", "30", "0.4", "1.2"};
const char* const kBad[] = {"", " ", "abc", "1e39", "nan", "1,5", "inf", "0x10"};

QString Box(int n) { return QStringLiteral("Text%1").arg(n); }

class DrelmarForms : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work.isValid());
    QDir::setCurrent(work.path());
    drelmar::Globals() = drelmar::Module1{};
    shell = std::make_unique<suite::Shell>(suite::Shell::Mode::Scripted);
    suite::StartProgram(*shell, drelmar::kProgram);
    shell->projectFlag = 1.0f;
    form2 = shell->show("Form2");
    for (int i = 0; i < 17; ++i) form2->box(Box(i + 1))->setText(kWorked[i]);
  }
  void TearDown() override { shell.reset(); }

  void Click(suite::FormBase* f, const char* name) {
    f->button(name)->click();
    QCoreApplication::processEvents();
  }
  QString Text(suite::FormBase* f, int n) { return f->box(Box(n))->text(); }
  QByteArray DataFile() {
    QFile file("drelmar.dat");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void ExpectNoInfNan(suite::FormBase* f) {
    for (QLineEdit* e : f->findChildren<QLineEdit*>()) {
      QString t = e->text().toLower();
      EXPECT_FALSE(t.contains("inf") || t.contains("nan")) << e->objectName().toStdString() << ": " << t.toStdString();
    }
  }

  QTemporaryDir work;
  std::unique_ptr<suite::Shell> shell;
  suite::FormBase* form2 = nullptr;
};

TEST_F(DrelmarForms, EveryForm2BoxRefusesBadTextAndChangesNothing) {
  Click(form2, "Option3");
  Click(form2, "Option5");
  Click(form2, "Command2");
  ASSERT_FALSE(shell->takeMessageFlag());
  ASSERT_EQ(Text(form2, 20), "1.18");
  const QByteArray file = DataFile();
  const drelmar::Module1 before = drelmar::Globals();
  for (int n = 1; n <= 17; ++n) {
    for (const char* bad : kBad) {
      form2->box(Box(n))->setText(bad);
      Click(form2, "Command2");
      EXPECT_TRUE(shell->takeMessageFlag()) << "Text" << n << " \"" << bad << "\"";
      EXPECT_EQ(DataFile(), file) << "Text" << n;
      EXPECT_EQ(Text(form2, 20), "1.18");
      EXPECT_EQ(drelmar::Globals().D1, before.D1);
      EXPECT_EQ(drelmar::Globals().h0, before.h0);
    }
    form2->box(Box(n))->setText(kWorked[n - 1]);
  }
  ExpectNoInfNan(form2);
}

TEST_F(DrelmarForms, EveryForm4BoxRefusesBadText) {
  Click(form2, "Option3");
  Click(form2, "Option5");
  Click(form2, "Command2");
  Click(form2, "Command3");
  suite::FormBase* form4 = shell->openForm("Form4");
  ASSERT_NE(form4, nullptr);
  const int bars[] = {3, 4, 7, 8, 11, 12};
  for (int n : bars) form4->box(Box(n))->setText(n % 4 == 0 ? "6" : "1.6");
  const int inputs[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  for (int n : inputs) {
    const QString good = form4->box(Box(n))->text();
    const bool barBox = n == 3 || n == 4 || n == 7 || n == 8 || n == 11 || n == 12;
    for (const char* bad : kBad) {
      // Bar boxes are read as 8-byte values, where 1e39 is a number.
      if (barBox && std::string(bad) == "1e39") continue;
      form4->box(Box(n))->setText(bad);
      Click(form4, "Command2");
      EXPECT_TRUE(shell->takeMessageFlag()) << "Text" << n << " \"" << bad << "\"";
      EXPECT_EQ(Text(form4, 13), "");
      EXPECT_EQ(drelmar::Globals().D1, 50.0f);
    }
    form4->box(Box(n))->setText(good);
  }
  Click(form4, "Command2");
  EXPECT_FALSE(shell->takeMessageFlag());
  EXPECT_EQ(Text(form4, 13), "201.6");
}

TEST_F(DrelmarForms, ZeroDivisorsAreReportedAndKeepNoResults) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, const char*>> boxes;
  };
  const Case cases[] = {
      {"B = 0", {{9, "0"}}},
      {"h = 0 and no water", {{10, "0"}, {11, "0"}}},
      {"h0 = 0", {{1, "0"}}},
      {"thicknesses in mm typed as m", {{3, "500"}, {5, "500"}, {8, "500"}}},
  };
  Click(form2, "Option3");
  Click(form2, "Option5");
  for (const Case& c : cases) {
    for (int i = 0; i < 17; ++i) form2->box(Box(i + 1))->setText(kWorked[i]);
    Click(form2, "Command2");
    ASSERT_FALSE(shell->takeMessageFlag()) << c.what;
    const drelmar::Module1 before = drelmar::Globals();
    for (auto [n, text] : c.boxes) form2->box(Box(n))->setText(text);
    Click(form2, "Command2");
    EXPECT_TRUE(shell->takeMessageFlag()) << c.what;
    // The results of the earlier press stay, shown and program-wide; the
    // boxes as saved are in force, in m (no compute turned them into cm).
    EXPECT_EQ(Text(form2, 20), "1.18") << c.what;
    EXPECT_EQ(drelmar::Globals().Mk1, before.Mk1) << c.what;
    EXPECT_EQ(drelmar::Globals().D1, form2->box(Box(3))->text().toFloat()) << c.what;
    ExpectNoInfNan(form2);
  }
}

TEST_F(DrelmarForms, CrackCheckFaults) {
  // Before any grade: Ec = 0.
  Click(form2, "Command3");
  suite::FormBase* form4 = shell->openForm("Form4");
  for (int n : {1, 5, 9}) form4->box(Box(n))->setText("50");
  for (int n : {2, 6, 10}) form4->box(Box(n))->setText("95.2");
  for (int n : {3, 7, 11}) form4->box(Box(n))->setText("1.6");
  for (int n : {4, 8, 12}) form4->box(Box(n))->setText("6");
  Click(form4, "Command2");
  EXPECT_TRUE(shell->takeMessageFlag());
  EXPECT_EQ(Text(form4, 13), "");
  // With a grade, a bar count of 0 is a fault too; the rows keep nothing.
  Click(form2, "Option3");
  Click(form2, "Option5");
  Click(form2, "Command2");
  ASSERT_FALSE(shell->takeMessageFlag());
  form4->box(Box(8))->setText("0");
  Click(form4, "Command2");
  EXPECT_TRUE(shell->takeMessageFlag());
  EXPECT_EQ(Text(form4, 13), "");
  form4->box(Box(8))->setText("6");
  form4->box(Box(3))->setText("0");
  Click(form4, "Command2");
  EXPECT_TRUE(shell->takeMessageFlag());
  ExpectNoInfNan(form4);
  form4->box(Box(3))->setText("1.6");
  Click(form4, "Command2");
  EXPECT_FALSE(shell->takeMessageFlag());
  EXPECT_EQ(Text(form4, 14), "1.28");
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
