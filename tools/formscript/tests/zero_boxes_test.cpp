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
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calc/messages.h"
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
    {"pemdrak", "include \"tunnel_lining/formscripts/parts/w1_inputs.fs\"\n", "Form2", "Command2"},
};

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

  // Types `texts` and presses; the messages the press gave.
  std::vector<QString> press(const std::map<QString, QString>& texts) {
    suite::FormBase* f = form();
    for (const auto& [box, text] : texts) f->box(box)->setText(text);
    formscript::Runner runner(*shell_);
    runner.run(formscript::Parse(std::string("click ") + press_.form + "." + press_.button));
    return shell_->takeMessages();
  }

 private:
  const Press& press_;
  QTemporaryDir work_;
  std::unique_ptr<suite::Shell> shell_;
};

TEST(ZeroBoxes, AZeroDivisorIsNamedAsADivisionByZero) {
  const std::set<QString> otherCauses = {
      QString::fromStdString(suite::msg::ArithmeticFault(suite::msg::Fault(suite::FaultKind::InvalidOperation))),
      QString::fromStdString(suite::msg::ArithmeticFault(suite::msg::Fault(suite::FaultKind::Overflow))),
  };
  for (const Press& p : kPresses) {
    auto session = std::make_unique<Session>(p);
    ASSERT_NE(session->form(), nullptr) << p.program << " " << p.form;
    // The worked case's texts, each box's given back before the next is 0.
    std::map<QString, QString> worked;
    for (const QString& box : session->form()->describedBoxes())
      if (session->form()->box(box)) worked[box] = session->form()->box(box)->text();
    ASSERT_FALSE(worked.empty()) << p.program << " " << p.form;
    // The worked case computes.
    EXPECT_TRUE(session->press(worked).empty()) << p.program << " " << p.form;
    for (const auto& [box, text] : worked) {
      // A good press may have closed the form (the sluice's block loads
      // show the next page instead): the case again.
      if (!session->form()) {
        session.reset();  // one shell at a time
        session = std::make_unique<Session>(p);
      }
      std::map<QString, QString> typed = worked;
      typed[box] = QStringLiteral("0");
      for (const QString& m : session->press(typed))
        EXPECT_EQ(otherCauses.count(m), 0u)
            << p.program << " " << p.form << "." << box.toStdString() << " = 0: " << m.toStdString();
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
