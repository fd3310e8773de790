# The captions of every named control, character for character (the
# waterstop option begins with a blank).
expect Form1.Option1 "新计算项目"
expect Form1.Option2 "已计算项目"
expect Form1.Text1 " "
expect Form1.Command2 "输入或显示基本资料"
expect Form1.Command1 "打印程序编制说明"
click Form1.Option1
click Form1.Command2
expect Form2.Label18 "φ"
expect Form2.Option1 "C15"
expect Form2.Option2 "C20"
expect Form2.Option3 "C25"
expect Form2.Option4 "C30"
expect Form2.Option5 " 前趾无止水"
expect Form2.Option6 "前趾与铺盖间设有止水"
expect Form2.Command2 "显示计算成果"
expect Form2.Command1 "打印基本资料及计算成果"
expect Form2.Command3 "抗裂及裂缝宽度验算"
expect Form2.Command4 "查看结构尺寸符号示意图"
# Starting boxes: one blank, the three soil boxes empty.
expect Form2.Text12 " "
expect Form2.Text13 ""
expect Form2.Text14 ""
expect Form2.Text15 ""
expect Form2.Text16 " "
expect Form2.Text17 " "
click Form2.Command3
expect Form4.Command2 "显示计算成果"
expect Form4.Command1 "打印基本资料及计算成果"
expect Form4.Command3 "结 束 计 算"
