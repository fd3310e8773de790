# The captions of every named control, character for character, and the
# starting texts of the boxes.
expect Form1.Label1 "Pemdrak"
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
