// Every input box of every basic-data form of every program, typed 0 in a
// worked case and computed: a zero that a formula divides by is named as a
// division by zero. Its 0/0 would raise only the invalid-operation flag, and
// a product of its infinity the overflow one, each naming another cause than
// the engineer's zero.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/messages.h"
#include "programs.h"
#include "script.h"
#include "shell/form.h"
#include "shell/program.h"
#include "shell/shell.h"

namespace {

// A basic-data form's compute press over a worked case: the script lines
// that open the form and type the case (including the worked cases the
// form scripts type once), and the form and its compute button.
struct Press {
  const char* program;
  const char* setup;
  const char* form;
  const char* button;
  // A form that computes from this press's results, shown by a good press,
  // and the script lines that type its worked case and press it (the
  // sluice's block loads, whose press computes the strip from the basic
  // data).
  const char* thenForm = nullptr;
  const char* thenScript = nullptr;
};

const Press kPresses[] = {
    {"drelmar",
     "click Form1.Option1\ntype Form1.Text1 \"z\"\nclick Form1.Command2\n"
     "include \"retaining_wall/formscripts/parts/worked_wall.fs\"\nclick Form2.Option3\nclick Form2.Option5\n",
     "Form2", "Command2"},
    {"pravik",
     "click Form1.Option1\ntype Form1.Text1 \"z\"\nclick Form1.Check1\nclick Form1.Command2\n"
     "include \"ground_flume/formscripts/parts/plain_flume.fs\"\nclick Form2.Option2\n",
     "Form2", "Command2"},
    {"pravik",
     "click Form1.Option1\ntype Form1.Text1 \"z\"\nclick Form1.Check2\nclick Form1.Command2\n"
     "include \"ground_flume/formscripts/parts/reinforced_flume.fs\"\nclick Form3.Option3\n",
     "Form3", "Command2"},
    {"quendal",
     "click Form1.Option1\ntype Form1.Text1 \"z\"\nclick Form1.Command2\n"
     "include \"slab_culvert/formscripts/parts/reinforced_culvert.fs\"\nclick Form2.Option2\nclick Form2.Option6\n",
     "Form2", "Command2"},
    {"quendal",
     "click Form1.Option1\ntype Form1.Text1 \"z\"\nclick Form1.Command3\n"
     "include \"slab_culvert/formscripts/parts/plain_culvert.fs\"\nclick Form6.Option2\nclick Form6.Option6\n",
     "Form6", "Command2"},
    {"zembrol",
     "click Form1.Option1\ntype Form1.Text1 \"z\"\nclick Form1.Command2\n"
     "include \"aqueduct_longitudinal/formscripts/parts/worked_trough.fs\"\nclick Form2.Option1\nclick Form2.Option4\n",
     "Form2", "Command1"},
    {"lustrane",
     "click Form1.Option1\ntype Form1.Text1 \"z\"\nclick Form1.Command2\n"
     "include \"aqueduct_transverse/formscripts/parts/trough_a.fs\"\nclick Form2.Option2\n",
     "Form2", "Command1"},
    {"lustrane",
     "click Form1.Option1\ntype Form1.Text1 \"z\"\nclick Form1.Command3\n"
     "include \"aqueduct_transverse/formscripts/parts/trough_b.fs\"\nclick Form3.Option1\n",
     "Form3", "Command1"},
    {"morrick",
     "click Form1.Option1\ntype Form1.Text1 \"z\"\nclick Form1.Command2\n"
     "include \"box_culvert/formscripts/parts/w1.fs\"\n",
     "Form2", "Command2"},
    {"tavolen",
     "click Form1.Option1\ntype Form1.Text1 \"z\"\nclick Form1.Command2\n"
     "include \"u_shell_aqueduct/formscripts/parts/case_a.fs\"\nclick Form2.Option3\n",
     "Form2", "Command1"},
    {"ostrel", "include \"sluice/formscripts/parts/w1_basic.fs\"\n", "ostrelform4", "Command3"},
    {"ostrel",
     "include \"sluice/formscripts/parts/w1_basic.fs\"\nclick ostrelform4.Command3\n"
     "include \"sluice/formscripts/parts/w1_blocks.fs\"\n",
     "ostrelform5", "Command3"},
    {"ostrel", "include \"sluice/formscripts/parts/w1_basic.fs\"\n", "ostrelform4", "Command3", "ostrelform5",
     "include \"sluice/formscripts/parts/w1_blocks.fs\"\nclick ostrelform5.Command3\n"},
    {"pemdrak", "include \"tunnel_lining/formscripts/parts/w1_inputs.fs\"\n", "Form2", "Command2"},
};

// Every program the build registers has a press here (its worked case and
// compute button), and every press is of a registered program.
TEST(ZeroBoxes, PressesNameEveryProgram) {
  for (const suite::ProgramDef* program : AllPrograms())
    EXPECT_TRUE(std::any_of(std::begin(kPresses), std::end(kPresses),
                            [&](const Press& p) { return std::string(p.program) == program->name; }))
        << "kPresses has no press of " << program->name;
  for (const Press& p : kPresses)
    EXPECT_NE(FindProgram(p.program), nullptr)
        << "kPresses names " << p.program << ", which the build does not register";
}

// One run of a program in a scratch folder, its press's form open and the
// worked case typed.
class Session {
 public:
  explicit Session(const Press& p) : press_(p) {
    EXPECT_TRUE(work_.isValid());
    QDir::setCurrent(work_.path());
    const suite::ProgramDef* program = FindProgram(p.program);
    EXPECT_NE(program, nullptr) << p.program;
    shell_ = std::make_unique<suite::Shell>(suite::Shell::Mode::Scripted);
    suite::StartProgram(*shell_, *program);
    formscript::Runner runner(*shell_);
    runner.settle();
    formscript::RunScriptText(runner, p.setup, std::string(SUITE_SOURCE_DIR) + "/setup.fs");
    shell_->takeMessages();
  }

