// Every chain of pages of every program, across a new computation: case A
// is computed, every page opened and every button that computes pressed;
// then case B is typed and each of those presses is made again. After each,
// every open page that reads the results of the step just computed shows
// exactly what the same presses show in a fresh process that never saw A,
// or is closed. The side-by-side crack checks hold their thicknesses and
// moments in boxes the engineer types into and their check reads: an open
// one keeps what it showed.
//
// The fresh run is this test binary started again with "--fresh": it makes
// the presses given on its command line and prints what every page shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/messages.h"
#include "programs.h"
#include "script.h"
#include "shell/crack_form.h"
#include "shell/form.h"
#include "shell/notes_form.h"
#include "shell/program.h"
#include "shell/shell.h"

namespace {

using suite::FormBase;

// A form and one of its buttons: a press that computes.
struct ComputeButton {
  QString form, button;
};

// A line typed or clicked: `type FORM.BOX "TEXT"` or `click FORM.CONTROL`.
struct Step {
  QString form, control;
  std::optional<QString> text;  // typed; none: a click
};

// A program's two cases and the presses that compute, in the order of the
// chain (a source's press before those of the pages that read it). The
// crack checks' buttons follow them, found on the forms.
struct Chain {
  const char* program;
  std::vector<std::string> partsA, partsB;  // worked cases typed once (formscripts/parts)
  std::vector<Step> moreB;                  // boxes case B types otherwise
  std::vector<Step> choices;                // options either case chooses
  std::vector<ComputeButton> computes;
  std::vector<std::string> bars;  // the bars typed on the crack checks, in either case
};

std::vector<std::string> Parts(const char* folder, std::initializer_list<const char*> names) {
  std::vector<std::string> parts;
  for (const char* n : names) parts.push_back(std::string(folder) + "/formscripts/parts/" + n + ".fs");
  return parts;
}

// The programs the build registers, by name: every table below has a row
// for each (EveryChainTable.NamesEveryProgram), and the tests run for each.
std::vector<std::string> ProgramNames() {
  std::vector<std::string> names;
  for (const suite::ProgramDef* p : AllPrograms()) names.push_back(p->name);
  return names;
}

// The row of `program` in `table`, a table of rows by program. A program
// the table lacks ends the test that asks for it, naming the table: no
// empty row stands in for it.
template <class Row>
const Row& RowOf(const std::vector<Row>& table, const char* tableName, const std::string& program) {
  for (const Row& r : table)
    if (program == r.program) return r;
  throw std::logic_error(std::string(tableName) + " has no row for " + program);
}

const std::vector<Chain>& Chains() {
  static const std::vector<Chain> chains = {
      {"drelmar", Parts("retaining_wall", {"worked_wall"}), Parts("retaining_wall", {"worked_wall"}),
       {{"Form2", "Text1", "5"}},
       {{"Form2", "Option3", std::nullopt}, {"Form2", "Option5", std::nullopt}},
       {{"Form2", "Command2"}},
       Parts("retaining_wall", {"worked_bars"})},
      {"quendal", Parts("slab_culvert", {"reinforced_culvert", "plain_culvert"}),
       Parts("slab_culvert", {"reinforced_culvert", "plain_culvert"}),
       {{"Form2", "Text1", "3"}, {"Form6", "Text1", "3"}},
       {{"Form2", "Option2", std::nullopt},
        {"Form2", "Option6", std::nullopt},
        {"Form6", "Option2", std::nullopt},
        {"Form6", "Option6", std::nullopt}},
       {{"Form2", "Command2"}, {"Form6", "Command2"}},
       Parts("slab_culvert", {"reinforced_bars"})},
      {"lustrane", Parts("aqueduct_transverse", {"trough_a", "trough_b"}),
       Parts("aqueduct_transverse", {"trough_a", "trough_b"}),
       {{"Form2", "Text1", "2.8"}, {"Form3", "Text1", "3.6"}},
       {{"Form2", "Option2", std::nullopt}, {"Form3", "Option1", std::nullopt}},
       {{"Form2", "Command1"}, {"Form3", "Command1"}},
       Parts("aqueduct_transverse",
             {"bars_form6", "bars_form7", "bars_form8", "bars_form9", "bars_form10", "bars_form11", "bars_form12"})},
      {"zembrol", Parts("aqueduct_longitudinal", {"worked_trough"}), Parts("aqueduct_longitudinal", {"worked_trough"}),
       {{"Form2", "Text1", "2.2"}},
       {{"Form2", "Option1", std::nullopt}, {"Form2", "Option4", std::nullopt}},
       {{"Form2", "Command1"}},
       {}},
      {"morrick", Parts("box_culvert", {"w1"}), Parts("box_culvert", {"w2"}), {}, {}, {{"Form2", "Command2"}},
       Parts("box_culvert", {"w1_top_bars"})},
      {"pravik", Parts("ground_flume", {"plain_flume", "reinforced_flume"}),
       Parts("ground_flume", {"plain_flume", "reinforced_flume"}),
       {{"Form2", "Text1", "3.5"}, {"Form3", "Text1", "3.5"}},
       {{"Form2", "Option2", std::nullopt}, {"Form3", "Option3", std::nullopt}},
       {{"Form2", "Command2"}, {"Form3", "Command2"}},
       {}},
      {"ostrel", Parts("sluice", {"w1_basic", "w1_blocks"}), Parts("sluice", {"w2_basic", "w2_blocks"}), {}, {},
       {{"ostrelform4", "Command3"}, {"ostrelform5", "Command3"}},
       Parts("sluice", {"w1_slab_bars"})},
      {"pemdrak", Parts("tunnel_lining", {"w1_inputs"}), Parts("tunnel_lining", {"w2_inputs"}), {}, {},
       {{"Form2", "Command2"}},
       {}},
      {"tavolen", Parts("u_shell_aqueduct", {"case_a"}), Parts("u_shell_aqueduct", {"case_b"}), {},
       {{"Form2", "Option3", std::nullopt}},
       {{"Form2", "Command1"}, {"Form5", "Command4"}},
       {}},
  };
  return chains;
}

const Chain& ChainOf(const std::string& program) { return RowOf(Chains(), "Chains()", program); }

// The typed boxes and clicks of a worked case's part; its checks and
// comments are left to the scripts that run it.
std::vector<Step> ReadPart(const std::string& part) {
  QFile f(QStringLiteral(SUITE_SOURCE_DIR "/") + QString::fromStdString(part));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << part;
  std::vector<Step> steps;
  for (const QString& raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const formscript::Line l = formscript::Parse(line.toStdString());
    if (l.command != "type" && l.command != "click") continue;
    const QString target = QString::fromStdString(l.target);
    const qsizetype dot = target.indexOf(QLatin1Char('.'));
    std::optional<QString> text;
    if (l.text) text = QString::fromStdString(*l.text);
    steps.push_back({target.left(dot), target.mid(dot + 1), text});
  }
  return steps;
}

// A case as typed: its parts, the boxes it types otherwise, the options
// chosen and the bars.
std::vector<Step> CaseSteps(const Chain& chain, bool caseB) {
  std::vector<Step> steps;
  for (const std::string& part : caseB ? chain.partsB : chain.partsA)
    for (Step& s : ReadPart(part)) steps.push_back(std::move(s));
  if (caseB) steps.insert(steps.end(), chain.moreB.begin(), chain.moreB.end());
  steps.insert(steps.end(), chain.choices.begin(), chain.choices.end());
  for (const std::string& part : chain.bars)
    for (Step& s : ReadPart(part)) steps.push_back(std::move(s));
  return steps;
}

// What a page shows: the text of each of its boxes, by name.
using Shown = std::map<QString, QString>;

Shown BoxTexts(const FormBase* f) {
  Shown shown;
  for (const QLineEdit* e : f->findChildren<QLineEdit*>()) shown[e->objectName()] = e->text();
  return shown;
}

// One start of a program, a new project in a scratch folder.
class ProgramRun {
 public:
  explicit ProgramRun(const std::string& program) {
    EXPECT_TRUE(work_.isValid());
    QDir::setCurrent(work_.path());
    shell = std::make_unique<suite::Shell>(suite::Shell::Mode::Scripted);
    suite::StartProgram(*shell, *FindProgram(program));
    shell->projectChosen = suite::ProjectChoice::New;
    shell->projectName = "chain";
  }
  ~ProgramRun() {
    shell.reset();
    QCoreApplication::processEvents();
  }

