# The compute button writes the record first; with no grade, or a K that
# reads 0 (as a 4-byte value), it then stops silently and every result keeps its text; a K that
# is not a number is named in a message after the file was written.
click Form1.Option1
type Form1.Text1 "demo"
click Form1.Command2
include "parts/trough_a.fs"
click Form2.Command1
expect-no-message
expect Form2.Text6 " "
expect Form2.Text36 " "
click Form2.Option2
type Form2.Text11 "0"
click Form2.Command1
expect-no-message
expect Form2.Text6 " "
type Form2.Text11 "0.0"
type Form2.Text8 "0"
click Form2.Command1
expect-no-message
expect Form2.Text6 " "
# A K is compared as the 4-byte value the design takes: 1e-300 is 0 there.
type Form2.Text11 "1.15"
type Form2.Text8 "1e-300"
click Form2.Command1
expect-no-message
expect Form2.Text6 " "
type Form2.Text8 "1.2"
type Form2.Text11 "1e-300"
click Form2.Command1
expect-no-message
expect Form2.Text6 " "
type Form2.Text8 "1,2"
click Form2.Command1
expect-message
expect Form2.Text6 ""
type Form2.Text8 "1.2"
type Form2.Text11 "1.15"
click Form2.Command1
expect-no-message
expect Form2.Text6 "27.802"
# A K that is not a number after a good press: the file holds it, and the
# results of the inputs before end, as at a guard stop. The forces are
# emptied, the wall bottom left open is closed, and opened afresh shows
# nothing and checks nothing; either K box alike.
click Form2.Command5
expect Form6.Text23 "30.534"
type Form2.Text8 "1.2x"
click Form2.Command1
expect-message "荷载基本组合安全系数 K（Text8） 的内容“1.2x”不是有效数值"
expect Form2.Text6 ""
expect Form2.Text36 ""
expect-closed Form6
click Form2.Command5
include "parts/bars_form6.fs"
click Form6.Command2
expect-message "没有当前的计算成果"
expect Form6.Text13 ""
close Form6
click Form2.Command5
expect Form6.Text23 ""
close Form6
type Form2.Text8 "1.2"
click Form2.Command1
expect-no-message
expect Form2.Text6 "27.802"
type Form2.Text11 "abc"
click Form2.Command1
expect-message "荷载偶然组合安全系数 K（Text11） 的内容“abc”不是有效数值"
expect Form2.Text6 ""
expect Form2.Text36 ""
click Form2.Command5
expect Form6.Text23 ""
close Form6
# The same on the braced road; its bar forces start empty and stay so.
click Form1.Command3
include "parts/trough_b.fs"
type Form3.Text8 "0"
click Form3.Command1
expect-no-message
expect Form3.Text6 " "
type Form3.Text8 "-1e-46"
click Form3.Command1
expect-no-message
expect Form3.Text6 " "
expect Form3.Text39 ""
type Form3.Text8 "x"
click Form3.Command1
expect-message
expect Form3.Text39 ""
# After a good press of the braced road, either K not a number ends its
# results the same way; the file keeps the last texts typed.
type Form3.Text8 "1.2"
click Form3.Command1
expect-no-message
expect Form3.Text6 "31.44"
click Form3.Command5
expect Form9.Text23 "34.431"
type Form3.Text11 "1.05x"
click Form3.Command1
expect-message "荷载偶然组合安全系数 K（Text11） 的内容“1.05x”不是有效数值"
expect Form3.Text6 ""
expect Form3.Text39 ""
expect-closed Form9
type Form3.Text11 "1.05"
click Form3.Command1
expect-no-message
type Form3.Text8 "x"
click Form3.Command1
expect-message "荷载基本组合安全系数 K（Text8） 的内容“x”不是有效数值"
expect Form3.Text6 ""
click Form3.Command5
expect Form9.Text23 ""
close Form9
