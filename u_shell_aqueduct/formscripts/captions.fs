# The captions of every named control, character for character, and the
# starting texts of the boxes.
expect Form1.Label1 "Tavolen"
expect Form1.Label10 "≥"
expect Form1.Option1 "新计算项目"
expect Form1.Option2 "已计算项目"
expect Form1.Text1 " "
expect Form1.Command2 "输入或显示基本资料"
expect Form1.Command1 "打印程序编制说明"
click Form1.Option1
click Form1.Command2
expect Form2.Option1 "C20"
expect Form2.Option2 "C25"
expect Form2.Option3 "C30"
expect Form2.Option5 "C35"
expect Form2.Option4 "C40"
expect Form2.Command5 "查看尺寸号图"
expect Form2.Command3 "打印基本资料"
expect Form2.Command1 "显示纵向计算成果"
# Text2 starts empty, every other box with one blank.
expect Form2.Text1 " "
expect Form2.Text2 ""
expect Form2.Text3 " "
expect Form2.Text4 " "
expect Form2.Text5 " "
expect Form2.Text6 " "
expect Form2.Text7 " "
expect Form2.Text8 " "
expect Form2.Text9 " "
expect Form2.Text10 " "
expect Form2.Text11 " "
expect Form2.Text12 " "
expect Form2.Text13 " "
expect Form2.Text14 " "
expect Form2.Text15 " "
expect Form2.Text16 " "
expect Form2.Text17 " "
expect Form2.Text18 " "
expect Form2.Text19 " "
expect Form2.Text20 " "
expect Form2.Text21 " "
expect Form2.Text30 " "
click Form2.Command5
expect Form4.Command1 "打印尺寸符号示意图"
include "parts/case_a.fs"
click Form2.Option3
click Form2.Command1
expect Form5.Command1 "打印纵向计算成果"
expect Form5.Command4 "显示横向计算成果"
click Form5.Command4
expect Form3.Label1 "槽身横向内力计算成果（校核水深）"
expect Form3.Label23 "各截面弯矩及轴力标准值计算成果表"
expect Form3.Command1 "打印横向内力计算成果"
expect Form3.Command2 "继续显示横向内力计算成果"
click Form3.Command2
expect Form6.Label1 "槽身横向内力计算成果（校核水深）"
expect Form6.Label23 "各截面弯矩及轴力设计值计算成果表"
expect Form6.Command1 "打印横向内力计算成果"
expect Form6.Command2 "继续显示横向内力计算成果"
click Form6.Command2
expect Form7.Label1 "槽身横向内力计算成果（设计水深）"
expect Form7.Label23 "各截面弯矩及轴力标准值计算成果表"
expect Form7.Command1 "打印横向内力计算成果"
expect Form7.Command2 "继续显示横向内力计算成果"
click Form7.Command2
expect Form8.Label1 "槽身横向内力计算成果（设计水深）"
expect Form8.Label23 "各截面弯矩及轴力设计值计算成果表"
expect Form8.Command1 "打印横向内力计算成果"
expect Form8.Command2 "显示横向钢筋混凝土计算成果"
click Form8.Command2
expect Form9.Command1 "打印横向钢筋混凝土结构计算成果"
expect Form9.Command2 "继续显示横向钢筋混凝土结构计算成果"
click Form9.Command2
expect Form10.Command1 "打印横向钢筋混凝土结构计算成果"
expect Form10.Command2 "结 束 计 算"
expect-no-message