  suite::FormBase* form() const { return shell_->openForm(QString::fromLatin1(press_.form)); }

  // Shows the press's form again after a good press closed it (the sluice's
  // block loads show the next page instead), its inputs' results current:
  // the worked case is typed anew at every press. False when it cannot.
  bool showFormAgain() {
    shell_->show(QString::fromLatin1(press_.form));
    formscript::Runner(*shell_).settle();
    return shell_->takeMessages().empty() && form();
  }

  // Types `texts` and presses; the messages the press gave.
  std::vector<QString> press(const std::map<QString, QString>& texts) {
    suite::FormBase* f = form();
    for (const auto& [box, text] : texts) f->box(box)->setText(text);
    formscript::Runner runner(*shell_);
    runner.run(formscript::Parse(std::string("click ") + press_.form + "." + press_.button));
    std::vector<QString> messages = shell_->takeMessages();
    if (messages.empty() && press_.thenForm && shell_->openForm(QString::fromLatin1(press_.thenForm))) {
      formscript::RunScriptText(runner, press_.thenScript, std::string(SUITE_SOURCE_DIR) + "/then.fs");
      messages = shell_->takeMessages();
    }
    return messages;
  }

 private:
  const Press& press_;
  QTemporaryDir work_;
  std::unique_ptr<suite::Shell> shell_;
};

// The texts of the press's form, its worked case typed.
std::map<QString, QString> WorkedTexts(Session& session) {
  std::map<QString, QString> worked;
  for (const QString& box : session.form()->describedBoxes())
    if (session.form()->box(box)) worked[box] = session.form()->box(box)->text();
  return worked;
}

// The messages that name another cause than a zero divisor: a 0/0 raises
// only the invalid-operation flag, and a product of an infinity the
// overflow one.
bool NamesAnotherArithmeticCause(const QString& m) {
  for (suite::FaultKind kind : {suite::FaultKind::InvalidOperation, suite::FaultKind::Overflow})
    if (m == QString::fromStdString(suite::msg::ArithmeticFault(suite::msg::Fault(kind)))) return true;
  return false;
}

TEST(ZeroBoxes, AZeroDivisorIsNamedAsADivisionByZero) {
  for (const Press& p : kPresses) {
    auto session = std::make_unique<Session>(p);
    ASSERT_NE(session->form(), nullptr) << p.program << " " << p.form;
    // The worked case's texts, each box's given back before the next is 0.
    const std::map<QString, QString> worked = WorkedTexts(*session);
    ASSERT_FALSE(worked.empty()) << p.program << " " << p.form;
    // The worked case computes.
    EXPECT_TRUE(session->press(worked).empty()) << p.program << " " << p.form;
    for (const auto& [box, text] : worked) {
      // A good press may have closed the form (the sluice's block loads
      // show the next page instead): the form again, or the case again.
      if (!session->form() && !session->showFormAgain()) {
        session.reset();  // one shell at a time
        session = std::make_unique<Session>(p);
      }
      std::map<QString, QString> typed = worked;
      typed[box] = QStringLiteral("0");
      for (const QString& m : session->press(typed))
        EXPECT_FALSE(NamesAnotherArithmeticCause(m))
            << p.program << " " << p.form << "." << box.toStdString() << " = 0: " << m.toStdString();
    }
  }
}

// A message as the sweep counts it: an arithmetic fault by its short name,
// anything else by its text.
std::string KindOf(const QString& m) {
  const QString faultPrefix = QString::fromStdString(suite::msg::ArithmeticFault("")).section(QChar(0xFF09), 0, 0);
  if (m.startsWith(faultPrefix)) return m.mid(faultPrefix.size()).section(QChar(0xFF09), 0, 0).toStdString();
  return m.left(40).toStdString();
}

// Every pair of input boxes of a press typed 0 together in its worked case.
class ZeroPairs : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ZeroPairs, AZeroDivisorIsNamedAsADivisionByZero) {
  const Press& p = kPresses[GetParam()];
  auto session = std::make_unique<Session>(p);
  ASSERT_NE(session->form(), nullptr) << p.program << " " << p.form;
  const std::map<QString, QString> worked = WorkedTexts(*session);
  ASSERT_FALSE(worked.empty()) << p.program << " " << p.form;
  EXPECT_TRUE(session->press(worked).empty()) << p.program << " " << p.form;
  // The boxes the worked case reads: a box it leaves blank, which would not
  // convert, is one its press does not read (a block beyond the counted
  // ones).
  std::vector<QString> read;
  for (const auto& [box, text] : worked)
    if (!text.trimmed().isEmpty()) read.push_back(box);
  std::map<std::string, int> tally;
  int pairs = 0;
  for (auto a = read.begin(); a != read.end(); ++a)
    for (auto b = std::next(a); b != read.end(); ++b) {
      if (!session->form() && !session->showFormAgain()) {
        session.reset();  // one shell at a time
        session = std::make_unique<Session>(p);
      }
      std::map<QString, QString> typed = worked;
      typed[*a] = typed[*b] = QStringLiteral("0");
      ++pairs;
      const std::vector<QString> messages = session->press(typed);
      if (messages.empty()) ++tally["(computed)"];
      for (const QString& m : messages) {
        ++tally[KindOf(m)];
        EXPECT_FALSE(NamesAnotherArithmeticCause(m))
            << p.program << " " << p.form << "." << a->toStdString() << " = " << b->toStdString()
            << " = 0: " << m.toStdString();
      }
    }
  std::string counts;
  for (const auto& [kind, n] : tally) counts += "  " + kind + ": " + std::to_string(n) + "\n";
  std::printf("%s %s: %zu boxes read, %d pairs\n%s", p.program, p.form, read.size(), pairs, counts.c_str());
}