  // The notes forms choose the project, which the run has chosen already.
  void apply(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      FormBase* f = shell->openForm(s.form);
      if (!f && shell->hasForm(s.form)) f = shell->show(s.form);
      if (!f || qobject_cast<suite::NotesForm*>(f)) continue;
      if (s.text) {
        if (QLineEdit* e = f->box(s.control)) e->setText(*s.text);
      } else if (QAbstractButton* b = f->button(s.control)) {
        b->click();
      }
      QCoreApplication::processEvents();
    }
  }

  // The messages it gives are dropped, or kept for the caller.
  void press(const ComputeButton& r, bool keepMessages = false) {
    FormBase* f = shell->openForm(r.form);
    if (!f) f = shell->show(r.form);
    if (QAbstractButton* b = f ? f->button(r.button) : nullptr) b->click();
    QCoreApplication::processEvents();
    if (!keepMessages) shell->takeMessages();
  }

  // Every page (a form that reads a computation's results), in name order;
  // one already open stays as it is. A page of inputs that loads a data
  // file (the sluice's block loads) is left as the presses left it: loaded
  // afresh, it would end the results it leads to, as the engineer's
  // presses never do.
  void openEveryPage() {
    for (const QString& name : shell->formNames())
      if (!shell->sourceOf(name).isEmpty() && !shell->openForm(name) && !shell->loadsProjectData(name))
        shell->show(name);
    QCoreApplication::processEvents();
    shell->takeMessages();
  }

  // The crack checks' buttons, on the forms open now.
  std::vector<ComputeButton> crackChecks() const {
    std::vector<ComputeButton> presses;
    for (const QString& name : shell->formNames())
      if (const auto* crack = qobject_cast<const suite::CrackForm*>(shell->openForm(name)))
        presses.push_back({name, crack->computeButton()});
    return presses;
  }

  std::map<QString, Shown> pages() const {
    std::map<QString, Shown> pages;
    for (const QString& name : shell->formNames())
      if (const FormBase* f = shell->openForm(name); f && !shell->sourceOf(name).isEmpty()) pages[name] = BoxTexts(f);
    return pages;
  }

