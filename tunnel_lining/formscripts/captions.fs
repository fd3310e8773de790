# The captions of every named control, character for character, and the
# starting texts of the boxes.
expect Form1.Label1 "Pemdrak"
expect Form1.Label2 "程序编制说明："
expect Form1.Label3 "  （1）本程序用于圆拱直墙式无压隧洞混凝土衬砌的结构计算，衬砌内力按力法"
expect Form1.Label4 "计算，计算原理及衬砌截面的划分参照隧洞结构计算手册的有关章节；"
expect Form1.Label5 "  （2）程序包括从内力计算到混凝土结构计算的全部计算项目，适用于考虑"
expect Form1.Label13 "围岩弹性抗力作用及不考虑围岩弹性抗力作用的各种荷载组合情况；"
expect Form1.Label8 "  （3）围岩压力按《水工隧洞设计规范》SL279—2002 公式（6.2.4—1）及"
expect Form1.Label12 "（6.2.4—2）在程序外计算。"
expect Form1.Label9 "  （4）形常数、载常数及各截面在各种荷载作用下的弯矩及轴向力的计算， "
expect Form1.Label10 "采用隧洞结构计算手册中圆拱直墙式衬砌的闭合公式；"
expect Form1.Label11 "  （5）混凝土结构计算按《水工混凝土结构设计规范》SL 191—2008。"
expect Form1.Label20 "  （6）考虑到无压隧洞的主要荷载为围岩压力，其荷载分项系数为 1.2，为"
expect Form1.Label6 "简化计算，程序中内力设计值也近似采用为内力标准值的 1.2 倍。"
expect Form1.Label14 "  （7）程序将分别计算输出洞内无水不考虑拱座转角影响、洞内无水考虑拱"
expect Form1.Label7 "座转角影响、洞内满水不考虑拱座转角影响、 洞内满水考虑拱座转角影响四"
expect Form1.Label15 "种情况的计算成果供比选采用。 根据实际工程经验，建议以洞内无水不考虑"
expect Form1.Label19 "拱座转角影响的计算成果作为设计控制条件，计算方法详见隧洞结构计算手册。"
expect Form1.Label18 "项目名"
expect Form1.Option1 "新计算项目"
expect Form1.Option2 "已计算项目"
expect Form1.Text1 " "
expect Form1.Command2 "输入或显示基本资料"
expect Form1.Command1 "打印程序编制说明"
click Form1.Option1
click Form1.Command2
expect-no-message
expect Form2.Label18 "基本资料数据表"
expect Form2.Label9 "混凝土强度等级"
expect Form2.Label10 "洞身衬砌材料"
expect Form2.Option1 "C20"
expect Form2.Option2 "C25"
expect Form2.Option3 "C30"
expect Form2.Option4 "C35"
expect Form2.Option5 "  素混凝土"
expect Form2.Option6 "  钢筋混凝土"
expect Form2.Command4 "查看尺寸符号图"
expect Form2.Command1 "打印基本资料"
expect Form2.Command2 "显示计算成果"
expect Form2.Label11 "【提示】 1. 考虑围岩抗力作用时，“水平均布围岩压力”填入 0 值；"
expect Form2.Label37 "         2. 不考虑围岩抗力作用时，“围岩抗力系数”及“围岩与衬砌材料的摩擦系数”填入0 值；"
expect Form2.Label38 "【说明】 1. 素混凝土的受拉承载力安全系数采用 K=2.0，受压承载力安全系数 K=1.3；"
expect Form2.Label12 "         2. 钢筋混凝土的承载力安全系数采用 K=1.2；"
expect Form2.Label19 "         3. 素混凝土的重度采用 24kN/m³，钢筋混凝土的重度采用 25kN/m³；"
expect Form2.Label28 "         4. 钢筋采用 HRB335级，受拉钢筋中心至截面近边距离采用 a=4cm 。"
# Starting boxes: two blanks, one blank, " 0" for k and "0" for mu.
expect Form2.Text1 "  "
expect Form2.Text2 "  "
expect Form2.Text3 " "
expect Form2.Text4 "  "
expect Form2.Text5 "  "
expect Form2.Text7 " "
expect Form2.Text6 " 0"
expect Form2.Text8 "0"
click Form2.Command4
expect-open Form9

# The pages' buttons, each reached through the chain of worked case 1. Where
# a case box lies over a button's "第 1 种", the caption holds a figure space
# (U+2007) in the digit's place, between the two blanks.
include "parts/w1_inputs.fs"
click Form2.Command2
expect Form5.Command2 "打印第   种情况弯矩计算成果表"
expect Form5.Command1 "继续显示第   种情况轴向力计算成果"
click Form5.Command1
expect Form6.Command2 "打印第   种情况轴向力计算成果"
expect Form6.Command1 "显示第   种情况混凝土结构计算成果"
click Form6.Command1
expect Form7.Command1 "打印计算成果"
expect Form7.Command2 "显示抗裂计算成果"
expect Form7.Command3 "显示第   种情况计算成果"
# The bar boxes start empty, the two edge stresses with one blank.
expect Form7.Text2 ""
expect Form7.Text3 ""
expect Form7.Text16 ""
expect Form7.Text17 ""
expect Form7.Text4 ""
expect Form7.Text14 " "
expect Form7.Text11 " "
click Form2.Option5
click Form2.Command2
expect Form3.Command2 "打印第   种情况弯矩计算成果表"
expect Form3.Command1 "继续显示第   种情况轴向力及应力计算成果"
click Form3.Command1
expect Form4.Command2 "打印第   种情况轴向力及应力计算成果"
expect Form4.Command1 "显示第   种情况计算成果"
expect Form4.Label56 "·"
