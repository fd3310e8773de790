// The retaining-wall forms driven in-process: every box refuses every kind
// of bad text with a message and changes nothing; zero divisors are
// reported and keep no results; no box ever shows inf or nan.
#include <vector>

#include "forms/drelmar_forms.h"
#include "testing/form_harness.h"

namespace {

using suite::testing::Box;
using suite::testing::Boxes;
using suite::testing::BoxRange;
using suite::testing::kBadTexts;
using suite::testing::kBadTextsFor8ByteBoxes;

const char* const kWorked[17] = {"4.5", "0.3", "0.5", "2.5", "0.5", "0.3", "1.0", "0.5", "4.0",
                                 "5.0", "2.0", "18",  "20",  "10",  "30",  "0.4", "1.2"};

class DrelmarForms : public suite::testing::FormTest {
 protected:
  DrelmarForms() : FormTest(drelmar::kProgram, [] { drelmar::Globals() = drelmar::Module1{}; }) {}

  void SetUp() override {
    FormTest::SetUp();
    if (HasFatalFailure()) return;
    form2 = Show("Form2");
    FillWorked();
  }
  void FillWorked() {
    for (int i = 0; i < 17; ++i) Type(form2, Box(i + 1), kWorked[i]);
  }
  using FormTest::Text;
  QString Text(suite::FormBase* f, int n) { return FormTest::Text(f, Box(n)); }
  QByteArray DataFile() { return ReadFile("drelmar.dat"); }

  suite::FormBase* form2 = nullptr;
};

TEST_F(DrelmarForms, EveryForm2BoxRefusesBadTextAndChangesNothing) {
  Click(form2, "Option3");
  Click(form2, "Option5");
  Click(form2, "Command2");
  ASSERT_FALSE(TakeMessage());
  ASSERT_EQ(Text(form2, 20), "1.18");
  const QByteArray file = DataFile();
  const drelmar::Module1 before = drelmar::Globals();
  ExpectBoxesRefuse(form2, "Command2", BoxRange(1, 17), kBadTexts, [&](const std::string& where) {
    EXPECT_EQ(DataFile(), file) << where;
    EXPECT_EQ(Text(form2, 20), "1.18") << where;
    EXPECT_EQ(drelmar::Globals().D1, before.D1) << where;
    EXPECT_EQ(drelmar::Globals().h0, before.h0) << where;
  });
}

TEST_F(DrelmarForms, EveryForm4BoxRefusesBadText) {
  Click(form2, "Option3");
  Click(form2, "Option5");
  Click(form2, "Command2");
  Click(form2, "Command3");
  suite::FormBase* form4 = Open("Form4");
  ASSERT_NE(form4, nullptr);
  const int bars[] = {3, 4, 7, 8, 11, 12};
  for (int n : bars) Type(form4, Box(n), n % 4 == 0 ? "6" : "1.6");
  auto unchanged = [&](const std::string& where) {
    EXPECT_EQ(Text(form4, 13), "") << where;
    EXPECT_EQ(drelmar::Globals().D1, 50.0f) << where;
  };
  ExpectBoxesRefuse(form4, "Command2", Boxes({1, 2, 5, 6, 9, 10}), kBadTexts, unchanged);
  // Bar boxes are read as 8-byte values, where 1e39 is a number.
  ExpectBoxesRefuse(form4, "Command2", Boxes({3, 4, 7, 8, 11, 12}), kBadTextsFor8ByteBoxes, unchanged);
  Click(form4, "Command2");
  EXPECT_FALSE(TakeMessage());
  EXPECT_EQ(Text(form4, 13), "201.6");
}

TEST_F(DrelmarForms, ZeroDivisorsAreReportedAndKeepNoResults) {
  struct Case {
    const char* what;
    std::vector<suite::testing::Entry> boxes;
  };
  const Case cases[] = {
      {"B = 0", {{"Text9", "0"}}},
      {"h = 0 and no water", {{"Text10", "0"}, {"Text11", "0"}}},
      {"h0 = 0", {{"Text1", "0"}}},
      {"thicknesses in mm typed as m", {{"Text3", "500"}, {"Text5", "500"}, {"Text8", "500"}}},
  };
  Click(form2, "Option3");
  Click(form2, "Option5");
  for (const Case& c : cases) {
    FillWorked();
    Click(form2, "Command2");
    ASSERT_FALSE(TakeMessage()) << c.what;
    const drelmar::Module1 before = drelmar::Globals();
    Fill(form2, c.boxes);
    Click(form2, "Command2");
    EXPECT_TRUE(TakeMessage()) << c.what;
    // The results of the earlier press stay, shown and program-wide; the
    // boxes as saved are in force, in m (no compute turned them into cm).
    EXPECT_EQ(Text(form2, 20), "1.18") << c.what;
    EXPECT_EQ(drelmar::Globals().Mk1, before.Mk1) << c.what;
    EXPECT_EQ(drelmar::Globals().D1, Text(form2, 3).toFloat()) << c.what;
    ExpectNoInfNan(form2);
  }
}

TEST_F(DrelmarForms, CrackCheckFaults) {
  // Before any grade: Ec = 0.
  Click(form2, "Command3");
  suite::FormBase* form4 = Open("Form4");
  ASSERT_NE(form4, nullptr);
  for (int n : {1, 5, 9}) Type(form4, Box(n), "50");
  for (int n : {2, 6, 10}) Type(form4, Box(n), "95.2");
  for (int n : {3, 7, 11}) Type(form4, Box(n), "1.6");
  for (int n : {4, 8, 12}) Type(form4, Box(n), "6");
  Click(form4, "Command2");
  EXPECT_TRUE(TakeMessage());
  EXPECT_EQ(Text(form4, 13), "");
  // With a grade, a bar count of 0 is a fault too; the rows keep nothing.
  Click(form2, "Option3");
  Click(form2, "Option5");
  Click(form2, "Command2");
  ASSERT_FALSE(TakeMessage());
  Type(form4, "Text8", "0");
  Click(form4, "Command2");
  EXPECT_TRUE(TakeMessage());
  EXPECT_EQ(Text(form4, 13), "");
  Type(form4, "Text8", "6");
  Type(form4, "Text3", "0");
  Click(form4, "Command2");
  EXPECT_TRUE(TakeMessage());
  ExpectNoInfNan(form4);
  Type(form4, "Text3", "1.6");
  Click(form4, "Command2");
  EXPECT_FALSE(TakeMessage());
  EXPECT_EQ(Text(form4, 14), "1.28");
}

}  // namespace