  std::unique_ptr<suite::Shell> shell;

 private:
  QTemporaryDir work_;
};

// The fresh run of case B: the presses up to `last`, every page opened after
// each but the last, then every page; what the pages show, as JSON.
int FreshRun(const std::string& program, const std::vector<ComputeButton>& presses, size_t last) {
  const Chain& chain = ChainOf(program);
  ProgramRun run(program);
  run.apply(CaseSteps(chain, true));
  for (size_t i = 0; i <= last && i < presses.size(); ++i) {
    if (i > 0) run.openEveryPage();
    run.press(presses[i]);
  }
  run.openEveryPage();
  QJsonObject out;
  for (const auto& [name, shown] : run.pages()) {
    QJsonObject boxes;
    for (const auto& [box, text] : shown) boxes[box] = text;
    out[name] = boxes;
  }
  std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
  return 0;
}

std::map<QString, Shown> Fresh(const std::string& program, const std::vector<ComputeButton>& presses, size_t last) {
  QStringList args{QStringLiteral("--fresh"), QString::fromStdString(program), QString::number(last)};
  for (const ComputeButton& r : presses) args << r.form << r.button;
  QProcess p;
  p.start(QCoreApplication::applicationFilePath(), args);
  EXPECT_TRUE(p.waitForFinished(120000)) << program;
  EXPECT_EQ(p.exitCode(), 0) << program << ": " << p.readAllStandardError().toStdString();
  std::map<QString, Shown> pages;
  const QJsonObject json = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
  for (auto it = json.begin(); it != json.end(); ++it) {
    const QJsonObject boxes = it.value().toObject();
    for (auto b = boxes.begin(); b != boxes.end(); ++b) pages[it.key()][b.key()] = b.value().toString();
  }
  return pages;
}

class EveryChain : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryChain, AFreshComputeLeavesNoPageShowingTheOneBefore) {
  const std::string program = GetParam();
  const Chain& chain = ChainOf(program);
  ProgramRun run(program);

  // Case A through every press, then every page opened.
  run.apply(CaseSteps(chain, false));
  std::vector<ComputeButton> presses = chain.computes;
  for (const ComputeButton& r : chain.computes) run.press(r);
  run.openEveryPage();
  for (const ComputeButton& r : run.crackChecks()) {
    presses.push_back(r);
    run.press(r);
  }
  const std::map<QString, Shown> shownForA = run.pages();

  // Case B, press by press.
  run.apply(CaseSteps(chain, true));
  int compared = 0, renewed = 0;
  for (size_t i = 0; i < presses.size(); ++i) {
    const ComputeButton& r = presses[i];
    const std::string where = program + " after " + r.form.toStdString() + "." + r.button.toStdString();
    const std::map<QString, Shown> before = run.pages();
    run.press(r);
    const std::map<QString, Shown> fresh = Fresh(program, presses, i);
    for (const auto& [name, shown] : run.pages()) {
      const FormBase* f = run.shell->openForm(name);
      if (f->keepsWhatItShows()) {
        if (name != r.form && before.count(name)) {
          EXPECT_TRUE(shown == before.at(name)) << where << ": " << name.toStdString() << " changed";
        }
        continue;
      }
      // The pages of the step computed, and those whose results ended with
      // it (the other road's).
      if (name != r.form && !run.shell->readsResultsOf(name, r.form) && run.shell->resultsCurrent(name)) continue;
      const auto it = fresh.find(name);
      if (it == fresh.end()) {
        ADD_FAILURE() << where << ": " << name.toStdString() << " is open, but not in a fresh run of B";
        continue;
      }
      ++compared;
      std::string differ;
      int count = 0;
      for (const auto& [box, text] : shown) {
        const auto b = it->second.find(box);
        const QString freshText = b == it->second.end() ? QStringLiteral("(no box)") : b->second;
        if (text == freshText) continue;
        if (++count <= 3)
          differ += " " + box.toStdString() + " \"" + text.toStdString() + "\" (fresh \"" + freshText.toStdString() + "\")";
      }
      EXPECT_EQ(count, 0) << where << ": " << name.toStdString() << " differs from a fresh run of B in " << count
                          << " boxes:" << differ;
      if (shownForA.count(name) && shownForA.at(name) != shown) ++renewed;
    }
    run.openEveryPage();
  }
  // Case B shows other results than A on the pages compared.
  if (compared > 0) {
    EXPECT_GT(renewed, 0) << program;
  }
}

// The results of the first press (a basic-data form's) ended without new
// ones: by a press its guard stops, one that faults, one that refuses a box
// kept as text (where a program has them), or the form loaded afresh. Each
// is typed over case A, then that press is made; a guard stop that no box
// can make once a grade was chosen (a choice, once made, stays) is the
// shell's own step of such a press.
struct Endings {
  const char* program;
  std::vector<Step> guardStop;  // empty: the shell's step
  std::vector<Step> fault;
  std::vector<Step> refused;    // empty: no box kept as text
};

