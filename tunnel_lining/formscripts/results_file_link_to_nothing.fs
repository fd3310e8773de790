# A results file that cannot be written (a link to nothing): the message
# calls it the results file, as every message about it does, and no
# results page opens.
include "parts/w1_inputs.fs"
click Form2.Command2
expect-message "成果文件“W1pemdrak.dat2”是指向不存在的文件的链接，文件未改动\n输入的基本资料已保存；成果文件未写入，本次计算成果未保留。"
expect-closed Form5
