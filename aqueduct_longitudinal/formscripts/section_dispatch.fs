# "混凝土结构计算" opens the results form of the section shape chosen last.
click Form1.Option1
click Form1.Command2
click Form2.Command5
expect-closed Form3
expect-closed Form5
expect-no-message
click Form2.Option4
click Form2.Command5
expect-open Form3
expect-closed Form5
# An open form is only brought forward: its boxes keep what they hold.
type Form3.Text2 "2.2"
click Form2.Command5
expect Form3.Text2 "2.2"
# The other shape opens beside it.
click Form2.Option5
click Form2.Command5
expect-open Form3
expect-open Form5
expect Form5.Text2 ""
# Form2 shown again draws no shape as chosen, but the choice stays in force.
close Form5
close Form2
click Form1.Command2
expect-no-message
click Form2.Command5
expect-open Form5
click Form2.Option4
click Form2.Command5
expect Form3.Text2 "2.2"
expect-no-message