const std::vector<Endings>& EndingsTable() {
  static const std::vector<Endings> table = {
      {"drelmar", {}, {{"Form2", "Text3", "0"}}, {}},
      {"quendal", {{"Form2", "Text9", "0"}}, {{"Form2", "Text3", "0"}}, {{"Form2", "Text9", "abc"}}},
      {"lustrane", {{"Form2", "Text8", "0"}}, {{"Form2", "Text1", "0"}}, {{"Form2", "Text8", "abc"}}},
      {"zembrol", {{"Form2", "Text8", "0"}}, {{"Form2", "Text12", "0"}}, {}},
      {"morrick", {{"Form2", "Text9", "0"}}, {{"Form2", "Text3", "0"}}, {}},
      {"pravik", {}, {{"Form2", "Text1", "0"}}, {}},
      {"ostrel", {}, {{"ostrelform4", "Text9", "0"}}, {{"ostrelform4", "Text11", "abc"}}},
      {"pemdrak", {}, {{"Form2", "Text4", "0"}}, {}},
      {"tavolen", {}, {{"Form2", "Text1", "0"}}, {}},
  };
  return table;
}

const Endings& EndingsOf(const std::string& program) { return RowOf(EndingsTable(), "EndingsTable()", program); }

enum class Ending { GuardStop, Fault, Refused, Reload };

const char* NameOf(Ending e) {
  switch (e) {
    case Ending::GuardStop:
      return "guard stop";
    case Ending::Fault:
      return "fault";
    case Ending::Refused:
      return "refused box";
    case Ending::Reload:
      return "fresh load";
  }
  return "";
}

// What a side-by-side check gives when pressed: its messages and its boxes.
using Checked = std::pair<std::vector<QString>, Shown>;

Checked Check(ProgramRun& run, const QString& name) {
  FormBase* f = run.shell->openForm(name);
  run.shell->takeMessages();
  f->button(qobject_cast<suite::CrackForm*>(f)->computeButton())->click();
  QCoreApplication::processEvents();
  return {run.shell->takeMessages(), BoxTexts(f)};
}

// The pages that show current results, as they show them, and what each
// side-by-side check among them gives.
struct Showing {
  std::map<QString, Shown> pages;
  std::map<QString, Checked> checked;
};

Showing ShowingNow(ProgramRun& run) {
  Showing showing;
  for (const auto& [name, shown] : run.pages())
    if (run.shell->resultsCurrent(name)) showing.pages[name] = shown;
  for (const auto& [name, shown] : showing.pages)
    if (run.shell->openForm(name)->keepsWhatItShows()) showing.checked[name] = Check(run, name);
  return showing;
}

// After results ended: every page of `showing` that showed them is closed,
// except the side-by-side crack checks, which keep their boxes and check
// from them as they stand (the same results as before, no message); a
// page whose results are still current shows what it showed.
void ExpectPagesOfEndedResultsClosed(ProgramRun& run, const Showing& showing, const std::string& where) {
  for (const auto& [name, shown] : showing.pages) {
    FormBase* f = run.shell->openForm(name);
    if (f && f->keepsWhatItShows()) {
      EXPECT_TRUE(BoxTexts(f) == shown) << where << ": " << name.toStdString() << " changed";
      const auto [messages, results] = Check(run, name);
      EXPECT_EQ(messages, showing.checked.at(name).first) << where << ": " << name.toStdString() << "'s check";
      EXPECT_TRUE(results == showing.checked.at(name).second)
          << where << ": " << name.toStdString() << "'s check shows otherwise";
      continue;
    }
    if (!f) continue;
    if (!run.shell->resultsCurrent(name)) {
      ADD_FAILURE() << where << ": " << name.toStdString() << " still shows the results that ended";
      continue;
    }
    EXPECT_TRUE(BoxTexts(f) == shown) << where << ": " << name.toStdString() << " changed";
  }
}

class ResultsEnded : public ::testing::TestWithParam<std::string> {};

// After each: every page that showed the results that ended is closed
// (ExpectPagesOfEndedResultsClosed), and the pressing form keeps its boxes
// on a guard stop.
TEST_P(ResultsEnded, ClosesEveryPageThatShowedThem) {
  const std::string program = GetParam();
  const Chain& chain = ChainOf(program);
  const Endings& endings = EndingsOf(program);
  for (Ending ending : {Ending::GuardStop, Ending::Fault, Ending::Refused, Ending::Reload}) {
    if (ending == Ending::Refused && endings.refused.empty()) continue;
    const std::string where = program + " after a " + NameOf(ending);
    ProgramRun run(program);
    run.apply(CaseSteps(chain, false));
    for (const ComputeButton& r : chain.computes) run.press(r);
    run.openEveryPage();
    for (const ComputeButton& r : run.crackChecks()) run.press(r);
    const ComputeButton first = chain.computes.front();
    const Showing showing = ShowingNow(run);
    ASSERT_FALSE(showing.pages.empty()) << where;
    const Shown pressing = BoxTexts(run.shell->openForm(first.form));
    std::vector<Step> typed;

    switch (ending) {
      case Ending::GuardStop:
        if (endings.guardStop.empty()) {
          run.shell->inputsReplaced(run.shell->openForm(first.form));
          break;
        }
        typed = endings.guardStop;
        run.apply(typed);
        run.press(first);
        break;
      case Ending::Fault:
        typed = endings.fault;
        run.apply(typed);
        run.press(first);
        break;
      case Ending::Refused:
        typed = endings.refused;
        run.apply(typed);
        run.press(first);
        break;
      case Ending::Reload:
        // The data file the press of case A wrote, read in again.
        run.shell->close(first.form);
        QCoreApplication::processEvents();
        run.shell->projectChosen = suite::ProjectChoice::Existing;
        ASSERT_NE(run.shell->show(first.form), nullptr) << where;
        QCoreApplication::processEvents();
        run.shell->takeMessages();
        break;
    }
    QCoreApplication::processEvents();

    if (ending == Ending::GuardStop) {
      Shown kept = pressing;
      for (const Step& s : typed) kept.erase(s.control);
      Shown now = BoxTexts(run.shell->openForm(first.form));
      for (const Step& s : typed) now.erase(s.control);
      EXPECT_TRUE(now == kept) << where << ": " << first.form.toStdString() << " changed its boxes";
    }
    ExpectPagesOfEndedResultsClosed(run, showing, where);
  }
}

