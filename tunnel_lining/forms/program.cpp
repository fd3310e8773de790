#include <vector>

#include "page_table.h"
#include "pemdrak_form_classes.h"
#include "pemdrak_forms.h"
#include "shell/notes_form.h"
#include "shell/shell.h"
#include "shell/sketch_form.h"

namespace pemdrak {

namespace {

suite::NotesPage Notes() {
  suite::NotesPage page;
  page.title = QStringLiteral("Pemdrak");
  page.notes = {
      QStringLiteral("  （1）本程序用于圆拱直墙式无压隧洞混凝土衬砌的结构计算，衬砌内力按力法"),
      QStringLiteral("计算，计算原理及衬砌截面的划分参照隧洞结构计算手册的有关章节；"),
      QStringLiteral("  （2）程序包括从内力计算到混凝土结构计算的全部计算项目，适用于考虑"),
      QStringLiteral("围岩弹性抗力作用及不考虑围岩弹性抗力作用的各种荷载组合情况；"),
      QStringLiteral("  （3）围岩压力按《水工隧洞设计规范》SL279—2002 公式（6.2.4—1）及"),
      QStringLiteral("（6.2.4—2）在程序外计算。"),
      QStringLiteral("  （4）形常数、载常数及各截面在各种荷载作用下的弯矩及轴向力的计算， "),
      QStringLiteral("采用隧洞结构计算手册中圆拱直墙式衬砌的闭合公式；"),
      QStringLiteral("  （5）混凝土结构计算按《水工混凝土结构设计规范》SL 191—2008。"),
      QStringLiteral("  （6）考虑到无压隧洞的主要荷载为围岩压力，其荷载分项系数为 1.2，为"),
      QStringLiteral("简化计算，程序中内力设计值也近似采用为内力标准值的 1.2 倍。"),
      QStringLiteral("  （7）程序将分别计算输出洞内无水不考虑拱座转角影响、洞内无水考虑拱"),
      QStringLiteral("座转角影响、洞内满水不考虑拱座转角影响、 洞内满水考虑拱座转角影响四"),
      QStringLiteral("种情况的计算成果供比选采用。 根据实际工程经验，建议以洞内无水不考虑"),
      QStringLiteral("拱座转角影响的计算成果作为设计控制条件，计算方法详见隧洞结构计算手册。"),
  };
  // The labels by name, line by line; note (1), in two lines here, has no
  // third.
  page.headingName = QStringLiteral("Label2");
  page.noteNames = {QStringLiteral("Label3"),  QStringLiteral("Label4"),  QStringLiteral("Label5"),
                    QStringLiteral("Label13"), QStringLiteral("Label8"),  QStringLiteral("Label12"),
                    QStringLiteral("Label9"),  QStringLiteral("Label10"), QStringLiteral("Label11"),
                    QStringLiteral("Label20"), QStringLiteral("Label6"),  QStringLiteral("Label14"),
                    QStringLiteral("Label7"),  QStringLiteral("Label15"), QStringLiteral("Label19")};
  page.projectLabelName = QStringLiteral("Label18");
  page.roads = {suite::BasicDataRoad()};
  return page;
}

void RegisterForms(suite::Shell& shell) {
  shell.registerForm("Form2", [] { return new BasicDataForm; });
  shell.registerForm("Form9", suite::Sketch(QStringLiteral("结构尺寸符号图"), QStringLiteral(":/pictures/pemdrak.svg"),
                                            QSize(952, 533)));
  // Every page shows the results of the calculation of Form2, and each is
  // shown in place of the one before, counting the cases on: a page whose
  // load faults is not shown, and the page before stays.
  std::vector<QString> pages;
  for (const PageLayout& page : Pages()) {
    const QString name = QString::fromStdString(PageName(page.id));
    shell.registerForm(name, "Form2", [&page]() -> suite::FormBase* {
      if (page.kind == PageKind::SectionResults) return MakeSectionResultsForm(page);
      return new ResultsPage(page);
    });
    pages.push_back(name);
  }
  shell.chainPages(pages);
}

}  // namespace

const suite::ProgramDef kProgram{"pemdrak", Notes, RegisterForms};

}  // namespace pemdrak
