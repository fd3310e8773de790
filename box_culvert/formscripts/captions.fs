# The captions of every named control, character for character, and the
# starting texts of the boxes (the vehicle options begin with a blank; the
# head box starts as " 0", every other input box as one blank).
expect Form1.Label1 "Morrick"
expect Form1.Option1 "新计算项目"
expect Form1.Option2 "已计算项目"
expect Form1.Text1 " "
expect Form1.Command2 "输入或显示基本资料"
expect Form1.Command1 "打印程序编制说明"
click Form1.Option1
click Form1.Command2
expect-no-message
expect Form2.Label20 "φ"
expect Form2.Option1 "C15"
expect Form2.Option2 "C20"
expect Form2.Option3 "C25"
expect Form2.Option4 "C30"
expect Form2.Option6 " 有汽车荷载"
expect Form2.Option5 " 无汽车荷载"
expect Form2.Command4 "查看结构尺寸符号示意图"
expect Form2.Command2 "显示计算成果"
expect Form2.Command3 "顶板钢筋混凝土结构计算"
expect Form2.Command1 "打印基本资料及计算成果"
expect Form2.Text1 " "
expect Form2.Text2 " "
expect Form2.Text3 " "
expect Form2.Text4 " "
expect Form2.Text5 " "
expect Form2.Text6 " "
expect Form2.Text7 " "
expect Form2.Text8 " "
expect Form2.Text9 " "
expect Form2.Text20 " "
expect Form2.Text37 " "
expect Form2.Text38 " 0"
expect Form2.Text10 ""
expect Form2.Text36 ""
click Form2.Command4
expect-open Form6

# Before any compute the results forms show nothing; the bar boxes start empty.
click Form2.Command3
expect Form3.Command2 "显示抗裂计算成果"
expect Form3.Command3 "底板钢筋混凝土结构计算"
expect Form3.Command1 "打印基本资料及计算成果"
expect Form3.Text23 ""
expect Form3.Text19 ""
expect Form3.Text24 ""
expect Form3.Text1 ""
expect Form3.Text25 ""
expect Form3.Text8 ""
expect Form3.Text7 ""
expect Form3.Text20 ""
expect Form3.Text6 ""
expect Form3.Text27 ""
expect Form3.Text5 ""
expect Form3.Text28 ""
expect Form3.Text2 ""
expect Form3.Text3 ""
expect Form3.Text16 ""
expect Form3.Text17 ""
expect Form3.Text4 ""
expect Form3.Text12 ""
click Form3.Command3
expect Form4.Command2 "显示抗裂计算成果"
expect Form4.Command3 "侧墙钢筋混凝土结构计算"
expect Form4.Command1 "打印基本资料及计算成果"
click Form4.Command3
expect Form5.Command2 "显示抗裂计算成果"
expect Form5.Command3 "结 束 计 算"
expect Form5.Command1 "打印基本资料及计算成果"
expect-no-message