// A press after a chain's first compute that faults, or a page shown by
// one whose load computes and faults: the steps that lead to it over case
// A (typed, or presses that compute well), then that press.
struct LaterFault {
  const char* what;
  std::vector<Step> before;
  ComputeButton press;
  suite::FaultKind fault;
  // A file of the run whose numbers are made too large to round just
  // before the press (a results file the next page reads); empty: none.
  QString overflowing = {};
};

struct LaterFaults {
  const char* program;
  std::vector<LaterFault> faults;  // none: the chain computes once
};

std::vector<Step> Clicks(std::initializer_list<ComputeButton> presses) {
  std::vector<Step> steps;
  for (const ComputeButton& p : presses) steps.push_back({p.form, p.button, std::nullopt});
  return steps;
}

std::vector<Step> Joined(std::initializer_list<std::vector<Step>> parts) {
  std::vector<Step> steps;
  for (const std::vector<Step>& part : parts) steps.insert(steps.end(), part.begin(), part.end());
  return steps;
}

const std::vector<LaterFaults>& LaterFaultsTable() {
  using K = suite::FaultKind;
  // The sluice's basic data computed well, W1's blocks typed again on the
  // block loads it shows.
  const auto sluice = [](const char* box, const char* text) {
    return Joined({{{"ostrelform4", box, QString::fromUtf8(text)}},
                   Clicks({{"ostrelform4", "Command3"}}),
                   ReadPart(Parts("sluice", {"w1_blocks"}).front())});
  };
  // The U-shell's force pages, each shown from the one before.
  const std::vector<Step> forcePages = Clicks({{"Form2", "Command1"},
                                               {"Form5", "Command4"},
                                               {"Form3", "Command2"},
                                               {"Form6", "Command2"},
                                               {"Form7", "Command2"}});
  static const std::vector<LaterFaults> table = {
      {"drelmar", {}},
      {"quendal", {{"the plain road", {{"Form6", "Text3", "0"}}, {"Form6", "Command2"}, K::DivisionByZero}}},
      {"lustrane", {{"the second trough", {{"Form3", "Text1", "0"}}, {"Form3", "Command1"}, K::DivisionByZero}}},
      {"zembrol", {}},
      {"morrick", {}},
      {"pravik", {{"the reinforced road", {{"Form3", "Text1", "0"}}, {"Form3", "Command2"}, K::DivisionByZero}}},
      {"ostrel",
       {{"the block loads, a slab as thin as its cover", sluice("Text3", "0.05"), {"ostrelform5", "Command3"},
         K::DivisionByZero},
        {"the block loads, openings too wide", sluice("Text1", "1e30"), {"ostrelform5", "Command3"}, K::Overflow},
        {"the block loads, a slab of no width", sluice("Text2", "0"), {"ostrelform5", "Command3"},
         K::DivisionByZero}}},
      {"pemdrak",
       {{"the second page", Clicks({{"Form2", "Command2"}}), {"Form5", "Command1"}, K::Overflow,
         "chainpemdrak.dat2"},
        {"the next case", Clicks({{"Form2", "Command2"}, {"Form5", "Command1"}, {"Form6", "Command1"}}),
         {"Form7", "Command3"}, K::Overflow, "chainpemdrak.dat2"}}},
      {"tavolen",
       {{"the transverse analysis, cross-bars of no height",
         Joined({{{"Form2", "Text13", "0"}}, Clicks({{"Form2", "Command1"}})}), {"Form5", "Command4"},
         K::DivisionByZero},
        {"the section design at the check depth, walls as thin as their cover",
         Joined({{{"Form2", "Text2", "0.03"}}, forcePages}), {"Form8", "Command2"}, K::DivisionByZero},
        // Walls as thin as their cover fault the check depth's design
        // first; a design-depth safety factor too large faults its own alone.
        {"the section design at the design depth, a safety factor too large",
         Joined({{{"Form2", "Text18", "1e30"}}, forcePages, Clicks({{"Form8", "Command2"}})}), {"Form9", "Command2"},
         K::Overflow}}},
  };
  return table;
}

const LaterFaults& LaterFaultsOf(const std::string& program) {
  return RowOf(LaterFaultsTable(), "LaterFaultsTable()", program);
}

// Every number of a file of the working folder after its first line made
// one too large to round (a valid number, so that only the rounding for a
// box faults).
void OverflowNumbers(const QString& name) {
  QFile f(name);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
  QList<QByteArray> lines = f.readAll().split('\n');
  f.close();
  for (qsizetype i = 1; i < lines.size(); ++i) {
    if (lines[i].trimmed().isEmpty()) continue;
    QList<QByteArray> fields = lines[i].trimmed().split(',');
    for (QByteArray& field : fields) field = "1.7e308";
    lines[i] = fields.join(',') + "\r";
  }
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
  f.write(lines.join('\n'));
}