INSTANTIATE_TEST_SUITE_P(EveryPress, ZeroPairs, ::testing::Range<std::size_t>(0, std::size(kPresses)),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           const Press& p = kPresses[info.param];
                           return std::string(p.program) + "_" + p.form + (p.thenForm ? std::string("_") + p.thenForm : "");
                         });

// Worked cases typed so that a sum a formula divides by is zero (by a
// negative box, or by more boxes than two at 0): each is named as the
// division by zero it is.
struct SumAtZero {
  const char* program;
  const char* form;
  std::map<QString, QString> boxes;
  const char* what;
  // The form pressed after a good press, where the sum's divisor is formed
  // there (the sluice's strip, which its block loads' press computes).
  const char* thenForm = "";
};

const SumAtZero kSumsAtZero[] = {
    {"drelmar", "Form2", {{"Text10", "0"}, {"Text11", "0"}, {"Text16", "0"}}, "no fill, no water, f = 0"},
    {"drelmar", "Form2", {{"Text15", "90"}, {"Text11", "0"}, {"Text16", "0"}}, "no earth pressure, no water, f = 0"},
    {"drelmar", "Form2", {{"Text1", "0"}, {"Text3", "0.3"}}, "no stem height, D1 = D0"},
    {"drelmar", "Form2", {{"Text1", "0"}, {"Text10", "0.5"}}, "no stem height, h = D2"},
    {"pravik", "Form2", {{"Text1", "0"}, {"Text3", "0"}, {"Text4", "0"}}, "H = 0, h0 = h1 = 0"},
    {"pravik", "Form3", {{"Text1", "0"}, {"Text3", "0"}, {"Text4", "0"}}, "H = 0, h0 = h1 = 0"},
    {"ostrel", "ostrelform4", {{"Text13", "0"}, {"Text14", "0"}}, "L1 + L2 = 0"},
    {"ostrel", "ostrelform4", {{"Text6", "-1.8"}}, "2 B2 + N1 B1 = 0", "ostrelform5"},
    {"morrick", "Form2", {{"Text2", "-0.3"}}, "d1/2 + H + d2/2 = 0"},
    {"morrick", "Form2", {{"Text1", "-0.3"}}, "B + d3 = 0"},
    {"morrick", "Form2", {{"Text5", "-1"}}, "2 d3 + B = 0"},
    {"pemdrak", "Form2", {{"Text2", "-0.25"}}, "d/2 + H = 0"},
    {"tavolen", "Form2", {{"Text10", "0"}, {"Text2", "0"}, {"Text7", "0"}}, "a section without area"},
    {"quendal", "Form2", {{"Text1", "-0.8"}}, "2 d3 + B = 0"},
    {"quendal", "Form6", {{"Text1", "-0.8"}}, "2 d3 + B = 0"},
    {"zembrol", "Form2", {{"Text6", "-0.25"}}, "t1 + t3 = 0"},
    {"lustrane", "Form3", {{"Text2", "-0.3"}}, "t1 + B = 0"},
};

TEST(ZeroBoxes, ASumAtZeroIsNamedAsADivisionByZero) {
  const std::string divisionByZero =
      suite::msg::ArithmeticFault(suite::msg::Fault(suite::FaultKind::DivisionByZero));
  for (const SumAtZero& c : kSumsAtZero) {
    const Press* press = nullptr;
    for (const Press& p : kPresses)
      if (std::string(p.program) == c.program && std::string(p.form) == c.form &&
          std::string(p.thenForm ? p.thenForm : "") == c.thenForm)
        press = &p;
    ASSERT_NE(press, nullptr) << c.program << " " << c.form;
    Session session(*press);
    ASSERT_NE(session.form(), nullptr) << c.program << " " << c.form;
    std::map<QString, QString> typed = WorkedTexts(session);
    for (const auto& [box, text] : c.boxes) {
      ASSERT_TRUE(typed.count(box)) << c.program << " " << c.form << "." << box.toStdString();
      typed[box] = text;
    }
    std::vector<std::string> messages;
    for (const QString& m : session.press(typed)) messages.push_back(m.toStdString());
    EXPECT_EQ(messages, std::vector<std::string>{divisionByZero}) << c.program << " " << c.form << ": " << c.what;
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
