# A results file that cannot be written (the setup put a folder in its
# place): the message names it as the results file and says what happened:
# the data file holds the typed inputs, no results were written or kept,
# and no results page opens.
include "parts/w1_inputs.fs"
click Form2.Command2
expect-message "“W1pemdrak.dat2”不是成果文件（它是文件夹）\n输入的基本资料已保存；成果文件未写入，本次计算成果未保留。"
expect-closed Form5
expect-closed Form3