// A later press that faults keeps none of its results, at every step of a
// chain: its results end, every page that showed them closes (as after a
// fault of the first compute), the pages whose results are still current
// show what they showed, a page left open without current results shows no
// number, and the press opens no page (one whose load computes and faults
// is not shown). A program without such a press computes once.
TEST_P(ResultsEnded, ALaterPressThatFaultsClosesThemToo) {
  const std::string program = GetParam();
  const Chain& chain = ChainOf(program);
  const LaterFaults& later = LaterFaultsOf(program);
  if (later.faults.empty()) {
    EXPECT_EQ(chain.computes.size(), 1u) << program;
  }
  for (const LaterFault& fault : later.faults) {
    const std::string where = program + " after a fault of " + fault.what;
    ProgramRun run(program);
    run.apply(CaseSteps(chain, false));
    for (const ComputeButton& r : chain.computes) run.press(r);
    run.openEveryPage();
    for (const ComputeButton& r : run.crackChecks()) run.press(r);
    run.apply(fault.before);
    if (!fault.overflowing.isEmpty()) OverflowNumbers(fault.overflowing);
    run.shell->takeMessages();
    const Showing showing = ShowingNow(run);
    ASSERT_NE(run.shell->openForm(fault.press.form), nullptr) << where;
    std::vector<QString> openBefore;
    for (const QString& name : run.shell->formNames())
      if (run.shell->openForm(name)) openBefore.push_back(name);

    run.press(fault.press, /*keepMessages=*/true);
    const std::vector<QString> messages = run.shell->takeMessages();
    const QString named = QString::fromStdString(suite::msg::Fault(fault.fault));
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const QString& m) { return m.contains(named); }))
        << where << ": " << (messages.empty() ? std::string("no message") : messages.back().toStdString());

    ExpectPagesOfEndedResultsClosed(run, showing, where);
    for (const QString& name : run.shell->formNames())
      if (run.shell->readsResultsOf(name, fault.press.form)) {
        EXPECT_FALSE(run.shell->resultsCurrent(name)) << where << ": " << name.toStdString()
                                                      << " reads results the press kept";
      }
    for (const QString& name : run.shell->formNames())
      if (run.shell->openForm(name) && std::find(openBefore.begin(), openBefore.end(), name) == openBefore.end())
        ADD_FAILURE() << where << ": " << name.toStdString() << " opened";
    for (const auto& [name, shown] : run.pages()) {
      const FormBase* f = run.shell->openForm(name);
      if (f->keepsWhatItShows() || (showing.pages.count(name) && run.shell->resultsCurrent(name))) continue;
      for (const auto& [box, text] : shown)
        EXPECT_TRUE(text.trimmed().isEmpty())
            << where << ": " << name.toStdString() << "." << box.toStdString() << " shows \"" << text.toStdString()
            << "\"";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, ResultsEnded, ::testing::ValuesIn(ProgramNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

class ProjectChosen : public ::testing::TestWithParam<std::string> {};

// The files of project `prefix` in the working folder, by name.
std::map<QString, QByteArray> FilesOf(const QString& prefix) {
  std::map<QString, QByteArray> files;
  for (const QString& name : QDir::current().entryList(QDir::Files))
    if (name.startsWith(prefix)) {
      QFile f(name);
      EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
      files[name] = f.readAll();
    }
  return files;
}

// The names of the files that differ between two sets, or that only one
// holds: "Bpravik2.dat (\"3,3,3\"... for \"2,2,2\"...)".
std::string Differing(const std::map<QString, QByteArray>& files, const std::map<QString, QByteArray>& expected) {
  std::string differ;
  std::map<QString, QByteArray> all = files;
  all.insert(expected.begin(), expected.end());
  for (const auto& [name, content] : all) {
    const auto got = files.find(name), want = expected.find(name);
    const QByteArray gotText = got == files.end() ? "(none)" : got->second.left(40);
    const QByteArray wantText = want == expected.end() ? "(none)" : want->second.left(40);
    if (got != files.end() && want != expected.end() && got->second == want->second) continue;
    differ += " " + name.toStdString() + " (\"" + gotText.toStdString() + "\" for \"" + wantText.toStdString() + "\")";
  }
  return differ;
}

// How the engineer continues from the notes form to each road's basic-data
// form: the clicks that show the notes form holding the project choice,
// that form, and road by road the form and the clicks on the notes forms
// that continue to it.
struct NotesRoad {
  QString form;
  std::vector<Step> clicks;
};
struct ProjectRoads {
  const char* program;
  std::vector<Step> toChoice;
  QString choice;
  std::vector<NotesRoad> roads;
};

Step ClickOf(const char* form, const char* control) { return {form, control, std::nullopt}; }

const std::vector<ProjectRoads>& ProjectRoadsTable() {
  const std::vector<NotesRoad> oneRoad = {{"Form2", {ClickOf("Form1", "Command2")}}};
  const std::vector<NotesRoad> twoRoads = {{"Form2", {ClickOf("Form1", "Command2")}},
                                           {"Form3", {ClickOf("Form1", "Command3")}}};
  static const std::vector<ProjectRoads> table = {
      {"drelmar", {}, "Form1", oneRoad},
      {"quendal",
       {},
       "Form1",
       {{"Form2", {ClickOf("Form1", "Command2")}}, {"Form6", {ClickOf("Form1", "Command3")}}}},
      {"lustrane", {}, "Form1", twoRoads},
      {"zembrol", {}, "Form1", oneRoad},
      {"morrick", {}, "Form1", oneRoad},
      // The road button opens the road ticked above it.
      {"pravik",
       {},
       "Form1",
       {{"Form2", {ClickOf("Form1", "Check1"), ClickOf("Form1", "Command2")}},
        {"Form3", {ClickOf("Form1", "Check2"), ClickOf("Form1", "Command2")}}}},
      // The project is chosen on the notes continued.
      {"ostrel", {ClickOf("ostrelform1", "Command3")}, "Form3", {{"ostrelform4", {ClickOf("Form3", "Command3")}}}},
      {"pemdrak", {}, "Form1", oneRoad},
      {"tavolen", {}, "Form1", oneRoad},
  };
  return table;
}

const ProjectRoads& ProjectRoadsOf(const std::string& program) {
  return RowOf(ProjectRoadsTable(), "ProjectRoadsTable()", program);
}

// A click on an open form (the notes forms too, which ProgramRun::apply
// leaves to the run).
void ClickOn(ProgramRun& run, const Step& s, const std::string& where) {
  FormBase* f = run.shell->openForm(s.form);
  QAbstractButton* b = f ? f->button(s.control) : nullptr;
  ASSERT_NE(b, nullptr) << where << ": " << s.form.toStdString() << "." << s.control.toStdString();
  b->click();
  QCoreApplication::processEvents();
}

// The choice on the notes form: new or existing project, and its name.
void ChooseProject(ProgramRun& run, const ProjectRoads& roads, bool existing, const QString& name,
                   const std::string& where) {
  if (!run.shell->openForm(roads.choice))
    for (const Step& s : roads.toChoice) ClickOn(run, s, where);
  ClickOn(run, ClickOf(roads.choice.toUtf8().constData(), existing ? "Option2" : "Option1"), where);
  FormBase* notes = run.shell->openForm(roads.choice);
  ASSERT_NE(notes, nullptr) << where;
  notes->box(QStringLiteral("Text1"))->setText(name);
  QCoreApplication::processEvents();
}

// A project's data files as its presses alone write them: a program started
// for it, case A or B computed on every road.
std::map<QString, QByteArray> ProjectAlone(const std::string& program, const QString& name, bool caseB) {
  const Chain& chain = ChainOf(program);
  ProgramRun run(program);
  run.shell->projectName = name.toStdString();
  run.apply(CaseSteps(chain, caseB));
  for (const ComputeButton& r : chain.computes) run.press(r);
  return FilesOf(name);
}

// Continuing with another project than the one the open forms hold loads
// the form continued to afresh (an existing project's boxes from its file,
// a new project's starting boxes) and closes every form of the earlier
// project on every road, whether the form continued to was open or not:
// no press writes one project's inputs into another's file. A name typed
// without continuing leaves the open forms as they are, and continuing with
// the same project only raises the form, its boxes as they were.
TEST_P(ProjectChosen, AnotherProjectLoadsTheBasicDataAfresh) {
  const std::string program = GetParam();
  const Chain& chain = ChainOf(program);
  const ProjectRoads& roads = ProjectRoadsOf(program);
  const std::vector<Step> stepsA = CaseSteps(chain, false), stepsB = CaseSteps(chain, true);
  const auto isRoad = [&](const QString& form) {
    return std::any_of(roads.roads.begin(), roads.roads.end(), [&](const NotesRoad& r) { return r.form == form; });
  };

  {
    ProgramRun run(program);
    const QString first = roads.roads.front().form;
    // Project B computed.
    run.shell->projectName = "b";
    const Shown starting = BoxTexts(run.shell->show(first));
    run.apply(stepsB);
    for (const ComputeButton& r : chain.computes) run.press(r);
    ASSERT_FALSE(FilesOf("b").empty()) << program;

    // A new project A: the form opens with its starting boxes.
    run.shell->projectName = "a";
    const FormBase* formB = run.shell->openForm(first);
    FormBase* formA = run.shell->show(first);
    ASSERT_NE(formA, nullptr) << program;
    EXPECT_NE(formA, formB) << program << ": " << first.toStdString() << " only raised for a new project";
    QCoreApplication::processEvents();
    EXPECT_TRUE(BoxTexts(formA) == starting) << program << ": a new project's boxes are not the starting ones";

    // The same project: only raised, the boxes as typed.
    const QString box = formA->describedBoxes().front();
    formA->box(box)->setText(QStringLiteral("7"));
    EXPECT_EQ(run.shell->show(first), formA) << program;
    EXPECT_EQ(formA->box(box)->text(), QStringLiteral("7")) << program;
  }

  // Projects A and B as their presses alone write them.
  const std::map<QString, QByteArray> savedA = ProjectAlone(program, "a", false);
  const std::map<QString, QByteArray> savedB = ProjectAlone(program, "b", true);
  ASSERT_FALSE(savedA.empty() || savedB.empty()) << program;

  for (const NotesRoad& road : roads.roads)
    for (const bool closedFirst : {false, true}) {
      const std::string where = program + ", continued to " + road.form.toStdString() + " " +
                                (closedFirst ? "closed" : "open") + " before";
      ProgramRun run(program);
      // Project B saved on every road.
      for (const auto& [name, content] : savedB) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(content) == content.size()) << where;
      }
      // A new project A computed on every road, every page open and checked.
      ChooseProject(run, roads, false, QStringLiteral("a"), where);
      run.apply(stepsA);
      for (const ComputeButton& r : chain.computes) run.press(r);
      // The pages that read a data file too (the sluice's block loads, which
      // its press closed), then every other page.
      for (const QString& name : run.shell->formNames())
        if (!run.shell->sourceOf(name).isEmpty() && run.shell->loadsProjectData(name)) run.shell->show(name);
      run.openEveryPage();
      for (const ComputeButton& r : run.crackChecks()) run.press(r);
      if (closedFirst) {
        run.shell->openForm(road.form)->close();
        QCoreApplication::processEvents();
        ASSERT_EQ(run.shell->openForm(road.form), nullptr) << where;
      }

      // The existing project B chosen and named, not continued with: the
      // forms open stay as they were.
      std::map<QString, std::pair<const FormBase*, Shown>> before;
      for (const QString& name : run.shell->formNames())
        if (const FormBase* f = run.shell->openForm(name)) before[name] = {f, BoxTexts(f)};
      ChooseProject(run, roads, true, QStringLiteral("b"), where);
      run.shell->takeMessages();
      for (const auto& [name, shown] : before) {
        const FormBase* f = run.shell->openForm(name);
        EXPECT_TRUE(f == shown.first && (name == roads.choice || BoxTexts(f) == shown.second))
            << where << ": " << name.toStdString() << " changed by a name typed without continuing";
      }

      // Continued on the road: its form loaded afresh, nothing of A open.
      for (const Step& s : road.clicks) ClickOn(run, s, where);
      const std::vector<QString> messages = run.shell->takeMessages();
      EXPECT_TRUE(messages.empty()) << where << ": " << (messages.empty() ? "" : messages.front().toStdString());
      const FormBase* continued = run.shell->openForm(road.form);
      EXPECT_NE(continued, nullptr) << where;
      if (before.count(road.form)) {
        EXPECT_NE(continued, before.at(road.form).first) << where << ": only raised";
      }
      for (const QString& name : run.shell->formNames()) {
        const FormBase* f = run.shell->openForm(name);
        if (!f || name == road.form || qobject_cast<const suite::NotesForm*>(f)) continue;
        if (!run.shell->sourceOf(name).isEmpty() || isRoad(name))
          ADD_FAILURE() << where << ": " << name.toStdString() << " of project A still open";
      }

      // The engineer carries on, road by road, with B's choices (never in a
      // file): a form still open is pressed as it stands, a closed one is
      // continued to from the notes form first.
      for (const ComputeButton& r : chain.computes) {
        if (isRoad(r.form) && !run.shell->openForm(r.form))
          for (const NotesRoad& other : roads.roads)
            if (other.form == r.form)
              for (const Step& s : other.clicks) ClickOn(run, s, where);
        std::vector<Step> choices;
        for (const Step& s : stepsB)
          if (!s.text && s.form == r.form) choices.push_back(s);
        run.apply(choices);
        run.press(r);
      }
      for (const auto& [prefix, saved] : {std::pair{QStringLiteral("a"), savedA}, std::pair{QStringLiteral("b"), savedB}})
        EXPECT_EQ(Differing(FilesOf(prefix), saved), "") << where << ": files of project " << prefix.toStdString()
                                                         << " that are not as its own run wrote them";
    }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, ProjectChosen, ::testing::ValuesIn(ProgramNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

INSTANTIATE_TEST_SUITE_P(AllPrograms, EveryChain, ::testing::ValuesIn(ProgramNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Every table names every program the build registers, once, and no
// other.
template <class Row>
void ExpectEveryProgramOnce(const std::vector<Row>& table, const char* tableName) {
  const std::vector<std::string> programs = ProgramNames();
  for (const std::string& program : programs) {
    const auto rows = std::count_if(table.begin(), table.end(), [&](const Row& r) { return program == r.program; });
    EXPECT_EQ(rows, 1) << tableName << " has " << rows << " rows for " << program;
  }
  for (const Row& r : table)
    EXPECT_NE(std::find(programs.begin(), programs.end(), r.program), programs.end())
        << tableName << " names " << r.program << ", which the build does not register";
}

TEST(EveryChainTable, NamesEveryProgram) {
  ExpectEveryProgramOnce(Chains(), "Chains()");
  ExpectEveryProgramOnce(EndingsTable(), "EndingsTable()");
  ExpectEveryProgramOnce(LaterFaultsTable(), "LaterFaultsTable()");
  ExpectEveryProgramOnce(ProjectRoadsTable(), "ProjectRoadsTable()");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc >= 4 && std::string(argv[1]) == "--fresh") {
    std::vector<ComputeButton> presses;
    for (int i = 4; i + 1 < argc; i += 2) presses.push_back({QString::fromUtf8(argv[i]), QString::fromUtf8(argv[i + 1])});
    return FreshRun(argv[2], presses, std::stoul(argv[3]));
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
