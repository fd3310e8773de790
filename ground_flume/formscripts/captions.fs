# The captions of every named control, character for character; the title
# is the program's name.
expect Form1.Label1 "Pravik"
expect Form1.Check1 "素混凝土结构计算"
expect Form1.Check2 "钢筋混凝土结构计算"
expect Form1.Option1 "新计算项目"
expect Form1.Option2 "已计算项目"
expect Form1.Text1 " "
expect Form1.Command2 "输入或显示基本资料"
expect Form1.Command1 "打印程序编制说明"
click Form1.Option1
click Form1.Check1
click Form1.Command2
expect Form2.Label18 "φ"
expect Form2.Option1 "C15"
expect Form2.Option4 "C30"
expect Form2.Command4 "查看结构尺寸符号示意图"
expect Form2.Command2 "显示计算成果"
expect Form2.Command1 "打印基本资料及计算成果"
expect Form2.Command3 "结 束 计 算"
expect Form2.Text6 " "
click Form1.Check2
click Form1.Command2
expect Form3.Label18 "φ"
expect Form3.Option1 "C15"
expect Form3.Option4 "C30"
expect Form3.Command5 "查看结构尺寸符号示意图"
expect Form3.Command2 "显示计算成果"
expect Form3.Command1 "打印基本资料及计算成果"
expect Form3.Command4 "抗裂及裂缝宽度验算"
expect Form3.Text8 " "
expect Form3.Text9 " "
click Form3.Command4
expect Form4.Command2 "显示计算成果"
expect Form4.Command1 "打印基本资料及计算成果"
expect Form4.Command3 "结 束 计 算"
# The bar boxes start with one blank.
expect Form4.Text3 " "
expect Form4.Text8 " "
